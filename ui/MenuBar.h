// SPDX-License-Identifier: MIT
#pragma once
// The window's menu bar: Qt's, which a tap of Alt (pressed and released with no other key
// between) puts in its keyboard mode, with its first menu highlighted. It judges the tap from
// the key events that the window's controls get, one of each.
//
// Qt hands every key to the window first and then to the control with the focus, and the menu
// bar watches both. While a screen reader listens on Linux, Qt's accessibility bridge holds
// each key at the window until the screen reader has seen it, then sends it again, so the menu
// bar saw each key twice, at two times: as it happened, and as the controls got it. A key
// released as it happened could so come between the controls' Alt and Down of Alt+Down: the
// menu bar took that for a tap, took the focus and opened its File menu with the Down that
// followed, where the list should have opened; a plain tap could switch the keyboard mode on
// and at once off again.

#include <QMenuBar>

class MenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit MenuBar(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
