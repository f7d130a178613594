// SPDX-License-Identifier: MIT
#include "cli/printable.h"

#include <array>
#include <cstdint>

namespace velmar::cli {

namespace {

constexpr std::string_view Hex = "0123456789abcdef";

struct Decoded {
    char32_t codePoint;
    std::size_t length; // 0: the first byte starts no well-formed sequence
};

// The well-formed UTF-8 sequence at the front of text (Unicode's table 3-7: no overlong forms,
// no surrogates, nothing past U+10FFFF).
Decoded decodeUtf8(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const auto inRange = [&](std::size_t i, unsigned lo, unsigned hi) {
        return i < text.size() && byte(i) >= lo && byte(i) <= hi;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    if (lead >= 0xC2 && lead <= 0xDF && inRange(1, 0x80, 0xBF))
        return {((lead & 0x1Fu) << 6) | (byte(1) & 0x3Fu), 2};
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned lo = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned hi = lead == 0xED ? 0x9F : 0xBF;
        if (inRange(1, lo, hi) && inRange(2, 0x80, 0xBF))
            return {((lead & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu), 3};
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned lo = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned hi = lead == 0xF4 ? 0x8F : 0xBF;
        if (inRange(1, lo, hi) && inRange(2, 0x80, 0xBF) && inRange(3, 0x80, 0xBF))
            return {((lead & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) | ((byte(2) & 0x3Fu) << 6)
                        | (byte(3) & 0x3Fu),
                    4};
    }
    return {0, 0};
}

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
        const Decoded decoded = decodeUtf8(value);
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
