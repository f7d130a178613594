// SPDX-License-Identifier: MIT
#include "codec/encoder.h"
#include "codec/passwordformat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

using namespace velmar;

namespace {

// The tables are rotations of one bit sequence; deriving them that way catches a typo in
// any cell of the written-out tables.
TEST(PlacementTable, IsTheRotationOfTheBaseSequence)
{
    using enum FieldBit;
    // Twenty-six field bits plus two dashes; the dashes sit at stream positions 18 and 19.
    constexpr std::array<FieldBit, 28> base{C5, C4, W7, W6, K1, K0, C3, C2, K3, K2, W5, W4, C1, C0,
                                            K7, K6, W1, W0, None, None, W3, W2, K5, K4, L1, L0, T1, T0};
    // Scheme s starts reading the base sequence at offset rotation[s], so scheme 0's first cell is
    // C4, scheme 1's is W7 and scheme 2's is C5.
    constexpr std::array<int, 3> rotation{1, 2, 0};
    for (int s = 0; s < SchemeCount; ++s) {
        for (int p = 0; p < 30; ++p) {
            // Ten positions of three cells make 30 stream cells; the last two, past the 28-entry
            // base, are always dashes. p / 3 is the position and p % 3 the column: for scheme 1, p
            // = 0 reads base[2], which is W7.
            const FieldBit expected = p < 28 ? base[static_cast<std::size_t>((p + rotation[s]) % 28)] : None;
            EXPECT_EQ(PlacementTable[s][p / 3][p % 3], expected) << "scheme " << s << " stream position " << p;
        }
    }
}

TEST(PlacementTable, PlacesEveryFieldBitExactlyOnce)
{
    for (int s = 0; s < SchemeCount; ++s) {
        std::multiset<FieldBit> seen;
        for (const auto &row : PlacementTable[s])
            seen.insert(row.begin(), row.end());
        // Two dashes come from the base sequence and two from the tail cells.
        EXPECT_EQ(seen.count(FieldBit::None), 4u) << "scheme " << s;
        // The loop walks the enum from W0 to L1, so it relies on every field bit being numbered
        // consecutively between those two.
        for (int b = static_cast<int>(FieldBit::W0); b <= static_cast<int>(FieldBit::L1); ++b)
            EXPECT_EQ(seen.count(static_cast<FieldBit>(b)), 1u) << "scheme " << s << " bit " << b;
    }
}

TEST(SchemeKey, TenthDigitsNameOneSchemeEach)
{
    EXPECT_EQ(KeyDigits[0][0], 7);
    EXPECT_EQ(KeyDigits[1][9], 7);
    EXPECT_EQ(KeyDigits[2][6], 8);
    // No tenth digit may name two schemes, so a decoder never has to choose between schemes; some
    // digits name none.
    for (int d = 0; d <= 9; ++d) {
        int named = 0;
        for (int s = 0; s < SchemeCount; ++s)
            named += tenthDigitNames(s, d);
        EXPECT_LE(named, 1) << "digit " << d;
    }
}

TEST(Format, SchemeFollowsCircuitPlusLosses)
{
    // Row is the circuit, column the losses: the entry is (circuit + losses) % 3.
    constexpr int table[3][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}};
    for (int c = 0; c < 3; ++c)
        for (int l = 0; l < 3; ++l)
            EXPECT_EQ(schemeFor(c, l), table[c][l]);
    // Values the window passes during start-up, a circuit of 3 or losses of -1, must still map to
    // a scheme in range.
    EXPECT_EQ(schemeFor(3, 0), 0);
    EXPECT_EQ(schemeFor(0, -1), 0);
}

struct RawDigitsCase {
    const char *name;
    Record record;
    int scheme;
    int checksum;
    std::array<int, 10> raw;
};

class RawDigits : public testing::TestWithParam<RawDigitsCase> {};

TEST_P(RawDigits, MatchTheWorkedRecords)
{
    const RawDigitsCase &c = GetParam();
    const Record &r = c.record;
    EXPECT_EQ(schemeFor(r.circuit, r.losses), c.scheme);
    // For World 99 2 99, 63 - (9 + 9 + 2 + 9 + 9) = 25.
    EXPECT_EQ(63 - recordDigitSum(r.wins, r.losses, r.kos), c.checksum);
    const PasswordDigits digits = encodePassword(r);
    for (int i = 0; i < PasswordLength; ++i)
        EXPECT_EQ((digits[i] - KeyDigits[c.scheme][i] + 10) % 10, c.raw[i]) << "position " << i;
}

// The lambda makes each case's name its test name.
INSTANTIATE_TEST_SUITE_P(
    Format, RawDigits,
    testing::Values(RawDigitsCase{"MinorNothing", {Minor, 0, 0, 0}, 0, 63, {4, 1, 4, 1, 4, 0, 0, 0, 0, 4}},
                    RawDigitsCase{"WorldAllNines", {World, 99, 2, 99}, 1, 25, {4, 6, 4, 5, 4, 4, 4, 6, 4, 4}},
                    RawDigitsCase{"MajorTwoLosses", {Major, 0, 2, 0}, 0, 61, {4, 1, 4, 0, 4, 0, 0, 1, 1, 4}},
                    RawDigitsCase{"Major45_1_12", {Major, 45, 1, 12}, 2, 50, {6, 6, 0, 0, 4, 1, 0, 5, 2, 4}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(Format, DigitSumCountsEveryDecimalDigit)
{
    EXPECT_EQ(digitSum(0), 0);
    EXPECT_EQ(digitSum(7), 7);
    EXPECT_EQ(digitSum(45), 9);
    // 1 + 6 + 5; a wins or KOs field with all eight bits set weighs 165.
    EXPECT_EQ(digitSum(165), 12);
    // A negative value contributes nothing to the sum.
    EXPECT_EQ(digitSum(-1), 0); // an empty list text
    EXPECT_EQ(recordDigitSum(99, 2, 99), 38);
}

TEST(Format, WeightsAreBinaryCodedDecimal)
{
    // W7 is the top bit of the tens half, so it weighs 8 tens; K4 is the lowest tens bit and K3
    // the top units bit.
    EXPECT_EQ(weightOf(FieldBit::W7), 80);
    EXPECT_EQ(weightOf(FieldBit::K4), 10);
    EXPECT_EQ(weightOf(FieldBit::K3), 8);
    // Checksum, circuit and losses bits are plain binary: C5 is 2 to the fifth.
    EXPECT_EQ(weightOf(FieldBit::C5), 32);
    EXPECT_EQ(weightOf(FieldBit::T1), 2);
    EXPECT_EQ(weightOf(FieldBit::L0), 1);
    EXPECT_EQ(weightOf(FieldBit::None), 0);
}

// The labels W7..L0 and the field table describe the same bits.
TEST(Fields, LabelsAndTableAgree)
{
    int bits = 0;
    for (const FieldLayout &f : Fields) {
        for (int n = 0; n < f.width; ++n) {
            const FieldBit bit = fieldBit(f.field, n);
            EXPECT_EQ(fieldOf(bit), f.field) << f.label << n;
            EXPECT_EQ(bitNumber(bit), n) << f.label << n;
        }
        bits += f.width;
    }
    // Wins 8, KOs 8, checksum 6, circuit 2 and losses 2 make 26.
    EXPECT_EQ(bits, 26);
    // FieldBitEnd is 27, one past the 26 field bits.
    EXPECT_EQ(FieldBitEnd, bits + 1);
    EXPECT_EQ(fieldOf(FieldBit::None), Field::None);
    EXPECT_EQ(fieldBit(Field::Wins, 7), FieldBit::W7);
    EXPECT_EQ(fieldBit(Field::Losses, 1), FieldBit::L1);
}

// Every value a record can hold goes into its field's bits and comes back out by the weights;
// wins and KOs as their tens digit in the high four bits and their units in the low four.
TEST(Fields, EveryValueComesBackFromItsBits)
{
    for (int v = 0; v <= 99; ++v) {
        for (const Field f : {Field::Wins, Field::Kos}) {
            // Wins and KOs go in as BCD: 45 becomes 0x45.
            EXPECT_EQ(bitsOf(f, v), (v / 10) << 4 | (v % 10)) << v;
            EXPECT_EQ(weighed(f, bitsOf(f, v)), v) << v;
        }
    }
    for (const Field f : {Field::Checksum, Field::Circuit, Field::Losses}) {
        // The binary fields round-trip every value their width allows, 0..63 for the six checksum
        // bits.
        for (int v = 0; v < 1 << layoutOf(f).width; ++v)
            EXPECT_EQ(weighed(f, bitsOf(f, v)), v) << static_cast<int>(f) << ' ' << v;
    }
    EXPECT_EQ(bitsOf(Field::Wins, -1), 0); // an empty list sets no bits
    // Both halves at 15 weigh 15 * 10 + 15.
    EXPECT_EQ(weighed(Field::Kos, 0xff), 165);
    // The largest circuit must fit in the circuit field's bits.
    EXPECT_LT(MaxCircuit, 1 << layoutOf(Field::Circuit).width);
}

// A circuit is named in any letter case, or numbered with one digit; nothing else is one.
TEST(Circuit, ParsedFromItsNameInAnyCaseOrItsNumber)
{
    // Names match whole and in any case, numbers only as a single digit 0 to 2; leading zeros,
    // signs, blanks, a trailing NUL, a repeated name and any other byte in place of a letter are
    // refused.
    const std::pair<std::string_view, std::optional<std::int16_t>> cases[] = {
        {"Minor", Minor},  {"minor", Minor},   {"MINOR", Minor},     {"mInOr", Minor},     {"Major", Major},
        {"MAJor", Major},  {"world", World},   {"WorlD", World},     {"0", Minor},         {"1", Major},
        {"2", World},      {"3", std::nullopt}, {"00", std::nullopt}, {"-0", std::nullopt}, {"+1", std::nullopt},
        {"", std::nullopt}, {"Mino", std::nullopt}, {"Minors", std::nullopt}, {"Minor ", std::nullopt},
        {" Minor", std::nullopt}, {"Min0r", std::nullopt}, {"Mi\x0eor", std::nullopt}, {"Mi\xeeor", std::nullopt},
        {"Maj\x0fr", std::nullopt}, {std::string_view("Minor\0", 6), std::nullopt}, {"MinorMinor", std::nullopt},
    };
    for (const auto &[text, circuit] : cases)
        EXPECT_EQ(parseCircuit(text), circuit) << '"' << text << '"';
}

} // namespace
