// SPDX-License-Identifier: MIT
#include "ui/AboutBox.h"

#include "ui/modGlobals.h"

#include "identity/identity.h"

#include <QCoreApplication>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace {

QString titleWithVersion()
{
    return QString::fromUtf8(velmar::TitleWithVersion.data(), static_cast<qsizetype>(velmar::TitleWithVersion.size()));
}

} // namespace

AboutBox::AboutBox(QWidget *parent)
    //: Title of the About box; %1 is the program's name and version, "Velmar V0.5".
    : TitledMessageBox(Information, QCoreApplication::translate("frmVelmar", "About %1").arg(titleWithVersion()),
                       lines().join(u"\r\r"_s), Ok, parent)
{
    // Selectable text is laid out as a document, which breaks lines at carriage returns; some
    // styles' read-only message text would show the lines as one.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByMouse);
    // A speech engine makes no pause at a carriage return: a screen reader hears the lines as
    // sentences.
    if (auto *const text = findChild<QLabel *>(u"qt_msgbox_label"_s))
        text->setAccessibleName(spoken(lines()));
}

QStringList AboutBox::lines()
{
    return {titleWithVersion(), modGlobals::Maker::notice(), modGlobals::Maker::credit(),
            modGlobals::Maker::WebAddress.toString(), modGlobals::Maker::Email.toString()};
}

QString AboutBox::spoken(const QStringList &lines)
{
    static const QString Ends = u".!?\u3002\uff01\uff1f"_s; // and the Japanese 。！？
    QStringList sentences;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const bool address = !line.contains(u' ') && (line.contains(u"://") || line.contains(u'@'));
        if (address)
            sentences.append(i + 1 == lines.size() ? line : line + u',');
        else
            sentences.append(!line.isEmpty() && Ends.contains(line.back()) ? line : line + u'.');
    }
    return sentences.join(u' ');
}
