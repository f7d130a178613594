// SPDX-License-Identifier: MIT
// The Help menu: the About box and the two links, caught where the desktop would open them.

#include "tests/ui/windowtest.h"

#include "ui/AboutBox.h"
#include "ui/modGlobals.h"

#include <QAction>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QStyle>
#include <QUrl>

using modGlobals::Maker;

// Stands in for the desktop's mail program and browser, in Qt's own link handling.
class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// Takes the place of the desktop shell for one test: records what the window hands it.
struct ShellStandIn {
    struct Request {
        QString target;
        int showMode;
    };
    QList<Request> requests;

    explicit ShellStandIn(bool succeeds = true)
    {
        modGlobals::SetLinkOpener([this, succeeds](const QString &target, int showMode) {
            requests.append({target, showMode});
            return succeeds;
        });
    }
    ~ShellStandIn() { modGlobals::SetLinkOpener({}); }
    ShellStandIn(const ShellStandIn &) = delete;
    ShellStandIn &operator=(const ShellStandIn &) = delete;
};

class tst_Help : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aboutBox_data();
    void aboutBox();
    void links_data();
    void links();
    void linksReachTheDesktop();
    void failingLinkShowsNothing();
    void boxesAreTiedToTheWindowAndStayFixed_data();
    void boxesAreTiedToTheWindowAndStayFixed();
    void init();
    void cleanup();

private:
    LinkCatcher desktop;
};

void tst_Help::initTestCase()
{
    QVERIFY(installSystemLanguage());
}

void tst_Help::init()
{
    desktop.opened.clear();
}

void tst_Help::cleanup()
{
    QDesktopServices::unsetUrlHandler(u"mailto"_s);
    QDesktopServices::unsetUrlHandler(u"https"_s);
}

// Styles differ in how they show a message box's text: Fusion lets it be selected, the
// Windows style does not, and read-only text turns carriage returns into blanks.
void tst_Help::aboutBox_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("Fusion") << u"Fusion"_s;
    QTest::newRow("Windows") << u"Windows"_s;
}

void tst_Help::aboutBox()
{
    QFETCH(QString, style);
    const QString previousStyle = QApplication::style()->name();
    QVERIFY(QApplication::setStyle(style));
    const auto restoreStyle = qScopeGuard([&] { QApplication::setStyle(previousStyle); });

    WindowFixture f;
    QVERIFY(f.ready());
    auto *const about = f.window->findChild<QAction *>(u"mnuAbout"_s);
    QVERIFY(about);
    const Shown before(f.c);

    MessageBoxWatcher boxes;
    about->trigger();

    QCOMPARE(boxes.count(), 1);
    const BoxSeen &box = *boxes.seen();
    QCOMPARE(box.title, shownText("About %1").arg(TitleWithVersion));
    // The box's own list of lines: the title, the maker's two lines, then the addresses.
    const QStringList lines = AboutBox::lines();
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.first(), f.window->windowTitle());
    QVERIFY(lines.at(1).contains(Maker::Name));
    QVERIFY(lines.at(2).contains(Maker::Name));
    QCOMPARE(lines.mid(3), (QStringList{Maker::WebAddress.toString(), Maker::Email.toString()}));
    QCOMPARE(box.text, lines.join(u"\r\r"_s));
    QCOMPARE(box.shownLines, 9); // five lines with an empty one between each
    // A speech engine makes no pause at a carriage return: a screen reader is given sentences,
    // and the addresses without a full stop that it would read as a "dot" of theirs.
    QCOMPARE(box.spoken, u"%1. %2 %3 %4, %5"_s.arg(TitleWithVersion, lines.at(1), lines.at(2), Maker::WebAddress, Maker::Email));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.buttonCount, 1);
    QCOMPARE(Shown(f.c), before);
}

void tst_Help::links_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("query");

    QTest::newRow("Email Author") << u"mnuEmail"_s << u"mailto"_s << Maker::Email.toString()
                                  << u"subject="_s + TitleAndVersion;
    QTest::newRow("the maker's web page") << u"mnuAshgrove"_s << u"https"_s
                                          << QUrl(Maker::WebPage.toString()).path() << QString();
}

void tst_Help::links()
{
    QFETCH(QString, action);
    QFETCH(QString, scheme);
    QFETCH(QString, path);
    QFETCH(QString, query);

    WindowFixture f;
    QVERIFY(f.ready());
    auto *const item = f.window->findChild<QAction *>(action);
    QVERIFY(item);
    ShellStandIn shell;
    const Shown before(f.c);

    MessageBoxWatcher boxes(300);
    item->trigger();

    QCOMPARE(shell.requests.size(), 1);
    QCOMPARE(shell.requests.first().showMode, 1); // a normal window
    const QUrl url(shell.requests.first().target);
    QCOMPARE(url.scheme(), scheme);
    QCOMPARE(url.host(), scheme == u"https" ? QUrl(Maker::WebPage.toString()).host() : QString());
    QCOMPARE(url.path(), path);
    QCOMPARE(url.query(QUrl::FullyDecoded), query);
    QTest::qWait(400);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(Shown(f.c), before);
}

// Away from Windows, links go through Qt's own desktop services (on Windows the shell takes
// them, which only a Windows desktop can show).
void tst_Help::linksReachTheDesktop()
{
#ifdef Q_OS_WIN
    QSKIP("Windows hands links to ShellExecuteA; the Wine run checks that path");
#else
    WindowFixture f;
    QVERIFY(f.ready());
    QDesktopServices::setUrlHandler(u"mailto"_s, &desktop, "open");
    QDesktopServices::setUrlHandler(u"https"_s, &desktop, "open");

    for (const QString &name : {u"mnuEmail"_s, u"mnuAshgrove"_s}) {
        auto *const item = f.window->findChild<QAction *>(name);
        QVERIFY(item);
        item->trigger();
    }
    QCOMPARE(desktop.opened, (QList<QUrl>{QUrl(u"mailto:"_s + Maker::Email.toString() + u"?subject="_s + TitleAndVersion),
                                          QUrl(Maker::WebPage.toString())}));
#endif
}

void tst_Help::failingLinkShowsNothing()
{
    WindowFixture f;
    QVERIFY(f.ready());
    const Shown before(f.c);
#ifndef Q_OS_WIN
    // With no handler the offscreen platform opens nothing; a desktop's platform hands the link
    // to the desktop's opener (xdg-open), which is the desktop's to answer.
    if (QGuiApplication::platformName() == u"offscreen") {
        QVERIFY(!modGlobals::OpenWebLink(Maker::WebPage.toString(), 1));
        QVERIFY(!modGlobals::OpenWebLink(u"mailto:"_s + Maker::Email.toString(), 1));
    }
#endif
    ShellStandIn shell(false);

    MessageBoxWatcher boxes(300);
    for (const QString &name : {u"mnuEmail"_s, u"mnuAshgrove"_s}) {
        auto *const item = f.window->findChild<QAction *>(name);
        QVERIFY(item);
        item->trigger();
    }
    QTest::qWait(400);
    QCOMPARE(shell.requests.size(), 2);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    for (const QWidget *const w : QApplication::topLevelWidgets())
        QVERIFY(w == f.window.get() || !w->isVisible());
    QCOMPARE(Shown(f.c), before);
}

void tst_Help::boxesAreTiedToTheWindowAndStayFixed_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("the About box") << u"mnuAbout"_s;
    QTest::newRow("the error box") << u"mnuDecode"_s;
}

// The boxes belong to the window, so that compositors that place dialogs over their parent
// (Mutter, KWin) do so; and a maximise, as a title bar's button asks for it, is refused.
void tst_Help::boxesAreTiedToTheWindowAndStayFixed()
{
    QFETCH(QString, command);

    WindowFixture f;
    QVERIFY(f.ready());
    f.c.txtPW->setText(u"123 456 7890"_s); // refused by File > Decode
    auto *const action = f.window->findChild<QAction *>(command);
    QVERIFY(action);

    MessageBoxWatcher boxes(10000, platformReportsMaximise());
    action->trigger();

    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.seen()->transientParent);
    QCOMPARE(boxes.seen()->transientParent, f.window->windowHandle());
    QCOMPARE(boxes.seen()->maximiseRefused, platformReportsMaximise());
}

QTEST_MAIN(tst_Help)
#include "tst_help.moc"
