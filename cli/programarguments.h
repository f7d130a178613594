// SPDX-License-Identifier: MIT
#pragma once
// velmar-cli's arguments as UTF-8, whatever form the platform hands them over in.

#include <string>
#include <vector>

namespace velmar::cli {

// The arguments after the program's name. On Windows they are read from the wide command
// line, so that any character typed there arrives as its UTF-8 bytes (the narrow argv would
// hold the system's code page, and question marks for what it cannot show).
[[nodiscard]] std::vector<std::string> programArguments(int argc, char **argv);

} // namespace velmar::cli
