// SPDX-License-Identifier: MIT
#pragma once
// The password format: the fields a password carries and how they become bits, three
// scrambling schemes, each a placement table that says which field bit every raw-digit bit
// carries, and a key whose digits are added to the raw digits. Everything else about the
// format (the field word, the tables the encoder and the decoders run on) is worked out from
// what stands here.

#include "codec/record.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmar {

inline constexpr int PasswordLength = 10;
inline constexpr int SchemeCount = 3;

// The ten digits of a password, position 0 leftmost, each 0-9.
using PasswordDigits = std::array<std::int8_t, PasswordLength>;

inline constexpr std::array<std::uint64_t, SchemeCount> SchemeKey{7204164386, 7204183387, 7204158385};

// Key digit i of a scheme: the i-th decimal digit of its key, from the left.
[[nodiscard]] constexpr int keyDigit(int scheme, int position)
{
    std::uint64_t key = SchemeKey[static_cast<std::size_t>(scheme)];
    for (int i = PasswordLength - 1; i > position; --i)
        key /= 10;
    return static_cast<int>(key % 10);
}

// The key digits of every scheme, worked out once.
inline constexpr std::array<std::array<std::int8_t, PasswordLength>, SchemeCount> KeyDigits = [] {
    std::array<std::array<std::int8_t, PasswordLength>, SchemeCount> digits{};
    for (int s = 0; s < SchemeCount; ++s)
        for (int i = 0; i < PasswordLength; ++i)
            digits[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)] = static_cast<std::int8_t>(keyDigit(s, i));
    return digits;
}();

// The record and its checksum as the password carries them, in the order of their bit labels.
// None stands for a dash, a raw-digit bit that carries no field.
enum class Field : std::uint8_t { Wins, Kos, Checksum, Circuit, Losses, None };
inline constexpr int FieldCount = 5;

// How a field's set bits add up to its value.
enum class Weighing : std::uint8_t {
    Binary,              // bit n weighs 2 to the n
    BinaryCodedDecimal,  // bit n weighs WeightList[n]: the tens digit in the high four bits
};

// Weights of the binary-coded-decimal bits of wins and KOs, indexed by bit number.
inline constexpr std::array<std::int16_t, 8> WeightList{1, 2, 4, 8, 10, 20, 40, 80};

struct FieldLayout {
    Field field;
    char label;    // the letter of its bit labels: W7..W0 are the wins field's
    int width;     // its bits
    Weighing weighing;
    int lowest;    // the number of its bit 0 among all field bits; 0 is the dash
};

// The fields, one after another: W7..W0, K7..K0, C5..C0, T1 T0, L1 L0. Each field's bits
// follow from the bit after the last field's.
inline constexpr std::array<FieldLayout, FieldCount> Fields = [] {
    std::array<FieldLayout, FieldCount> fields{{
        {Field::Wins, 'W', 8, Weighing::BinaryCodedDecimal, 0},
        {Field::Kos, 'K', 8, Weighing::BinaryCodedDecimal, 0},
        {Field::Checksum, 'C', 6, Weighing::Binary, 0},
        {Field::Circuit, 'T', 2, Weighing::Binary, 0},
        {Field::Losses, 'L', 2, Weighing::Binary, 0},
    }};
    int next = 1;
    for (FieldLayout &f : fields) {
        f.lowest = next;
        next += f.width;
    }
    return fields;
}();

[[nodiscard]] constexpr const FieldLayout &layoutOf(Field field)
{
    return Fields[static_cast<std::size_t>(field)];
}

// The field bits by their labels. Each field's labels start at its lowest bit, so the labels
// and the table above cannot drift apart (see the static_assert below).
enum class FieldBit : std::uint8_t {
    None, // a dash: this raw-digit bit is always 0
    W0 = layoutOf(Field::Wins).lowest, W1, W2, W3, W4, W5, W6, W7,
    K0 = layoutOf(Field::Kos).lowest, K1, K2, K3, K4, K5, K6, K7,
    C0 = layoutOf(Field::Checksum).lowest, C1, C2, C3, C4, C5,
    T0 = layoutOf(Field::Circuit).lowest, T1,
    L0 = layoutOf(Field::Losses).lowest, L1,
};

// One past the highest field bit.
inline constexpr int FieldBitEnd = layoutOf(Field::Losses).lowest + layoutOf(Field::Losses).width;

static_assert(static_cast<int>(FieldBit::W7) + 1 == layoutOf(Field::Kos).lowest
                  && static_cast<int>(FieldBit::K7) + 1 == layoutOf(Field::Checksum).lowest
                  && static_cast<int>(FieldBit::C5) + 1 == layoutOf(Field::Circuit).lowest
                  && static_cast<int>(FieldBit::T1) + 1 == layoutOf(Field::Losses).lowest
                  && static_cast<int>(FieldBit::L1) + 1 == FieldBitEnd,
              "every field has one label for each of its bits");

[[nodiscard]] constexpr Field fieldOf(FieldBit bit)
{
    const int b = static_cast<int>(bit);
    for (const FieldLayout &f : Fields) {
        if (b >= f.lowest && b < f.lowest + f.width)
            return f.field;
    }
    return Field::None;
}

// The bit's number within its field: W0 is 0, W7 is 7, C5 is 5, T1 and L1 are 1; -1 for a dash.
[[nodiscard]] constexpr int bitNumber(FieldBit bit)
{
    const Field f = fieldOf(bit);
    return f == Field::None ? -1 : static_cast<int>(bit) - layoutOf(f).lowest;
}

// The label of a field's bit number n.
[[nodiscard]] constexpr FieldBit fieldBit(Field field, int n)
{
    return static_cast<FieldBit>(layoutOf(field).lowest + n);
}

// What bit number n of a field adds to its value.
[[nodiscard]] constexpr int weightOf(Field field, int n)
{
    return layoutOf(field).weighing == Weighing::BinaryCodedDecimal ? WeightList[static_cast<std::size_t>(n)]
                                                                     : 1 << n;
}

// What a set bit adds to its field when a password is read back.
[[nodiscard]] constexpr int weightOf(FieldBit bit)
{
    const Field f = fieldOf(bit);
    return f == Field::None ? 0 : weightOf(f, bitNumber(bit));
}

// The value of a field read back from its bits: the weights of the set bits, simply added, so
// that a four-bit half of 10-15 counts as such and wins or KOs can reach 165.
[[nodiscard]] constexpr int weighed(Field field, int bits)
{
    int value = 0;
    for (int n = 0; n < layoutOf(field).width; ++n)
        value += ((bits >> n) & 1) * weightOf(field, n);
    return value;
}

// The bits that carry a value: for binary-coded decimal the weight walk (from the heaviest
// weight down, subtract each weight that still fits and set its bit), so that 0-99 give the
// tens digit in the high four bits and the units digit in the low four, and a negative value
// sets none; otherwise the value's low bits.
[[nodiscard]] constexpr int bitsOf(Field field, int value)
{
    const FieldLayout &f = layoutOf(field);
    if (f.weighing == Weighing::Binary)
        return value & ((1 << f.width) - 1);
    int bits = 0;
    for (int n = f.width - 1; n >= 0; --n) {
        const int weight = weightOf(field, n);
        const int fits = value >= weight;
        value -= fits * weight;
        bits |= fits << n;
    }
    return bits;
}

// Each position holds the value-4, value-2 and value-1 bit of its raw digit, in that order.
using Placement = std::array<std::array<FieldBit, 3>, PasswordLength>;

namespace placement_detail {
using enum FieldBit;
inline constexpr FieldBit _ = None;
} // namespace placement_detail

inline constexpr std::array<Placement, SchemeCount> PlacementTable = [] {
    using namespace placement_detail;
    return std::array<Placement, SchemeCount>{{
        {{{C4, W7, W6}, {K1, K0, C3}, {C2, K3, K2}, {W5, W4, C1}, {C0, K7, K6},
          {W1, W0, _}, {_, W3, W2}, {K5, K4, L1}, {L0, T1, T0}, {C5, _, _}}},
        {{{W7, W6, K1}, {K0, C3, C2}, {K3, K2, W5}, {W4, C1, C0}, {K7, K6, W1},
          {W0, _, _}, {W3, W2, K5}, {K4, L1, L0}, {T1, T0, C5}, {C4, _, _}}},
        {{{C5, C4, W7}, {W6, K1, K0}, {C3, C2, K3}, {K2, W5, W4}, {C1, C0, K7},
          {K6, W1, W0}, {_, _, W3}, {W2, K5, K4}, {L1, L0, T1}, {T0, _, _}}},
    }};
}();

// The field bit at a column of a position in a scheme's table.
[[nodiscard]] constexpr FieldBit placedBit(int scheme, int position, int column)
{
    return PlacementTable[static_cast<std::size_t>(scheme)][static_cast<std::size_t>(position)]
                         [static_cast<std::size_t>(column)];
}

// The value of the raw-digit bit at column 0, 1, 2 of a placement row: 4, 2, 1.
[[nodiscard]] constexpr int bitValue(int column) { return 4 >> column; }

// The highest raw digit: all three bits set.
inline constexpr int MaxRawDigit = 2 * bitValue(0) - 1;

// The raw-digit bits that a scheme never sets at a position.
[[nodiscard]] constexpr int dashMask(int scheme, int position)
{
    int mask = 0;
    for (int column = 0; column < 3; ++column) {
        if (placedBit(scheme, position, column) == FieldBit::None)
            mask |= bitValue(column);
    }
    return mask;
}

// The checksum is 63 minus the record's digit sum: all six checksum bits set for a digit sum of 0.
inline constexpr int ChecksumBase = (1 << layoutOf(Field::Checksum).width) - 1;

// The sum of the decimal digits of a value as the window's lists show it; a negative value
// stands for a list with nothing selected, whose empty text adds nothing.
[[nodiscard]] constexpr int digitSum(int value)
{
    int sum = 0;
    for (; value > 0; value /= 10)
        sum += value % 10;
    return sum;
}

[[nodiscard]] constexpr int recordDigitSum(int wins, int losses, int kos)
{
    return digitSum(wins) + digitSum(losses) + digitSum(kos);
}

// The scheme for a circuit and a losses count: (circuit + losses) modulo the scheme count, or
// 0 when either lies outside the window's ranges.
[[nodiscard]] constexpr int schemeFor(int circuit, int losses)
{
    if (circuit < 0 || circuit > MaxCircuit || losses < 0 || losses > MaxLosses)
        return 0;
    return (circuit + losses) % SchemeCount;
}

// True when a tenth password digit is one that the scheme's key produces there.
[[nodiscard]] constexpr bool tenthDigitNames(int scheme, int digit)
{
    const int k9 = KeyDigits[static_cast<std::size_t>(scheme)][PasswordLength - 1];
    return digit == k9 || digit == (k9 + 4) % 10;
}

// Every circuit and losses count must fit in its field.
static_assert(MaxCircuit < (1 << layoutOf(Field::Circuit).width) && MaxLosses < (1 << layoutOf(Field::Losses).width));

} // namespace velmar
