// SPDX-License-Identifier: MIT
#include "ui/FixedWindow.h"

#include <QEvent>
#include <QWidget>

FixedWindow::FixedWindow(QWidget *window)
    : QObject(window)
    , window(window)
{
    window->installEventFilter(this);
}

bool FixedWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The state has changed by the time the window hears of it; the platform is asked to undo it.
    if (watched == window && event->type() == QEvent::WindowStateChange && (window->windowState() & Qt::WindowMaximized))
        window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
    return QObject::eventFilter(watched, event);
}
