// SPDX-License-Identifier: MIT
// The yardstick for velmar's start-up: an empty Qt main window, nothing else.
#include "ui/StartupProbe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    StartupProbe::installIfRequested(app);

    QMainWindow window;
    window.show();
    return QApplication::exec();
}
