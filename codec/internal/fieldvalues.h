// SPDX-License-Identifier: MIT
#pragma once
// The two forms the fields take between the raw digits and a record, both laid out by the
// field table in passwordformat.h: the field word, one bit for each field bit, and the field
// sums, each field's weighed value in a byte of its own.

#include "codec/internal/access.h"
#include "codec/passwordformat.h"
#include "codec/record.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace velmar {

// The field bits as one word: bit n holds the field bit whose label is n in FieldBit, so each
// field's bits lie side by side from its lowest. Bit 0 takes the dashes and is never read.
using FieldWord = std::uint32_t;
static_assert(FieldBitEnd <= 32, "every field bit fits in a FieldWord");

// A field's bits in their place in the word.
[[nodiscard]] constexpr FieldWord placeField(Field field, int bits)
{
    const FieldLayout &f = layoutOf(field);
    return (static_cast<FieldWord>(bits) & ((FieldWord{1} << f.width) - 1)) << f.lowest;
}

// The weighed value of every field, a byte each, field f in byte f. Sums of what the digits
// contribute are simply added: each field bit is placed once in a scheme, so a byte never
// carries into the next.
struct FieldSums {
    static constexpr int LaneWidth = 8;

    std::uint64_t lanes = 0;

    [[nodiscard]] static constexpr int shiftOf(Field field) { return static_cast<int>(field) * LaneWidth; }

    [[nodiscard]] static constexpr FieldSums of(Field field, int value)
    {
        return {static_cast<std::uint64_t>(value) << shiftOf(field)};
    }

    [[nodiscard]] constexpr int operator[](Field field) const
    {
        return static_cast<int>((lanes >> shiftOf(field)) & ((1u << LaneWidth) - 1));
    }

    constexpr FieldSums &operator+=(FieldSums other)
    {
        lanes += other.lanes;
        return *this;
    }

    friend constexpr FieldSums operator+(FieldSums a, FieldSums b) { return a += b; }
    friend constexpr bool operator==(FieldSums, FieldSums) = default;

    [[nodiscard]] constexpr bool checksumMatches() const
    {
        return (*this)[Field::Checksum]
            == ChecksumBase - recordDigitSum((*this)[Field::Wins], (*this)[Field::Losses], (*this)[Field::Kos]);
    }

    [[nodiscard]] constexpr Record record() const
    {
        return {static_cast<std::int16_t>((*this)[Field::Circuit]), static_cast<std::int16_t>((*this)[Field::Wins]),
                static_cast<std::int16_t>((*this)[Field::Losses]), static_cast<std::int16_t>((*this)[Field::Kos])};
    }

    // The record, when the window has an entry for every value; a record the window could
    // only show in part is refused whole.
    [[nodiscard]] constexpr std::optional<Record> showableRecord() const
    {
        const Record r = record();
        return isShowable(r) ? std::optional<Record>(r) : std::nullopt;
    }
};

constexpr bool everyFieldFitsItsLane()
{
    for (const FieldLayout &f : Fields) {
        if (weighed(f.field, (1 << f.width) - 1) >= (1 << FieldSums::LaneWidth))
            return false;
    }
    return true;
}
// The top bit stays free for the decoders' tables to mark a refused digit.
static_assert(everyFieldFitsItsLane() && FieldCount * FieldSums::LaneWidth < 64);

} // namespace velmar
