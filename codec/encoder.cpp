// SPDX-License-Identifier: MIT
#include "codec/encoder.h"

#include "codec/fieldvalues.h"

namespace velmar {

namespace {

// Binary-coded decimal by the weight walk: from the heaviest weight down, subtract each
// weight that still fits and set its bit (without a branch on the value; see FieldWord).
constexpr int weightWalk(int value)
{
    int bits = 0;
    for (int b = 7; b >= 0; --b) {
        const int weight = WeightList[static_cast<std::size_t>(b)];
        const int fits = value >= weight;
        value -= fits * weight;
        bits |= fits << b;
    }
    return bits;
}

constexpr FieldWord placeField(int bits, FieldBit lowest)
{
    return static_cast<FieldWord>(bits) << static_cast<int>(lowest);
}

} // namespace

PasswordDigits encodePassword(const Record &record)
{
    const int scheme = schemeFor(record.circuit, record.losses);
    const FieldWord word = placeField(weightWalk(record.wins), FieldBit::W0)
        | placeField(weightWalk(record.kos), FieldBit::K0)
        | placeField((63 - recordDigitSum(record.wins, record.losses, record.kos)) & 0x3f, FieldBit::C0)
        | placeField(record.circuit & 0x3, FieldBit::T0) | placeField(record.losses & 0x3, FieldBit::L0);

    const Placement &table = PlacementTable[static_cast<std::size_t>(scheme)];
    PasswordDigits digits{};
    for (int i = 0; i < PasswordLength; ++i) {
        int raw = 0;
        for (int column = 0; column < 3; ++column) {
            const FieldBit bit = table[static_cast<std::size_t>(i)][static_cast<std::size_t>(column)];
            raw |= static_cast<int>((word >> static_cast<int>(bit)) & 1) * bitValue(column);
        }
        digits[static_cast<std::size_t>(i)] = static_cast<std::int8_t>((raw + KeyDigits[static_cast<std::size_t>(scheme)][static_cast<std::size_t>(i)]) % 10);
    }
    return digits;
}

std::string groupedPassword(const PasswordDigits &digits)
{
    std::string text = "000 000 0000";
    std::size_t at = 0;
    for (const std::int8_t d : digits) {
        if (text[at] == ' ')
            ++at;
        text[at++] = static_cast<char>('0' + d);
    }
    return text;
}

} // namespace velmar
