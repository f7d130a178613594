// SPDX-License-Identifier: MIT
#pragma once
// Tables that the encoder and the decoders run on, each built at compile time from the format
// in passwordformat.h through the straightforward reading in plainreading.h, so that they say
// nothing the format does not. Each operation then costs a handful of look-ups and additions
// instead of a run of shifts and modulo-10 steps. The tests compare the operations with the
// straightforward reading on every record and on millions of texts.

#include "codec/decoderkind.h"
#include "codec/internal/access.h"
#include "codec/internal/fieldvalues.h"
#include "codec/internal/plainreading.h"
#include "codec/passwordformat.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmar::tables {

// Whether the encoder and the decoders run on these tables: on unless the build turns
// VELMAR_CODEC_TABLES off. They hold about 31 KB, which a native program does not notice and
// the web page's WebAssembly module does without, reading the format bit by bit instead.
#ifndef VELMAR_CODEC_TABLES
#define VELMAR_CODEC_TABLES 1
#endif
inline constexpr bool InUse = VELMAR_CODEC_TABLES;

// Ten digits 0-16, a byte each: positions 0-7 in low, position 0 lowest, and 8-9 in high.
// Digits added lane by lane never carry into the next byte.
struct DigitLanes {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    friend constexpr DigitLanes operator+(DigitLanes a, DigitLanes b) { return {a.low + b.low, a.high + b.high}; }
};

template<typename Digits>
[[nodiscard]] constexpr DigitLanes lanesOf(const Digits &digits)
{
    DigitLanes lanes;
    for (std::size_t i = 0; i < 8; ++i)
        lanes.low |= static_cast<std::uint64_t>(digits[i]) << (8 * i);
    for (std::size_t i = 8; i < PasswordLength; ++i)
        lanes.high |= static_cast<std::uint64_t>(digits[i]) << (8 * (i - 8));
    return lanes;
}

// The values a field's encoding table covers: 0-99 for a binary-coded-decimal field, every
// value of its bits otherwise.
[[nodiscard]] constexpr int encodedValues(Field field)
{
    const FieldLayout &f = layoutOf(field);
    return f.weighing == Weighing::BinaryCodedDecimal ? 100 : 1 << f.width;
}

inline constexpr int MaxEncodedValues = [] {
    int most = 0;
    for (const FieldLayout &f : Fields)
        most = encodedValues(f.field) > most ? encodedValues(f.field) : most;
    return most;
}();

// What each value of each field adds to the raw digits under each scheme. A field bit is
// placed once, so the raw digits are the sum of the fields' contributions.
using FieldContributions = std::array<std::array<DigitLanes, MaxEncodedValues>, FieldCount>;
inline constexpr std::array<FieldContributions, SchemeCount> RawContribution = [] {
    std::array<FieldContributions, SchemeCount> table{};
    for (int s = 0; s < SchemeCount; ++s)
        for (const FieldLayout &f : Fields)
            for (int v = 0; v < encodedValues(f.field); ++v)
                table[static_cast<std::size_t>(s)][static_cast<std::size_t>(f.field)][static_cast<std::size_t>(v)] =
                    lanesOf(plain::rawDigits(s, placeField(f.field, bitsOf(f.field, v))));
    return table;
}();

inline constexpr std::array<DigitLanes, SchemeCount> KeyLanes = [] {
    std::array<DigitLanes, SchemeCount> lanes{};
    for (std::size_t s = 0; s < lanes.size(); ++s)
        lanes[s] = lanesOf(KeyDigits[s]);
    return lanes;
}();

// The scheme of every circuit and losses count that fit in their bits.
inline constexpr int CircuitValues = encodedValues(Field::Circuit);
inline constexpr int LossesValues = encodedValues(Field::Losses);
inline constexpr std::array<std::array<std::uint8_t, LossesValues>, CircuitValues> SchemeOf = [] {
    std::array<std::array<std::uint8_t, LossesValues>, CircuitValues> schemes{};
    for (int c = 0; c < CircuitValues; ++c)
        for (int l = 0; l < LossesValues; ++l)
            schemes[static_cast<std::size_t>(c)][static_cast<std::size_t>(l)] = static_cast<std::uint8_t>(schemeFor(c, l));
    return schemes;
}();

// What the key, the circuit and the losses add together, for every circuit and losses count
// that fit in their bits: the scheme's key and the two fields under that scheme.
inline constexpr std::array<std::array<DigitLanes, LossesValues>, CircuitValues> KeyCircuitAndLosses = [] {
    std::array<std::array<DigitLanes, LossesValues>, CircuitValues> lanes{};
    for (std::size_t c = 0; c < lanes.size(); ++c)
        for (std::size_t l = 0; l < lanes[c].size(); ++l) {
            const FieldContributions &add = RawContribution[SchemeOf[c][l]];
            lanes[c][l] = KeyLanes[SchemeOf[c][l]] + add[static_cast<std::size_t>(Field::Circuit)][c]
                + add[static_cast<std::size_t>(Field::Losses)][l];
        }
    return lanes;
}();

// The digit sum of every value a field sum can hold.
inline constexpr std::array<std::uint8_t, 1 << FieldSums::LaneWidth> DigitSumOf = [] {
    std::array<std::uint8_t, 1 << FieldSums::LaneWidth> sums{};
    for (std::size_t v = 0; v < sums.size(); ++v)
        sums[v] = static_cast<std::uint8_t>(digitSum(static_cast<int>(v)));
    return sums;
}();

// The lowest checksum of a record within the encoding tables, which must have a row too.
static_assert(ChecksumBase - 2 * DigitSumOf[99] - DigitSumOf[LossesValues - 1] >= 0
              && ChecksumBase < encodedValues(Field::Checksum));

// What each digit at each position adds to the field sums under each scheme, as each
// decoder reads it; a digit that refuses the password adds 1 to the lane after the fields.
// After the schemes comes a row for a tenth digit that names none, where every digit
// refuses, so that such a text takes the same path as any other.
inline constexpr int RefusalShift = FieldCount * FieldSums::LaneWidth;
inline constexpr int NoScheme = SchemeCount;
using PositionReadings = std::array<std::array<std::uint64_t, 10>, PasswordLength>;
inline constexpr std::array<std::array<PositionReadings, SchemeCount + 1>, Decoders.size()> DigitReadings = [] {
    std::array<std::array<PositionReadings, SchemeCount + 1>, Decoders.size()> table{};
    for (const Decoder decoder : Decoders)
        for (int s = 0; s <= NoScheme; ++s)
            for (int i = 0; i < PasswordLength; ++i)
                for (int d = 0; d <= 9; ++d) {
                    const plain::DigitReading r
                        = s == NoScheme ? plain::DigitReading{true, {}} : plain::readDigit(decoder, s, i, d);
                    table[static_cast<std::size_t>(decoder)][static_cast<std::size_t>(s)][static_cast<std::size_t>(i)]
                         [static_cast<std::size_t>(d)] =
                        r.refused ? std::uint64_t{1} << RefusalShift : r.sums.lanes;
                }
    return table;
}();

// The scheme a tenth digit names, or NoScheme.
inline constexpr std::array<std::uint8_t, 10> SchemeByTenthDigit = [] {
    std::array<std::uint8_t, 10> schemes{};
    for (int d = 0; d <= 9; ++d) {
        const int s = plain::schemeNamedBy(d);
        schemes[static_cast<std::size_t>(d)] = static_cast<std::uint8_t>(s < 0 ? NoScheme : s);
    }
    return schemes;
}();

} // namespace velmar::tables
