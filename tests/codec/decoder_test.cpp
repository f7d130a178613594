// SPDX-License-Identifier: MIT
#include "tests/codec/allrecords.h"

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/internal/digitscreen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace velmar;
using velmar::test::allRecords;

namespace {

TEST(Decoders, EveryEncoderPasswordDecodesToItsOwnRecord)
{
    for (const Record &r : allRecords()) {
        const PasswordDigits digits = encodePassword(r);
        const std::optional<Record> byPassword = decodePassword(digits);
        const std::optional<Record> byPasswordBits = decodePasswordBits(digits);
        ASSERT_TRUE(byPassword && *byPassword == r) << encodePasswordText(r);
        ASSERT_TRUE(byPasswordBits && *byPasswordBits == r) << encodePasswordText(r);
    }
}

TEST(Decoders, EveryEncoderPasswordPassesTheDigitScreen)
{
    for (const Record &r : allRecords()) {
        const PasswordDigits digits = encodePassword(r);
        for (int i = 0; i < PasswordLength; ++i)
            ASSERT_FALSE(isScreenedOut(i, digits[i])) << encodePasswordText(r) << " position " << i;
    }
}

// Minor, 0 wins, 1 loss, 46 KOs is built with scheme 1, yet its digits also pass the
// checksum when read with scheme 0 (as Major, 41, 2, 88). Only the scheme that the tenth
// digit names may be tried.
TEST(Decoders, DecodePasswordBitsOnlyTriesTheSchemeTheTenthDigitNames)
{
    const Record expected{Minor, 0, 1, 46};
    EXPECT_EQ(decodePasswordBits("832 438 3491"), expected);
    EXPECT_EQ(decodePassword("832 438 3491"), expected);
}

// Places field bits by a scheme's table, with no regard to the format's other rules, so
// that passwords the encoder never builds can be made.
struct Fields {
    int wins = 0, kos = 0, checksum = 0, circuit = 0, losses = 0;
};

PasswordDigits place(int scheme, const Fields &f)
{
    PasswordDigits digits{};
    for (int i = 0; i < PasswordLength; ++i) {
        int raw = 0;
        for (int column = 0; column < 3; ++column) {
            const FieldBit bit = PlacementTable[scheme][i][column];
            int value = 0;
            switch (fieldOf(bit)) {
            case Field::None: continue;
            case Field::Wins: value = f.wins; break;
            case Field::Kos: value = f.kos; break;
            case Field::Checksum: value = f.checksum; break;
            case Field::Circuit: value = f.circuit; break;
            case Field::Losses: value = f.losses; break;
            }
            if ((value >> bitNumber(bit)) & 1)
                raw |= bitValue(column);
        }
        digits[i] = static_cast<std::int8_t>((raw + KeyDigits[scheme][i]) % 10);
    }
    return digits;
}

std::string text(const PasswordDigits &d)
{
    return groupedPassword(d);
}

struct DecodeCase {
    const char *name;
    std::string text;
    std::optional<Record> byPassword;
    std::optional<Record> byPasswordBits;
};

void PrintTo(const DecodeCase &c, std::ostream *os) { *os << c.name << " \"" << c.text << '"'; }

class DecodeText : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeText, GivesTheExpectedAnswerFromEachDecoder)
{
    const DecodeCase &c = GetParam();
    EXPECT_EQ(decodePassword(c.text), c.byPassword);
    EXPECT_EQ(decodePasswordBits(c.text), c.byPasswordBits);
}

constexpr Record Nothing{Minor, 0, 0, 0};
constexpr auto Refused = std::nullopt;

PasswordDigits withDigit(PasswordDigits d, int position, int digit, int expectedBefore)
{
    EXPECT_EQ(d[position], expectedBefore) << "the fixture's password changed";
    d[position] = static_cast<std::int8_t>(digit);
    return d;
}

INSTANTIATE_TEST_SUITE_P(
    Text, DecodeText,
    testing::Values(
        DecodeCase{"Grouped", "134 556 4380", Nothing, Nothing},
        DecodeCase{"Ungrouped", "1345564380", Nothing, Nothing},
        DecodeCase{"BlanksAnywhere", "  1 34556 43 8 0   ", Nothing, Nothing},
        DecodeCase{"ShortTextPaddedWithZeros", "134 556 438", Nothing, Nothing},
        DecodeCase{"CharactersAfterTheTenthIgnored", "134 556 4380 7x\t\xff", Nothing, Nothing},
        DecodeCase{"LetterCountsAsZero", "134 556 438x", Nothing, Nothing},
        DecodeCase{"TabCountsAsZero", "134 556 438\t", Nothing, Nothing},
        DecodeCase{"NoBreakSpaceIsNotABlank", "134\u00a0556 438", Refused, Refused},
        DecodeCase{"EmojiIsOneCharacter", "134 556 438\U0001F600", Nothing, Nothing},
        DecodeCase{"FullWidthDigitIsNotADigit", "134 556 438\uFF10", Nothing, Nothing},
        DecodeCase{"InvalidByteIsOneCharacter", "134 556 438\xC3", Nothing, Nothing},
        // Odd characters in the middle, where a reader that skipped them or counted bytes
        // would shift the digits after them: Minor 3 0 2 is "170 512 4380".
        DecodeCase{"LetterMidTextCountsAsZero", "17x 512 4380", Record{Minor, 3, 0, 2}, Record{Minor, 3, 0, 2}},
        DecodeCase{"TabMidTextCountsAsZero", "17\t512 4380", Record{Minor, 3, 0, 2}, Record{Minor, 3, 0, 2}},
        DecodeCase{"EmojiMidTextIsOneCharacter", "17\U0001F94A 512 4380", Record{Minor, 3, 0, 2},
                   Record{Minor, 3, 0, 2}},
        DecodeCase{"InvalidByteMidTextIsOneCharacter", "17\xFF 512 4380", Record{Minor, 3, 0, 2},
                   Record{Minor, 3, 0, 2}},
        DecodeCase{"EmptyBox", "", Refused, Refused},
        // Minor 0 2 0 is "326 435 8325"; a 2 at position 6 sets only a bit that scheme 2 never
        // uses there. decodePassword ignores it; only the digit screen refuses it.
        DecodeCase{"RefusedByTheScreenAlone", "326 435 2325", Record{Minor, 0, 2, 0}, Refused},
        DecodeCase{"TenthDigitNamesNoScheme", "134 556 4382", Refused, Refused},
        DecodeCase{"ChecksumOffByOne", text(place(0, {.checksum = 62})), Refused, Refused},
        // Raw 9 at position 5 under scheme 0: refused by decodePassword, carries no bits in decodePasswordBits.
        DecodeCase{"RawNine", "134 555 4380", Refused, Nothing},
        // The value-1 bit of position 5 is a dash in scheme 0; both decoders ignore it.
        DecodeCase{"DashBitSet", "134 557 4380", Nothing, Nothing},
        // Key digit 2 at position 1: digit 0 gives raw -2, read as 110 (K1 K0, not C3),
        // which the screen refuses. Minor 5 0 3 has K1 K0 set and C3 clear.
        DecodeCase{"KeyDigitTwoRawMinusTwo", text(withDigit(encodePassword({Minor, 5, 0, 3}), 1, 0, 8)),
                   Record{Minor, 5, 0, 3}, Refused},
        // Minor 0 0 3 has C3 set too: digit 1 gives raw -1, read as 111.
        DecodeCase{"KeyDigitTwoRawMinusOne", text(withDigit(encodePassword({Minor, 0, 0, 3}), 1, 1, 9)),
                   Record{Minor, 0, 0, 3}, Refused},
        // Key digit 0 at position 2 takes the digit as it is: 8 and 9 are refused.
        DecodeCase{"KeyDigitZeroRawEight", "138 556 4380", Refused, Refused},
        DecodeCase{"UnitsHalfOfTwelve", text(place(0, {.wins = 0x0C, .checksum = 60})), Record{Minor, 12, 0, 0},
                   Record{Minor, 12, 0, 0}},
        DecodeCase{"TensHalfOfTen", text(place(0, {.kos = 0xA0, .checksum = 62})), Refused, Refused},
        DecodeCase{"AllWinsBits", text(place(0, {.wins = 0xFF, .checksum = 51})), Refused, Refused},
        DecodeCase{"LossesThree", text(place(0, {.checksum = 60, .losses = 3})), Refused, Refused},
        DecodeCase{"CircuitThree", text(place(0, {.checksum = 63, .circuit = 3})), Refused, Refused},
        // Built with scheme 1 although Minor with no losses uses scheme 0.
        DecodeCase{"OtherSchemeThanTheEncoders", text(place(1, {.checksum = 63})), Nothing, Nothing},
        DecodeCase{"WorldLastRecord", "184 952 7921", Record{World, 99, 2, 99}, Record{World, 99, 2, 99}}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(DigitToBitString, GivesThreeBitsForZeroToSevenOnly)
{
    EXPECT_EQ(DigitToBitString(0), "000");
    EXPECT_EQ(DigitToBitString(1), "001");
    EXPECT_EQ(DigitToBitString(2), "010");
    EXPECT_EQ(DigitToBitString(5), "101");
    EXPECT_EQ(DigitToBitString(6), "110");
    EXPECT_EQ(DigitToBitString(7), "111");
    for (const std::int16_t v : {8, 9, 10, -1, -2, -32768, 32767})
        EXPECT_EQ(DigitToBitString(v), "") << v;
}

TEST(DigitScreen, RefusesWhatNoSchemeCanProduce)
{
    EXPECT_TRUE(isScreenedOut(0, -1));
    EXPECT_TRUE(isScreenedOut(0, 10));
    EXPECT_EQ(decodePasswordBits(PasswordDigits{7, 2, 0, 4, 1, 6, 4, 3, 8, -4}), std::nullopt);
    // At the tenth position only k9 and k9 + 4 of a key pass: 6 0, 7 1, 5 9.
    for (int d = 0; d <= 9; ++d)
        EXPECT_EQ(isScreenedOut(9, d), d == 2 || d == 3 || d == 4 || d == 8) << d;
    // All three keys start with 7, so only raw 8 and 9 (digits 5 and 6) are refused there.
    for (int d = 0; d <= 9; ++d)
        EXPECT_EQ(isScreenedOut(0, d), d == 5 || d == 6) << d;
    // Position 6: dashes in schemes 0 and 2 narrow what can stand there.
    EXPECT_TRUE(isScreenedOut(6, 1));
    EXPECT_TRUE(isScreenedOut(6, 2));
    EXPECT_FALSE(isScreenedOut(6, 4));
}

TEST(Decoders, OnlyTheFirstTenCharactersThatAreNotBlanksMatter)
{
    std::string longText = std::string(1'000'000, ' ') + "1345564380" + std::string(1'000'000, '7');
    EXPECT_EQ(decodePassword(longText), Nothing);
    EXPECT_EQ(decodePasswordBits(longText), Nothing);
}

} // namespace
