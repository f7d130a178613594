// SPDX-License-Identifier: MIT
// What any window with a menu bar and a line of text costs in Qt: a main window with one
// menu and one label. Beside the bare window it shows how much of velmar's start-up the
// toolkit spends on fonts and on the menu bar before velmar's own work begins.
#include "codec/messages.h"
#include "ui/StartupProbe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QString>

#include <string_view>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    StartupProbe::installIfRequested(app);

    QMainWindow window;
    window.menuBar()->addMenu(u"&File"_s);
    const std::string_view status = velmar::StatusNotWorkable;
    window.setCentralWidget(new QLabel(QString::fromUtf8(status.data(), static_cast<qsizetype>(status.size())), &window));
    window.show();
    return QApplication::exec();
}
