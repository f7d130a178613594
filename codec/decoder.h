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

#include "codec/decoderkind.h"
#include "codec/passwordformat.h"
#include "codec/passwordtext.h"
#include "codec/record.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmar {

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

[[nodiscard]] inline std::optional<Record> decode(Decoder decoder, const PasswordDigits &digits)
{
    return decoder_detail::recordOf(decoder_detail::decodeToWord(decoder, digits));
}

[[nodiscard]] inline std::optional<Record> decodePassword(const PasswordDigits &digits)
{
    return decode(Decoder::Password, digits);
}

[[nodiscard]] inline std::optional<Record> decodePasswordBits(const PasswordDigits &digits)
{
    return decode(Decoder::PasswordBits, digits);
}

[[nodiscard]] inline std::optional<Record> decodePassword(std::string_view utf8)
{
    return decodePassword(readPasswordDigits(utf8));
}

[[nodiscard]] inline std::optional<Record> decodePasswordBits(std::string_view utf8)
{
    return decodePasswordBits(readPasswordDigits(utf8));
}

} // namespace velmar
