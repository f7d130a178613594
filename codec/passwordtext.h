// SPDX-License-Identifier: MIT
#pragma once
// Reads the digits out of a password box's text, the same way for both decoders: every
// blank (U+0020) is dropped, the first ten remaining characters are positions 0-9, an ASCII
// digit counts as its value, and any other character, or a position past the end, as 0.

#include "codec/passwordformat.h"

#include <string_view>

namespace velmar {

// The most a password box holds, in UTF-16 code units, in the window and on the web page
// alike: the toolkit's own limit, far more than a password, and short enough that a huge
// paste neither stalls the box nor keeps it busy laying the text out. Only the first ten
// digits are ever read.
inline constexpr int PasswordBoxLimit = 32767;

// The characters that a password box shows as a blank: the C0 controls (a tab, a line feed, a
// carriage return...) and the line and paragraph separators. Text that reaches a box other
// than by typing (a paste, a drop) has each of them made the blank it looks like, which the
// decoders drop; read as it was, a tab would count as a 0.
[[nodiscard]] constexpr bool isShownAsBlank(char32_t c)
{
    return c < 0x20 || c == 0x2028 || c == 0x2029;
}

// UTF-8 text; a byte that is not part of a well-formed sequence is one character of its own.
[[nodiscard]] PasswordDigits readPasswordDigits(std::string_view utf8);

// UTF-16 text; a surrogate pair is one character, an unpaired surrogate one of its own.
[[nodiscard]] PasswordDigits readPasswordDigits(std::u16string_view utf16);

} // namespace velmar
