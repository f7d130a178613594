// SPDX-License-Identifier: MIT
#pragma once
// Keeps a window of fixed size as it is drawn: a request to maximise it, from whatever the
// platform offers, is answered by restoring its state. On X11 and Windows the window's flags
// and fixed size already keep the window manager from offering to maximise it; on Wayland the
// title bar that Qt draws itself offers a maximise button all the same, and a compositor may
// maximise a window on a key of its own.

#include <QObject>

class QEvent;
class QWidget;

class FixedWindow : public QObject
{
    Q_OBJECT

public:
    // Watches the window, which owns the watcher.
    explicit FixedWindow(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *const window;
};
