// SPDX-License-Identifier: MIT
#include "tests/codec/allrecords.h"

#include "codec/passwordtext.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmar;
using velmar::test::digitsOf;

namespace {

struct Utf8Case {
    const char *name;
    std::string text;
    const char *digits;
};

// Lets gtest print a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const Utf8Case &c, std::ostream *os) { *os << c.name; }

class ReadUtf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(ReadUtf8, CountsCharactersNotBytes)
{
    // The cast views the ten digits and their terminator as an eleven-char array, the form a
    // string literal would pass to digitsOf.
    EXPECT_EQ(readPasswordDigits(GetParam().text), digitsOf(*reinterpret_cast<const char(*)[11]>(GetParam().digits)));
}

INSTANTIATE_TEST_SUITE_P(
    Text, ReadUtf8,
    testing::Values(Utf8Case{"Empty", "", "0000000000"}, Utf8Case{"BlanksOnly", "     ", "0000000000"},
                    Utf8Case{"Grouped", "123 456 7891", "1234567891"},
                    Utf8Case{"BlanksRemovedEverywhere", " 1 2  3", "1230000000"},
                    Utf8Case{"TenthIsLast", "12345678901234", "1234567890"},
                    Utf8Case{"TabAndNewlineAreCharacters", "1\t2\n3", "1020300000"},
                    Utf8Case{"NoBreakSpaceIsOneCharacter", "1\u00a02", "1020000000"},
                    Utf8Case{"FullWidthDigitIsOneNonDigit", "1\uff122", "1020000000"},
                    Utf8Case{"ArabicIndicDigitIsOneNonDigit", "1\u06622", "1020000000"},
                    Utf8Case{"EmojiIsOneCharacter", "1\U0001F94A2", "1020000000"},
                    Utf8Case{"EachInvalidByteIsOneCharacter", "1\xff\xfe" "2", "1002000000"},
                    Utf8Case{"TruncatedSequenceBytesCountAlone", "1\xe2\x82" "2", "1002000000"},
                    Utf8Case{"OverlongFormCountsPerByte", "1\xc0\xb1" "2", "1002000000"},
                    Utf8Case{"EncodedSurrogateCountsPerByte", "1\xed\xa0\x80" "2", "1000200000"},
                    Utf8Case{"ContinuationByteAlone", "\x80" "9", "0900000000"}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(ReadUtf16, CountsSurrogatePairsAsOneCharacter)
{
    EXPECT_EQ(readPasswordDigits(u"123 456 7891"), digitsOf("1234567891"));
    EXPECT_EQ(readPasswordDigits(u"1\U0001F94A2"), digitsOf("1020000000"));
    // A high surrogate with no low one after it still takes one position, read as 0.
    const char16_t loneHigh[] = {u'1', 0xD83E, u'2', 0};
    EXPECT_EQ(readPasswordDigits(loneHigh), digitsOf("1020000000"));
    // A low surrogate first and then a high one make no pair, so they give two zeros before the 9.
    const char16_t loneLowThenHigh[] = {0xDD4A, 0xD83E, u'9', 0};
    EXPECT_EQ(readPasswordDigits(loneLowThenHigh), digitsOf("0090000000"));
    // The full-width one and the no-break space each count as a non-digit, while the plain blank
    // is dropped: 0, 0, 3.
    EXPECT_EQ(readPasswordDigits(u"\uff11\u00a0 3"), digitsOf("0030000000"));
}

} // namespace

// What a box shows as a blank: the C0 controls and the two Unicode separators of lines and
// paragraphs; not the blank itself, DEL, the no-break space or a printable character.
TEST(ShownAsBlank, TakesTheControlsAndSeparatorsThatBreakOrSpaceALine)
{
    for (const char32_t c : {U'\0', U'\t', U'\n', U'\r', U'\x1f', U'\u2028', U'\u2029'})
        EXPECT_TRUE(velmar::isShownAsBlank(c)) << static_cast<unsigned>(c);
    for (const char32_t c : {U' ', U'0', U'-', U'\x7f', U'\u00a0', U'\u2027', U'\u202a', U'\U0001F600'})
        EXPECT_FALSE(velmar::isShownAsBlank(c)) << static_cast<unsigned>(c);
}
