// SPDX-License-Identifier: MIT
#include "ui/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <chrono>
#include <cstdio>

StartupProbe::StartupProbe(QObject *parent)
    : QObject(parent)
{
}

void StartupProbe::installIfRequested(QCoreApplication &app)
{
    // An unset or empty variable installs nothing.
    if (qEnvironmentVariableIsEmpty("VELMAR_STARTUP_PROBE"))
        return;
    // A filter on the application sees the events of every object; the application owns the probe.
    app.installEventFilter(new StartupProbe(&app));
}

bool StartupProbe::eventFilter(QObject *watched, QEvent *event)
{
    // Only the first Paint of a top-level window counts; painted stops later paints from queuing
    // more reports.
    if (!painted && event->type() == QEvent::Paint && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isWindow()) {
        painted = true;
        // Queued, so that the window's children are painted and the frame is flushed first.
        QMetaObject::invokeMethod(this, &StartupProbe::report, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void StartupProbe::report()
{
    // Time since steady_clock's epoch, printed in nanoseconds.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("first-frame %lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    // Leaves the event loop with status 0.
    QCoreApplication::exit(0);
}
