// SPDX-License-Identifier: MIT
#pragma once
// What velmar does before its window: it answers --help and --version without opening one,
// and ends with a message instead of Qt's abort when no display can be opened.

#include <optional>

namespace ProgramStart {

// Answers -h, --help, -V and --version on standard output: the exit status, or no value when
// the window is to open. Any other argument is left to Qt, whose own options (-platform and
// the like) still apply.
[[nodiscard]] std::optional<int> answerCommandLine(int argc, char **argv);

// From exitWithoutDisplay until displayOpened, a fatal error of the window system, such as no
// display to connect to, ends the program with a message on standard error and status 1,
// where Qt would abort it. Qt opens the display while it makes the application object.
void exitWithoutDisplay();
void displayOpened();

// Has Qt list its image-format plugins on another thread while the window is built. Reading
// any image makes Qt look through them first, about a millisecond, and the menu bar reads one
// for its extension button before the first frame; with the list ready, that costs nothing.
void listImageFormatsMeanwhile();

} // namespace ProgramStart
