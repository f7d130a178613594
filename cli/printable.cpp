// SPDX-License-Identifier: MIT
#include "cli/printable.h"

#include "codec/utf8.h"

#include <array>
#include <cstdint>

namespace velmar::cli {

namespace {

constexpr std::string_view Hex = "0123456789abcdef";

struct Range {
    char32_t first;
    char32_t last;
};

// Controls (Cc), format characters (Cf), line and paragraph separators (Zl, Zp), spaces other
// than U+0020 (Zs: they would pass for the blanks between values) and invisible fillers, from
// Unicode 15; private use and noncharacters are checked apart.
constexpr auto HiddenRanges = std::to_array<Range>({
    {0x0000, 0x001F},   {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2},   {0x115F, 0x1160},   {0x1680, 0x1680},   {0x180E, 0x180E},
    {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x206F},   {0x3000, 0x3000},
    {0x3164, 0x3164},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F}, {0xE000, 0xF8FF},
    {0xF0000, 0x10FFFF}, {0xFDD0, 0xFDEF},
});

void appendByteEscape(std::uint8_t byte, std::string &text)
{
    text += "\\x";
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
    if ((c & 0xFFFE) == 0xFFFE) // U+FFFE, U+FFFF and their likes in every plane
        return true;
    for (const Range &range : HiddenRanges) {
        if (c >= range.first && c <= range.last)
            return true;
    }
    return false;
}

void appendPrintable(std::string_view value, std::string &text)
{
    const std::size_t size = value.size();
    for (std::size_t shown = 0; !value.empty(); ++shown) {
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
