// SPDX-License-Identifier: MIT
// The encoder and the decoders run on compile-time tables; here they must agree with the
// straightforward reading of the format on every record and on millions of texts, inside
// and outside the ranges that the tables cover.

#include "tests/codec/allrecords.h"

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/passwordtext.h"
#include "codec/internal/plainreading.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace velmar;
using velmar::test::allRecords;

namespace {

std::string describe(const Record &r)
{
    return std::to_string(r.circuit) + ' ' + std::to_string(r.wins) + ' ' + std::to_string(r.losses) + ' '
        + std::to_string(r.kos);
}

TEST(Tables, EncoderMatchesThePlainReadingOnEveryRecord)
{
    for (const Record &r : allRecords())
        ASSERT_EQ(encodePassword(r), plain::encodePassword(r)) << describe(r);
}

// The values the window meets while its lists are empty, and values no list holds.
TEST(Tables, EncoderMatchesThePlainReadingOutsideTheRanges)
{
    const std::int16_t odd[] = {-32768, -100, -2, -1, 100, 101, 164, 165, 166, 999, 32767};
    for (std::int16_t c = -2; c <= 5; ++c)
        for (std::int16_t l = -2; l <= 5; ++l)
            for (const std::int16_t v : odd) {
                for (const Record r : {Record{c, v, l, 0}, Record{c, 7, l, v}, Record{c, v, l, v}, Record{c, 42, l, 17}})
                    ASSERT_EQ(encodePassword(r), plain::encodePassword(r)) << describe(r);
            }
}

void expectDecodersMatch(const PasswordDigits &digits)
{
    ASSERT_EQ(decodePassword(digits), plain::decodePassword(digits)) << groupedPassword(digits);
    ASSERT_EQ(decodePasswordBits(digits), plain::decodePasswordBits(digits)) << groupedPassword(digits);
}

PasswordDigits digitsOfNumber(std::uint64_t number)
{
    PasswordDigits digits{};
    for (std::size_t i = digits.size(); i-- > 0; number /= 10)
        digits[i] = static_cast<std::int8_t>(number % 10);
    return digits;
}

// The million texts that start with the keys' common digits hold many accepted passwords and
// every key digit of 0, 1 and 2.
TEST(Tables, DecodersMatchThePlainReadingOnAMillionTextsAroundTheKeys)
{
    for (std::uint64_t n = 7'204'000'000; n < 7'205'000'000; ++n)
        expectDecodersMatch(digitsOfNumber(n));
}

// Every encoder password with each digit in turn changed: accepted texts and their near misses.
TEST(Tables, DecodersMatchThePlainReadingNearEveryPassword)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> shift(1, 9);
    for (const Record &r : allRecords()) {
        const PasswordDigits digits = encodePassword(r);
        expectDecodersMatch(digits);
        for (std::size_t i = 0; i < digits.size(); ++i) {
            PasswordDigits changed = digits;
            changed[i] = static_cast<std::int8_t>((changed[i] + shift(random)) % 10);
            expectDecodersMatch(changed);
        }
    }
}

TEST(Tables, DecodersMatchThePlainReadingOnRandomTexts)
{
    std::mt19937_64 random(5);
    std::uniform_int_distribution<std::uint64_t> text(0, 9'999'999'999);
    for (int n = 0; n < 2'000'000; ++n)
        expectDecodersMatch(digitsOfNumber(text(random)));
}

// Digit values that no text gives, which only a caller with its own digits can pass.
TEST(Tables, DecodersMatchThePlainReadingOnValuesThatAreNoDigits)
{
    const std::int8_t odd[] = {-128, -20, -4, -1, 10, 13, 127};
    for (const Record &r : {Record{Minor, 0, 0, 0}, Record{World, 99, 2, 99}, Record{Major, 45, 1, 12}}) {
        for (std::size_t i = 0; i < PasswordLength; ++i) {
            for (const std::int8_t v : odd) {
                PasswordDigits digits = encodePassword(r);
                digits[i] = v;
                expectDecodersMatch(digits);
            }
        }
    }
}

// The text reader takes the common shapes in one step; it must read them as the general
// reader does, which the UTF-16 reader always is.
TEST(Tables, TextReaderTakesCommonShapesAsTheGeneralReaderDoes)
{
    const std::string texts[] = {"134 556 4380", "1345564380", "134 556 4380 junk", "13455643801", "134 5564380",
                                 "134  556 4380", "134 556 438", "134 556 438x", "x34 556 4380", "134\t556 4380",
                                 "1345 56 4380", "123456789", "12345678 9", " 134 556 4380", "999 999 9999"};
    for (const std::string &text : texts) {
        const std::u16string wide(text.begin(), text.end());
        EXPECT_EQ(readPasswordDigits(text), readPasswordDigits(wide)) << '"' << text << '"';
    }
}

} // namespace
