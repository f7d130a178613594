// SPDX-License-Identifier: MIT
// What a screen reader is told: every control's role, name and value through the accessible
// interfaces, and what the window announces after a change or a decode, and when. The screen
// reader itself (Orca) is tried in tests/ui/orca/.

#include "tests/ui/windowtest.h"

#include "ui/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QList>
#include <QMenuBar>
#include <QSignalSpy>
#include <QWindow>

namespace {

QAccessibleInterface *told(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

Announcer *announcerOf(const frmVelmar &window)
{
    return window.findChild<Announcer *>();
}

// A password as the box shows it ("380 456 8809"), digit by digit as a screen reader gets
// it: "3 8 0, 4 5 6, 8 8 0 9".
QString spoken(const QString &shown)
{
    QStringList groups;
    for (const QString &group : shown.split(u' ')) {
        QStringList digits;
        for (const QChar digit : group)
            digits.append(digit);
        groups.append(digits.join(u' '));
    }
    return groups.join(u", "_s);
}

// What the window says after a change, in the run's language: what changed, if anything, then
// the password and the verdict. In English: "46. Password 3 8 0, 4 5 6, 8 8 0 9. Password Valid."
QString said(const QString &change, const QString &password, const char *verdict)
{
    const QString result = QCoreApplication::translate(CodecTexts::Context, "Password %1. %2",
                                                       "screen reader: the password and its verdict")
                               .arg(spoken(password), shownText(verdict));
    if (change.isEmpty())
        return result;
    return QCoreApplication::translate(CodecTexts::Context, "%1. %2", "screen reader: what changed, then the result")
        .arg(change, result);
}

// A decoded record as the window says it: "World, wins 50, losses 2, KOs 20".
QString record(const char *circuit, int wins, int losses, int kos)
{
    return QCoreApplication::translate(CodecTexts::Context, "%1, wins %2, losses %3, KOs %4", "screen reader: a decoded record")
        .arg(shownText(circuit))
        .arg(wins)
        .arg(losses)
        .arg(kos);
}

// Holds back every key as it reaches the program and sends it again when told, in order, as
// Qt's accessibility bridge on Linux does while a screen reader listens: it takes each key from
// the application before the window sees it, asks the screen reader whether it wants the key,
// and posts the key again to the window once the answer has come.
class HeldKeys : public QObject
{
public:
    HeldKeys() { qApp->installEventFilter(this); }
    ~HeldKeys() override
    {
        qApp->removeEventFilter(this);
        qDeleteAll(held);
    }

    [[nodiscard]] bool holdsNone() const { return held.isEmpty(); }

    // The screen reader answers for the next key: it reaches the window now.
    void answer()
    {
        QVERIFY(!held.isEmpty());
        QCoreApplication::postEvent(targets.takeFirst(), held.takeFirst());
        QCoreApplication::sendPostedEvents();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!event->spontaneous() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        // Copied as the bridge copies it, which gives a modifier key's event the opposite
        // modifiers: an Alt press comes again as though Alt were not held.
        const auto *const key = static_cast<QKeyEvent *>(event);
        targets.append(watched);
        held.append(new QKeyEvent(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                                  key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count()));
        return true;
    }

private:
    QList<QObject *> targets;
    QList<QEvent *> held;
};

} // namespace

class tst_ScreenReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyControlHasARoleAndAName();
    void listsTellPurposeThenNumber();
    void statusLineIsAStatusBarWithItsNotification();
    void announcements_data();
    void announcements();
    void aBurstOfChangesIsSaidOnceAsItEnds();
    void announcementComesAfterTheFocusMoves();
    void refusalIsLeftToTheErrorBox();
    void altKeysWhileAScreenReaderHoldsThem_data();
    void altKeysWhileAScreenReaderHoldsThem();
};

void tst_ScreenReader::initTestCase()
{
    QVERIFY(installSystemLanguage());
}

void tst_ScreenReader::everyControlHasARoleAndAName()
{
    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;

    const struct {
        QWidget *control;
        QAccessible::Role role;
        QString name;
    } expected[] = {
        {c.optTitle[0], QAccessible::RadioButton, shownText("Minor")},
        {c.optTitle[1], QAccessible::RadioButton, shownText("Major")},
        {c.optTitle[2], QAccessible::RadioButton, shownText("World")},
        {c.cboWins, QAccessible::ComboBox, shownText("Wins")},
        {c.cboLoss, QAccessible::ComboBox, shownText("Losses")},
        {c.cboKO, QAccessible::ComboBox, shownText("KOs")},
        {c.txtPW, QAccessible::EditableText, shownText("Password")},
        {c.cmdDecode, QAccessible::Button, shownText("Decode")},
        {c.lblStatus, QAccessible::StatusBar, shownText("Password Not Workable.")},
    };
    for (const auto &e : expected) {
        QAccessibleInterface *const iface = told(e.control);
        QVERIFY2(iface && iface->isValid(), qPrintable(e.control->objectName()));
        QCOMPARE(iface->role(), e.role);
        QCOMPARE(iface->text(QAccessible::Name), e.name);
        // Nothing repeats the name as a description, which a screen reader would read twice.
        QVERIFY(iface->text(QAccessible::Description).isEmpty());
        // Each is found where it is, from the window down.
        QVERIFY(iface->parent());
        QVERIFY(iface->parent()->indexOfChild(iface) >= 0);
    }
    // The circuit buttons, and only they, stand in a group named for them, which a screen
    // reader says as the focus comes to one of them from another control.
    for (QRadioButton *const button : c.optTitle) {
        QAccessibleInterface *const group = told(button)->parent();
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), shownText("Circuit"));
        QCOMPARE(group->childCount(), int(c.optTitle.size()));
        QCOMPARE(group->parent(), told(c.cboWins)->parent());
    }
    QCOMPARE(told(c.cboWins)->parent()->role(), QAccessible::Client);
    // The names are for screen readers only; nothing is shown beside the controls.
    QCOMPARE(f.window->findChildren<QLabel *>().size(), 1);
}

void tst_ScreenReader::listsTellPurposeThenNumber()
{
    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;
    c.select(1, 45, 1, 7);

    for (const auto &[list, number] : {std::pair{c.cboWins, u"45"_s}, std::pair{c.cboLoss, u"1"_s}, std::pair{c.cboKO, u"7"_s}}) {
        QAccessibleInterface *const iface = told(list);
        QVERIFY(iface);
        // The number without the blank before it, as the value and as the list's text, which
        // is where Orca reads a list's value from.
        QCOMPARE(iface->text(QAccessible::Value), number);
        QAccessibleTextInterface *const text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), number.size());
        QCOMPARE(text->text(0, -1), number);
        QCOMPARE(text->text(1, 99), number.mid(1));
        QCOMPARE(text->selectionCount(), 0);
        QVERIFY(!iface->editableTextInterface());
        // Its one child is the pop-up list, and it opens and closes through its action.
        QCOMPARE(iface->childCount(), 1);
        QCOMPARE(iface->child(0)->object(), list->view());
        QVERIFY(iface->state().expandable);
        QVERIFY(!iface->state().expanded);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(list->view()->isVisible());
        QVERIFY(iface->state().expanded);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!list->view()->isVisible());
    }
}

void tst_ScreenReader::statusLineIsAStatusBarWithItsNotification()
{
    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;
    c.select(1, 45, 1, 12);

    QAccessibleInterface *const line = told(c.lblStatus);
    QCOMPARE(line->text(QAccessible::Name), shownText("Password Valid."));
    QCOMPARE(line->childCount(), 1);
    QAccessibleInterface *const notification = line->child(0);
    QVERIFY(notification && notification->isValid());
    QCOMPARE(notification->role(), QAccessible::Notification);
    QCOMPARE(notification->parent()->object(), c.lblStatus);
    QCOMPARE(line->indexOfChild(notification), 0);
    QCOMPARE(notification->childCount(), 0);
    // Named by the last announcement.
    QSignalSpy said(announcerOf(*f.window), &Announcer::announced);
    c.cboKO->setCurrentIndex(3);
    QVERIFY(said.wait());
    QCOMPARE(notification->text(QAccessible::Name), said.last().at(0).toString());
}

void tst_ScreenReader::announcements_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("said");

    // From Major, 45, 1, 12: 380 456 8809, valid.
    QTest::newRow("Down in the wins") << u"down wins"_s << said(u"46"_s, encoderPassword(1, 46, 1, 12), "Password Valid.");
    QTest::newRow("a number typed into the KOs")
        << u"type 3 KOs"_s << said(u"3"_s, encoderPassword(1, 45, 1, 3), "Password Valid.");
    QTest::newRow("Down among the circuits")
        << u"down circuit"_s << said(QString(), encoderPassword(2, 45, 1, 12), "Password Valid.");
    QTest::newRow("Enter in the password box")
        << u"enter 930 018 4531"_s << said(record("World", 50, 2, 20), u"930 018 4531"_s, "Password Valid.");
    QTest::newRow("the Decode button")
        << u"button 134 556 4380"_s << said(record("Minor", 0, 0, 0), u"134 556 4380"_s, "Password Not Workable.");
    QTest::newRow("File > Decode")
        << u"menu 930 018 4531"_s << said(record("World", 50, 2, 20), u"930 018 4531"_s, "Password Valid.");
    QTest::newRow("File > Reset")
        << u"reset"_s << said(record("Minor", 0, 0, 0), u"134 556 4380"_s, "Password Not Workable.");
    // In English, word for word.
    if (inEnglish()) {
        QTest::newRow("English") << u"enter 930 018 4531"_s
                                 << u"World, wins 50, losses 2, KOs 20. Password 9 3 0, 0 1 8, 4 5 3 1. Password Valid."_s;
    }
}

// One announcement for each action, with the result the window shows after it, however many
// times the action re-ran the encoder on its way.
void tst_ScreenReader::announcements()
{
    QFETCH(QString, action);
    QFETCH(QString, said);

    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;
    c.select(1, 45, 1, 12);
    QCOMPARE(c.txtPW->text(), u"380 456 8809"_s);
    QSignalSpy announced(announcerOf(*f.window), &Announcer::announced);
    QVERIFY(announced.wait()); // the selection above
    announced.clear();

    const QString typed = action.section(u' ', 1);
    if (action == u"down wins"_s) {
        c.cboWins->setFocus();
        pressKey(Qt::Key_Down, QString());
    } else if (action == u"type 3 KOs"_s) {
        c.cboKO->setFocus();
        pressKey(Qt::Key_3, u"3"_s);
    } else if (action == u"down circuit"_s) {
        c.optTitle[1]->setFocus();
        pressKey(Qt::Key_Down, QString());
    } else if (action.startsWith(u"enter"_s)) {
        c.txtPW->setFocus();
        c.txtPW->setText(typed);
        pressKey(Qt::Key_Return, u"\r"_s);
    } else if (action.startsWith(u"button"_s)) {
        c.txtPW->setText(typed);
        QTest::mouseClick(c.cmdDecode, Qt::LeftButton);
    } else if (action.startsWith(u"menu"_s)) {
        c.txtPW->setText(typed);
        f.window->findChild<QAction *>(u"mnuDecode"_s)->trigger();
    } else if (action == u"reset"_s) {
        f.window->findChild<QAction *>(u"mnuReset"_s)->trigger();
    }

    QTRY_COMPARE(announced.count(), 1);
    QCOMPARE(announced.first().at(0).toString(), said);
    QTest::qWait(50);
    QCOMPARE(announced.count(), 1);
}

// A number typed into a list and an arrow key held down: one announcement, of the final
// result, once the keys stop; each step's would queue up in the screen reader. The keys come
// one event-loop pass apart, as a person's do.
void tst_ScreenReader::aBurstOfChangesIsSaidOnceAsItEnds()
{
    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;
    QSignalSpy announced(announcerOf(*f.window), &Announcer::announced);
    c.cboWins->setFocus();
    const auto key = [](Qt::Key k, const QString &text) {
        pressKey(k, text);
        QCoreApplication::processEvents();
    };
    key(Qt::Key_4, u"4"_s);
    key(Qt::Key_2, u"2"_s);
    for (int step = 0; step < 20; ++step)
        key(Qt::Key_Down, QString());
    QCOMPARE(c.cboWins->currentText().trimmed(), u"62"_s);
    const QString final = said(u"62"_s, encoderPassword(0, 62, 0, 0), "Password Valid.");
    QTRY_VERIFY(!announced.isEmpty() && announced.last().at(0).toString() == final);
    QTest::qWait(2 * Announcer::QuietTime);
    QStringList texts;
    for (const QList<QVariant> &signal : announced)
        texts.append(signal.at(0).toString());
    QCOMPARE(texts.count(final), 1);
    // Only a machine that stalls for longer than the quiet time between two keys says a step
    // in between; the 22 steps are not said one by one.
    QVERIFY2(texts.size() < 5, qPrintable(texts.join(u" | "_s)));
}

// Enter moves the focus to the Decode button, which a screen reader reads out; the result is
// announced after that, so that the new focus does not push it aside.
void tst_ScreenReader::announcementComesAfterTheFocusMoves()
{
    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;
    c.txtPW->setFocus();
    c.txtPW->setText(u"930 018 4531"_s);
    QWidget *focusWhenSaid = nullptr;
    connect(announcerOf(*f.window), &Announcer::announced, this, [&focusWhenSaid] { focusWhenSaid = QApplication::focusWidget(); });

    pressKey(Qt::Key_Return, u"\r"_s);
    QTRY_VERIFY(focusWhenSaid);
    QCOMPARE(focusWhenSaid, c.cmdDecode);
}

void tst_ScreenReader::refusalIsLeftToTheErrorBox()
{
    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;
    QSignalSpy announced(announcerOf(*f.window), &Announcer::announced);
    c.txtPW->setFocus();
    c.txtPW->setText(u"123 456 7892"_s);

    MessageBoxWatcher boxes;
    pressKey(Qt::Key_Return, u"\r"_s);
    QTRY_COMPARE(boxes.count(), 1);
    QTest::qWait(50);
    QCOMPARE(announced.count(), 0);
}

void tst_ScreenReader::altKeysWhileAScreenReaderHoldsThem_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("tap");

    // The keys as they happen ("Alt+" pressed, "Down-" let go) and where the screen reader lets
    // the next held one through ("let").
    QTest::newRow("Alt+Down, Alt let through before it is let go")
        << u"Alt+ Down+ Down- let Alt- let let let"_s << false;
    QTest::newRow("Alt+Down, every key let through later") << u"Alt+ Down+ Down- Alt- let let let let"_s << false;
    QTest::newRow("Alt+Down, every key let through at once") << u"Alt+ let Down+ let Down- let Alt- let"_s << false;
    QTest::newRow("a tap of Alt, let through later") << u"Alt+ Alt- let let"_s << true;
    QTest::newRow("a tap of Alt, let through at once") << u"Alt+ let Alt- let"_s << true;
}

// Alt+Down on a list opens the list and a tap of Alt highlights the File menu, however late the
// screen reader lets the keys through. The menu bar, seeing the keys as they happened too, took
// an Alt let go before the Down reached the list for a tap, and opened its File menu with that
// Down; and it took a tap for two, highlighting File and at once handing the focus back.
void tst_ScreenReader::altKeysWhileAScreenReaderHoldsThem()
{
    QFETCH(QString, keys);
    QFETCH(bool, tap);

    WindowFixture f;
    QVERIFY(f.ready());
    const Controls &c = f.c;
    c.cboWins->setFocus();
    c.cboWins->setCurrentIndex(12);
    QWindow *const window = f.window->windowHandle();

    {
        HeldKeys bridge;
        for (const QString &step : keys.split(u' ')) {
            if (step == u"let") {
                bridge.answer();
                continue;
            }
            // One event for each key as it goes down or up, with the modifiers held before it, as
            // the X server reports it (QTest's own presses and lets go of the modifiers around a key).
            const Qt::Key code = step.startsWith(u"Alt") ? Qt::Key_Alt : Qt::Key_Down;
            const bool press = step.endsWith(u'+');
            const bool altHeld = code == Qt::Key_Down || !press;
            qt_handleKeyEvent(window, press ? QEvent::KeyPress : QEvent::KeyRelease, code,
                              altHeld ? Qt::AltModifier : Qt::NoModifier);
        }
        QVERIFY(bridge.holdsNone());
    }

    QMenuBar *const menuBar = f.window->menuBar();
    if (tap) {
        QCOMPARE(menuBar->activeAction(), menuBar->actions().constFirst());
        QCOMPARE(QApplication::focusWidget(), menuBar);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QTest::keyClick(menuBar, Qt::Key_Escape);
    } else {
        QTRY_VERIFY(c.cboWins->view()->isVisible());
        QCOMPARE(menuBar->activeAction(), nullptr);
        QCOMPARE(c.cboWins->currentIndex(), 12);
        c.cboWins->hidePopup();
    }
    QCOMPARE(QApplication::focusWidget(), c.cboWins);
}

QTEST_MAIN(tst_ScreenReader)
#include "tst_screenreader.moc"

