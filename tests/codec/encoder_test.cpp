// SPDX-License-Identifier: MIT
#include "tests/codec/allrecords.h"

#include "codec/encoder.h"

#include <gtest/gtest.h>

#include <map>

using namespace velmar;
using velmar::test::allRecords;

namespace {

struct KnownPassword {
    Record record;
    const char *text;
};

TEST(Encoder, BuildsTheKnownPasswords)
{
    // Each text is the encoder's grouped output, so a change to the key digits, placement table or
    // checksum shows up here as a changed password; the World 99 2 99 case is the largest record
    // the window can select.
    const KnownPassword cases[] = {
        {{Minor, 0, 0, 0}, "134 556 4380"},
        {{World, 99, 2, 99}, "184 952 7921"},
        {{Major, 0, 2, 0}, "134 456 4490"},
        {{Major, 45, 1, 12}, "380 456 8809"},
        {{Minor, 0, 1, 46}, "832 438 3491"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(encodePasswordText(c.record), c.text);
}

// The fields a password carries, read bit by bit through its scheme's table.
std::map<Field, int> fieldBits(const PasswordDigits &digits, int scheme, int &dashBits)
{
    // Fields with no set bit get no entry here; the caller's operator[] then inserts and reads 0
    // for them.
    std::map<Field, int> bits;
    dashBits = 0;
    for (int i = 0; i < PasswordLength; ++i) {
        // Adding 10 before the modulo keeps the result in 0..9 when the digit is below its key
        // digit: digit 1 under key 7 gives (1 - 7 + 10) % 10 = 4.
        const int raw = (digits[i] - KeyDigits[scheme][i] + 10) % 10;
        for (int column = 0; column < 3; ++column) {
            // Column 0 is the value-4 bit and column 2 the value-1 bit of the raw digit.
            if (!(raw & bitValue(column)))
                continue;
            const FieldBit bit = PlacementTable[scheme][i][column];
            // A set bit in a cell the table marks with a dash carries nothing, so it is only
            // counted, never merged into a field.
            if (bit == FieldBit::None)
                ++dashBits;
            else
                bits[fieldOf(bit)] |= 1 << bitNumber(bit);
        }
    }
    return bits;
}

TEST(Encoder, EveryRecordKeepsTheFormatsInvariants)
{
    for (const Record &r : allRecords()) {
        SCOPED_TRACE(testing::Message() << r.circuit << ' ' << r.wins << ' ' << r.losses << ' ' << r.kos);
        const PasswordDigits digits = encodePassword(r);
        const int scheme = schemeFor(r.circuit, r.losses);
        for (int i = 0; i < PasswordLength; ++i)
            ASSERT_LE((digits[i] - KeyDigits[scheme][i] + 10) % 10, 7) << "position " << i;
        ASSERT_TRUE(tenthDigitNames(scheme, digits[9]));

        int dashBits = 0;
        auto bits = fieldBits(digits, scheme, dashBits);
        ASSERT_EQ(dashBits, 0);
        // Wins and KOs are binary-coded decimal: 45 gives 4 << 4 | 5, which is 0x45 or 69.
        ASSERT_EQ(bits[Field::Wins], (r.wins / 10) << 4 | (r.wins % 10));
        ASSERT_EQ(bits[Field::Kos], (r.kos / 10) << 4 | (r.kos % 10));
        // For 99 wins, 2 losses and 99 KOs the digit sum is 38, so the checksum field holds 25.
        ASSERT_EQ(bits[Field::Checksum], 63 - recordDigitSum(r.wins, r.losses, r.kos));
        ASSERT_EQ(bits[Field::Circuit], r.circuit);
        ASSERT_EQ(bits[Field::Losses], r.losses);
    }
}

TEST(Encoder, GroupedTextHasBlanksAtTheFourthAndEighthCharacters)
{
    for (const Record &r : allRecords()) {
        const std::string text = encodePasswordText(r);
        // Ten digits plus two blanks.
        ASSERT_EQ(text.size(), 12u);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i == 3 || i == 7)
                ASSERT_EQ(text[i], ' ') << text;
            else
                ASSERT_TRUE(text[i] >= '0' && text[i] <= '9') << text;
        }
        // Made in one go, the text is the password's digits grouped.
        ASSERT_EQ(text, groupedPassword(encodePassword(r)));
    }
    // Out-of-range values, such as the start-up -1s, circuit 3 and 165 wins, must still give the
    // same text by either path.
    for (const Record &r : {Record{Minor, -1, -1, -1}, Record{3, 5, 1, 2}, Record{World, 165, 3, 100}})
        EXPECT_EQ(encodePasswordText(r), groupedPassword(encodePassword(r)));
    // Groups are three, three and four digits.
    EXPECT_EQ(groupedPassword({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), "012 345 6789");
}

TEST(Encoder, SpokenPasswordIsEachDigitAWordInTheShownGroups)
{
    // Within a group the digits are separated by blanks, and the groups by a comma and a blank.
    EXPECT_EQ(spokenPassword({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), "0 1 2, 3 4 5, 6 7 8 9");
    EXPECT_EQ(spokenPassword({3, 3, 2, 9, 7, 7, 8, 3, 9, 5}), "3 3 2, 9 7 7, 8 3 9 5");
}

TEST(Encoder, NoSelectionDuringStartUpIsEncodedWithoutFailing)
{
    // The lists have no selection (-1) while the window fills them: wins and KOs set no
    // bits, losses sets both L bits and the scheme stays 0; a circuit of 3 sets both T bits.
    const PasswordDigits noLists = encodePassword({Minor, -1, -1, -1});
    // Compared with Minor 0 0 0's raw digits 4141400004, only positions 7 and 8 differ, where the
    // set L bits land.
    const std::array<int, 10> raw{4, 1, 4, 1, 4, 0, 0, 1, 4, 4};
    for (int i = 0; i < PasswordLength; ++i)
        EXPECT_EQ((noLists[i] - KeyDigits[0][i] + 10) % 10, raw[i]) << "position " << i;

    int dashBits = 0;
    auto bits = fieldBits(encodePassword({3, 5, 1, 2}), 0, dashBits);
    EXPECT_EQ(bits[Field::Circuit], 3);
    EXPECT_EQ(bits[Field::Losses], 1);
}

TEST(Encoder, WorkableNeedsThreeWinsAndNoMoreKosThanWins)
{
    // The verdict, and which of the two conditions the record fails (the page says which).
    struct Case {
        int wins, kos;
        std::string_view status;
        bool tooFewWins, moreKosThanWins;
    };
    // The boundaries are exactly three wins and KOs equal to wins, both of which pass; 2 wins with
    // 3 KOs fails both conditions at once.
    const Case cases[] = {{2, 0, StatusNotWorkable, true, false}, {3, 3, StatusValid, false, false},
                          {5, 6, StatusNotWorkable, false, true},  {0, 0, StatusNotWorkable, true, false},
                          {99, 99, StatusValid, false, false},     {99, 0, StatusValid, false, false},
                          {3, 4, StatusNotWorkable, false, true},  {2, 2, StatusNotWorkable, true, false},
                          {2, 3, StatusNotWorkable, true, true},   {0, 99, StatusNotWorkable, true, true}};
    for (const Case &c : cases) {
        EXPECT_EQ(statusText(c.wins, c.kos), c.status) << c.wins << " wins, " << c.kos << " KOs";
        // A record is workable exactly when its status text is the valid one.
        EXPECT_EQ(isRecordWorkable(c.wins, c.kos), c.status == StatusValid);
        EXPECT_EQ(hasTooFewWins(c.wins), c.tooFewWins) << c.wins << " wins";
        EXPECT_EQ(hasMoreKosThanWins(c.wins, c.kos), c.moreKosThanWins) << c.wins << " wins, " << c.kos << " KOs";
    }
    // The status strings are compared as exact text, so any change to their wording fails here.
    EXPECT_EQ(StatusValid, "Password Valid.");
    EXPECT_EQ(StatusNotWorkable, "Password Not Workable.");
}

TEST(Encoder, ChangingOnlyTheCircuitChangesTheScheme)
{
    // Minor with 1 loss uses scheme 1, Major with 1 loss scheme 2: the tenth digit says which.
    const PasswordDigits minor = encodePassword({Minor, 45, 1, 12});
    const PasswordDigits major = encodePassword({Major, 45, 1, 12});
    EXPECT_TRUE(tenthDigitNames(1, minor[9]));
    EXPECT_TRUE(tenthDigitNames(2, major[9]));
    EXPECT_NE(minor, major);
    EXPECT_EQ(encodePassword({Major, 45, 1, 12}), major); // the same record, the same password
}

} // namespace
