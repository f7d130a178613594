// SPDX-License-Identifier: MIT
#pragma once
// The password decoders. Both read the same ten digits (see passwordtext.h), weigh the same
// fields and test the same checksum; they differ in how they find the scheme.
//
// decodePassword, behind the Decode button and Enter: the tenth digit names the scheme, the
// key digits are subtracted, and a raw digit above 7 refuses the password.
//
// decodePasswordBits, behind File > Decode: every digit is screened first, then the scheme
// named by the tenth digit is tried; raw digits are taken modulo 10 and read through
// DigitToBitString, so 8 and 9 carry no bits instead of refusing.
//
// Either returns no record for a refusal, which includes a record that the window has no
// entries for (wins or KOs above 99, losses 3, a circuit without a name).

#include "codec/passwordformat.h"
#include "codec/passwordtext.h"
#include "codec/record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmar {

// The two decoders by name, for whatever offers both (velmar-cli's --trial picks PasswordBits).
enum class Decoder : std::uint8_t { Password, PasswordBits };

namespace decoder_detail {
// A decoded record as one word, its four values 16 bits each in the order of Record, or
// Refused. The decoders return it in a register; the optional is made where it is used, which
// lets the compiler keep it out of memory.
inline constexpr std::uint64_t Refused = ~std::uint64_t{0};
[[nodiscard]] std::uint64_t decodeToWord(Decoder decoder, const PasswordDigits &digits);

[[nodiscard]] inline std::optional<Record> recordOf(std::uint64_t word)
{
    if (word == Refused)
        return std::nullopt;
    return Record{static_cast<std::int16_t>(word & 0xffff), static_cast<std::int16_t>((word >> 16) & 0xffff),
                  static_cast<std::int16_t>((word >> 32) & 0xffff), static_cast<std::int16_t>(word >> 48)};
}
} // namespace decoder_detail

[[nodiscard]] inline std::optional<Record> decodePassword(const PasswordDigits &digits)
{
    return decoder_detail::recordOf(decoder_detail::decodeToWord(Decoder::Password, digits));
}

[[nodiscard]] inline std::optional<Record> decodePasswordBits(const PasswordDigits &digits)
{
    return decoder_detail::recordOf(decoder_detail::decodeToWord(Decoder::PasswordBits, digits));
}
inline constexpr std::array<Decoder, 2> Decoders{Decoder::Password, Decoder::PasswordBits};

[[nodiscard]] constexpr std::string_view decoderName(Decoder decoder)
{
    return decoder == Decoder::Password ? "decodePassword" : "decodePasswordBits";
}

[[nodiscard]] inline std::optional<Record> decode(Decoder decoder, const PasswordDigits &digits)
{
    return decoder == Decoder::Password ? decodePassword(digits) : decodePasswordBits(digits);
}

[[nodiscard]] inline std::optional<Record> decodePassword(std::string_view utf8)
{
    return decodePassword(readPasswordDigits(utf8));
}

[[nodiscard]] inline std::optional<Record> decodePasswordBits(std::string_view utf8)
{
    return decodePasswordBits(readPasswordDigits(utf8));
}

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
