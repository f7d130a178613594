// SPDX-License-Identifier: MIT
#include "codec/passwordtext.h"

#include <cstdint>

namespace velmar {

namespace {

// Length of the well-formed UTF-8 sequence at the front of text, or 1 when there is none.
std::size_t utf8CharLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const auto inRange = [&](std::size_t i, int lo, int hi) {
        return i < text.size() && byte(i) >= lo && byte(i) <= hi;
    };
    const int lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF)
        return inRange(1, 0x80, 0xBF) ? 2 : 1;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const int lo = lead == 0xE0 ? 0xA0 : 0x80;
        const int hi = lead == 0xED ? 0x9F : 0xBF;
        return inRange(1, lo, hi) && inRange(2, 0x80, 0xBF) ? 3 : 1;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const int lo = lead == 0xF0 ? 0x90 : 0x80;
        const int hi = lead == 0xF4 ? 0x8F : 0xBF;
        return inRange(1, lo, hi) && inRange(2, 0x80, 0xBF) && inRange(3, 0x80, 0xBF) ? 4 : 1;
    }
    return 1;
}

std::size_t utf16CharLength(std::u16string_view text)
{
    const bool pair = text.size() >= 2 && text[0] >= 0xD800 && text[0] <= 0xDBFF
        && text[1] >= 0xDC00 && text[1] <= 0xDFFF;
    return pair ? 2 : 1;
}

template<typename Char, typename CharLength>
PasswordDigits readDigits(std::basic_string_view<Char> text, CharLength charLength)
{
    PasswordDigits digits{};
    std::size_t position = 0;
    while (!text.empty() && position < digits.size()) {
        const Char c = text.front();
        if (c == Char(' ')) {
            text.remove_prefix(1);
            continue;
        }
        if (c >= Char('0') && c <= Char('9')) {
            digits[position] = static_cast<std::int8_t>(c - Char('0'));
            text.remove_prefix(1);
        } else {
            text.remove_prefix(charLength(text));
        }
        ++position;
    }
    return digits;
}

} // namespace

PasswordDigits readPasswordDigits(std::string_view utf8)
{
    return readDigits(utf8, utf8CharLength);
}

PasswordDigits readPasswordDigits(std::u16string_view utf16)
{
    return readDigits(utf16, utf16CharLength);
}

} // namespace velmar
