// SPDX-License-Identifier: MIT
// Decoding from the window: the password box's key filter, Enter, the Decode button and
// File > Decode, what a refusal leaves alone, the order in which a decode re-encodes, and
// texts far longer or stranger than any password.

#include "tests/ui/windowtest.h"

#include "codec/encoder.h"
#include "codec/record.h"
#include "ui/PasswordKeyFilter.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStyleHints>

#include <memory>

namespace {

// The three ways a user can start a decode: clicking the Decode button, pressing Enter in the
// password box, or triggering the File > Decode action. run() gives each one, and the table-driven
// tests repeat their rows once per command.
enum class Command { Button, Enter, Menu };

// The fixture's select(2, 7, 1, 7) leaves this text in the box, and
// acceptedPasswordSelectsItsRecord checks it before typing, so a row's password always replaces a
// known encoder password.
const QString WorldSeven = u"181 412 5340"_s; // World 7 1 7, where the decode tests start
// hostileText and hugePasteIsCutAtTheLimit compare text sizes against this value, and
// caretStaysSteadyInAnOverfullBox requires SteadyCaretLength to stay below it.
constexpr qsizetype Limit = 32767; // the password box's length limit

// The encoder's verdict, as the window shows it in the run's language.
QString encoderStatus(int wins, int kos)
{
    // The encoder's status string is looked up as a source text and then passed through the
    // window's own lookup, so the comparison holds in whichever language initTestCase installed.
    return CodecTexts::shown(CodecTexts::findSource(velmar::statusText(wins, kos)));
}

// Runs a decode command the way the user gives it.
bool run(const WindowFixture &f, Command command)
{
    // A true result only means the command was given, not that the decode was accepted; callers
    // judge acceptance from the message boxes and the shown record.
    switch (command) {
    case Command::Button:
        QTest::mouseClick(f.c.cmdDecode, Qt::LeftButton);
        return true;
    case Command::Enter:
        // Return is sent straight to the box, but focusing it first copies the user's state;
        // enterDecodesThenFocusesTheButton shows that focus then moves to Decode.
        f.c.txtPW->setFocus();
        QTest::keyClick(f.c.txtPW, Qt::Key_Return);
        return true;
    case Command::Menu:
        // The action is found by its object name; if it is missing, run returns false and the
        // callers' QVERIFY fails instead of passing silently.
        if (auto *const decode = f.window->findChild<QAction *>(u"mnuDecode"_s)) {
            decode->trigger();
            return true;
        }
        return false;
    }
    // Reached only with a value outside the enum, since every case above returns.
    return false;
}

// Appends whole pieces until the text is at least length long, so it can overshoot by up to
// piece.size() - 1. Example: "x9 " to 2,000,000 takes 666,667 pieces and gives 2,000,001
// characters, which the reserve covers. An empty piece would never end the loop.
QString repeatedTo(const QString &piece, qsizetype length)
{
    QString text;
    text.reserve(length + piece.size());
    while (text.size() < length)
        text += piece;
    return text;
}

} // namespace

// Registers Command with Qt's type system, so QTest::addColumn<Command> and QFETCH can carry it.
Q_DECLARE_METATYPE(Command)

class tst_Decode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keyFilter_data();
    void keyFilter();
    void copyingOutKeepsWorking();
    void pasteFromTheContextMenuIsNotFiltered();
    void pastedLineBreaksAreBlanks_data();
    void pastedLineBreaksAreBlanks();
    void caretStaysSteadyInAnOverfullBox();
    void inputMethodTextIsFiltered_data();
    void inputMethodTextIsFiltered();
    void enterDecodesThenFocusesTheButton_data();
    void enterDecodesThenFocusesTheButton();
    void enterPressesOnlyTheFocusedButton_data();
    void enterPressesOnlyTheFocusedButton();
    void secondEnterDecodesAgain();
    void acceptedPasswordSelectsItsRecord_data();
    void acceptedPasswordSelectsItsRecord();
    void refusalChangesNothing_data();
    void refusalChangesNothing();
    void decodeReEncodesInItsOwnOrder_data();
    void decodeReEncodesInItsOwnOrder();
    void hostileText_data();
    void hostileText();
    void hugePasteIsCutAtTheLimit();
};

void tst_Decode::initTestCase()
{
    // Every expected text in this file goes through shownText or encoderStatus in the installed
    // language, so the window and the tests must agree on it; if initTestCase fails, QtTest runs
    // none of the test functions.
    QVERIFY(installSystemLanguage());
}

// A row gives the box's text, cursor and selection, one key with the character the platform
// attaches to it, and the text and cursor expected afterwards. Refused keys leave "12" with the
// cursor at 2; editing and moving keys act as a plain line edit would.
void tst_Decode::keyFilter_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selected"); // characters selected from the cursor on
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The filter looks at the key and its character together: Delete with 127 passes, but
    // Ctrl+Backspace with the same 127 is refused.
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursorAfter");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const QString s = u"12"_s;
    QTest::newRow("digit 0") << s << 2 << 0 << int(Qt::Key_0) << none << u"0"_s << u"120"_s << 3;
    QTest::newRow("digit 9 mid-text") << s << 1 << 0 << int(Qt::Key_9) << none << u"9"_s << u"192"_s << 2;
    QTest::newRow("letter") << s << 2 << 0 << int(Qt::Key_A) << none << u"a"_s << s << 2;
    QTest::newRow("capital letter") << s << 2 << 0 << int(Qt::Key_A) << int(Qt::ShiftModifier) << u"A"_s << s << 2;
    QTest::newRow("blank") << s << 2 << 0 << int(Qt::Key_Space) << none << u" "_s << s << 2;
    QTest::newRow("minus sign") << s << 2 << 0 << int(Qt::Key_Minus) << none << u"-"_s << s << 2;
    QTest::newRow("plus sign") << s << 2 << 0 << int(Qt::Key_Plus) << none << u"+"_s << s << 2;
    QTest::newRow("decimal point") << s << 2 << 0 << int(Qt::Key_Period) << none << u"."_s << s << 2;
    QTest::newRow("slash, just below 0") << s << 2 << 0 << int(Qt::Key_Slash) << none << u"/"_s << s << 2;
    QTest::newRow("colon, just above 9") << s << 2 << 0 << int(Qt::Key_Colon) << none << u":"_s << s << 2;
    QTest::newRow("e acute") << s << 2 << 0 << int(Qt::Key_Eacute) << none << u"\u00e9"_s << s << 2;
    // Unicode counts these as digits, yet only ASCII 0 to 9 get into the box.
    QTest::newRow("Arabic-Indic three") << s << 2 << 0 << int(Qt::Key_unknown) << none << u"\u0663"_s << s << 2;
    QTest::newRow("full-width one") << s << 2 << 0 << int(Qt::Key_unknown) << none << u"\uff11"_s << s << 2;
    // A key whose text holds a digit and a letter is dropped whole, so the 1 is not inserted
    // either; committed input-method text is instead filtered per character.
    QTest::newRow("two characters at once") << s << 2 << 0 << int(Qt::Key_unknown) << none << u"1a"_s << s << 2;
    // Ctrl+V is refused with or without its character, so the "999" on the clipboard never arrives
    // this way, while Shift+Insert below pastes it.
    QTest::newRow("Ctrl+V, code 22") << s << 2 << 0 << int(Qt::Key_V) << ctrl << u"\x16"_s << s << 2;
    QTest::newRow("Ctrl+X, code 24") << s << 2 << 0 << int(Qt::Key_X) << ctrl << u"\x18"_s << s << 2;
    QTest::newRow("Ctrl+Z, code 26") << s << 2 << 0 << int(Qt::Key_Z) << ctrl << u"\x1a"_s << s << 2;
    QTest::newRow("Escape, code 27") << s << 2 << 0 << int(Qt::Key_Escape) << none << u"\x1b"_s << s << 2;
    // Backspace passes and removes the 2 before the cursor, leaving "1" with the cursor at 1.
    QTest::newRow("backspace") << s << 2 << 0 << int(Qt::Key_Backspace) << none << u"\b"_s << u"1"_s << 1;
    QTest::newRow("Ctrl+V without its character") << s << 2 << 0 << int(Qt::Key_V) << ctrl << QString() << s << 2;
    QTest::newRow("Ctrl+Backspace, code 127") << s << 2 << 0 << int(Qt::Key_Backspace) << ctrl << u"\x7f"_s << s << 2;
    // A password that decodes: had Ctrl+Enter decoded it, the box would show it grouped.
    QTest::newRow("Ctrl+Enter, code 10") << u"3804568809"_s << 10 << 0 << int(Qt::Key_Return) << ctrl << u"\n"_s
                                         << u"3804568809"_s << 10;
    // Keys that edit pass, whatever character the platform gives them (X11's texts here).
    QTest::newRow("Delete, with the 127 of X11") << u"12345"_s << 0 << 0 << int(Qt::Key_Delete) << none << u"\x7f"_s
                                                 << u"2345"_s << 0;
    QTest::newRow("keypad Delete, without a character") << s << 0 << 0 << int(Qt::Key_Delete) << int(Qt::KeypadModifier)
                                                        << QString() << u"2"_s << 0;
    // Selecting three characters from position 1 marks "234" of "12345"; cutting them leaves "15"
    // with the cursor at 1.
    QTest::newRow("Shift+Delete cuts the selection") << u"12345"_s << 1 << 3 << int(Qt::Key_Delete)
                                                     << int(Qt::ShiftModifier) << u"\x7f"_s << u"15"_s << 1;
    // The word at the cursor is the whole "12", so the box ends empty; QString() compares equal to
    // an empty text.
    QTest::newRow("Ctrl+Delete deletes a word") << s << 0 << 0 << int(Qt::Key_Delete) << ctrl << u"\x7f"_s << QString() << 0;
    // Pastes the fixture's "999" at position 2, giving "12999" with the cursor at 5.
    QTest::newRow("Shift+Insert pastes") << s << 2 << 0 << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << QString()
                                         << u"12999"_s << 5;
    QTest::newRow("Insert") << s << 1 << 0 << int(Qt::Key_Insert) << none << QString() << s << 1;
    QTest::newRow("F2") << s << 1 << 0 << int(Qt::Key_F2) << none << QString() << s << 1;
    // Held with Ctrl, X11 sends Backspace and Enter with their own characters.
    QTest::newRow("Ctrl+Backspace, as X11 sends it") << s << 2 << 0 << int(Qt::Key_Backspace) << ctrl << u"\b"_s << s << 2;
    // The password would decode, so an unchanged, ungrouped text shows that Ctrl+Enter did not
    // decode it.
    QTest::newRow("Ctrl+Enter, as X11 sends it") << u"3804568809"_s << 10 << 0 << int(Qt::Key_Return) << ctrl << u"\r"_s
                                                 << u"3804568809"_s << 10;
    QTest::newRow("left arrow") << s << 2 << 0 << int(Qt::Key_Left) << none << QString() << s << 1;
    QTest::newRow("Home") << s << 2 << 0 << int(Qt::Key_Home) << none << QString() << s << 0;
    QTest::newRow("End") << s << 0 << 0 << int(Qt::Key_End) << none << QString() << s << 2;
}

// Decoding with any of these keys would change the record or the status, which the snapshot
// comparison at the end would catch.
void tst_Decode::keyFilter()
{
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(int, selected);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, keyText);
    QFETCH(QString, text);
    QFETCH(int, cursorAfter);

    WindowFixture f;
    QVERIFY(f.ready());
    // A known clipboard gives the paste rows a fixed expected text.
    QGuiApplication::clipboard()->setText(u"999"_s); // what a Ctrl+V would paste
    // Taken before the row's text is set, since the password field is left out of the comparison
    // below.
    const Shown before(f.c);
    QLineEdit *const box = f.c.txtPW;
    box->setFocus();
    box->setText(start);
    box->setCursorPosition(cursor);
    // setSelection takes a start and a length, so "selected" counts characters from the cursor
    // onwards.
    if (selected > 0)
        box->setSelection(cursor, selected);

    MessageBoxWatcher boxes(0);
    pressKey(Qt::Key(key), keyText, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(box->text(), text);
    QCOMPARE(box->cursorPosition(), cursorAfter);
    // No key in the table moves focus; a decode by Enter would move it to the Decode button.
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(boxes.count(), 0);
    Shown after(f.c);
    // The box's text is checked by the row itself, so only the password is copied over; everything
    // else the window shows must be unchanged.
    after.password = before.password;
    QCOMPARE(after, before); // no key but Enter decodes
}

// Ctrl+A and Ctrl+C carry control characters like those refused for Ctrl+V, yet selecting all and
// copying must still work. A fresh window shows "134 556 4380", the encoder's password for Minor 0
// 0 0.
void tst_Decode::copyingOutKeepsWorking()
{
    WindowFixture f;
    QVERIFY(f.ready());
    QLineEdit *const box = f.c.txtPW;
    box->setFocus();
    box->setCursorPosition(0);
    // A placeholder on the clipboard, so the comparison below proves that Ctrl+C wrote to it.
    QGuiApplication::clipboard()->setText(u"nothing yet"_s);

    // Ctrl+A and Ctrl+C as a keyboard delivers them: with their control characters.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_A, u"\x01"_s, Qt::ControlModifier);
    QCOMPARE(box->selectedText(), u"134 556 4380"_s);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_C, u"\x03"_s, Qt::ControlModifier);

    QCOMPARE(QGuiApplication::clipboard()->text(), u"134 556 4380"_s);
    QCOMPARE(box->text(), u"134 556 4380"_s);
}

// Pasting from the menu skips the key filter: blanks, a letter and a minus sign all arrive
// unchanged.
void tst_Decode::pasteFromTheContextMenuIsNotFiltered()
{
    WindowFixture f;
    QVERIFY(f.ready());
    QLineEdit *const box = f.c.txtPW;
    box->clear();
    QGuiApplication::clipboard()->setText(u" 380 x456-8809"_s);

    // The box's own context menu, as a right click opens it.
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QAction *paste = nullptr;
    for (QAction *const action : menu->actions()) {
        // Compared with startsWith because the action's text can carry its shortcut after the
        // translated name.
        if (action->text().startsWith(shownText("&Paste", "QLineEdit")))
            paste = action;
    }
    QVERIFY(paste);
    // Paste is disabled when the clipboard holds no text, so this also confirms that the setText
    // above reached it.
    QVERIFY(paste->isEnabled());
    paste->trigger();
    QCOMPARE(box->text(), u" 380 x456-8809"_s);
}

// Three routes times four texts give twelve rows. Each tab, line feed or line separator becomes
// one blank, so CR LF gives two, as in "930 018  4531".
void tst_Decode::pastedLineBreaksAreBlanks_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("held");

    const struct {
        const char *name;
        QString pasted;
        QString held;
    } texts[] = {
        {"a line feed", u"930 018\n4531"_s, u"930 018 4531"_s},
        {"a tab and a CR LF", u"930\t018\r\n4531"_s, u"930 018  4531"_s},
        {"a line separator", u"930 018\u20284531"_s, u"930 018 4531"_s},
        {"a trailing line feed", u"9300184531\n"_s, u"9300184531 "_s},
    };
    // Row names join the route and the text, such as "a drop, a line feed".
    for (const char *how : {"Shift+Insert", "the context menu", "a drop"}) {
        for (const auto &text : texts)
            QTest::newRow(QByteArray(how).append(", ").append(text.name).constData())
                << QString::fromLatin1(how) << text.pasted << text.held;
    }
}

// The box holds what it shows, and Enter reads it that way: the password is accepted.
void tst_Decode::pastedLineBreaksAreBlanks()
{
    QFETCH(QString, how);
    QFETCH(QString, pasted);
    QFETCH(QString, held);

    WindowFixture f;
    QVERIFY(f.ready());
    QLineEdit *const box = f.c.txtPW;
    box->setFocus();
    box->clear();
    QGuiApplication::clipboard()->setText(pasted);

    if (how == u"Shift+Insert"_s) {
        pressKey(Qt::Key_Insert, QString(), Qt::ShiftModifier);
    } else if (how == u"the context menu"_s) {
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        for (QAction *const action : menu->actions()) {
            if (action->text().startsWith(shownText("&Paste", "QLineEdit")))
                action->trigger();
        }
    } else {
        // Dragged from another program and dropped on the box.
        QMimeData data;
        data.setText(pasted);
        const QPointF at(box->rect().center());
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
    }
    // The box holds the blanks it shows, not the pasted line breaks.
    QCOMPARE(box->text(), held);

    MessageBoxWatcher boxes;
    // Decoding ignores the blanks, even doubled or trailing ones, so every row decodes to circuit
    // 2, and the box is regrouped to the encoder's password.
    pressKey(Qt::Key_Return, u"\r"_s);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(f.c.circuit(), 2);
    QCOMPARE(box->text(), u"930 018 4531"_s);
}

// Each blink paints the text under the caret again; a box that holds far more than it shows
// keeps its caret steady instead, so that the idle window paints nothing (bench/window/).
void tst_Decode::caretStaysSteadyInAnOverfullBox()
{
    // The flash time is an application-wide hint; the window sets it to 0 while the box holds more
    // than SteadyCaretLength characters, and restores it otherwise.
    QStyleHints *const hints = QGuiApplication::styleHints();
    const int usual = hints->cursorFlashTime();
    QVERIFY(usual > 0);
    const int most = PasswordKeyFilter::SteadyCaretLength;
    QVERIFY(most >= 10 && most < Limit);
    {
        WindowFixture f;
        QVERIFY(f.ready());
        QLineEdit *const box = f.c.txtPW;
        box->setFocus();
        // One x followed by most - 1 combining accents shows as a single mark but counts as
        // exactly most characters, so the length that counts is the text's size, not what is
        // drawn; at most, the caret still blinks.
        box->setText(u'x' + QString(most - 1, QChar(0x0301)));
        QCOMPARE(hints->cursorFlashTime(), usual);
        pressKey(Qt::Key_End, QString());
        // One more accent at the end takes the size to most + 1, which stops the blink.
        box->insert(u"\u0301"_s);
        QCOMPARE(hints->cursorFlashTime(), 0);
        // Backspace removes a single accent, so the size is back to most and the usual flash time
        // returns.
        pressKey(Qt::Key_Backspace, u"\b"_s);
        QCOMPARE(box->text().size(), most);
        QCOMPARE(hints->cursorFlashTime(), usual);
        // Setting the text, not only typing, also counts: a full box of Limit sevens stops the
        // blink.
        box->setText(QString(Limit, u'7'));
        QCOMPARE(hints->cursorFlashTime(), 0);
    }
    // A window closed with a full box leaves the caret as it found it.
    QCOMPARE(hints->cursorFlashTime(), usual);
}

// The box starts as "12" with the cursor at the end, so committed digits are appended. Unlike key
// text, a commit keeps its digits and drops the rest, so "4a5" gives "1245".
void tst_Decode::inputMethodTextIsFiltered_data()
{
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("text");

    QTest::newRow("digits pass") << u"45"_s << u"1245"_s;
    QTest::newRow("letters are discarded") << u"abc"_s << u"12"_s;
    QTest::newRow("digits kept, the rest discarded") << u"4a5"_s << u"1245"_s;
    QTest::newRow("full-width digit") << u"\uff13"_s << u"12"_s;
    QTest::newRow("line feed") << u"\n"_s << u"12"_s;
}

// Input methods, compose sequences and on-screen keyboards commit text instead of pressing keys;
// the box asks them for digits, and filters what they commit all the same.
void tst_Decode::inputMethodTextIsFiltered()
{
    QFETCH(QString, committed);
    QFETCH(QString, text);

    WindowFixture f;
    QVERIFY(f.ready());
    QLineEdit *const box = f.c.txtPW;
    box->setFocus();
    box->setText(u"12"_s);

    // An on-screen keyboard asks the focused box what it takes, and shows digits for this one.
    QInputMethodQueryEvent query(Qt::ImHints);
    QCoreApplication::sendEvent(box, &query);
    // The box's answer to an input-hints query must include ImhDigitsOnly, which on-screen
    // keyboards read to show a digit layout.
    QVERIFY(query.value(Qt::ImHints).toInt() & Qt::ImhDigitsOnly);

    MessageBoxWatcher boxes(0);
    QInputMethodEvent event;
    event.setCommitString(committed);
    QCoreApplication::sendEvent(box, &event);

    QCOMPARE(box->text(), text);
    QCOMPARE(boxes.count(), 0);
}

// The refused password differs from the accepted one only in its last digit, which fails the
// checksum.
void tst_Decode::enterDecodesThenFocusesTheButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("Enter, accepted") << int(Qt::Key_Return) << int(Qt::NoModifier) << u"3804568809"_s << true;
    QTest::newRow("Enter, refused") << int(Qt::Key_Return) << int(Qt::NoModifier) << u"3804568800"_s << false;
    QTest::newRow("keypad Enter, accepted") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << u"3804568809"_s << true;
    QTest::newRow("keypad Enter, refused") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << u"3804568800"_s << false;
}

void tst_Decode::enterDecodesThenFocusesTheButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);

    WindowFixture f;
    QVERIFY(f.ready());
    QLineEdit *const box = f.c.txtPW;
    box->setFocus();
    box->clear();
    // keyClicks types through the key filter; the comparison shows that every digit arrived.
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), typed);

    MessageBoxWatcher boxes;
    // Enter is sent with the carriage return it carries on X11.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), u"\r"_s, Qt::KeyboardModifiers(modifiers));

    // The offscreen platform does not hand the activation back from a closed box, as a
    // desktop does; the button is the window's focus either way.
    QCOMPARE(f.window->focusWidget(), f.c.cmdDecode);
    // Once the window is active again, the application's focus widget agrees with the window's.
    QVERIFY(activated(f.window.get()));
    QCOMPARE(QApplication::focusWidget(), f.c.cmdDecode);
    if (accepted) {
        QCOMPARE(boxes.count(), 0);
        // An accepted decode replaces the typed digits with the encoder's grouped password for the
        // decoded record.
        QCOMPARE(box->text(), u"380 456 8809"_s);
        QCOMPARE(f.c.circuit(), 1);
    } else {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.seen()->text, shownText("Invalid Checksum!"));
        // A refusal shows one error box and leaves the typed text as it was.
        QCOMPARE(box->text(), typed); // no line break was added
    }
}

// focus names the widget by its object name. Enter, keypad Enter and Shift+Enter on Decode press
// it; Ctrl+Enter on Decode and plain Enter on the lists or on a circuit button do nothing.
void tst_Decode::enterPressesOnlyTheFocusedButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("pressed");

    const int none = Qt::NoModifier;
    QTest::newRow("Enter on Decode") << u"cmdDecode"_s << int(Qt::Key_Return) << none << true;
    QTest::newRow("keypad Enter on Decode") << u"cmdDecode"_s << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Shift+Enter on Decode") << u"cmdDecode"_s << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true;
    QTest::newRow("Ctrl+Enter on Decode") << u"cmdDecode"_s << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
    QTest::newRow("Enter on the wins list") << u"cboWins"_s << int(Qt::Key_Return) << none << false;
    QTest::newRow("Enter on the KOs list") << u"cboKO"_s << int(Qt::Key_Return) << none << false;
    QTest::newRow("Enter on a circuit button") << u"optTitle"_s << int(Qt::Key_Return) << none << false;
}

// Decode is no default button, but focused it answers Enter as a click.
void tst_Decode::enterPressesOnlyTheFocusedButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, pressed);

    WindowFixture f;
    QVERIFY(f.ready());
    // Starts at World 7 1 7 with Major 45 1 12's password in the box, so a press visibly changes
    // the circuit, the wins and the KOs.
    f.c.select(2, 7, 1, 7);
    f.c.txtPW->setText(u"380 456 8809"_s); // Major 45 1 12
    // Taken after the text is set, so the rows that press nothing compare equal.
    const Shown before(f.c);
    auto *const target = f.window->findChild<QWidget *>(focus);
    QVERIFY(target);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);

    MessageBoxWatcher boxes(0);
    // To the focused widget, with the character X11 gives Enter.
    pressKey(Qt::Key(key), u"\r"_s, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(boxes.count(), 0);
    // Decode is not the default button, so Enter on another control must not reach it.
    QVERIFY(!f.c.cmdDecode->isDefault());
    if (pressed) {
        QCOMPARE(f.c.circuit(), 1);
        QCOMPARE(f.c.txtPW->text(), u"380 456 8809"_s);
        QCOMPARE(f.c.cboWins->currentIndex(), 45);
    } else {
        QCOMPARE(Shown(f.c), before);
    }
}

// Enter in the box decodes and moves to Decode; Enter again presses Decode.
void tst_Decode::secondEnterDecodesAgain()
{
    // After a refusal, the first Enter moves focus to Decode, and the second Enter presses it,
    // decoding the same text again.
    WindowFixture f;
    QVERIFY(f.ready());
    QLineEdit *const box = f.c.txtPW;
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, u"3804568800"_s); // refused

    MessageBoxWatcher boxes;
    pressKey(Qt::Key_Return, u"\r"_s, Qt::NoModifier);
    // QTRY_COMPARE polls until the count is reached or its timeout ends, in case the box opens
    // after pressKey returns.
    QTRY_COMPARE(boxes.count(), 1);
    QVERIFY(activated(f.window.get()));
    QCOMPARE(QApplication::focusWidget(), f.c.cmdDecode);

    pressKey(Qt::Key_Return, u"\r"_s, Qt::NoModifier);
    QTRY_COMPARE(boxes.count(), 2);
    QCOMPARE(boxes.seen()->text, shownText("Invalid Checksum!"));
    // Two refusals still leave the typed text unchanged.
    QCOMPARE(box->text(), u"3804568800"_s);
}

// Three commands times seven rows, plus two single rows. Blanks anywhere and everything after the
// tenth digit are ignored, even letters and Greek.
void tst_Decode::acceptedPasswordSelectsItsRecord_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("circuit");
    QTest::addColumn<int>("wins");
    QTest::addColumn<int>("losses");
    QTest::addColumn<int>("kos");

    for (const auto &[name, command] : {std::pair{"button", Command::Button}, std::pair{"Enter", Command::Enter},
                                        std::pair{"menu", Command::Menu}}) {
        // Prefixes each row name with the command, such as "menu: grouped".
        const auto row = [name](const char *what) -> QTestData & { return QTest::addRow("%s: %s", name, what); };
        row("grouped") << command << u"380 456 8809"_s << 1 << 45 << 1 << 12;
        row("without blanks") << command << u"3804568809"_s << 1 << 45 << 1 << 12;
        row("blanks anywhere") << command << u"  38 0456 880 9 "_s << 1 << 45 << 1 << 12;
        row("characters after the tenth") << command << u"380 456 8809 7x\u03a9"_s << 1 << 45 << 1 << 12;
        row("the last entries") << command << u"184 952 7921"_s << 2 << 99 << 2 << 99;
        row("a record not workable") << command << u"134 450 4380"_s << 0 << 2 << 0 << 0;
        // Built with scheme 1; scheme 0 would also pass its checksum, reading Major 41 2 88.
        row("the tenth digit names the scheme") << command << u"832 438 3491"_s << 0 << 0 << 1 << 46;
    }
    // Where the two decoders differ: raw digits of -2 and 9.
    QTest::newRow("button: raw -2 under key digit 2") << Command::Button << u"104 558 5380"_s << 0 << 5 << 0 << 3;
    QTest::newRow("menu: raw 9 carries no bits") << Command::Menu << u"181 715 5340"_s << 2 << 14 << 1 << 7;
}

void tst_Decode::acceptedPasswordSelectsItsRecord()
{
    QFETCH(Command, command);
    QFETCH(QString, typed);
    QFETCH(int, circuit);
    QFETCH(int, wins);
    QFETCH(int, losses);
    QFETCH(int, kos);

    WindowFixture f;
    QVERIFY(f.ready());
    f.c.select(2, 7, 1, 7);
    QCOMPARE(f.c.txtPW->text(), WorldSeven);
    f.c.txtPW->setText(typed);

    MessageBoxWatcher boxes;
    QVERIFY(run(f, command));

    QCOMPARE(boxes.count(), 0);
    const Shown after(f.c);
    QCOMPARE(after.circuit, circuit);
    QCOMPARE(after.wins, wins);
    QCOMPARE(after.losses, losses);
    QCOMPARE(after.kos, kos);
    // The box shows the encoder's password for the record, not what was typed.
    QCOMPARE(after.password, encoderPassword(circuit, wins, losses, kos));
    QCOMPARE(after.status, encoderStatus(wins, kos));
}

void tst_Decode::refusalChangesNothing_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("typed");

    for (const auto &[name, command] : {std::pair{"button", Command::Button}, std::pair{"Enter", Command::Enter},
                                        std::pair{"menu", Command::Menu}}) {
        const auto row = [name](const char *what) -> QTestData & { return QTest::addRow("%s: %s", name, what); };
        row("empty box") << command << QString();
        row("blanks only") << command << u"   "_s;
        row("tenth digit names no scheme") << command << u"134 556 4382"_s;
        row("checksum off by one") << command << u"134 516 4380"_s;
        // These pass the checksum but the window has no entry for them.
        row("wins 165") << command << u"420 152 7380"_s;
        row("losses 3") << command << u"134 416 4420"_s;
        row("circuit 3") << command << u"134 556 4310"_s;
    }
    QTest::newRow("button: raw 9") << Command::Button << u"134 555 4380"_s;
    QTest::newRow("menu: raw -2 fails the digit screen") << Command::Menu << u"104 558 5380"_s;
    QTest::newRow("menu: tenth digit turned to another scheme's") << Command::Menu << u"181 716 5345"_s;
}

void tst_Decode::refusalChangesNothing()
{
    QFETCH(Command, command);
    QFETCH(QString, typed);

    WindowFixture f;
    QVERIFY(f.ready());
    f.c.select(2, 7, 1, 7);
    f.c.txtPW->setText(typed);
    const Shown before(f.c);

    MessageBoxWatcher boxes;
    QVERIFY(run(f, command));

    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.seen()->text, shownText("Invalid Checksum!"));
    QCOMPARE(boxes.seen()->title, shownText("Password Error"));
    QCOMPARE(boxes.seen()->icon, QMessageBox::Critical);
    QCOMPARE(boxes.seen()->standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(boxes.seen()->buttonCount, 1);
    // Wide enough that a window manager shows the whole title, not "Pass… Error": the title in
    // a bold face, with room for three title-bar buttons on either side.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    QVERIFY2(boxes.seen()->width >= metrics.horizontalAdvance(shownText("Password Error")) + 6 * (metrics.height() + 8),
             qPrintable(QString::number(boxes.seen()->width)));
    QCOMPARE(Shown(f.c), before);
}

// A fresh window starts at Minor 0 0 0; each setting the decode changes re-encodes once, so the
// box shows four passwords. The button and the menu change the settings in different orders but
// end on the same password.
void tst_Decode::decodeReEncodesInItsOwnOrder_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QStringList>("passwords");

    // From Minor 0 0 0 to Major 45 1 12, one encoder run per setting.
    QTest::newRow("button: wins, losses, KOs, circuit")
        << Command::Button
        << QStringList{u"224 518 5380"_s, u"930 512 5491"_s, u"020 612 5891"_s, u"380 456 8809"_s};
    QTest::newRow("menu: circuit, wins, losses, KOs")
        << Command::Menu
        << QStringList{u"750 718 3311"_s, u"930 612 5311"_s, u"362 436 8709"_s, u"380 456 8809"_s};
}

void tst_Decode::decodeReEncodesInItsOwnOrder()
{
    QFETCH(Command, command);
    QFETCH(QStringList, passwords);

    WindowFixture f;
    QVERIFY(f.ready());
    f.c.txtPW->setText(u"3804568809"_s);
    // Created after setText, so the typed text is not recorded, only the four re-encodings.
    QSignalSpy shown(f.c.txtPW, &QLineEdit::textChanged);

    QVERIFY(run(f, command));

    QStringList seen;
    // Each spy entry holds the signal's arguments, and the first is the box's new text.
    for (const QList<QVariant> &arguments : shown)
        seen.append(arguments.at(0).toString());
    QCOMPARE(seen, passwords);
}

// The box holds the toolkit's default of 32767 characters; text set or pasted beyond that is
// cut there, and whatever stays decodes as usual, straight away.
void tst_Decode::hostileText_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");

    constexpr qsizetype Million = 1'000'000;
    // setText keeps only the first Limit characters, so each million-character text reaches the
    // decoder as 32767 characters.
    const QString digits(Million, u'7');
    const QString blanks(Million, u' ');
    const QString password = u"380 456 8809"_s;
    const QString blanksThenPassword = blanks + password;
    // Limit - 12 blanks plus the twelve-character password fill the box exactly, so the password
    // survives the cut, unlike the million blanks in the row before.
    const QString blanksToTheLimitThenPassword = QString(Limit - password.size(), u' ') + password;
    const QString passwordThenLetters = password + QString(Million, u'x');
    // Among the scripts only an Arabic-Indic three looks like a digit, and the decoder refuses it
    // as the key filter does.
    const QString mixedScripts = repeatedTo(u"\u03a9\u0436\u65e5\u672c \U0001F600\u00df\u0905\u0663\u200b\t\u05d0"_s, Million);

    // Only the button and the menu are given these texts.
    for (const auto &[name, command] : {std::pair{"button", Command::Button}, std::pair{"menu", Command::Menu}}) {
        const auto row = [name](const char *what) -> QTestData & { return QTest::addRow("%s: %s", name, what); };
        row("a million digits") << command << digits << false;
        row("a million blanks") << command << blanks << false;
        row("a million blanks, then a password cut off") << command << blanksThenPassword << false;
        row("blanks, then a password that ends at the limit") << command << blanksToTheLimitThenPassword << true;
        // The first 32767 characters hold the whole password followed by letters, which the
        // decoder ignores after the tenth digit.
        row("a password, then a million letters") << command << passwordThenLetters << true;
        row("a million characters of mixed scripts") << command << mixedScripts << false;
    }
}

void tst_Decode::hostileText()
{
    QFETCH(Command, command);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);

    WindowFixture f;
    QVERIFY(f.ready());
    f.c.select(2, 7, 1, 7);
    f.c.txtPW->setText(typed);
    // As shown: the tabs among the mixed scripts are blanks.
    QVERIFY(f.c.txtPW->text() == QString(typed.left(Limit)).replace(u'\t', u' ')); // QCOMPARE would print it all
    const Shown before(f.c);

    MessageBoxWatcher boxes;
    QVERIFY(run(f, command));

    if (accepted) {
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(f.c.txtPW->text(), u"380 456 8809"_s);
        QCOMPARE(f.c.circuit(), 1);
    } else {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.seen()->text, shownText("Invalid Checksum!"));
        // QVERIFY rather than QCOMPARE, so that a failure does not print texts of 32767
        // characters.
        QVERIFY(Shown(f.c) == before);
    }
}

// Shift+Insert, as X11 sends it (no character), pastes unfiltered up to the limit.
void tst_Decode::hugePasteIsCutAtTheLimit()
{
    WindowFixture f;
    QVERIFY(f.ready());
    QLineEdit *const box = f.c.txtPW;
    box->setFocus();
    // After setText the cursor is at the end, so the paste continues the password at its sixth
    // digit.
    box->setText(u"38045"_s);
    // The clipboard holds the last five digits followed by about two million characters of "x9 ".
    QGuiApplication::clipboard()->setText(u"68809"_s + repeatedTo(u"x9 "_s, 2'000'000));

    pressKey(Qt::Key_Insert, QString(), Qt::ShiftModifier);
    // The paste is cut at Limit with letters and blanks kept, so the key filter played no part.
    QCOMPARE(box->text().size(), Limit);
    QVERIFY(box->text().startsWith(u"3804568809x9 x9"_s));

    MessageBoxWatcher boxes;
    // Only the first ten digits count: 3804568809 is Major 45 1 12, and the 9s that follow are
    // ignored.
    QVERIFY(run(f, Command::Button));
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(box->text(), u"380 456 8809"_s);
}

// QTEST_MAIN creates the application and runs the private slots in their declared order, each with
// the rows of its _data function.
QTEST_MAIN(tst_Decode)
#include "tst_decode.moc"
