// SPDX-License-Identifier: MIT
#include "cli/printable.h"

#include "cli/hiddencodepoints.h"
#include "codec/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace velmar::cli {

namespace {

// Lowercase hex digits, indexed by a value of 0-15.
constexpr std::string_view Hex = "0123456789abcdef";

void appendByteEscape(std::uint8_t byte, std::string &text)
{
    text += "\\x";
    // High nibble first, so the byte 0x7f is written as "\x7f".
    text += Hex[byte >> 4];
    text += Hex[byte & 0xF];
}

void appendCodePointEscape(char32_t c, std::string &text)
{
    std::array<char, 6> digits{};
    std::size_t count = 0;
    do {
        digits[count++] = Hex[c & 0xF];
        c >>= 4;
    } while (c != 0);
    text += "\\u{";
    while (count > 0)
        text += digits[--count];
    text += '}';
}

} // namespace

bool isHiddenCodePoint(char32_t c)
{
    // The last range that starts at or before c.
    const auto after = std::ranges::upper_bound(HiddenCodePoints, c, {}, &CodePointRange::first);
    // upper_bound needs HiddenCodePoints sorted by first. When c lies below every range, after is
    // begin and c is not hidden.
    return after != HiddenCodePoints.begin() && c <= std::prev(after)->last;
}

void appendPrintable(std::string_view value, std::string &text)
{
    // Kept before value is consumed, so "(N bytes)" reports the whole input's length.
    const std::size_t size = value.size();
    for (std::size_t shown = 0; !value.empty(); ++shown) {
        // Escapes and multibyte characters count as one each. A value of exactly
        // MaxEchoedCharacters characters ends the loop first and gets no suffix.
        if (shown == MaxEchoedCharacters) {
            text += "... (";
            text += std::to_string(size);
            text += " bytes)";
            return;
        }
        const Utf8Char decoded = readUtf8Char(value);
        if (decoded.length == 0 || (decoded.length == 1 && isHiddenCodePoint(decoded.codePoint))) {
            appendByteEscape(static_cast<std::uint8_t>(value.front()), text);
            value.remove_prefix(1);
            continue;
        }
        if (isHiddenCodePoint(decoded.codePoint))
            appendCodePointEscape(decoded.codePoint, text);
        else
            text.append(value.substr(0, decoded.length));
        value.remove_prefix(decoded.length);
    }
}

} // namespace velmar::cli
