// SPDX-License-Identifier: MIT
#include "ui/MenuBarFocus.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QMetaObject>
#include <QWidget>

// The watcher is a child of the menu bar and goes with it; passing this as the connection's
// context drops the application-wide connection when the watcher is destroyed.
MenuBarFocus::MenuBarFocus(QMenuBar *menuBar, QWidget *controls)
    : QObject(menuBar)
    , menuBar(menuBar)
    , controls(controls)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { remember(now); });
    menuBar->installEventFilter(this);
}

void MenuBarFocus::remember(QWidget *now)
{
    // Only widgets inside controls are remembered, and the QPointer clears itself if that widget
    // is destroyed; focus arriving on the menu bar itself schedules a check.
    if (now && controls->isAncestorOf(now))
        lastControl = now;
    else if (now == menuBar)
        checkLater();
}

bool MenuBarFocus::eventFilter(QObject *watched, QEvent *event)
{
    // Key presses such as Escape can end the menu bar's keyboard mode; the event is still passed
    // on, never consumed here.
    if (watched == menuBar && event->type() == QEvent::KeyPress)
        checkLater();
    return QObject::eventFilter(watched, event);
}

void MenuBarFocus::checkLater()
{
    // Several triggers before the queued call runs lead to one check.
    if (checkPending)
        return;
    checkPending = true;
    QMetaObject::invokeMethod(this, &MenuBarFocus::returnIfStranded, Qt::QueuedConnection);
}

void MenuBarFocus::returnIfStranded()
{
    // Cleared first, so that a trigger from here on can schedule a fresh check.
    checkPending = false;
    // In use, the menu bar shows a highlighted menu or has one open.
    const bool inUse = menuBar->activeAction() || QApplication::activePopupWidget();
    // The focus goes back only if it still sits on the menu bar, no menu is in use, and the
    // remembered control still exists and is enabled.
    if (QApplication::focusWidget() == menuBar && !inUse && lastControl && lastControl->isEnabled())
        lastControl->setFocus(Qt::MenuBarFocusReason);
}
