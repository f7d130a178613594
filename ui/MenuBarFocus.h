// SPDX-License-Identifier: MIT
#pragma once
// Gives the keyboard focus back to the control that had it when the menu bar is left holding
// it with no menu in use. The toolkit hands the focus back itself when the menu bar's keyboard
// mode ends (Alt+F, Escape, Escape), but it forgets the control when the window loses and
// regains activation in between, as some window managers make it do when a menu closes; the
// focus then stays on the menu bar, where typed digits go nowhere until a click.

#include <QObject>
#include <QPointer>

class QEvent;
class QMenuBar;
class QWidget;

class MenuBarFocus : public QObject
{
    Q_OBJECT

public:
    // Watches the menu bar, which owns the watcher; controls holds the controls to return to.
    MenuBarFocus(QMenuBar *menuBar, QWidget *controls);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void remember(QWidget *now);
    // Once the event at hand has been handled, so that the menu bar is done with it.
    void checkLater();
    void returnIfStranded();

    QMenuBar *const menuBar;
    QWidget *const controls;
    QPointer<QWidget> lastControl;
    bool checkPending = false;
};
