// SPDX-License-Identifier: MIT
#include "codec/passwordtext.h"

#include "codec/utf8.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace velmar {

namespace {

// A byte that starts no well-formed sequence is a character of its own.
std::size_t utf8CharLength(std::string_view text)
{
    return std::max<std::size_t>(readUtf8Char(text).length, 1);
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

// Eight bytes at a time: true when every byte is an ASCII digit. A digit is 0x30 to 0x39:
// its high half is 3 and its low half stays below 16 when 6 is added.
constexpr bool allAsciiDigits(std::uint64_t bytes, std::uint64_t ones)
{
    const std::uint64_t highHalves = (bytes & 0xf0 * ones) ^ 0x30 * ones;
    const std::uint64_t lowOverNine = ((bytes & 0x0f * ones) + 0x06 * ones) & 0x10 * ones;
    return (highHalves | lowOverNine) == 0;
}

constexpr std::uint64_t Ones = 0x0101010101010101;

// The shapes nearly every text has: "000 000 0000" or ten digits at the start (what follows
// the tenth digit does not matter). Returns false for anything else, which the general reader
// then takes character by character.
bool readCommonShape(std::string_view text, PasswordDigits &digits)
{
    if constexpr (std::endian::native != std::endian::little)
        return false;
    if (text.size() < digits.size())
        return false;
    std::uint64_t low = 0;
    std::memcpy(&low, text.data(), sizeof low);
    std::uint64_t first = 0;  // the digits of positions 0-7
    std::uint16_t second = 0; // of positions 8 and 9
    std::uint16_t next = 0;
    std::memcpy(&next, text.data() + sizeof low, sizeof next);
    if (allAsciiDigits(low, Ones) && allAsciiDigits(next, 0x0101)) {
        first = low & 0x0f * Ones;
        second = static_cast<std::uint16_t>(next & 0x0f0f);
    } else {
        // "ddd ddd dddd": blanks in bytes 3 and 7, which count as digits once made "0".
        constexpr std::uint64_t blanks = std::uint64_t{0xff} << 24 | std::uint64_t{0xff} << 56;
        std::uint32_t tail = 0;
        if (text.size() < 12 || (low & blanks) != (0x20 * Ones & blanks))
            return false;
        std::memcpy(&tail, text.data() + sizeof low, sizeof tail);
        if (!allAsciiDigits((low & ~blanks) | (0x30 * Ones & blanks), Ones) || !allAsciiDigits(tail, 0x01010101))
            return false;
        const std::uint64_t d = low & 0x0f * Ones;
        const std::uint64_t t = tail & 0x0f0f0f0f;
        first = (d & 0xffffff) | ((d >> 32) & 0xffffff) << 24 | (t & 0xffff) << 48;
        second = static_cast<std::uint16_t>(t >> 16);
    }
    std::memcpy(digits.data(), &first, sizeof first);
    std::memcpy(digits.data() + sizeof first, &second, sizeof second);
    return true;
}

} // namespace

PasswordDigits readPasswordDigits(std::string_view utf8)
{
    PasswordDigits digits;
    if (readCommonShape(utf8, digits))
        return digits;
    return readDigits(utf8, utf8CharLength);
}

PasswordDigits readPasswordDigits(std::u16string_view utf16)
{
    return readDigits(utf16, utf16CharLength);
}

} // namespace velmar
