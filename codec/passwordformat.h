// SPDX-License-Identifier: MIT
#pragma once
// The password format: three scrambling schemes, each a placement table that says which
// field bit every raw-digit bit carries, and a key whose digits are added to the raw digits.

#include <array>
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

enum class FieldBit : std::uint8_t {
    None, // a dash: this raw-digit bit is always 0
    W0, W1, W2, W3, W4, W5, W6, W7,
    K0, K1, K2, K3, K4, K5, K6, K7,
    C0, C1, C2, C3, C4, C5,
    T0, T1,
    L0, L1,
};

enum class Field : std::uint8_t { None, Wins, Kos, Checksum, Losses, Circuit };

// Weights of the binary-coded-decimal bits of wins and KOs, indexed by bit number.
inline constexpr std::array<std::int16_t, 8> WeightList{1, 2, 4, 8, 10, 20, 40, 80};

[[nodiscard]] constexpr Field fieldOf(FieldBit bit)
{
    const auto b = static_cast<int>(bit);
    if (b == 0) return Field::None;
    if (b <= 8) return Field::Wins;
    if (b <= 16) return Field::Kos;
    if (b <= 22) return Field::Checksum;
    if (b <= 24) return Field::Circuit;
    return Field::Losses;
}

// The bit's number within its field: W0 is 0, W7 is 7, C5 is 5, T1 and L1 are 1.
[[nodiscard]] constexpr int bitNumber(FieldBit bit)
{
    const auto b = static_cast<int>(bit);
    if (b <= 8) return b - 1;
    if (b <= 16) return b - 9;
    if (b <= 22) return b - 17;
    if (b <= 24) return b - 23;
    return b - 25;
}

// What a set bit adds to its field when a password is read back.
[[nodiscard]] constexpr std::int16_t weightOf(FieldBit bit)
{
    const Field f = fieldOf(bit);
    if (f == Field::None) return 0;
    if (f == Field::Wins || f == Field::Kos) return WeightList[static_cast<std::size_t>(bitNumber(bit))];
    return static_cast<std::int16_t>(1 << bitNumber(bit));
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

// The value of the raw-digit bit at column 0, 1, 2 of a placement row: 4, 2, 1.
[[nodiscard]] constexpr int bitValue(int column) { return 4 >> column; }

// The raw-digit bits that a scheme never sets at a position.
[[nodiscard]] constexpr int dashMask(int scheme, int position)
{
    int mask = 0;
    for (int column = 0; column < 3; ++column) {
        if (PlacementTable[static_cast<std::size_t>(scheme)][static_cast<std::size_t>(position)]
                          [static_cast<std::size_t>(column)] == FieldBit::None)
            mask |= bitValue(column);
    }
    return mask;
}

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

// The scheme for a circuit and a losses count: (circuit + losses) modulo 3, or 0 when
// either lies outside 0-2.
[[nodiscard]] constexpr int schemeFor(int circuit, int losses)
{
    if (circuit < 0 || circuit > 2 || losses < 0 || losses > 2)
        return 0;
    return (circuit + losses) % 3;
}

// True when a tenth password digit is one that the scheme's key produces there.
[[nodiscard]] constexpr bool tenthDigitNames(int scheme, int digit)
{
    const int k9 = KeyDigits[static_cast<std::size_t>(scheme)][PasswordLength - 1];
    return digit == k9 || digit == (k9 + 4) % 10;
}

} // namespace velmar
