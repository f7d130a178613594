// SPDX-License-Identifier: MIT
// The window in each of its languages: the system's language chosen at start, every text of the
// program translated and Qt's own in the same language, access keys unique within each menu,
// and every caption shown in full; in the pseudo-locale, no text left in English and none cut
// off at either end.

#include "tests/ui/windowtest.h"

#include "identity/identity.h"
#include "ui/Accessibility.h"

#ifdef VELMAR_SOURCE_TS
#include "tools/i18n/tsfile.h"
#endif

#include <QAction>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QToolButton>
#include <QTranslator>

namespace {

const QString Pseudo = u"en_XA"_s;

// The languages the program carries besides English, as the build lists them.
QStringList languages()
{
    return QString::fromUtf8(VELMAR_LANGUAGES).split(u';');
}

QTranslator &pseudoTranslator()
{
    static QTranslator translator;
    return translator;
}

// Puts one of the program's languages into effect for windows made afterwards, English, or
// the pseudo-locale, which the program takes from no system.
[[nodiscard]] bool useLanguage(const QString &language)
{
    QCoreApplication::removeTranslator(&pseudoTranslator());
    if (language == Pseudo) {
        Translations::install(QLocale(QLocale::English));
        return pseudoTranslator().load(u":/i18n/velmar_en_XA.qm"_s) && QCoreApplication::installTranslator(&pseudoTranslator());
    }
    return Translations::install(QLocale(language)) == language;
}

// A row for English, each language of the program and, where it is built in, the pseudo-locale.
void addLanguageRows(bool withPseudo)
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << u"en"_s;
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
#ifdef VELMAR_PSEUDO_LOCALE
    if (withPseudo)
        QTest::newRow("en_XA, the pseudo-locale") << Pseudo;
#else
    Q_UNUSED(withPseudo)
#endif
}

QList<const QMenu *> menusOf(const frmVelmar &window)
{
    QList<const QMenu *> menus;
    for (const char *const name : {"mnuFile", "mnuHelp", "mnuInternet"})
        menus.append(window.findChild<QMenu *>(QString::fromLatin1(name)));
    return menus;
}

// Each item's access key, "" for an item without one; separators left out.
QStringList accessKeys(const QList<QAction *> &actions)
{
    QStringList keys;
    for (const QAction *const action : actions) {
        if (!action->isSeparator())
            keys.append(QKeySequence::mnemonic(action->text()).toString());
    }
    return keys;
}

#ifdef VELMAR_PSEUDO_LOCALE
// Every text that the window shows of its own, or tells a screen reader, as it stands now.
QStringList ownTexts(const frmVelmar &window)
{
    QStringList texts;
    for (const QAbstractButton *const button : window.findChildren<QAbstractButton *>())
        texts.append(button->text());
    for (const QLabel *const label : window.findChildren<QLabel *>())
        texts.append(label->text());
    for (const QWidget *const widget : window.findChildren<QWidget *>())
        texts << widget->accessibleName() << widget->accessibleDescription();
    for (const QMenu *const menu : menusOf(window)) {
        texts.append(menu->title());
        for (const QAction *const action : menu->actions()) {
            // The maker's domain is a name, the same in every language.
            if (!action->isSeparator() && !action->menu() && action->objectName() != u"mnuAshgrove")
                texts.append(action->text());
        }
    }
    texts.removeAll(QString()); // a button without a caption, a widget without a name
    return texts;
}
#endif

struct Expected {
    QString fileMenu;
    QString decodeButton;
    QString firstCircuit;
    QString notWorkable;
    QString refusalTitle;
    QString refusalText;
    QString aboutTitle;
    QString ok;    // Qt's own
    QString paste; // Qt's own, in the password box's menu
};

// A few of each language's texts as a speaker of it expects them, the program's and Qt's.
const QHash<QString, Expected> &expectedTexts()
{
    static const QHash<QString, Expected> texts{
        {u"en"_s,
         {u"&File"_s, u"Decode"_s, u"Minor"_s, u"Password Not Workable."_s, u"Password Error"_s, u"Invalid Checksum!"_s,
          u"About %1"_s.arg(TitleWithVersion), u"OK"_s, u"&Paste"_s}},
        {u"de"_s,
         {u"&Datei"_s, u"Dekodieren"_s, u"Minor"_s, u"Passwort nicht verwendbar."_s, u"Passwortfehler"_s,
          u"Ungültige Prüfsumme!"_s, u"Über %1"_s.arg(TitleWithVersion), u"OK"_s, u"Einf&ügen"_s}},
        {u"es"_s,
         {u"&Archivo"_s, u"Decodificar"_s, u"Minor"_s, u"Contraseña no utilizable."_s, u"Error de contraseña"_s,
          u"¡Suma de verificación incorrecta!"_s, u"Acerca de %1"_s.arg(TitleWithVersion), u"Aceptar"_s, u"&Pegar"_s}},
        {u"fr"_s,
         {u"&Fichier"_s, u"Décoder"_s, u"Minor"_s, u"Mot de passe inutilisable."_s, u"Erreur de mot de passe"_s,
          u"Somme de contrôle incorrecte\u00a0!"_s, u"À propos de %1"_s.arg(TitleWithVersion), u"OK"_s, u"Co&ller"_s}},
        {u"it"_s,
         {u"&File"_s, u"Decodifica"_s, u"Minor"_s, u"Password non utilizzabile."_s, u"Errore nella password"_s,
          u"Somma di controllo non valida!"_s, u"Informazioni su %1"_s.arg(TitleWithVersion), u"OK"_s, u"&Incolla"_s}},
        {u"ja"_s,
         {u"ファイル(&F)"_s, u"デコード"_s, u"マイナー"_s, u"使えないパスワードです。"_s, u"パスワードエラー"_s,
          u"チェックサムが正しくありません。"_s, u"%1 のバージョン情報"_s.arg(TitleWithVersion), u"OK"_s, u"貼り付け(&P)"_s}},
        {u"pt_BR"_s,
         {u"&Arquivo"_s, u"Decodificar"_s, u"Minor"_s, u"Senha não utilizável."_s, u"Erro na senha"_s,
          u"Soma de verificação inválida!"_s, u"Sobre o %1"_s.arg(TitleWithVersion), u"OK"_s, u"C&olar"_s}},
    };
    return texts;
}

} // namespace

class tst_I18n : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyCatalogueIsBuiltIn();
    void followsTheSystemLanguage_data();
    void followsTheSystemLanguage();
    void showsItsTexts_data();
    void showsItsTexts();
    void accessKeysAreUniqueInEachMenu_data();
    void accessKeysAreUniqueInEachMenu();
    void everyCaptionFits_data();
    void everyCaptionFits();
    void pseudoLocaleLeavesNothingInEnglish();
    void passwordsAreHeardAsDigits_data();
    void passwordsAreHeardAsDigits();
};

void tst_I18n::cleanup()
{
    QVERIFY(useLanguage(u"en"_s));
}

// The catalogues are in the program, each with every text of the sources: a text added to the
// sources but not to a catalogue, or a catalogue that the build left empty, shows up here.
void tst_I18n::everyCatalogueIsBuiltIn()
{
    QStringList expected{u"velmar_en.qm"_s};
    for (const QString &language : languages()) {
        expected.append(u"velmar_%1.qm"_s.arg(language));
        // A language that Velmar has only in one country's form is there as the language alone.
        const QString alone = language.section(u'_', 0, 0);
        if (alone != language && !languages().contains(alone))
            expected.append(u"velmar_%1.qm"_s.arg(alone));
    }
#ifdef VELMAR_PSEUDO_LOCALE
    expected.append(u"velmar_en_XA.qm"_s);
#endif
#ifdef Q_OS_WIN
    for (const QString &language : languages())
        expected.append(u"qtbase_%1.qm"_s.arg(language));
#endif
    expected.sort();
    QCOMPARE(QDir(u":/i18n"_s).entryList(QDir::Files, QDir::Name), expected);

#ifdef VELMAR_SOURCE_TS
    QString error;
    const std::optional<tsfile::Catalogue> source = tsfile::read(QString::fromUtf8(VELMAR_SOURCE_TS), &error);
    QVERIFY2(source, qPrintable(error));
    QVERIFY(source->messages.size() > 20);
    for (const QString &language : languages()) {
        QTranslator catalogue;
        QVERIFY(catalogue.load(u":/i18n/velmar_%1.qm"_s.arg(language)));
        QCOMPARE(catalogue.language(), language);
        for (const tsfile::Message &m : source->messages) {
            QVERIFY2(!catalogue.translate(qPrintable(m.context), qPrintable(m.source), qPrintable(m.disambiguation)).isEmpty(),
                     qPrintable(u"%1 has no \"%2\""_s.arg(language, m.source)));
        }
    }
#endif
}

void tst_I18n::followsTheSystemLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");

    QTest::newRow("LANG German") << QStringList{u"LANG=de_DE.UTF-8"_s} << u"de"_s;
    QTest::newRow("LANG Brazilian Portuguese") << QStringList{u"LANG=pt_BR.UTF-8"_s} << u"pt_BR"_s;
    // Portuguese readers anywhere are better served by Brazilian Portuguese than by English.
    QTest::newRow("LANG Portuguese of Portugal") << QStringList{u"LANG=pt_PT.UTF-8"_s} << u"pt_BR"_s;
    QTest::newRow("LANGUAGE Portuguese of Portugal") << QStringList{u"LANGUAGE=pt_PT"_s} << u"pt_BR"_s;
    QTest::newRow("LANGUAGE Angolan Portuguese, then German") << QStringList{u"LANGUAGE=pt_AO:de"_s} << u"pt_BR"_s;
    QTest::newRow("LANGUAGE Portuguese") << QStringList{u"LANGUAGE=pt"_s} << u"pt_BR"_s;
    QTest::newRow("Mexican Spanish: Spanish") << QStringList{u"LANG=es_MX.UTF-8"_s} << u"es"_s;
    QTest::newRow("Canadian French: French") << QStringList{u"LANG=fr_CA.UTF-8"_s} << u"fr"_s;
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{u"LANG=de_DE.UTF-8"_s, u"LC_MESSAGES=ja_JP.UTF-8"_s}
                                           << u"ja"_s;
    QTest::newRow("LC_ALL over LC_MESSAGES") << QStringList{u"LC_MESSAGES=de_DE.UTF-8"_s, u"LC_ALL=it_IT.UTF-8"_s}
                                             << u"it"_s;
    QTest::newRow("LANGUAGE over LANG") << QStringList{u"LANG=de_DE.UTF-8"_s, u"LANGUAGE=fr"_s} << u"fr"_s;
    QTest::newRow("LANGUAGE, the first language Velmar has") << QStringList{u"LANGUAGE=eo:it:de"_s} << u"it"_s;
    QTest::newRow("LANGUAGE, English first") << QStringList{u"LANGUAGE=en:de"_s} << u"en"_s;
    QTest::newRow("a language Velmar does not have") << QStringList{u"LANG=zh_CN.UTF-8"_s} << u"en"_s;
    QTest::newRow("the C locale") << QStringList{u"LANG=C"_s} << u"en"_s;
    QTest::newRow("nothing set") << QStringList{} << u"en"_s;
}

// As the program starts: the language comes from the system's variables.
void tst_I18n::followsTheSystemLanguage()
{
#ifndef VELMAR_LANGUAGE_PROBE
    QSKIP("Windows gives the user's display language instead; the window suites run in German under Wine");
#else
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *const name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    for (const QString &setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QString::fromUtf8(VELMAR_LANGUAGE_PROBE), {});
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), language);
#endif
}

void tst_I18n::showsItsTexts_data()
{
    addLanguageRows(false);
}

void tst_I18n::showsItsTexts()
{
    QFETCH(QString, language);
    QVERIFY2(expectedTexts().contains(language), "add the language's texts to expectedTexts()");
    const Expected &expected = expectedTexts()[language];
    QVERIFY(useLanguage(language));

    WindowFixture f;
    QVERIFY(f.ready());
    QCOMPARE(f.window->findChild<QMenu *>(u"mnuFile"_s)->title(), expected.fileMenu);
    QCOMPARE(f.c.cmdDecode->text(), expected.decodeButton);
    QCOMPARE(f.c.optTitle[0]->text(), expected.firstCircuit);
    QCOMPARE(f.c.lblStatus->text(), expected.notWorkable);
    QCOMPARE(f.window->windowTitle(), TitleWithVersion);

    {
        f.c.txtPW->setText(u"123 456 7892"_s);
        MessageBoxWatcher boxes;
        QTest::mouseClick(f.c.cmdDecode, Qt::LeftButton);
        QVERIFY(boxes.seen());
        QCOMPARE(boxes.seen()->title, expected.refusalTitle);
        QCOMPARE(boxes.seen()->text, expected.refusalText);
        QCOMPARE(boxes.seen()->okText, expected.ok);
    }
    {
        MessageBoxWatcher boxes;
        f.window->findChild<QAction *>(u"mnuAbout"_s)->trigger();
        QVERIFY(boxes.seen());
        QCOMPARE(boxes.seen()->title, expected.aboutTitle);
    }
    const std::unique_ptr<QMenu> menu(f.c.txtPW->createStandardContextMenu());
    QStringList items;
    for (const QAction *const action : menu->actions())
        items.append(action->text().section(u'\t', 0, 0));
    QVERIFY2(items.contains(expected.paste), qPrintable(items.join(u", "_s)));
}

void tst_I18n::accessKeysAreUniqueInEachMenu_data()
{
    addLanguageRows(true);
}

void tst_I18n::accessKeysAreUniqueInEachMenu()
{
    QFETCH(QString, language);
    QVERIFY(useLanguage(language));
    WindowFixture f;
    QVERIFY(f.ready());

    QList<QPair<QString, QList<QAction *>>> menus{{u"menu bar"_s, f.window->menuBar()->actions()}};
    for (const QMenu *const menu : menusOf(*f.window))
        menus.append({menu->objectName(), menu->actions()});
    for (const auto &[name, actions] : menus) {
        const QStringList keys = accessKeys(actions);
        for (qsizetype i = 0; i < keys.size(); ++i) {
            QVERIFY2(!keys.at(i).isEmpty(), qPrintable(u"%1: an item without an access key"_s.arg(name)));
            QVERIFY2(keys.indexOf(keys.at(i)) == i, qPrintable(u"%1: %2 twice"_s.arg(name, keys.at(i))));
        }
    }
}

void tst_I18n::everyCaptionFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("points");
    QStringList all{u"en"_s};
    all.append(languages());
#ifdef VELMAR_PSEUDO_LOCALE
    all.append(Pseudo);
#endif
    for (const QString &language : std::as_const(all)) {
        QTest::newRow(qPrintable(language + u", the usual font"_s)) << language << 0.0;
        QTest::newRow(qPrintable(language + u", 13 points"_s)) << language << 13.0;
    }
}

// The layout keeps its proportions and its heights in every language; a language whose
// captions are wider than the English ones widens it, and nothing is cut off.
void tst_I18n::everyCaptionFits()
{
    QFETCH(QString, language);
    QFETCH(qreal, points);
#ifndef Q_OS_WIN
    // Without a Japanese face the characters would be measured as the boxes that stand in for them.
    if (language == u"ja")
        QVERIFY2(!QFontDatabase::families(QFontDatabase::Japanese).isEmpty(), "no Japanese font: install fonts-noto-cjk");
#endif
    const QFont usual = QApplication::font();
    const auto restore = qScopeGuard([usual] { QApplication::setFont(usual); });
    if (points > 0) {
        QFont font = usual;
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    // The room beside the Decode button's caption, in English and in the language.
    const auto roomBesideDecode = [](const Controls &controls) {
        const QFontMetrics metrics(controls.txtPW->font());
        for (const CaptionRoom &room : captionRooms(controls)) {
            if (room.control == u"cmdDecode"_s)
                return room.room.width() - metrics.horizontalAdvance(room.text);
        }
        return -1;
    };
    QVERIFY(useLanguage(u"en"_s));
    int roomInEnglish = -1;
    {
        WindowFixture english;
        QVERIFY(english.ready());
        roomInEnglish = roomBesideDecode(english.c);
    }
    QVERIFY(roomInEnglish > 0);
    QVERIFY(useLanguage(language));

    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;
    const QWidget *const client = f.window->centralWidget();

    QVERIFY2(roomBesideDecode(c) >= roomInEnglish, qPrintable(u"%1 pixels beside \"%2\", %3 in English"_s.arg(roomBesideDecode(c)).arg(c.cmdDecode->text()).arg(roomInEnglish)));
    // The About box as wide as its title needs, with room for a title bar's buttons on either
    // side: a window manager cuts a title short that does not fit.
    {
        MessageBoxWatcher boxes;
        f.window->findChild<QAction *>(u"mnuAbout"_s)->trigger();
        QVERIFY(boxes.seen());
        QFont bold = QApplication::font();
        bold.setBold(true);
        const QFontMetrics metrics(bold, f.window.get());
        QVERIFY2(boxes.seen()->width >= metrics.horizontalAdvance(boxes.seen()->title) + 6 * (metrics.height() + 8),
                 qPrintable(u"%1 pixels for \"%2\""_s.arg(boxes.seen()->width).arg(boxes.seen()->title)));
    }

    for (const CaptionRoom &room : captionRooms(c)) {
        const QFontMetrics metrics(c.txtPW->font());
        const QRect ink = metrics.tightBoundingRect(room.text);
        QVERIFY2(room.room.width() >= metrics.horizontalAdvance(room.text),
                 qPrintable(u"%1: %2 pixels for \"%3\", %4 wide"_s.arg(room.control).arg(room.room.width())
                                .arg(room.text).arg(metrics.horizontalAdvance(room.text))));
        QVERIFY2(room.room.height() >= ink.height(),
                 qPrintable(u"%1: %2 pixels high for \"%3\""_s.arg(room.control).arg(room.room.height()).arg(room.text)));
    }
    // Every menu in the menu bar, none folded away behind the bar's overflow button.
    const QMenuBar *const bar = f.window->menuBar();
    for (QAction *const menu : bar->actions())
        QVERIFY2(bar->rect().contains(bar->actionGeometry(menu)), qPrintable(menu->text()));
    if (const auto *const overflow = bar->findChild<QToolButton *>(u"qt_menubar_ext_button"_s))
        QVERIFY(!overflow->isVisible());

    // Heights as in English; widths at least as in English, each control at its place in the
    // layout's proportions, and what lines up still lining up.
    QFont twelvePixels = QApplication::font();
    twelvePixels.setPixelSize(12);
    // Measured as the window measures its font, at its screen's resolution: on Wayland a font
    // made before the screen was known stands at another.
    const qreal fontScale = std::max(1.0, QFontMetricsF(QApplication::font(), f.window.get()).height()
                                              / QFontMetricsF(twelvePixels, f.window.get()).height());
    QCOMPARE(client->height(), qRound(131 * fontScale));
    QVERIFY(client->width() >= qRound(357 * fontScale));
    const auto atTwips = [client](int left) { return left * client->width() / 5355.0; };
    for (const auto &[widget, left] : {std::pair<QWidget *, int>{c.optTitle[0], 120}, {c.cboWins, 1680}, {c.cboLoss, 2760},
                                       {c.cboKO, 4200}, {c.cmdDecode, 4200}, {c.txtPW, 1680}, {c.lblStatus, 1680}})
        QVERIFY2(std::abs(widget->x() - atTwips(left)) <= 1.0, qPrintable(widget->objectName()));
    QVERIFY2(misalignment(*f.window, c).isEmpty(), qPrintable(misalignment(*f.window, c)));
}

// Every text of the program's own, in the window, its menus, its message boxes and what it
// tells a screen reader, comes from a catalogue: in the pseudo-locale each stands in brackets.
// Names and addresses are the same in every language.
void tst_I18n::pseudoLocaleLeavesNothingInEnglish()
{
#ifndef VELMAR_PSEUDO_LOCALE
    QSKIP("The pseudo-locale is built in with -DVELMAR_PSEUDO_LOCALE=ON");
#else
    QVERIFY(useLanguage(Pseudo));
    WindowFixture f;
    QVERIFY(f.ready());
    QCOMPARE(f.window->windowTitle(), TitleWithVersion);

    QStringList texts = ownTexts(*f.window);
    // The other verdict, and what a screen reader is told of the change.
    auto *const announcer = f.window->findChild<Announcer *>();
    QVERIFY(announcer);
    QSignalSpy announced(announcer, &Announcer::announced);
    f.c.select(0, 5, 0, 0);
    texts.append(f.c.lblStatus->text());
    QVERIFY(announced.wait());
    texts.append(announcer->text());

    f.c.txtPW->setText(u"123 456 7892"_s);
    for (const char *const command : {"", "mnuDecode"}) {
        MessageBoxWatcher boxes;
        if (*command)
            f.window->findChild<QAction *>(QString::fromLatin1(command))->trigger();
        else
            QTest::mouseClick(f.c.cmdDecode, Qt::LeftButton);
        QVERIFY(boxes.seen());
        texts << boxes.seen()->title << boxes.seen()->text;
    }
    {
        MessageBoxWatcher boxes;
        f.window->findChild<QAction *>(u"mnuAbout"_s)->trigger();
        QVERIFY(boxes.seen());
        texts << boxes.seen()->title;
        const QStringList lines = boxes.seen()->text.split(u"\r\r"_s);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(0), TitleWithVersion);
        texts << lines.at(1) << lines.at(2); // the maker's lines; then the web address and e-mail
    }

    QVERIFY(texts.size() > 20);
    for (const QString &text : std::as_const(texts)) {
        QVERIFY2(text.startsWith(u'[') && text.endsWith(u']'), qPrintable(u"not translated: \"%1\""_s.arg(text)));
    }
#endif
}

// What a screen reader is handed of a password, through Debian's speech synthesizer, espeak-ng,
// in the voice of each language: its phonemes (-x) hold one word per digit, each the word that
// digit alone is. Handed the password as the box shows it, espeak-ng reads three large numbers.
void tst_I18n::passwordsAreHeardAsDigits_data()
{
    addLanguageRows(false);
}

void tst_I18n::passwordsAreHeardAsDigits()
{
    QFETCH(QString, language);
#ifdef Q_OS_WIN
    QSKIP("espeak-ng is Debian's; what Windows screen readers hand their voices is not tried");
#endif
    const QString espeak = QStandardPaths::findExecutable(u"espeak-ng"_s);
    QVERIFY2(!espeak.isEmpty(), "espeak-ng is missing; scripts/install-deps.sh test installs it");
    QVERIFY(useLanguage(language));
    WindowFixture f;
    QVERIFY(f.ready());
    auto *const announcer = f.window->findChild<Announcer *>();
    QSignalSpy announced(announcer, &Announcer::announced);
    f.c.select(1, 45, 1, 12);
    QVERIFY(announced.wait());
    const QString shown = f.c.txtPW->text();
    QCOMPARE(shown, u"380 456 8809"_s);
    const QString said = announcer->text();
    QVERIFY2(!said.contains(shown), qPrintable(said));
    const QString digits = u"3 8 0, 4 5 6, 8 8 0 9"_s;
    QVERIFY2(said.contains(digits), qPrintable(said));

    // espeak-ng's voices are named "de", "pt-br"...
    const QString voice = language.toLower().replace(u'_', u'-');
    const auto phonemes = [&](const QString &text) {
        QProcess speak;
        speak.start(espeak, {u"-q"_s, u"-x"_s, u"-v"_s, voice, text});
        if (!speak.waitForFinished(60'000) || speak.exitCode() != 0)
            return QStringList{u"espeak-ng failed: "_s + QString::fromUtf8(speak.readAllStandardError())};
        return QString::fromUtf8(speak.readAllStandardOutput()).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    };
    // A word's sounds without stress and pause marks; the first two tell the digits apart,
    // where the end of a word may change with the next (Portuguese "tres" before a vowel).
    const auto start = [](QString word) {
        word.remove(QRegularExpression(u"[',_!:#|;]|\\(\\w+\\)"_s));
        return word.left(2);
    };
    const auto heard = [&](const QString &text) {
        QStringList starts;
        for (const QString &word : phonemes(text))
            starts.append(start(word));
        return starts;
    };
    QStringList alone;
    for (const QChar digit : shown) {
        if (digit != u' ')
            alone.append(start(phonemes(digit).join(QString())));
    }
    QCOMPARE(heard(digits), alone);
    QVERIFY2(heard(shown) != alone, "the shown password would be heard as digits too");
}

QTEST_MAIN(tst_I18n)
#include "tst_i18n.moc"
