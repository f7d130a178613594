// SPDX-License-Identifier: MIT
#include "ui/ProgramStart.h"

#include "identity/identity.h"

#include <QImageReader>
#include <QMessageLogContext>
#include <QString>
#include <QThreadPool>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace ProgramStart {

namespace {

constexpr std::string_view ProgramName = "velmar";

constexpr std::string_view HelpText
    = "Usage: velmar [-h | --help | -V | --version]\n"
      "Opens Velmar's window, which turns a fighter's record into the ten-digit save password of\n"
      "a boxing game and reads a password back into its record. It takes no other arguments of\n"
      "its own; the Qt toolkit's options, such as -platform, apply. velmar-cli does the same\n"
      "from the command line.\n";

constexpr std::string_view NoDisplayText = "velmar: cannot open a window: no display is available (start velmar in "
                                           "an X11 or Wayland desktop session, or on a virtual display with xvfb-run)\n";

// Flushed at once because std::_Exit later ends the program without flushing stdio buffers.
void write(std::FILE *stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

// Holds what qInstallMessageHandler returned, so that non-fatal messages reach it and
// displayOpened can put it back.
QtMessageHandler forwardTo = nullptr;

void exitOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Anything short of fatal goes on to the handler in place before this one.
    if (type != QtFatalMsg) {
        forwardTo(type, context, message);
        return;
    }
    write(stderr, NoDisplayText);
    // std::_Exit ends the process at once with status 1, without atexit handlers, so Qt's abort
    // that follows a fatal message is never reached.
    std::_Exit(1);
}

} // namespace

std::optional<int> answerCommandLine(int argc, char **argv)
{
    bool version = false;
    // Every argument is scanned before answering: help wins wherever it stands, so "-V --help"
    // prints only the help text.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            write(stdout, HelpText);
            return 0;
        }
        version = version || arg == "-V" || arg == "--version";
    }
    if (!version)
        return std::nullopt;
    // The line reads "velmar " followed by the package version.
    std::string text(ProgramName);
    text += ' ';
    text += velmar::PackageVersion;
    text += '\n';
    write(stdout, text);
    return 0;
}

void exitWithoutDisplay()
{
    forwardTo = qInstallMessageHandler(exitOnFatal);
}

void displayOpened()
{
    qInstallMessageHandler(forwardTo);
}

void listImageFormatsMeanwhile()
{
    // The list is thrown away; the call is made only for what Qt keeps after building it, and
    // start returns without waiting.
    QThreadPool::globalInstance()->start([] { (void)QImageReader::supportedImageFormats(); });
}

} // namespace ProgramStart
