// SPDX-License-Identifier: MIT
// Values echoed in error messages: nothing that a terminal would act on or hide gets through.

#include "cli/printable.h"

#include <gtest/gtest.h>

#include <string>

using velmar::cli::appendPrintable;
using velmar::cli::MaxEchoedCharacters;

namespace {

// One echo case: name labels the instantiated test, value goes through appendPrintable, and shown
// is the text expected after the prefix.
struct EchoCase {
    const char *name;
    std::string value;
    std::string shown;
};

// GoogleTest prints a failing parameter through PrintTo; printing only the name keeps the raw
// control bytes of value out of the test log.
void PrintTo(const EchoCase &c, std::ostream *os)
{
    *os << c.name;
}

class Echo : public testing::TestWithParam<EchoCase> {};

TEST_P(Echo, ShowsTheValueSafely)
{
    // Starting from a prefix checks that appendPrintable appends to text rather than replacing it.
    std::string text = "reason: ";
    appendPrintable(GetParam().value, text);
    EXPECT_EQ(text, "reason: " + GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Echo,
    testing::Values(EchoCase{"PlainAscii", "Minors 1-2", "Minors 1-2"},
                    EchoCase{"Empty", "", ""},
                    EchoCase{"Escape", "1\x1b[2J", "1\\x1b[2J"},
                    EchoCase{"TabAndNewline", "a\tb\n", "a\\x09b\\x0a"},
                    EchoCase{"Delete", "a\x7f", "a\\x7f"},
                    // C2 9B is U+009B, the one-byte CSI of an 8-bit terminal.
                    EchoCase{"C1ControlCsi", "a\xc2\x9b" "2J", "a\\u{9b}2J"},
                    EchoCase{"C1ControlNel", "\xc2\x85", "\\u{85}"},
                    EchoCase{"RightToLeftOverride", "abc\xe2\x80\xae" "fed", "abc\\u{202e}fed"},
                    EchoCase{"RightToLeftIsolate", "\xe2\x81\xa7x", "\\u{2067}x"},
                    EchoCase{"ZeroWidthSpace", "1\xe2\x80\x8b" "0", "1\\u{200b}0"},
                    EchoCase{"ByteOrderMark", "\xef\xbb\xbf" "5", "\\u{feff}5"},
                    EchoCase{"NoBreakSpace", "5\xc2\xa0", "5\\u{a0}"},
                    EchoCase{"SoftHyphen", "5\xc2\xad" "0", "5\\u{ad}0"},
                    EchoCase{"LineSeparator", "\xe2\x80\xa8", "\\u{2028}"},
                    EchoCase{"TagCharacter", "\xf3\xa0\x80\x81", "\\u{e0001}"},
                    EchoCase{"TagLetter", "5\xf3\xa0\x81\x81", "5\\u{e0041}"},
                    // Default-ignorable code points that are neither controls nor format
                    // characters, and the variation selectors: each shows nothing by itself.
                    EchoCase{"CombiningGraphemeJoiner", "1\xcd\x8f" "0", "1\\u{34f}0"},
                    EchoCase{"KhmerInherentVowel", "\xe1\x9e\xb4", "\\u{17b4}"},
                    EchoCase{"MongolianVariationSelector", "\xe1\xa0\x8b\xe1\xa0\x8f", "\\u{180b}\\u{180f}"},
                    EchoCase{"VariationSelector16", "5\xef\xb8\x8f", "5\\u{fe0f}"},
                    EchoCase{"VariationSelector17", "5\xf3\xa0\x84\x80", "5\\u{e0100}"},
                    EchoCase{"ReservedIgnorable", "\xef\xbf\xb0\xf3\xa0\x87\xb0", "\\u{fff0}\\u{e01f0}"},
                    // Their printable neighbours stay as they are.
                    EchoCase{"VerticalComma", "\xef\xb8\x90", "\xef\xb8\x90"},
                    EchoCase{"MusicalSymbol", "\xf0\x9d\x85\xbb", "\xf0\x9d\x85\xbb"},
                    EchoCase{"PrivateUse", "\xee\x80\x80", "\\u{e000}"},
                    EchoCase{"Noncharacter", "\xef\xbf\xbe", "\\u{fffe}"},
                    EchoCase{"InvalidByte", "Min\xffor", "Min\\xffor"},
                    EchoCase{"LoneContinuationByte", "\x80", "\\x80"},
                    EchoCase{"TruncatedSequence", "\xe2\x82" "5", "\\xe2\\x825"},
                    EchoCase{"OverlongSlash", "\xc0\xaf", "\\xc0\\xaf"},
                    EchoCase{"EncodedSurrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
                    EchoCase{"PastUnicode", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
                    EchoCase{"LettersOfOtherScripts", "\xc3\xa9t\xc3\xa9 \xe6\x97\xa5 \xd0\x96", "\xc3\xa9t\xc3\xa9 \xe6\x97\xa5 \xd0\x96"},
                    EchoCase{"Emoji", "\xf0\x9f\xa5\x8a", "\xf0\x9f\xa5\x8a"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(EchoLength, LongValuesAreCutAfterTheLimitWithTheirLength)
{
    // A value of exactly MaxEchoedCharacters characters is shown whole, with no length note.
    const std::string atLimit(MaxEchoedCharacters, 'x');
    std::string text;
    appendPrintable(atLimit, text);
    EXPECT_EQ(text, atLimit);

    text.clear();
    // Past the limit only the first MaxEchoedCharacters characters stay, followed by "... (N
    // bytes)", where N is the full byte length, here 1000000.
    appendPrintable(std::string(1'000'000, 'x'), text);
    EXPECT_EQ(text, atLimit + "... (1000000 bytes)");
}

TEST(EchoLength, CountsCharactersNotBytesAndNeverSplitsOne)
{
    // Two-byte letters: the cut falls after the limit's count of whole letters.
    std::string letters;
    // The loop runs MaxEchoedCharacters + 1 times, so the text is one two-byte letter over the
    // limit and 2 * (MaxEchoedCharacters + 1) bytes long.
    for (std::size_t i = 0; i <= MaxEchoedCharacters; ++i)
        letters += "\xc3\xa9";
    std::string text;
    appendPrintable(letters, text);
    // The cut keeps 2 * MaxEchoedCharacters bytes, which are the first MaxEchoedCharacters letters
    // whole. The note counts every byte of the input, not letters.
    EXPECT_EQ(text, letters.substr(0, 2 * MaxEchoedCharacters) + "... (" + std::to_string(letters.size()) + " bytes)");
}

} // namespace
