#pragma once
// The five fields that both decoders gather from a password's raw-digit bits.

#include "codec/passwordformat.h"
#include "codec/record.h"

#include <optional>

namespace velmar {

struct FieldValues {
    int wins = 0;
    int kos = 0;
    int checksum = 0;
    int losses = 0;
    int circuit = 0;

    // Set bits are weighed and simply added, so a four-bit half of 10-15 counts as such
    // and wins or KOs can reach 165.
    constexpr void add(FieldBit bit)
    {
        const int weight = weightOf(bit);
        switch (fieldOf(bit)) {
        case Field::None: break;
        case Field::Wins: wins += weight; break;
        case Field::Kos: kos += weight; break;
        case Field::Checksum: checksum += weight; break;
        case Field::Losses: losses += weight; break;
        case Field::Circuit: circuit += weight; break;
        }
    }

    [[nodiscard]] constexpr bool checksumMatches() const
    {
        return checksum == 63 - recordDigitSum(wins, losses, kos);
    }

    [[nodiscard]] constexpr Record record() const
    {
        return {static_cast<std::int16_t>(circuit), static_cast<std::int16_t>(wins),
                static_cast<std::int16_t>(losses), static_cast<std::int16_t>(kos)};
    }

    // The record, when the window has an entry for every value; a record the window could
    // only show in part is refused whole.
    [[nodiscard]] constexpr std::optional<Record> showableRecord() const
    {
        const Record r = record();
        return isShowable(r) ? std::optional<Record>(r) : std::nullopt;
    }
};

} // namespace velmar
