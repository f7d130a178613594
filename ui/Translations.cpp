// SPDX-License-Identifier: MIT
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace Translations {

namespace {

// Velmar's own texts are built into the program, one catalogue for each language; English has
// an empty one, so that the search stops there for a user who prefers English to a language
// further down the list.
const QString OwnTexts = u":/i18n"_s;

// Qt's texts come with the system's Qt; the Windows build carries its own Qt, and them.
QString qtTexts()
{
#ifdef Q_OS_WIN
    return OwnTexts;
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

// Installed for as long as the program runs; installing again takes them out first.
QTranslator &velmarTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator &qtTranslator()
{
    static QTranslator translator;
    return translator;
}

} // namespace

QString install(const QLocale &locale)
{
    QTranslator &velmar = velmarTranslator();
    QTranslator &qt = qtTranslator();
    QCoreApplication::removeTranslator(&velmar);
    QCoreApplication::removeTranslator(&qt);

    // Qt's search goes through the locale's languages in the user's order and, within each,
    // from the most specific name to the language alone ("pt_BR", then "pt").
    if (!velmar.load(locale, u"velmar"_s, u"_"_s, OwnTexts) || velmar.isEmpty())
        return u"en"_s;
    const QString language = velmar.language();
    QCoreApplication::installTranslator(&velmar);
    // Qt's texts in the same language as the window's, whatever the user listed first.
    if (qt.load(QLocale(language), u"qtbase"_s, u"_"_s, qtTexts()))
        QCoreApplication::installTranslator(&qt);
    return language;
}

} // namespace Translations
