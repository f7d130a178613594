// SPDX-License-Identifier: MIT
// The window as it starts, its selectors re-encoding, Reset and Quit, its layout (geometry,
// size, tab order, menus) and its keyboard and wheel.

#include "tests/ui/windowtest.h"

#include "codec/encoder.h"
#include "codec/record.h"
#include "ui/ListNumberSearch.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QWheelEvent>
#include <QWindow>

namespace {

const QString StartPassword = u"134 556 4380"_s;

QString valid()
{
    return shownText("Password Valid.");
}

QString notWorkable()
{
    return shownText("Password Not Workable.");
}

// A menu's items as "caption" or "-" for a separator, each with its objectName.
QStringList describe(const QMenu *menu)
{
    QStringList items;
    for (const QAction *const action : menu->actions())
        items.append((action->isSeparator() ? u"-"_s : action->text()) + u" "_s + action->objectName());
    return items;
}

} // namespace

class tst_Window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stateAfterLoad();
    void selectorsShowTheirRecordsPassword_data();
    void selectorsShowTheirRecordsPassword();
    void everySelectorOverwritesTypedText_data();
    void everySelectorOverwritesTypedText();
    void circuitChangeKeepsListsAndStatus();
    void encoderSurvivesListsWithoutSelection();
    void resetShowsTheStartState_data();
    void resetShowsTheStartState();
    void geometryFollowsTheLayoutTable();
    void layoutGrowsWithTheFont_data();
    void layoutGrowsWithTheFont();
    void typingANumberSelectsIt_data();
    void typingANumberSelectsIt();
    void numberSearchByTheKeysTimes_data();
    void numberSearchByTheKeysTimes();
    void listOpensAgainstItsBox_data();
    void listOpensAgainstItsBox();
    void escapeLeavesAnOpenListAsItWas_data();
    void escapeLeavesAnOpenListAsItWas();
    void wheelTurnsOnlyAFocusedList_data();
    void wheelTurnsOnlyAFocusedList();
    void leftAndRightMoveAmongTheCircuits();
    void escapeFromTheMenuReturnsTheFocus_data();
    void escapeFromTheMenuReturnsTheFocus();
    void windowIsFixedCentredAndCannotMaximise();
    void tabOrder();
    void tabEntersTheCircuitsAtTheSelectedButton_data();
    void tabEntersTheCircuitsAtTheSelectedButton();
    void menus();
    void internetOpensFromTheHelpMenu();
    // After it the window has had real input, whose serial the toolkit then gives every pop-up.
    void listOpensAsTheCompositorsPopup();
    // These end the event loop: keep them last.
    void quitEndsTheProgram();
    void closingTheWindowEndsTheProgram();
};

void tst_Window::initTestCase()
{
    QVERIFY(installSystemLanguage());
}

void tst_Window::stateAfterLoad()
{
    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;

    QCOMPARE(f.window->windowTitle(), TitleWithVersion);
    // The icon follows the first frame.
    QTRY_VERIFY(!f.window->windowIcon().isNull());

    QCOMPARE(c.cboWins->count(), 100);
    QCOMPARE(c.cboLoss->count(), 3);
    QCOMPARE(c.cboKO->count(), 100);
    for (const QComboBox *const list : {c.cboWins, c.cboLoss, c.cboKO}) {
        QVERIFY(!list->isEditable());
        for (int n = 0; n < list->count(); ++n)
            QCOMPARE(list->itemText(n), u" "_s + QString::number(n));
    }

    QCOMPARE(c.circuit(), 0);
    QCOMPARE(c.optTitle[0]->text(), shownText("Minor"));
    QCOMPARE(c.optTitle[1]->text(), shownText("Major"));
    QCOMPARE(c.optTitle[2]->text(), shownText("World"));
    QCOMPARE(c.cboWins->currentIndex(), 0);
    QCOMPARE(c.cboLoss->currentIndex(), 0);
    QCOMPARE(c.cboKO->currentIndex(), 0);
    QCOMPARE(c.txtPW->text(), StartPassword);
    QCOMPARE(c.lblStatus->text(), notWorkable());
    QCOMPARE(c.cmdDecode->text(), shownText("Decode"));

    QCOMPARE(QApplication::focusWidget(), c.optTitle[0]);
}

void tst_Window::selectorsShowTheirRecordsPassword_data()
{
    QTest::addColumn<int>("circuit");
    QTest::addColumn<int>("wins");
    QTest::addColumn<int>("losses");
    QTest::addColumn<int>("kos");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("status");

    QTest::newRow("wins 2 is too few") << 0 << 2 << 0 << 0 << u"134 450 4380"_s << notWorkable();
    QTest::newRow("wins 3 KOs 3") << 0 << 3 << 0 << 3 << u"190 452 4380"_s << valid();
    QTest::newRow("more KOs than wins") << 0 << 5 << 0 << 6 << u"165 418 5380"_s << notWorkable();
    QTest::newRow("Major 45 1 12, scheme 2") << 1 << 45 << 1 << 12 << u"380 456 8809"_s << valid();
    QTest::newRow("Major 0 2 0, scheme 0") << 1 << 0 << 2 << 0 << u"134 456 4490"_s << notWorkable();
    QTest::newRow("World 99 2 99, the last entries") << 2 << 99 << 2 << 99 << u"184 952 7921"_s << valid();
    QTest::newRow("World 7 1 7") << 2 << 7 << 1 << 7 << u"181 412 5340"_s << valid();
}

void tst_Window::selectorsShowTheirRecordsPassword()
{
    QFETCH(int, circuit);
    QFETCH(int, wins);
    QFETCH(int, losses);
    QFETCH(int, kos);
    QFETCH(QString, password);
    QFETCH(QString, status);

    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;

    c.clickCircuit(circuit);
    QCOMPARE(c.circuit(), circuit);
    c.cboWins->setCurrentIndex(wins);
    c.cboLoss->setCurrentIndex(losses);
    c.cboKO->setCurrentIndex(kos);

    QCOMPARE(c.txtPW->text(), password);
    QCOMPARE(c.lblStatus->text(), status);

    // The same record again gives the same password.
    c.clickCircuit((circuit + 1) % 3);
    c.clickCircuit(circuit);
    QCOMPARE(c.txtPW->text(), password);
}

void tst_Window::everySelectorOverwritesTypedText_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("password");

    // From Minor 5 0 0, one step down a list or over to Major.
    QTest::newRow("wins") << u"cboWins"_s << u"130 450 5380"_s; // Minor 6 0 0
    QTest::newRow("losses") << u"cboLoss"_s << u"740 512 5491"_s; // Minor 5 1 0
    QTest::newRow("KOs") << u"cboKO"_s << u"150 458 5380"_s; // Minor 5 0 1
    QTest::newRow("circuit") << u"optTitle"_s << u"740 612 5311"_s; // Major 5 0 0
}

void tst_Window::everySelectorOverwritesTypedText()
{
    QFETCH(QString, control);
    QFETCH(QString, password);

    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;
    c.cboWins->setCurrentIndex(5);

    c.txtPW->setFocus();
    c.txtPW->selectAll();
    QTest::keyClicks(c.txtPW, u"4242"_s);
    QCOMPARE(c.txtPW->text(), u"4242"_s);

    if (control == u"optTitle") {
        c.clickCircuit(1);
    } else {
        auto *const list = f.window->findChild<QComboBox *>(control);
        QVERIFY(list);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
    }

    QCOMPARE(c.txtPW->text(), password);
}

void tst_Window::circuitChangeKeepsListsAndStatus()
{
    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;
    c.select(0, 45, 1, 12);
    const Shown minor(c);

    c.clickCircuit(2);
    const Shown world(c);
    QCOMPARE(world.circuit, 2);
    QCOMPARE(world.wins, 45);
    QCOMPARE(world.losses, 1);
    QCOMPARE(world.kos, 12);
    QCOMPARE(world.status, minor.status);
    QCOMPARE(minor.password, u"020 612 5891"_s); // scheme 1
    QCOMPARE(world.password, u"260 518 5540"_s); // scheme 0
}

// While the load fills the lists, the encoder runs with losses and KOs not yet selected.
void tst_Window::encoderSurvivesListsWithoutSelection()
{
    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;

    c.cboLoss->setCurrentIndex(-1);
    c.cboKO->setCurrentIndex(-1);
    c.cboWins->setCurrentIndex(5);
    // No losses selected counts as both loss bits set, under scheme 0.
    QCOMPARE(c.txtPW->text(), u"130 518 5420"_s);
    QCOMPARE(c.lblStatus->text(), valid());
}

void tst_Window::resetShowsTheStartState_data()
{
    QTest::addColumn<int>("circuit");
    QTest::addColumn<int>("wins");
    QTest::addColumn<int>("losses");
    QTest::addColumn<int>("kos");
    QTest::addColumn<QString>("typed");

    QTest::newRow("from the start state") << 0 << 0 << 0 << 0 << QString();
    QTest::newRow("from World 99 2 99") << 2 << 99 << 2 << 99 << QString();
    QTest::newRow("from Major with typed text") << 1 << 45 << 1 << 12 << u"12345"_s;
    // No selection changes, yet the typed text goes.
    QTest::newRow("from the start record with typed text") << 0 << 0 << 0 << 0 << u"999"_s;
}

void tst_Window::resetShowsTheStartState()
{
    QFETCH(int, circuit);
    QFETCH(int, wins);
    QFETCH(int, losses);
    QFETCH(int, kos);
    QFETCH(QString, typed);

    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;
    const Shown start(c);
    c.select(circuit, wins, losses, kos);
    if (!typed.isEmpty())
        c.txtPW->setText(typed);

    auto *const reset = f.window->findChild<QAction *>(u"mnuReset"_s);
    QVERIFY(reset);
    QSignalSpy shown(c.txtPW, &QLineEdit::textChanged);
    reset->trigger();

    QCOMPARE(Shown(c), start);
    // From the start record no selection changes, yet typed text gives way to the password,
    // which the box shows at once, without passing through any other text.
    if (circuit == 0 && wins == 0 && losses == 0 && kos == 0)
        QCOMPARE(shown.count(), typed.isEmpty() ? 0 : 1);
}

void tst_Window::geometryFollowsTheLayoutTable()
{
    if (!inEnglish())
        QSKIP("The table's widths are drawn for the English captions; tst_i18n checks every language's layout");
    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;

    const QWidget *const client = f.window->centralWidget();
    QVERIFY(client);
    QCOMPARE(client->size(), QSize(357, 131));

    // Twips of the layout table divided by 15.
    QCOMPARE(c.txtPW->geometry(), QRect(112, 72, 161, 19));
    QCOMPARE(c.cmdDecode->geometry(), QRect(280, 72, 57, 25));
    QCOMPARE(c.cboKO->geometry(), QRect(280, 40, 57, 21));
    QCOMPARE(c.cboLoss->geometry(), QRect(184, 40, 57, 21));
    QCOMPARE(c.cboWins->geometry(), QRect(112, 40, 57, 21));
    // The circuit buttons stand in a group of their own, which neither moves them nor lies over
    // another control.
    const auto inClient = [client](const QWidget *w) { return QRect(w->mapTo(client, QPoint()), w->size()); };
    QCOMPARE(inClient(c.optTitle[0]), QRect(8, 8, 81, 33));
    QCOMPARE(inClient(c.optTitle[1]), QRect(8, 32, 81, 33));
    QCOMPARE(inClient(c.optTitle[2]), QRect(8, 56, 81, 33));
    const QRect group = c.optTitle[0]->parentWidget()->geometry();
    for (const QWidget *const control : std::initializer_list<const QWidget *>{c.cboWins, c.txtPW, c.lblStatus})
        QVERIFY(!group.intersects(control->geometry()));
    QCOMPARE(c.lblStatus->geometry(), QRect(112, 104, 225, 17));
    QVERIFY(c.lblStatus->alignment() & Qt::AlignHCenter);

    for (const QWidget *const w : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QCOMPARE(w->parentWidget(), client);
    QCOMPARE(c.txtPW->maxLength(), 32767);
    for (const CaptionRoom &room : captionRooms(c))
        QVERIFY2(room.room.width() >= c.txtPW->fontMetrics().horizontalAdvance(room.text), qPrintable(room.control));
}

void tst_Window::layoutGrowsWithTheFont_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("grows");
    QTest::addColumn<bool>("whileShown"); // the desktop's font changes under the open window

    QTest::newRow("8 points") << 8.0 << false << false;
    QTest::newRow("9 points, the usual") << 9.0 << false << false;
    QTest::newRow("10 points") << 10.0 << true << false;
    QTest::newRow("13 points") << 13.0 << true << false;
    QTest::newRow("20 points") << 20.0 << true << false;
    QTest::newRow("13 points, while shown") << 13.0 << true << true;
}

// The layout is drawn for the usual 9-point font; a larger one grows it by the ratio of the
// line heights, so that every caption shows in full.
void tst_Window::layoutGrowsWithTheFont()
{
    QFETCH(qreal, points);
    QFETCH(bool, grows);
    QFETCH(bool, whileShown);
    if (!inEnglish())
        QSKIP("The table's widths are drawn for the English captions; tst_i18n checks every language's layout");

    const QFont usual = QApplication::font();
    const auto restore = qScopeGuard([usual] { QApplication::setFont(usual); });
    QFont font = usual;
    font.setPointSizeF(points);
    if (!whileShown)
        QApplication::setFont(font);

    WindowFixture f;
    QVERIFY(f.ready());
    if (whileShown) {
        QCOMPARE(f.window->centralWidget()->size(), QSize(357, 131));
        QApplication::setFont(font);
        QTRY_VERIFY(f.window->centralWidget()->width() > 357); // the toolkit hands the change on later
    }
    const Controls &c = f.c;
    const QWidget *const client = f.window->centralWidget();

    QFont twelvePixels = font;
    twelvePixels.setPixelSize(12);
    // Measured as the window measures its font, at its screen's resolution: on Wayland a font
    // made before the screen was known stands at another.
    const qreal scale = std::max(1.0, QFontMetricsF(font, f.window.get()).height()
                                          / QFontMetricsF(twelvePixels, f.window.get()).height());
    QCOMPARE(scale > 1.0, grows);
    QCOMPARE(client->size(), QSize(qRound(357 * scale), qRound(131 * scale)));
    QCOMPARE(c.cmdDecode->geometry(), QRect(QPoint(qRound(280 * scale), qRound(72 * scale)),
                                            QPoint(qRound(337 * scale) - 1, qRound(97 * scale) - 1)));
    QCOMPARE(c.optTitle[2]->y(), qRound(56 * scale));

    QVERIFY2(misalignment(*f.window, c).isEmpty(), qPrintable(misalignment(*f.window, c)));

    const QFontMetrics metrics = c.txtPW->fontMetrics();
    for (const CaptionRoom &room : captionRooms(c)) {
        QVERIFY2(room.room.width() >= metrics.horizontalAdvance(room.text),
                 qPrintable(u"%1: %2 pixels for %3"_s.arg(room.control).arg(room.room.width()).arg(metrics.horizontalAdvance(room.text))));
        QVERIFY2(room.room.height() >= metrics.ascent() + metrics.descent() - 1,
                 qPrintable(u"%1: %2 pixels high for %3"_s.arg(room.control).arg(room.room.height()).arg(metrics.height())));
    }
}

void tst_Window::typingANumberSelectsIt_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("gaps"); // milliseconds between the keys' time stamps
    QTest::addColumn<int>("selected");

    const QList<int> quick{80, 80};
    const int longPause = static_cast<int>(ListNumberSearch::Interval.count()) + 200;
    QTest::newRow("4 then 2 at an ordinary pace") << u"cboWins"_s << false << u"42"_s << QList<int>{350} << 42;
    QTest::newRow("4 then 2, a slow typist") << u"cboWins"_s << false << u"42"_s << QList<int>{900} << 42;
    QTest::newRow("4, a pause, then 2") << u"cboWins"_s << false << u"42"_s << QList<int>{longPause} << 2;
    QTest::newRow("a lone 7") << u"cboWins"_s << false << u"7"_s << QList<int>{} << 7;
    QTest::newRow("0 then 7") << u"cboKO"_s << false << u"07"_s << quick << 7;
    QTest::newRow("9 9 into the KOs") << u"cboKO"_s << false << u"99"_s << quick << 99;
    QTest::newRow("a number too large starts anew") << u"cboWins"_s << false << u"427"_s << quick << 7;
    QTest::newRow("2 into the losses") << u"cboLoss"_s << false << u"2"_s << QList<int>{} << 2;
    QTest::newRow("1 then 2 into the losses") << u"cboLoss"_s << false << u"12"_s << quick << 2;
    QTest::newRow("7 into the losses, no such entry") << u"cboLoss"_s << false << u"7"_s << QList<int>{} << 0;
    QTest::newRow("open wins, 4 then 2") << u"cboWins"_s << true << u"42"_s << QList<int>{350} << 42;
    QTest::newRow("open KOs, 1, a pause, then 5") << u"cboKO"_s << true << u"15"_s << QList<int>{longPause} << 5;
}

void tst_Window::typingANumberSelectsIt()
{
    QFETCH(QString, list);
    QFETCH(bool, open);
    QFETCH(QString, typed);
    QFETCH(QList<int>, gaps);
    QFETCH(int, selected);

    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;
    auto *const target = f.window->findChild<QComboBox *>(list);
    QVERIFY(target);
    target->setFocus();
    if (open) {
        target->showPopup();
        QTRY_VERIFY(target->view()->isVisible());
    }
    const int before = target->currentIndex();

    // The keys as X11 delivers them, stamped with the server's time in milliseconds, so that
    // the pace is the typist's whatever the machine's load.
    unsigned long stamp = 1'000'000;
    for (qsizetype k = 0; k < typed.size(); ++k) {
        if (k > 0)
            stamp += static_cast<unsigned long>(gaps.at(k - 1));
        const QChar digit = typed.at(k);
        stampedKey(Qt::Key(Qt::Key_0 + digit.digitValue()), QString(digit), stamp);
    }

    QCOMPARE(target->itemText(selected), u" "_s + QString::number(selected)); // the entries unchanged
    if (open) {
        // Open, the list moves to the number; Enter selects it.
        QVERIFY(target->view()->isVisible());
        QCOMPARE(target->view()->currentIndex().row(), selected);
        QCOMPARE(target->currentIndex(), before);
        pressKey(Qt::Key_Return, u"\r"_s);
        QTRY_VERIFY(!target->view()->isVisible());
    }
    QCOMPARE(target->currentIndex(), selected);
    // The selection ran the handlers: the box shows the selected record's password.
    QCOMPARE(c.txtPW->text(), encoderPassword(0, c.cboWins->currentIndex(), c.cboLoss->currentIndex(),
                                              c.cboKO->currentIndex()));
}

void tst_Window::numberSearchByTheKeysTimes_data()
{
    QTest::addColumn<unsigned long>("first");
    QTest::addColumn<unsigned long>("second");
    QTest::addColumn<int>("selected");

    // X11's clock counts milliseconds in 32 bits and wraps about every 49 days.
    QTest::newRow("across the clock's wrap") << 0xFFFF'FF00UL << 0x0000'0040UL << 42;
    QTest::newRow("a second stamped earlier than the first") << 5000UL << 4000UL << 2;
    // Keys without a time stamp are timed when the window handles them, here at once.
    QTest::newRow("no time stamps") << 0UL << 0UL << 42;
}

void tst_Window::numberSearchByTheKeysTimes()
{
    QFETCH(unsigned long, first);
    QFETCH(unsigned long, second);
    QFETCH(int, selected);

    WindowFixture f;
    QVERIFY(f.ready());
    f.c.cboWins->setFocus();
    stampedKey(Qt::Key_4, u"4"_s, first);
    stampedKey(Qt::Key_2, u"2"_s, second);
    QCOMPARE(f.c.cboWins->currentIndex(), selected);
}

void tst_Window::listOpensAgainstItsBox_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("atFoot"); // the window moved to the foot of the screen first
    QTest::addColumn<bool>("above");  // where the program places its window

    QTest::newRow("wins at 0") << u"cboWins"_s << 0 << false << false;
    QTest::newRow("wins at 50") << u"cboWins"_s << 50 << false << false;
    QTest::newRow("KOs at 99") << u"cboKO"_s << 99 << false << false;
    QTest::newRow("losses at 2") << u"cboLoss"_s << 2 << false << false;
    QTest::newRow("wins at 50, the window at the screen's foot") << u"cboWins"_s << 50 << true << true;
    // Three entries still fit under the box.
    QTest::newRow("losses at 1, the window at the screen's foot") << u"cboLoss"_s << 1 << true << false;
}

// Alt+Down opens a list under its box, or above it where the screen has no room below, whole
// on the screen, with a bounded number of entries in view, the selected one among them.
void tst_Window::listOpensAgainstItsBox()
{
    QFETCH(QString, list);
    QFETCH(int, selected);
    QFETCH(bool, atFoot);
    QFETCH(bool, above);

    WindowFixture f;
    QVERIFY(f.ready());
    auto *const target = f.window->findChild<QComboBox *>(list);
    QVERIFY(target);
    const QRect screen = f.window->screen()->availableGeometry();
    // Only where the program places its window does it go to the screen's foot; on Wayland the
    // compositor places it, and the program does not know where: the list opens by where the
    // toolkit believes the window to be, and the compositor shows it against its box.
    if (atFoot) {
        const QPoint foot(f.window->x(), screen.bottom() + 1 - f.window->frameGeometry().height());
        f.window->move(foot);
        if (programPlacesWindows())
            QTRY_COMPARE(f.window->frameGeometry().topLeft(), foot);
    }
    target->setCurrentIndex(selected);
    target->setFocus();

    pressKey(Qt::Key_Down, QString(), Qt::AltModifier);
    QAbstractItemView *const view = target->view();
    QTRY_VERIFY(view->isVisible());
    QWidget *const popup = view->window();
    QTRY_VERIFY(popup->windowHandle() && popup->windowHandle()->isExposed());

    // The list stands on the box's last line of pixels, or on its first, as Qt places it.
    const QRect box(target->mapToGlobal(QPoint(0, 0)), target->size());
    const QRect shown = popup->geometry();
    const QString where = u"list at %1,%2 %3x%4, its box at %5,%6 %7x%8, the screen %9x%10"_s.arg(shown.x())
                              .arg(shown.y()).arg(shown.width()).arg(shown.height()).arg(box.x()).arg(box.y())
                              .arg(box.width()).arg(box.height()).arg(screen.width()).arg(screen.height());
    QVERIFY2(screen.contains(shown), qPrintable(where));
    const bool roomBelow = screen.bottom() - box.bottom() >= shown.height();
    if (programPlacesWindows())
        QCOMPARE(!roomBelow, above);
    else
        above = !roomBelow;
    QVERIFY2(shown.left() == box.left() && shown.width() >= box.width(), qPrintable(where));
    if (above)
        QVERIFY2(shown.bottom() == box.top(), qPrintable(where));
    else
        QVERIFY2(shown.top() == box.bottom(), qPrintable(where));

    const int first = view->indexAt(QPoint(1, 1)).row();
    const int last = view->indexAt(QPoint(1, view->viewport()->height() - 2)).row();
    QVERIFY2(first >= 0 && last >= first, qPrintable(u"rows %1 to %2"_s.arg(first).arg(last)));
    QCOMPARE(last - first + 1, std::min(target->count(), target->maxVisibleItems()));
    QCOMPARE(view->currentIndex().row(), selected);
    QVERIFY(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));

    pressKey(Qt::Key_Escape, u"\x1b"_s);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(target->currentIndex(), selected);
    QTRY_COMPARE(QApplication::focusWidget(), target);
}

void tst_Window::escapeLeavesAnOpenListAsItWas_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QList<int>>("keys");

    QTest::newRow("arrows") << u"cboWins"_s << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down};
    QTest::newRow("typed digits") << u"cboWins"_s << QList<int>{Qt::Key_4, Qt::Key_2};
    QTest::newRow("digits, then arrows") << u"cboKO"_s << QList<int>{Qt::Key_1, Qt::Key_2, Qt::Key_Up};
    QTest::newRow("the losses, End") << u"cboLoss"_s << QList<int>{Qt::Key_End};
}

void tst_Window::escapeLeavesAnOpenListAsItWas()
{
    QFETCH(QString, list);
    QFETCH(QList<int>, keys);

    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;
    c.select(1, 5, 1, 7);
    auto *const target = f.window->findChild<QComboBox *>(list);
    QVERIFY(target);
    target->setFocus();
    const Shown before(c);
    QSignalSpy changes(target, &QComboBox::currentIndexChanged);

    target->showPopup();
    QTRY_VERIFY(target->view()->isVisible());
    for (const int key : keys) {
        const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
        pressKey(Qt::Key(key), digit ? QString(QChar(u'0' + (key - Qt::Key_0))) : QString());
    }
    QVERIFY(target->view()->currentIndex().row() != before.wins || list != u"cboWins"_s); // the keys moved
    pressKey(Qt::Key_Escape, u"\x1b"_s);
    QTRY_VERIFY(!target->view()->isVisible());

    QCOMPARE(Shown(c), before);
    QCOMPARE(changes.count(), 0);
    QTRY_COMPARE(QApplication::focusWidget(), target);
}

void tst_Window::wheelTurnsOnlyAFocusedList_data()
{
    QTest::addColumn<QString>("list");
    QTest::newRow("wins") << u"cboWins"_s;
    QTest::newRow("losses") << u"cboLoss"_s;
    QTest::newRow("KOs") << u"cboKO"_s;
}

void tst_Window::wheelTurnsOnlyAFocusedList()
{
    QFETCH(QString, list);

    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;
    auto *const target = f.window->findChild<QComboBox *>(list);
    QVERIFY(target);
    c.txtPW->setFocus();
    c.txtPW->setText(u"930 018 45"_s); // typed, not yet decoded
    const Shown before(c);

    // One notch down over the list, as X11 delivers it while the password box has the focus.
    const auto turn = [target] {
        const QPointF at(target->rect().center());
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized);
        QApplication::sendEvent(target, &wheel);
    };
    turn();
    QCOMPARE(Shown(c), before);
    QCOMPARE(QApplication::focusWidget(), c.txtPW);

    // Chosen, the list turns with the wheel.
    target->setFocus();
    turn();
    QCOMPARE(target->currentIndex(), 1);
}

void tst_Window::leftAndRightMoveAmongTheCircuits()
{
    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;
    c.select(0, 45, 1, 12);
    c.optTitle[0]->setFocus();

    // X11 sends the arrow keys without a character. Right goes down the buttons and Left up,
    // each stopping at the end, as Down and Up do.
    const struct {
        Qt::Key key;
        int circuit;
    } steps[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1},
                 {Qt::Key_Left, 0}, {Qt::Key_Left, 0}, {Qt::Key_Down, 1}, {Qt::Key_Up, 0}};
    for (const auto &step : steps) {
        pressKey(step.key, QString());
        QCOMPARE(c.circuit(), step.circuit);
        QCOMPARE(QApplication::focusWidget(), c.optTitle[static_cast<std::size_t>(step.circuit)]);
        QCOMPARE(c.txtPW->text(), encoderPassword(step.circuit, 45, 1, 12));
    }
    // The lists keep their numbers.
    QCOMPARE(c.cboWins->currentIndex(), 45);
}

void tst_Window::escapeFromTheMenuReturnsTheFocus_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("deactivated"); // the window loses and regains activation between the two Escapes

    QTest::newRow("wins") << u"cboWins"_s << false;
    QTest::newRow("KOs") << u"cboKO"_s << false;
    QTest::newRow("wins, the window deactivated meanwhile") << u"cboWins"_s << true;
    QTest::newRow("losses, the window deactivated meanwhile") << u"cboLoss"_s << true;
}

void tst_Window::escapeFromTheMenuReturnsTheFocus()
{
    QFETCH(QString, control);
    QFETCH(bool, deactivated);

    WindowFixture f;
    QVERIFY(f.ready());
    auto *const list = f.window->findChild<QComboBox *>(control);
    QVERIFY(list);
    list->setFocus();
    QWindow *const window = f.window->windowHandle();

    // Alt+F (in English) as the keyboard sends it: Alt down, F, Alt up.
    const Qt::Key fileKey = QKeySequence::mnemonic(shownText("&File"))[0].key();
    QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(window, fileKey, Qt::AltModifier);
    QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    pressKey(Qt::Key_Escape, u"\x1b"_s);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    if (deactivated) {
        QWidget other;
        other.show();
        QVERIFY(activated(&other));
        // On Wayland the compositor gives the window the keyboard back as the other one goes.
        if (!programPlacesWindows())
            other.hide();
        QVERIFY(activated(f.window.get()));
    }
    pressKey(Qt::Key_Escape, u"\x1b"_s);

    QTRY_COMPARE(QApplication::focusWidget(), list);
    pressKey(Qt::Key_2, u"2"_s);
    QCOMPARE(list->currentIndex(), 2);
}

void tst_Window::windowIsFixedCentredAndCannotMaximise()
{
    WindowFixture f;
    QVERIFY(f.ready());
    frmVelmar &w = *f.window;

    QCOMPARE(w.minimumSize(), w.maximumSize());
    QCOMPARE(w.size(), w.minimumSize());
    QCOMPARE(w.height(), w.menuBar()->height() + 131);

    const Qt::WindowFlags flags = w.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);

    // Centred where the program places its window; on Wayland the compositor places it, and
    // the program does not learn where.
    if (programPlacesWindows()) {
        const QPoint screenCentre = w.screen()->availableGeometry().center();
        QVERIFY2((w.geometry().center() - screenCentre).manhattanLength() <= 2,
                 qPrintable(u"window centre %1,%2"_s.arg(w.geometry().center().x()).arg(w.geometry().center().y())));
    }

    // Maximised as a title bar's button asks for it (Qt draws its own on Wayland, with the
    // button), the window goes back as it was, at the same size.
    const QSize fixed = w.size();
    if (platformReportsMaximise()) {
        const StateSpy spy(&w);
        w.windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTRY_VERIFY2(spy.maximiseRefused(), qPrintable(u"%1 states seen"_s.arg(spy.states.size())));
        QTRY_COMPARE(w.windowHandle()->windowStates(), Qt::WindowStates(Qt::WindowNoState));
    }
    QTRY_COMPARE(w.size(), fixed);
    QVERIFY(!w.isMaximized());
}

void tst_Window::tabOrder()
{
    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;

    const QList<QWidget *> expected{c.optTitle[0], c.optTitle[1], c.optTitle[2], c.cboWins,
                                    c.cboLoss,     c.cboKO,       c.cmdDecode,   c.txtPW};
    QList<QWidget *> chain;
    QWidget *w = c.optTitle[0];
    do {
        if (w->focusPolicy() != Qt::NoFocus)
            chain.append(w);
        w = w->nextInFocusChain();
    } while (w != c.optTitle[0] && chain.size() < 20);
    QCOMPARE(chain, expected);
    QCOMPARE(c.lblStatus->focusPolicy(), Qt::NoFocus);

    // Tab walks the chain; it enters the circuit buttons at the selected one, as arrow keys
    // move within them.
    const auto tabFrom = [](QWidget *from) {
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    QCOMPARE(tabFrom(c.optTitle[0]), c.cboWins);
    QCOMPARE(tabFrom(c.cboWins), c.cboLoss);
    QCOMPARE(tabFrom(c.cboLoss), c.cboKO);
    QCOMPARE(tabFrom(c.cboKO), c.cmdDecode);
    QCOMPARE(tabFrom(c.cmdDecode), c.txtPW);
    QCOMPARE(tabFrom(c.txtPW), c.optTitle[0]);
    c.clickCircuit(2);
    QCOMPARE(tabFrom(c.txtPW), c.optTitle[2]);
}

void tst_Window::tabEntersTheCircuitsAtTheSelectedButton_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selected");

    QTest::newRow("after clicking Major, Reset") << u"reset"_s << 0;
    QTest::newRow("after clicking World, Reset, then Up") << u"reset up"_s << 0;
    QTest::newRow("after a decode selects Major") << u"decode"_s << 1;
    QTest::newRow("after clicking World") << u"click"_s << 2;
}

// Tab and Shift+Tab enter the circuit buttons at the selected one, whichever had the focus last.
void tst_Window::tabEntersTheCircuitsAtTheSelectedButton()
{
    QFETCH(QString, before);
    QFETCH(int, selected);

    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;
    auto *const reset = f.window->findChild<QAction *>(u"mnuReset"_s);
    QVERIFY(reset);

    if (before == u"reset") {
        c.clickCircuit(1);
        reset->trigger();
    } else if (before == u"reset up") {
        c.clickCircuit(2);
        reset->trigger();
        pressKey(Qt::Key_Up, QString()); // the focus moves to Major; nothing is selected
        QCOMPARE(QApplication::focusWidget(), c.optTitle[1]);
    } else if (before == u"decode") {
        c.clickCircuit(2);
        c.txtPW->setText(u"380 456 8809"_s);
        QTest::mouseClick(c.cmdDecode, Qt::LeftButton);
    } else {
        c.clickCircuit(2);
    }
    QCOMPARE(c.circuit(), selected);
    QRadioButton *const selectedButton = c.optTitle[static_cast<std::size_t>(selected)];

    QTest::mouseClick(c.txtPW, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), c.txtPW);
    pressKey(Qt::Key_Tab, u"\t"_s);
    QCOMPARE(QApplication::focusWidget(), selectedButton);
    // Space on the focused button keeps the selection where it is.
    pressKey(Qt::Key_Space, u" "_s);
    QCOMPARE(c.circuit(), selected);
    pressKey(Qt::Key_Tab, u"\t"_s);
    QCOMPARE(QApplication::focusWidget(), c.cboWins);
    pressKey(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), selectedButton);
}

void tst_Window::menus()
{
    WindowFixture f;
    QVERIFY(f.ready());
    const QMenuBar *const bar = f.window->menuBar();

    auto *const file = f.window->findChild<QMenu *>(u"mnuFile"_s);
    auto *const help = f.window->findChild<QMenu *>(u"mnuHelp"_s);
    auto *const internet = f.window->findChild<QMenu *>(u"mnuInternet"_s);
    QVERIFY(file && help && internet);

    QCOMPARE(bar->actions(), (QList<QAction *>{file->menuAction(), help->menuAction()}));
    QCOMPARE(file->title(), shownText("&File"));
    QCOMPARE(help->title(), shownText("&Help"));
    QCOMPARE(describe(file), (QStringList{shownText("&Reset") + u" mnuReset"_s, shownText("&Decode") + u" mnuDecode"_s,
                                          u"- mnuFiller1"_s, shownText("&Quit") + u" mnuQuit"_s}));
    QCOMPARE(describe(help), (QStringList{shownText("&About") + u" mnuAbout"_s, u"- mnuFiller2"_s,
                                          shownText("&Internet") + u" "_s}));
    QCOMPARE(help->actions().last()->menu(), internet);
    QCOMPARE(internet->parent(), help);
    QCOMPARE(describe(internet), (QStringList{shownText("&Email Author") + u" mnuEmail"_s,
                                              u"&ashgrove.example mnuAshgrove"_s}));

    for (const QMenu *const menu : {file, help, internet}) {
        for (const QAction *const action : menu->actions()) {
            QVERIFY(action->isEnabled());
            QVERIFY(action->isVisible());
            QVERIFY(!action->isCheckable());
            QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
        }
    }
}

// The submenu opens from the Help menu, by its access keys, without a word on stderr (Wayland's
// platform warns of a pop-up whose parent is not the pop-up that holds the grab).
void tst_Window::internetOpensFromTheHelpMenu()
{
    // Any warning fails but the offscreen platform's own, that it cannot grab or raise.
    QTest::failOnWarning(QRegularExpression(u"^(?!This plugin does not support )"_s));
    WindowFixture f;
    QVERIFY(f.ready());
    auto *const help = f.window->findChild<QMenu *>(u"mnuHelp"_s);
    auto *const internet = f.window->findChild<QMenu *>(u"mnuInternet"_s);
    QVERIFY(help && internet);
    QWindow *const window = f.window->windowHandle();

    QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(window, QKeySequence::mnemonic(shownText("&Help"))[0].key(), Qt::AltModifier);
    QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), help);
    const Qt::Key internetKey = QKeySequence::mnemonic(shownText("&Internet"))[0].key();
    pressKey(internetKey, QString(QChar(internetKey).toLower()));
    QTRY_COMPARE(QApplication::activePopupWidget(), internet);
    QTRY_VERIFY(internet->windowHandle() && internet->windowHandle()->isExposed());
    // Beside the Help menu, at the height of its item.
    const QRect item = help->actionGeometry(internet->menuAction()).translated(help->geometry().topLeft());
    QVERIFY2(internet->geometry().top() <= item.bottom() && internet->geometry().bottom() >= item.top(),
             qPrintable(u"submenu at %1,%2, its item at %3,%4"_s.arg(internet->x()).arg(internet->y()).arg(item.x()).arg(item.y())));

    pressKey(Qt::Key_Escape, u"\x1b"_s);
    QTRY_COMPARE(QApplication::activePopupWidget(), help);
    pressKey(Qt::Key_Escape, u"\x1b"_s);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// On Wayland a list opens as the compositor's pop-up, placed against the window, only when
// real input opened it: the toolkit asks for the pop-up with the serial of the key or click,
// and without one it opens the list as a window of its own, which the compositor places where
// it places windows (as it does for the keys that the other tests send). Here the keys come
// from the compositor's own seat, as a user's do.
void tst_Window::listOpensAsTheCompositorsPopup()
{
    if (qEnvironmentVariableIsEmpty("VELMAR_SEAT_DISPLAY"))
        QSKIP("Needs the compositor's seat that run-on-desktop.sh wayland starts");
    WindowFixture f;
    QVERIFY(f.ready());
    f.c.cboWins->setCurrentIndex(50);
    f.c.cboWins->setFocus();

    QAbstractItemView *const view = f.c.cboWins->view();
    // The first key that a new seat sends may go before the compositor has given the window
    // its keyboard; a list still closed is opened again.
    QVERIFY(pressOnSeat(u"alt+Down"_s));
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, 2000))
        QVERIFY(pressOnSeat(u"alt+Down"_s));
    QTRY_VERIFY(view->isVisible());
    QWidget *const popup = view->window();
    QTRY_VERIFY(popup->windowHandle() && popup->windowHandle()->isExposed());
    // A pop-up of the window's, which the compositor places against it, not a window of its own.
    QCOMPARE(popup->windowHandle()->transientParent(), f.window->windowHandle());
    const QRect box(f.c.cboWins->mapToGlobal(QPoint(0, 0)), f.c.cboWins->size());
    QTRY_COMPARE(popup->geometry().topLeft(), box.bottomLeft());
    QCOMPARE(view->currentIndex().row(), 50);
    QVERIFY(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));

    QVERIFY(pressOnSeat(u"Down Return"_s));
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(f.c.cboWins->currentIndex(), 51);
}

void tst_Window::quitEndsTheProgram()
{
    WindowFixture f;
    QVERIFY(f.ready());
    auto *const quit = f.window->findChild<QAction *>(u"mnuQuit"_s);
    QVERIFY(quit);

    QTimer::singleShot(0, quit, &QAction::trigger);
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); }); // a broken Quit fails, not hangs
    QCOMPARE(QApplication::exec(), 0);
}

void tst_Window::closingTheWindowEndsTheProgram()
{
    WindowFixture f;
    QVERIFY(f.ready());

    QTimer::singleShot(0, f.window.get(), &QWidget::close);
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
}

QTEST_MAIN(tst_Window)
#include "tst_window.moc"
