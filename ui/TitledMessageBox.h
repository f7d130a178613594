// SPDX-License-Identifier: MIT
#pragma once
// A message box wide enough for its title. A title bar shows the title in a bold face beside
// the window's icon and its buttons, and a window manager cuts off a title that does not fit:
// a box with a short text would show "Pass… Error". The box is made wide enough for the title
// with room for three buttons of a title bar's height on either side, since many window
// managers centre the title. It cannot be maximised (FixedWindow), and it is tied to its
// parent's window.

#include <QMessageBox>

class TitledMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    TitledMessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons, QWidget *parent);
};
