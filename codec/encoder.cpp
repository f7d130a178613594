// SPDX-License-Identifier: MIT
#include "codec/encoder.h"

#include "codec/fieldvalues.h"

namespace velmar {

PasswordDigits encodePassword(const Record &record)
{
    const int scheme = schemeFor(record.circuit, record.losses);
    // Values outside a field's bits keep their low bits, as the window's empty lists do.
    const FieldWord word = placeField(Field::Wins, bitsOf(Field::Wins, record.wins))
        | placeField(Field::Kos, bitsOf(Field::Kos, record.kos))
        | placeField(Field::Checksum, ChecksumBase - recordDigitSum(record.wins, record.losses, record.kos))
        | placeField(Field::Circuit, bitsOf(Field::Circuit, record.circuit))
        | placeField(Field::Losses, bitsOf(Field::Losses, record.losses));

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
