// SPDX-License-Identifier: MIT
// What any window with a menu bar and a line of text costs in Qt: a main window with one
// menu and one label. Beside the bare window it shows how much of velmar's start-up the
// toolkit spends on fonts and on the menu bar before velmar's own work begins.
#include "ui/StartupProbe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QString>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    StartupProbe::installIfRequested(app);

    QMainWindow window;
    window.menuBar()->addMenu(u"&File"_s);
    window.setCentralWidget(new QLabel(u"Password Not Workable."_s, &window));
    window.show();
    return QApplication::exec();
}
