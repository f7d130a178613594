// SPDX-License-Identifier: MIT
#include "ui/PasswordKeyFilter.h"

#include "codec/passwordtext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QString>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace {

// Keys that move or edit rather than type: on Windows they reach no character handler at
// all, while X11 sends Delete with the character 127. Escape types 27 on both. A key with a
// printable character types it, whatever its code.
bool editsWithoutTyping(const QKeyEvent *event)
{
    const int key = event->key();
    if (key <= Qt::Key_Escape || key == Qt::Key_unknown)
        return false;
    const QString text = event->text();
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

// The box shows a line feed, a carriage return, a tab and the other characters that break or
// space a line as a blank (velmar::isShownAsBlank), so a pasted "930 018\n4531" looks like
// "930 018 4531"; read as it was, the line feed would count as a 0. Text that reaches the box
// other than as typed characters (a paste, a drop) goes through here, and such characters
// become the blanks they look like, which the decoders drop.
class BlanksAsShown : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        for (QChar &c : input) {
            if (velmar::isShownAsBlank(c.unicode()))
                c = u' ';
        }
        return Acceptable;
    }
};

} // namespace

PasswordKeyFilter::PasswordKeyFilter(QLineEdit *box, KeyPress keyPress)
    : QObject(box)
    , box(box)
    , keyPress(std::move(keyPress))
{
    box->installEventFilter(this);
    box->setValidator(new BlanksAsShown(box));
    connect(box, &QLineEdit::textChanged, this, [this](const QString &text) { holdCaretSteady(text.size() > SteadyCaretLength); });
}

PasswordKeyFilter::~PasswordKeyFilter()
{
    holdCaretSteady(false);
}

void PasswordKeyFilter::holdCaretSteady(bool steady)
{
    if (steady == holdsCaret)
        return;
    holdsCaret = steady;
    static int holders = 0;
    static int usualFlashTime = 0;
    QStyleHints *const hints = QGuiApplication::styleHints();
    if (steady && holders++ == 0) {
        usualFlashTime = hints->cursorFlashTime();
        hints->setCursorFlashTime(0);
    } else if (!steady && --holders == 0) {
        hints->setCursorFlashTime(usualFlashTime);
    }
}

bool PasswordKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == box && event->type() == QEvent::KeyPress)
        return filterKey(static_cast<const QKeyEvent *>(event));
    if (watched == box && event->type() == QEvent::InputMethod)
        return filterInput(static_cast<const QInputMethodEvent *>(event));
    return QObject::eventFilter(watched, event);
}

bool PasswordKeyFilter::filterKey(const QKeyEvent *event)
{
    // Copying the shown password out is what users do with it; neither key changes the text.
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll))
        return false;

    // Held with Ctrl or Alt, Enter and Backspace type a line feed and a delete, not the
    // carriage return and backspace that the handler lets act.
    const bool chord = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    int keyAscii = QChar::Null;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        keyAscii = chord ? QChar::LineFeed : QChar::CarriageReturn;
        break;
    case Qt::Key_Backspace:
        keyAscii = chord ? Delete : Backspace;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false; // moves the focus on; types nothing
    default: {
        // Ctrl+V types character 22, which is discarded; some platforms deliver it without
        // its character, and it must not paste then either.
        if (event->matches(QKeySequence::Paste) && (event->modifiers() & Qt::ControlModifier))
            return true;
        if (editsWithoutTyping(event))
            return false;
        const QString text = event->text();
        if (text.isEmpty())
            return false; // no character to filter
        keyAscii = text.size() == 1 ? text.front().unicode() : Several;
        break;
    }
    }

    keyPress(keyAscii);
    return keyAscii == QChar::Null;
}

// Input methods, compose sequences and on-screen keyboards type through commit strings
// rather than key presses; their characters go through the same handler.
bool PasswordKeyFilter::filterInput(const QInputMethodEvent *event)
{
    const QString committed = event->commitString();
    QString kept;
    for (const QChar c : committed) {
        int keyAscii = c.unicode();
        if (keyAscii == Backspace || keyAscii == QChar::CarriageReturn)
            keyAscii = QChar::Null; // only the keys themselves edit or decode
        else
            keyPress(keyAscii);
        if (keyAscii != QChar::Null)
            kept += c;
    }
    if (kept == committed)
        return false;
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QCoreApplication::sendEvent(box, &filtered);
    return true;
}
