// SPDX-License-Identifier: MIT
#include "tools/sweep/sweep.h"

#include "codec/decoder.h"
#include "codec/encoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmar;
using namespace velmar::sweep;

namespace {

std::vector<std::uint64_t> acceptedByDecoder(Decoder decoder, TextRange range)
{
    std::vector<std::uint64_t> numbers;
    for (std::uint64_t n = range.first; n < range.end; ++n) {
        const PasswordDigits digits = digitsOf(n);
        if (decode(decoder, digits))
            numbers.push_back(n);
    }
    return numbers;
}

struct Slice {
    std::string name;
    TextRange range;
};

void PrintTo(const Slice &s, std::ostream *os) { *os << s.name; }

class SweepSlice : public testing::TestWithParam<Slice> {};

// The fast sweep builds accepted texts from its own tables; on each slice it must find
// exactly the texts the real decoders accept, and tally them as decoding every text does.
TEST_P(SweepSlice, FindsExactlyWhatTheDecodersAccept)
{
    const TextRange range = GetParam().range;
    for (const Decoder decoder : Decoders)
        EXPECT_EQ(fastAccepted(decoder, range), acceptedByDecoder(decoder, range)) << decoderName(decoder);

    const Tally fast = sweepTexts(range, {Method::Fast, 2, {}});
    EXPECT_EQ(fast, sweepTexts(range, {Method::DecodeEveryText, 2, {}}));
    EXPECT_EQ(fast.texts, range.size());
    EXPECT_EQ(fast.violations, 0u) << testing::PrintToString(fast.firstViolations);
}

std::vector<Slice> slices()
{
    std::vector<Slice> all{
        // Across a boundary of the sweep's million-text chunks, around Minor 0 0 0.
        {"AcrossChunks", {1'344'900'000, 1'345'200'000}},
        {"AroundWorld99299", {1'849'500'000, 1'849'600'000}},
        // Readable under scheme 0 as well as 1, which only the tenth digit tells apart.
        {"AroundTheSchemeTrap", {8'324'300'000, 8'324'400'000}},
        // The keys' own prefix: many accepted texts, and key digits of 0, 1 and 2.
        {"KeyPrefixChunk", {7'204'000'000, 7'205'000'000}},
        {"LastTexts", {9'999'900'000, 10'000'000'000}},
    };
    // Between them, every digit at each of the first five positions.
    for (std::uint64_t d = 0; d <= 9; ++d) {
        const std::uint64_t first = d * 1'111'100'000;
        all.push_back({"Repeated" + std::to_string(d), {first, first + 100'000}});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Slices, SweepSlice, testing::ValuesIn(slices()),
                         [](const auto &row) { return row.param.name; });

TEST(Sweep, CountsAnEncoderPasswordOnceForBothDecoders)
{
    const std::uint64_t number = 1'345'564'380; // Minor 0 0 0
    const Tally tally = sweepTexts({number, number + 1});
    EXPECT_EQ(tally.texts, 1u);
    EXPECT_EQ(tally.accepted, (std::array<std::uint64_t, 2>{1, 1}));
    EXPECT_EQ(tally.acceptedPerCircuit[0][Minor], 1u);
    EXPECT_EQ(tally.acceptedPerCircuit[1][Minor], 1u);
    EXPECT_EQ(tally.bothSameRecord, 1u);
    EXPECT_EQ(tally.acceptedByThisOnly, (std::array<std::uint64_t, 2>{0, 0}));
}

TEST(Sweep, EmptyAndClippedRanges)
{
    EXPECT_EQ(sweepTexts({5, 5}).texts, 0u);
    EXPECT_EQ(sweepTexts({TextCount - 10, TextCount + 10}).texts, 10u);
}

TEST(Sweep, NumbersAreTheTextsDigits)
{
    EXPECT_EQ(textOf(0), "000 000 0000");
    EXPECT_EQ(textOf(1'345'564'380), "134 556 4380");
    EXPECT_EQ(textOf(TextCount - 1), "999 999 9999");
}

} // namespace
