#include "codec/encoder.h"

namespace velmar {

namespace {

// Binary-coded decimal by the weight walk: from the heaviest weight down, subtract each
// weight that still fits and set its bit.
constexpr int weightWalk(int value)
{
    int bits = 0;
    for (int b = 7; b >= 0; --b) {
        if (value >= WeightList[static_cast<std::size_t>(b)]) {
            value -= WeightList[static_cast<std::size_t>(b)];
            bits |= 1 << b;
        }
    }
    return bits;
}

struct FieldBits {
    int wins;
    int kos;
    int checksum;
    int circuit;
    int losses;
};

constexpr bool isSet(const FieldBits &fields, FieldBit bit)
{
    int value = 0;
    switch (fieldOf(bit)) {
    case Field::None: return false;
    case Field::Wins: value = fields.wins; break;
    case Field::Kos: value = fields.kos; break;
    case Field::Checksum: value = fields.checksum; break;
    case Field::Circuit: value = fields.circuit; break;
    case Field::Losses: value = fields.losses; break;
    }
    return (value >> bitNumber(bit)) & 1;
}

} // namespace

PasswordDigits encodePassword(const Record &record)
{
    const int scheme = schemeFor(record.circuit, record.losses);
    const FieldBits fields{
        weightWalk(record.wins),
        weightWalk(record.kos),
        (63 - recordDigitSum(record.wins, record.losses, record.kos)) & 0x3f,
        record.circuit & 0x3,
        record.losses & 0x3,
    };

    const Placement &table = PlacementTable[static_cast<std::size_t>(scheme)];
    PasswordDigits digits{};
    for (int i = 0; i < PasswordLength; ++i) {
        int raw = 0;
        for (int column = 0; column < 3; ++column) {
            if (isSet(fields, table[static_cast<std::size_t>(i)][static_cast<std::size_t>(column)]))
                raw |= bitValue(column);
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
