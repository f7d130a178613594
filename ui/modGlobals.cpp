// SPDX-License-Identifier: MIT
#include "ui/modGlobals.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

#include <utility>

namespace modGlobals {

QString Maker::notice()
{
    //: A line of the About box; %1 is the maker's name, "Ashgrove".
    return QCoreApplication::translate("modGlobals", "Freeware from %1.").arg(Name);
}

QString Maker::credit()
{
    //: A line of the About box, under "Freeware from %1."; %1 is the maker's name, "Ashgrove".
    return QCoreApplication::translate("modGlobals", "Written by the %1 team.").arg(Name);
}

namespace {

LinkOpener &replacedOpener()
{
    static LinkOpener opener;
    return opener;
}

bool openWithShell(const QString &target, int showMode)
{
#ifdef Q_OS_WIN
    // The active window owns whatever the shell shows while it handles the request, so a
    // mail client's dialog stays in front of ours.
    const QByteArray ansi = target.toLocal8Bit();
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteA(GetActiveWindow(), nullptr, ansi.constData(), nullptr, nullptr, showMode));
    return result > 32;
#else
    Q_UNUSED(showMode)
    return QDesktopServices::openUrl(QUrl(target));
#endif
}

} // namespace

bool OpenWebLink(const QString &target, int showMode)
{
    if (const LinkOpener &opener = replacedOpener())
        return opener(target, showMode);
    return openWithShell(target, showMode);
}

void SetLinkOpener(LinkOpener opener)
{
    replacedOpener() = std::move(opener);
}

} // namespace modGlobals
