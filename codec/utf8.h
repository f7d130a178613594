// SPDX-License-Identifier: MIT
#pragma once
// Reads UTF-8 one character at a time, the one reader that both the password box's text and
// velmar-cli's echoed values go through.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmar {

struct Utf8Char {
    char32_t codePoint = 0;
    std::size_t length = 0; // 0: the first byte starts no well-formed sequence
};

// The well-formed sequence at the front of a text that is not empty (Unicode's table 3-7: no
// overlong forms, no surrogates, nothing past U+10FFFF).
[[nodiscard]] constexpr Utf8Char readUtf8Char(std::string_view text)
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
            return {((lead & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) | ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu), 4};
    }
    return {};
}

} // namespace velmar
