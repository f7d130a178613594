// SPDX-License-Identifier: MIT
#pragma once
// Values echoed in velmar-cli's error messages, made safe for a terminal. A value comes from
// the command line or a batch line and may hold anything: escape sequences, bidirectional
// overrides that reorder the rest of the line, invisible characters, bytes that are no UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace velmar::cli {

// Characters of a value shown before it is cut short.
inline constexpr std::size_t MaxEchoedCharacters = 64;

// Appends value as an error message shows it. Printable characters stay as they are; C0
// controls, DEL and bytes that are not part of well-formed UTF-8 become \xHH; other controls,
// format characters, separators other than the ASCII blank, private-use characters,
// default-ignorable code points, variation selectors and noncharacters (hiddencodepoints.h)
// become \u{H...} (lowercase hex). Past MaxEchoedCharacters characters the rest
// is left out and "... (N bytes)" says how long the value was.
void appendPrintable(std::string_view value, std::string &text);

// True for a code point that appendPrintable escapes as \u{...}.
[[nodiscard]] bool isHiddenCodePoint(char32_t c);

} // namespace velmar::cli
