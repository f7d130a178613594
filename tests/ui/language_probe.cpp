// SPDX-License-Identifier: MIT
// Prints the language that the program takes from the system at start ("de", "en"), for the
// tests that set the system's language variables and look at the choice.

#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("%s\n", qUtf8Printable(Translations::install(QLocale::system())));
    return 0;
}
