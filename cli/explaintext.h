// SPDX-License-Identifier: MIT
#pragma once
// velmar-cli explain's answers: a password taken apart (codec/explain.h) as a table a person
// reads in a terminal, positions across, or as JSON for scripts. No I/O.

#include "codec/explain.h"

#include <string>

namespace velmar::cli {

// The heading line, the table (password digit, key digit, raw digit and the field bit each of
// its three bits carries, "C4=1"), the fields, the checksum, and the record with its verdict
// or the reason decodePassword refuses it; each line ends in a newline.
void appendExplanationTable(const Explanation &explanation, std::string &out);

// The same as one JSON object and a newline.
void appendExplanationJson(const Explanation &explanation, std::string &out);

} // namespace velmar::cli
