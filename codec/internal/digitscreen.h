// SPDX-License-Identifier: MIT
#pragma once
// The building blocks of decodePasswordBits: the screen that refuses a digit no scheme can
// produce, and DigitToBitString, through which it reads a raw digit's bits.

#include "codec/internal/access.h"
#include "codec/passwordformat.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmar {

// "000" to "111" for 0 to 7, the value-4 bit first; empty for every other value.
[[nodiscard]] constexpr std::string_view DigitToBitString(std::int16_t value)
{
    constexpr std::array<std::string_view, 8> texts{"000", "001", "010", "011", "100", "101", "110", "111"};
    if (value < 0 || value > 7)
        return {};
    return texts[static_cast<std::size_t>(value)];
}

// For each position, a bit mask of the digits that no scheme can produce there: digit d is
// refused when, for every scheme, (d - key digit) modulo 10 is 8 or 9 or sets a bit that the
// scheme's table never uses at that position.
inline constexpr std::array<std::uint16_t, PasswordLength> DigitScreen = [] {
    std::array<std::uint16_t, PasswordLength> screen{};
    for (int i = 0; i < PasswordLength; ++i) {
        for (int d = 0; d <= 9; ++d) {
            bool producible = false;
            for (int s = 0; s < SchemeCount; ++s) {
                const int raw = (d - KeyDigits[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)] + 10) % 10;
                producible = producible || (raw <= 7 && (raw & dashMask(s, i)) == 0);
            }
            if (!producible)
                screen[static_cast<std::size_t>(i)] |= static_cast<std::uint16_t>(1u << d);
        }
    }
    return screen;
}();

// A value that is no decimal digit at all is refused too.
[[nodiscard]] constexpr bool isScreenedOut(int position, int digit)
{
    if (digit < 0 || digit > 9)
        return true;
    return (DigitScreen[static_cast<std::size_t>(position)] >> digit) & 1u;
}

} // namespace velmar
