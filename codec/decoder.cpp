// SPDX-License-Identifier: MIT
#include "codec/decoder.h"

#include "codec/fieldvalues.h"

namespace velmar {

namespace {

const Placement &placementOf(int scheme)
{
    return PlacementTable[static_cast<std::size_t>(scheme)];
}

FieldBit bitAt(const Placement &table, int position, int column)
{
    return table[static_cast<std::size_t>(position)][static_cast<std::size_t>(column)];
}

int keyDigitOf(int scheme, int position)
{
    return KeyDigits[static_cast<std::size_t>(scheme)][static_cast<std::size_t>(position)];
}

// The bits that DigitToBitString spells for each raw digit 0-9, worked out once; the empty
// text of 8 and 9 spells none.
constexpr std::array<std::uint8_t, 10> BitStringValue = [] {
    std::array<std::uint8_t, 10> values{};
    for (std::size_t raw = 0; raw < values.size(); ++raw) {
        for (const char c : DigitToBitString(static_cast<std::int16_t>(raw)))
            values[raw] = static_cast<std::uint8_t>(values[raw] * 2 + (c == '1'));
    }
    return values;
}();

} // namespace

std::optional<Record> decodePassword(const PasswordDigits &digits)
{
    // Each match replaces the one before; the keys' tenth digits never let two match.
    int scheme = -1;
    for (int s = 0; s < SchemeCount; ++s) {
        if (tenthDigitNames(s, digits[PasswordLength - 1]))
            scheme = s;
    }
    if (scheme < 0)
        return std::nullopt;

    const Placement &table = placementOf(scheme);
    FieldWord word = 0;
    for (int i = 0; i < PasswordLength; ++i) {
        // Key digits 0-2 are taken as 10-12 and the password digit gains 10 only when it is
        // smaller, so under key digits 1 and 2 a small digit gives a raw -1 or -2, read in
        // two's complement as 111 and 110.
        int key = keyDigitOf(scheme, i);
        if (key < 3)
            key += 10;
        int raw = digits[static_cast<std::size_t>(i)];
        if (raw < key)
            raw += 10;
        raw -= key;
        if (raw > 7)
            return std::nullopt;
        for (int column = 0; column < 3; ++column)
            word |= fieldWordBit(bitAt(table, i, column), (raw & bitValue(column)) != 0);
    }
    const FieldSums fields = FieldSums::fromWord(word);
    if (!fields.checksumMatches())
        return std::nullopt;
    return fields.showableRecord();
}

std::optional<Record> decodePasswordBits(const PasswordDigits &digits)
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

        const Placement &table = placementOf(scheme);
        FieldWord word = 0;
        for (int i = 0; i < PasswordLength; ++i) {
            const int raw = (digits[static_cast<std::size_t>(i)] - keyDigitOf(scheme, i) + 10) % 10;
            const int bits = BitStringValue[static_cast<std::size_t>(raw)];
            for (int column = 0; column < 3; ++column)
                word |= fieldWordBit(bitAt(table, i, column), (bits & bitValue(column)) != 0);
        }
        const FieldSums fields = FieldSums::fromWord(word);
        if (fields.checksumMatches())
            return fields.showableRecord(); // a losses or circuit of 3 ends the trials too
    }
    return std::nullopt;
}

} // namespace velmar
