// SPDX-License-Identifier: MIT
#include "tests/codec/allrecords.h"

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/explain.h"
#include "codec/internal/plainreading.h"
#include "codec/passwordtext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

using namespace velmar;
using velmar::test::allRecords;

namespace {

// The fields' values as the straightforward reading places them: a field's bits read back
// from the field word.
int fieldFromWord(FieldWord word, Field field)
{
    const FieldLayout &f = layoutOf(field);
    return weighed(field, static_cast<int>((word >> f.lowest) & ((1u << f.width) - 1)));
}

// Every position's raw digit is the key digit taken from the password digit, and each set
// bit is set in the raw digit, for a record's explanation and a typed one alike.
void expectPositionsAddUp(const Explanation &e, const std::string &what)
{
    for (int i = 0; i < PasswordLength; ++i) {
        const ExplainedPosition &p = e.positions[i];
        ASSERT_EQ(p.passwordDigit, e.digits[i]) << what;
        ASSERT_EQ(p.keyDigit, KeyDigits[e.scheme][i]) << what;
        ASSERT_EQ(((p.rawDigit + p.keyDigit) % 10 + 10) % 10, p.passwordDigit) << what << " position " << i;
        int bits = 0;
        for (int column = 0; column < RawDigitBits; ++column) {
            ASSERT_EQ(p.bits[column].carries, PlacementTable[e.scheme][i][column]) << what;
            bits |= p.bits[column].set ? bitValue(column) : 0;
        }
        ASSERT_EQ(bits, p.rawDigit & MaxRawDigit) << what << " position " << i;
    }
}

TEST(Explain, EveryRecordAsTheEncoderBuildsItAndTheDecoderReadsIt)
{
    for (const Record &r : allRecords()) {
        const std::string what = encodePasswordText(r);
        const Explanation e = explainRecord(r);
        ASSERT_FALSE(e.typed);
        ASSERT_EQ(e.digits, plain::encodePassword(r)) << what;
        ASSERT_EQ(e.digits, encodePassword(r)) << what;
        ASSERT_EQ(e.scheme, (r.circuit + r.losses) % SchemeCount) << what;
        ASSERT_EQ(e.encoderScheme, e.scheme);
        expectPositionsAddUp(e, what);

        const std::array<int, PasswordLength> raw = plain::rawDigits(e.scheme, plain::fieldWord(r));
        for (int i = 0; i < PasswordLength; ++i) {
            ASSERT_EQ(e.positions[i].rawDigit, raw[i]) << what;
            for (const ExplainedBit &bit : e.positions[i].bits)
                ASSERT_FALSE(bit.carries == FieldBit::None && bit.set) << what << " sets a dash at position " << i;
        }
        for (const FieldLayout &f : Fields)
            ASSERT_EQ(e.field(f.field), fieldFromWord(plain::fieldWord(r), f.field)) << what;
        ASSERT_EQ(e.field(Field::Wins), r.wins);
        ASSERT_EQ(e.field(Field::Kos), r.kos);
        ASSERT_EQ(e.field(Field::Circuit), r.circuit);
        ASSERT_EQ(e.field(Field::Losses), r.losses);
        ASSERT_EQ(e.digitSum, recordDigitSum(r.wins, r.losses, r.kos));
        ASSERT_EQ(e.checksumExpected, ChecksumBase - e.digitSum);
        ASSERT_EQ(e.checksumRead(), e.checksumExpected) << what;
        ASSERT_EQ(e.refusal, Check::Passed);
        ASSERT_EQ(e.record, r);

        // Read back, the password takes the same shape apart the same way.
        const Explanation typed = explainPassword(e.digits);
        ASSERT_TRUE(typed.typed);
        ASSERT_EQ(typed.scheme, e.scheme) << what;
        ASSERT_EQ(typed.fields, e.fields) << what;
        for (int i = 0; i < PasswordLength; ++i)
            ASSERT_EQ(typed.positions[i].rawDigit, e.positions[i].rawDigit) << what << " position " << i;
        ASSERT_EQ(typed.refusal, Check::Passed) << what;
        ASSERT_EQ(typed.record, decodePassword(e.digits)) << what;
        ASSERT_EQ(refusalReasonText(typed), ChecksumMatches);
    }
}

// The edge cases of the format, whole: scheme, raw digits and the labels of what they carry.
TEST(Explain, KnownRecordsTakenApart)
{
    struct Case {
        Record record;
        int scheme;
        int checksum;
        const char *raw;
        const char *labels; // value-4, value-2, value-1 bit of each position
    };
    const Case cases[] = {
        {{Minor, 0, 0, 0}, 0, 63, "4141400004",
         "C4 W7 W6 K1 K0 C3 C2 K3 K2 W5 W4 C1 C0 K7 K6 W1 W0 - - W3 W2 K5 K4 L1 L0 T1 T0 C5 - -"},
        {{World, 99, 2, 99}, 1, 25, "4645444644",
         "W7 W6 K1 K0 C3 C2 K3 K2 W5 W4 C1 C0 K7 K6 W1 W0 - - W3 W2 K5 K4 L1 L0 T1 T0 C5 C4 - -"},
        {{Major, 0, 2, 0}, 0, 61, "4140400114",
         "C4 W7 W6 K1 K0 C3 C2 K3 K2 W5 W4 C1 C0 K7 K6 W1 W0 - - W3 W2 K5 K4 L1 L0 T1 T0 C5 - -"},
        {{Major, 45, 1, 12}, 2, 50, "6600410524",
         "C5 C4 W7 W6 K1 K0 C3 C2 K3 K2 W5 W4 C1 C0 K7 K6 W1 W0 - - W3 W2 K5 K4 L1 L0 T1 T0 - -"},
    };
    for (const Case &c : cases) {
        const Explanation e = explainRecord(c.record);
        EXPECT_EQ(e.scheme, c.scheme);
        EXPECT_EQ(e.checksumExpected, c.checksum);
        std::string raw;
        std::string labels;
        for (const ExplainedPosition &p : e.positions) {
            raw += static_cast<char>('0' + p.rawDigit);
            for (const ExplainedBit &bit : p.bits) {
                if (!labels.empty())
                    labels += ' ';
                labels += fieldBitLabel(bit.carries);
            }
        }
        EXPECT_EQ(raw, c.raw) << encodePasswordText(c.record);
        EXPECT_EQ(labels, c.labels) << encodePasswordText(c.record);
    }
}

// Whatever the digits, the explanation accepts exactly what decodePassword accepts, with the
// same record, and says it refuses for a reason only when it does.
TEST(Explain, AgreesWithTheDecoderOnAnyDigits)
{
    std::mt19937 random(35);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> position(0, PasswordLength - 1);
    const std::vector<Record> &records = allRecords();
    for (std::size_t n = 0; n < 300'000; ++n) {
        // Half of them one digit away from a real password, where most checks come into play.
        PasswordDigits d{};
        if (n % 2 == 0) {
            d = encodePassword(records[n / 2 % records.size()]);
            d[position(random)] = static_cast<std::int8_t>(digit(random));
        } else {
            for (std::int8_t &x : d)
                x = static_cast<std::int8_t>(digit(random));
        }
        const Explanation e = explainPassword(d);
        const std::optional<Record> decoded = plain::decodePassword(d);
        ASSERT_EQ(e.record, decoded) << groupedPassword(d);
        ASSERT_EQ(e.refusal == Check::Passed, decoded.has_value()) << groupedPassword(d);
        if (e.scheme >= 0)
            expectPositionsAddUp(e, groupedPassword(d));
    }
}

// A bit the table marks with a dash is shown as typed, and decodePassword does not look at it.
TEST(Explain, ADashBitIsShownAndIgnored)
{
    const Explanation e = explainPassword(readPasswordDigits(std::string_view("134 557 4380")));
    EXPECT_EQ(e.positions[5].rawDigit, 1);
    EXPECT_EQ(e.positions[5].bits[2].carries, FieldBit::None);
    EXPECT_TRUE(e.positions[5].bits[2].set);
    EXPECT_EQ(e.record, (Record{Minor, 0, 0, 0}));
}

// Each check decodePassword makes, in its words; a refused password still shows its digits.
TEST(Explain, RefusedPasswordsSayWhichCheckFailed)
{
    struct Case {
        const char *text;
        Check check;
        const char *reason;
    };
    const Case cases[] = {
        {"134 556 4382", Check::TenthDigit, "digit 10 is 2, which names no scheme"},
        {"134 556 4388", Check::TenthDigit, "digit 10 is 8, which names no scheme"},
        {"534 556 4380", Check::RawDigit, "digit 1: raw digit 8 is above 7"},        // 5 - 7 + 10
        {"134 596 4380", Check::RawDigit, "digit 5: raw digit 8 is above 7"},        // 9 - 1 under key digit 1
        {"194 596 4380", Check::RawDigit, "digit 5: raw digit 8 is above 7"},        // digit 2 gives 7, which passes
        {"134 506 4380", Check::Checksum, "checksum read 63, expected 60"},          // digit 5 gives -1, 111: KOs 120
        {"134 558 4380", Check::Checksum, "checksum read 63, expected 62"},          // W0 set: wins 1
        {"134 556 4381", Check::RawDigit, "digit 6: raw digit 8 is above 7"},        // a 1 names scheme 1
        {"334 916 4380", Check::Range, "wins 100 is above 99"},                      // W7 W5: a tens half of 10
        {"134 536 4780", Check::Range, "KOs 100 is above 99"},
        {"134 556 4310", Check::Range, "circuit 3 is above 2"},
        {"134 416 4420", Check::Range, "losses 3 is above 2"},
        {"", Check::Checksum, "checksum read 33, expected 45"},                      // ten zeros
        {"abc", Check::Checksum, "checksum read 33, expected 45"},
    };
    for (const Case &c : cases) {
        const Explanation e = explainPassword(readPasswordDigits(std::string_view(c.text)));
        EXPECT_EQ(e.refusal, c.check) << c.text;
        EXPECT_EQ(refusalReasonText(e), c.reason) << c.text;
        EXPECT_FALSE(e.record.has_value()) << c.text;
        EXPECT_FALSE(decodePassword(std::string_view(c.text)).has_value()) << c.text;
    }
}

} // namespace
