// SPDX-License-Identifier: MIT
#include "ui/MenuBar.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

MenuBar::MenuBar(QWidget *controls, QWidget *parent)
    : QMenuBar(parent)
    , controls(controls)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { remember(now); });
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

bool MenuBar::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        checkLater();
    return QMenuBar::event(event);
}

void MenuBar::remember(QWidget *now)
{
    if (now && controls->isAncestorOf(now))
        lastControl = now;
    else if (now == this)
        checkLater();
}

void MenuBar::checkLater()
{
    if (checkPending)
        return;
    checkPending = true;
    QMetaObject::invokeMethod(this, &MenuBar::returnIfStranded, Qt::QueuedConnection);
}

void MenuBar::returnIfStranded()
{
    checkPending = false;
    // In use, the menu bar shows a highlighted menu or has one open.
    const bool inUse = activeAction() || QApplication::activePopupWidget();
    if (QApplication::focusWidget() == this && !inUse && lastControl && lastControl->isEnabled())
        lastControl->setFocus(Qt::MenuBarFocusReason);
}
