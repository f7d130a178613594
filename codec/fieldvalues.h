// SPDX-License-Identifier: MIT
#pragma once
// The five fields that both decoders gather from a password's raw-digit bits, and the word
// that the encoder and the decoders hold the field bits in.

#include "codec/passwordformat.h"
#include "codec/record.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace velmar {

// The field bits as one word: bit n holds the field bit whose label is n in FieldBit, so W0 is
// bit 1 and L1 bit 26, and each field's bits lie side by side from its lowest. Bit 0 takes
// the dashes and is never read. The encoder and the decoders set and test bits of this word
// without branching on them: a branch on a password's own bits is mispredicted about every
// other time, which cost more than all the rest of the work.
using FieldWord = std::uint32_t;

[[nodiscard]] constexpr FieldWord fieldWordBit(FieldBit bit, bool set)
{
    return static_cast<FieldWord>(set) << static_cast<int>(bit);
}

// The bits of one field, from its lowest label on.
[[nodiscard]] constexpr int fieldBits(FieldWord word, FieldBit lowest, int count)
{
    return static_cast<int>((word >> static_cast<int>(lowest)) & ((FieldWord{1} << count) - 1));
}

struct FieldValues {
    int wins = 0;
    int kos = 0;
    int checksum = 0;
    int losses = 0;
    int circuit = 0;

    // Set bits are weighed and simply added, so a four-bit half of 10-15 counts as such
    // and wins or KOs can reach 165.
    [[nodiscard]] static constexpr FieldValues fromWord(FieldWord word)
    {
        return {weighed(fieldBits(word, FieldBit::W0, 8)), weighed(fieldBits(word, FieldBit::K0, 8)),
                fieldBits(word, FieldBit::C0, 6), fieldBits(word, FieldBit::L0, 2), fieldBits(word, FieldBit::T0, 2)};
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

private:
    // The sum of the weight list's entries for the set bits of a binary-coded-decimal field.
    [[nodiscard]] static constexpr int weighed(int bits)
    {
        int value = 0;
        for (std::size_t b = 0; b < WeightList.size(); ++b)
            value += WeightList[b] * ((bits >> b) & 1);
        return value;
    }
};

static_assert(static_cast<int>(FieldBit::W7) - static_cast<int>(FieldBit::W0) == 7
                  && static_cast<int>(FieldBit::K7) - static_cast<int>(FieldBit::K0) == 7
                  && static_cast<int>(FieldBit::C5) - static_cast<int>(FieldBit::C0) == 5
                  && static_cast<int>(FieldBit::T1) - static_cast<int>(FieldBit::T0) == 1
                  && static_cast<int>(FieldBit::L1) - static_cast<int>(FieldBit::L0) == 1
                  && static_cast<int>(FieldBit::L1) < 32,
              "each field's labels follow one another, and all fit in a FieldWord");

} // namespace velmar
