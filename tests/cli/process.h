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
[[nodiscard]] ProcessResult runCli(const std::vector<std::string> &args, std::string_view input = {});

} // namespace velmar::test
