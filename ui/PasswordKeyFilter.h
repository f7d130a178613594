// SPDX-License-Identifier: MIT
#pragma once
// The password box's filter: every character that reaches the box by a key press or through
// an input method is handed to the window's key handler first, as the code of the character
// typed, and the box receives only what the handler lets through. The handler may set the
// code to QChar::Null to discard the character, and acts on Enter itself. Text that
// reaches the box otherwise, pasted or dropped, is not filtered, but what in it breaks or
// spaces a line (a line feed, a carriage return, a tab) becomes the blank that the box shows.
// A box that holds far more than it can show keeps its caret steady (see SteadyCaretLength).

#include <QChar>
#include <QObject>

#include <functional>

class QEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

class PasswordKeyFilter : public QObject
{
    Q_OBJECT

public:
    // The handler gets the code of the character typed (a UTF-16 code unit): Enter gives
    // QChar::CarriageReturn, Ctrl+Enter QChar::LineFeed, Backspace Backspace and Ctrl+Backspace
    // Delete; several characters at once (an input method's word) give Several. Setting the
    // code to QChar::Null discards the character, without a beep.
    using KeyPress = std::function<void(int &keyAscii)>;
    static constexpr int Backspace = u'\b';
    static constexpr int Delete = u'\x7f';
    // No single character's code, and no digit's: the replacement character.
    static constexpr int Several = QChar::ReplacementCharacter;

    // Each blink of the caret paints the text under it again, at a cost that grows with what
    // lies there: a letter under 32,766 combining accents keeps the idle window near half a
    // core busy. Beyond this many characters, far more than the box shows and than any
    // password, the caret stops blinking, and the idle window paints nothing.
    static constexpr int SteadyCaretLength = 256;

    // Watches the box, which owns the filter; keyPress is the window's key handler.
    PasswordKeyFilter(QLineEdit *box, KeyPress keyPress);
    ~PasswordKeyFilter() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // True when the key is to be discarded.
    [[nodiscard]] bool filterKey(const QKeyEvent *event);
    // True when the event was replaced by one that commits only what the handler lets through.
    [[nodiscard]] bool filterInput(const QInputMethodEvent *event);
    // The caret's blink is the application's setting, which the toolkit offers no way to set
    // for one box; it is held at "no blink" while any box is that full.
    void holdCaretSteady(bool steady);

    QLineEdit *const box;
    const KeyPress keyPress;
    bool holdsCaret = false;
};
