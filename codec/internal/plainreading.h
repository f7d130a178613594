// SPDX-License-Identifier: MIT
#pragma once
// The format read the straightforward way, one bit at a time through the placement tables:
// the reference that the encoder's and the decoders' compile-time tables are built from and
// tested against, and what they fall back on for values the tables do not cover.

#include "codec/decoderkind.h"
#include "codec/internal/access.h"
#include "codec/internal/digitscreen.h"
#include "codec/internal/fieldvalues.h"
#include "codec/passwordformat.h"
#include "codec/record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace velmar::plain {

// The raw digits that the set bits of a field word make under a scheme.
[[nodiscard]] constexpr std::array<int, PasswordLength> rawDigits(int scheme, FieldWord word)
{
    std::array<int, PasswordLength> raw{};
    for (int i = 0; i < PasswordLength; ++i) {
        for (int column = 0; column < 3; ++column) {
            const FieldBit bit = placedBit(scheme, i, column);
            if (bit != FieldBit::None && ((word >> static_cast<int>(bit)) & 1))
                raw[static_cast<std::size_t>(i)] |= bitValue(column);
        }
    }
    return raw;
}

// The field bits of a record. Values outside a field's bits keep their low bits, as the
// window's empty lists do, and a negative wins or KOs sets none.
[[nodiscard]] constexpr FieldWord fieldWord(const Record &record)
{
    return placeField(Field::Wins, bitsOf(Field::Wins, record.wins))
        | placeField(Field::Kos, bitsOf(Field::Kos, record.kos))
        | placeField(Field::Checksum, ChecksumBase - recordDigitSum(record.wins, record.losses, record.kos))
        | placeField(Field::Circuit, bitsOf(Field::Circuit, record.circuit))
        | placeField(Field::Losses, bitsOf(Field::Losses, record.losses));
}

[[nodiscard]] constexpr PasswordDigits encodePassword(const Record &record)
{
    const int scheme = schemeFor(record.circuit, record.losses);
    const std::array<int, PasswordLength> raw = rawDigits(scheme, fieldWord(record));
    PasswordDigits digits{};
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = static_cast<std::int8_t>((raw[i] + KeyDigits[static_cast<std::size_t>(scheme)][i]) % 10);
    return digits;
}

// One password digit as a decoder reads it under a scheme: whether it refuses the password,
// and what its raw digit's bits add to the fields.
struct DigitReading {
    bool refused = false;
    FieldSums sums{};
};

// The raw digit that decodePassword reads from a password digit under a key digit. Key digits
// 0-2 are taken as 10-12 and the password digit gains 10 only when it is smaller, so under key
// digits 1 and 2 a small digit gives a raw -1 or -2, read in two's complement as 111 and 110.
// A raw digit above 7 refuses the password.
[[nodiscard]] constexpr int passwordRawDigit(int key, int digit)
{
    const int k = key < 3 ? key + 10 : key;
    return digit < k ? digit + 10 - k : digit - k;
}

[[nodiscard]] constexpr DigitReading readDigit(Decoder decoder, int scheme, int position, int digit)
{
    const int key = KeyDigits[static_cast<std::size_t>(scheme)][static_cast<std::size_t>(position)];
    int bits = 0;
    DigitReading reading;
    if (decoder == Decoder::Password) {
        const int raw = passwordRawDigit(key, digit);
        reading.refused = raw > MaxRawDigit;
        bits = raw & MaxRawDigit;
    } else {
        // The digit screen refuses; otherwise the raw digit is taken modulo 10 and read through
        // DigitToBitString, whose empty text for 8 and 9 carries no bits.
        reading.refused = isScreenedOut(position, digit);
        if (!reading.refused) {
            for (const char c : DigitToBitString(static_cast<std::int16_t>((digit - key + 10) % 10)))
                bits = bits * 2 + (c == '1');
        }
    }
    if (reading.refused)
        return reading;
    for (int column = 0; column < 3; ++column) {
        const FieldBit bit = placedBit(scheme, position, column);
        if ((bits & bitValue(column)) && bit != FieldBit::None)
            reading.sums += FieldSums::of(fieldOf(bit), weightOf(bit));
    }
    return reading;
}

// The scheme a decoder reads a password under, by its tenth digit; -1 for none. decodePassword
// tests every scheme and keeps the last that matches; decodePasswordBits tries the schemes in
// order, and since no tenth digit names two schemes (below), the one it names is the only one.
[[nodiscard]] constexpr int schemeNamedBy(int tenthDigit)
{
    int scheme = -1;
    for (int s = 0; s < SchemeCount; ++s) {
        if (tenthDigitNames(s, tenthDigit))
            scheme = s;
    }
    return scheme;
}

constexpr bool tenthDigitsNameOneSchemeAtMost()
{
    for (int digit = 0; digit <= 9; ++digit) {
        int named = 0;
        for (int s = 0; s < SchemeCount; ++s)
            named += tenthDigitNames(s, digit) ? 1 : 0;
        if (named > 1)
            return false;
    }
    return true;
}
static_assert(tenthDigitsNameOneSchemeAtMost(), "a password's tenth digit names its scheme");

// The fields of a password read under a scheme, or none when a digit refuses it.
[[nodiscard]] constexpr std::optional<FieldSums> readUnder(Decoder decoder, int scheme, const PasswordDigits &digits)
{
    FieldSums sums;
    for (int i = 0; i < PasswordLength; ++i) {
        const DigitReading r = readDigit(decoder, scheme, i, digits[static_cast<std::size_t>(i)]);
        if (r.refused)
            return std::nullopt;
        sums += r.sums;
    }
    return sums;
}

[[nodiscard]] constexpr std::optional<Record> decodePassword(const PasswordDigits &digits)
{
    const int scheme = schemeNamedBy(digits[PasswordLength - 1]);
    if (scheme < 0)
        return std::nullopt;
    const std::optional<FieldSums> fields = readUnder(Decoder::Password, scheme, digits);
    if (!fields || !fields->checksumMatches())
        return std::nullopt;
    return fields->showableRecord();
}

[[nodiscard]] constexpr std::optional<Record> decodePasswordBits(const PasswordDigits &digits)
{
    for (int i = 0; i < PasswordLength; ++i) {
        if (isScreenedOut(i, digits[static_cast<std::size_t>(i)]))
            return std::nullopt;
    }
    for (int scheme = 0; scheme < SchemeCount; ++scheme) {
        // Trying a scheme that cannot have produced the tenth digit would let an earlier
        // scheme's reading win by chance over the scheme the password was built with.
        if (!tenthDigitNames(scheme, digits[PasswordLength - 1]))
            continue;
        const std::optional<FieldSums> fields = readUnder(Decoder::PasswordBits, scheme, digits);
        if (fields && fields->checksumMatches())
            return fields->showableRecord(); // a losses or circuit without an entry ends the trials too
    }
    return std::nullopt;
}

} // namespace velmar::plain
