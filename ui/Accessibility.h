// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader needs from the window beyond the toolkit's own accessible interfaces:
// lists that say what they are for before what they show, a status line that a screen reader
// finds as one, and a voice for results that no focus change would ever read out.

#include "identity/identity.h"

#include <QObject>
#include <QString>

class QComboBox;
class QLabel;
class QTimer;

namespace Accessibility {

// Puts the window's own accessible interfaces before the toolkit's; once is enough, and more
// calls do nothing.
//  - A list that takes no typed text is named by its accessible name (what it is for) and
//    offers the number it shows as its text, so that a screen reader says "Wins, combo box,
//    45". The toolkit names such a list by what it shows, on Linux, and offers nothing else
//    that Orca reads as its value.
//  - A label with an Announcer is a status bar, named by the text it shows; the Announcer
//    is its one child.
//  - A plain widget with an accessible name is a group of the controls in it, with that name.
// On Linux it also has a screen reader that joins after the window was activated told of the
// activation and the focus, which it would otherwise never hear.
void installInterfaces();

// The pop-up list of a list goes by the list's name: "Wins, list with 100 items", not a
// nameless list. For a pop-up that the list has made; making one costs the window's start.
void namePopup(QComboBox *list);

} // namespace Accessibility

// Says a result through the screen reader, as a notification in the status line: the
// window's results (a new password and its verdict, a decoded record) land in controls that
// do not have the focus, and no screen reader reads those out by itself. What is announced
// is said a moment later (QuietTime), after any focus change that the same event made, so
// that the screen reader does not read the new focus over it; an announcement within that
// moment replaces the one before and waits anew. So a burst of changes (a number typed into
// a list, an arrow key held down) is said once, as it ends, with its final result: said at
// each step, the announcements would queue up in the screen reader, which reads each
// notification's name when it gets to it, and so the final one many times over. Nothing is
// said for a window that is not shown.
class Announcer : public QObject
{
    Q_OBJECT

public:
    // How long the window waits after the last change before saying its result, in
    // milliseconds (as long as the web page waits).
    static constexpr int QuietTime = velmar::QuietTimeMs;

    explicit Announcer(QLabel *statusLine);

    void announce(const QString &text);
    // The last announcement said, and so the accessible name of the notification.
    [[nodiscard]] QString text() const { return said; }
    [[nodiscard]] QLabel *statusLine() const { return line; }

signals:
    void announced(const QString &text);

private:
    void sayPending();

    QLabel *const line;
    QTimer *const quiet;
    QString pending;
    QString said;
};
