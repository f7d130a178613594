// SPDX-License-Identifier: MIT
#pragma once
// Runs velmar-cli as a real process, feeding its standard input and collecting its standard
// output, standard error and exit status.

#include <string>
#include <string_view>
#include <vector>

namespace velmar::test {

struct ProcessResult {
    std::string out;
    std::string err;
    int exitCode = -1; // the exit status, or minus the signal that ended the process
};

// Input is written while output is read, so neither side can block the other.
// Whether the system's command line carries these arguments unchanged. A Windows command line
// is UTF-16 text, with no room for bytes that are not UTF-8.
[[nodiscard]] bool commandLineCarries(const std::vector<std::string> &args);

[[nodiscard]] ProcessResult runCli(const std::vector<std::string> &args, std::string_view input = {});

} // namespace velmar::test
