// SPDX-License-Identifier: MIT
#pragma once
// A hook for the start-up benchmark. With VELMAR_STARTUP_PROBE set in the environment, the
// program prints "first-frame <ns>" (std::chrono::steady_clock) once its first window has
// been painted, then quits. Without the variable nothing is installed and nothing changes.

#include <QObject>

class QCoreApplication;
class QEvent;

class StartupProbe : public QObject
{
    Q_OBJECT

public:
    static void installIfRequested(QCoreApplication &app);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit StartupProbe(QObject *parent);
    void report();

    bool painted = false;
};
