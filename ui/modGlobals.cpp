// SPDX-License-Identifier: MIT
#include "ui/modGlobals.h"

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

#include <utility>

namespace modGlobals {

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
