// SPDX-License-Identifier: MIT
#include "ui/MenuBar.h"

#include <QEvent>

MenuBar::MenuBar(QWidget *parent)
    : QMenuBar(parent)
{
}

bool MenuBar::eventFilter(QObject *watched, QEvent *event)
{
    // A key event for a widget is one that a control gets; one for the window's QWindow may be
    // the copy that a screen reader's bridge holds back, and sees again later.
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (key && !watched->isWidgetType())
        return false;
    return QMenuBar::eventFilter(watched, event);
}
