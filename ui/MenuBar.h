// SPDX-License-Identifier: MIT
#pragma once
// The window's menu bar: Qt's, with two mends to how it shares the keyboard with the window's
// controls.
//
// It judges a tap of Alt (pressed and released with no other key between, which puts it in its
// keyboard mode with the first menu highlighted) from the key events that the controls get, one
// of each. Qt hands every key to the window first and then to the control with the focus, and
// the menu bar watches both. While a screen reader listens on Linux, Qt's accessibility bridge
// holds each key at the window until the screen reader has seen it, then sends it again, so the
// menu bar saw each key twice, at two times: as it happened, and as the controls got it. A key
// released as it happened could so come between the controls' Alt and Down of Alt+Down: the
// menu bar took that for a tap, took the focus and opened its File menu with the Down that
// followed, where the list should have opened; a plain tap could switch the keyboard mode on
// and at once off again.
//
// And it gives the keyboard focus back to the control that had it when it is left holding the
// focus with no menu in use. Qt hands the focus back itself when the keyboard mode ends (Alt+F,
// Escape, Escape), but forgets the control when the window loses and regains activation in
// between, as some window managers make it do when a menu closes; the focus then stayed on
// the menu bar, where typed digits went nowhere until a click.

#include <QMenuBar>
#include <QPointer>

class QEvent;

class MenuBar : public QMenuBar
{
    Q_OBJECT

public:
    // controls: the window's area whose controls the focus goes back to.
    MenuBar(QWidget *controls, QWidget *parent);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void remember(QWidget *now);
    // Once the event at hand has been handled, so that the menu bar is done with it.
    void checkLater();
    void returnIfStranded();

    QWidget *const controls;
    QPointer<QWidget> lastControl;
    bool checkPending = false;
};
