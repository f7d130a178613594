// SPDX-License-Identifier: MIT
// The batch engine driven directly: answers per line, and the same answers however the input
// is cut into chunks.

#include "tests/cli/batchcases.h"

#include "cli/batch.h"
#include "codec/decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using velmar::cli::BatchEngine;
using velmar::cli::BatchMode;
using velmar::cli::EncodeBatch;
using velmar::Decoder;

namespace {

struct Output {
    std::string out;
    std::string err;
    int exitStatus = -1;
    std::uint64_t lines = 0;

    friend bool operator==(const Output &, const Output &) = default;
};

// Lets gtest print an Output on failure as counts and sizes plus standard error, not the possibly
// huge standard output.
void PrintTo(const Output &o, std::ostream *os)
{
    *os << o.lines << " lines, exit " << o.exitStatus << ", " << o.out.size() << " bytes out, err: " << o.err;
}

// Feeds input cut at the given offsets.
Output run(BatchMode mode, std::string_view input, const std::vector<std::size_t> &cuts = {})
{
    BatchEngine engine(mode);
    Output o;
    std::size_t from = 0;
    // The offsets must be ascending and no larger than the input; a repeated offset feeds an empty
    // chunk.
    for (const std::size_t cut : cuts) {
        engine.feed(input.substr(from, cut - from), o.out, o.err);
        from = cut;
    }
    // The part after the last cut; with no cuts, the whole input in one feed.
    engine.feed(input.substr(from), o.out, o.err);
    engine.finish(o.out, o.err);
    o.exitStatus = engine.exitStatus();
    o.lines = engine.lineCount();
    return o;
}

// Offsets n, 2n and so on below size: for size 10 and n 4, {4, 8}, giving chunks of 4, 4 and 2
// bytes.
std::vector<std::size_t> everyNth(std::size_t size, std::size_t n)
{
    std::vector<std::size_t> cuts;
    for (std::size_t at = n; at < size; at += n)
        cuts.push_back(at);
    return cuts;
}

// Offsets drawn from 0 to size inclusive and sorted, as run needs; repeats and the two ends
// produce empty chunks.
std::vector<std::size_t> randomCuts(std::size_t size, std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> at(0, size);
    std::vector<std::size_t> cuts(count);
    for (std::size_t &cut : cuts)
        cut = at(random);
    std::ranges::sort(cuts);
    return cuts;
}

// Lines that a chunk boundary is most likely to disturb: long runs of blanks, bytes that are
// not UTF-8 or a sequence cut short, "\r" in the middle and at the end, lines far longer than
// the part a decoder reads.
std::string awkwardDecodeInput(std::size_t longRun = 100'000)
{
    std::string input;
    // A long run of blanks before a password, which still decodes as the next test expects.
    input += std::string(longRun, ' ') + "134 556 4380\n";
    // A two-byte sequence split by a blank.
    input += "1\xc3 \xa9" "34 556 4380\n";
    input += "\xc3\xa9" "40 418 3491" + std::string(longRun / 2, 'x') + "\r\n";
    // One whole four-byte character, then one cut short before the digits.
    input += std::string(30, ' ') + "\xf0\x9f\xa5\x8a\xf0\x9f\xa5" "40 418 3491\n";
    input += "\xe2\x82" "40 418 3491\r\n";
    input += "32\xf0\x9f\xa5\x8a 45\xf0\x9f\xa5\x8a 8\xf0\x9f\xa5\x8a\xf0\x9f\xa5\x8a" "9\n"; // "320 450 8009"
    // Ten four-byte characters and blanks, but no digit at all.
    for (int i = 0; i < 9; ++i)
        input += "\xf0\x9f\xa5\x8a  ";
    input += "\xf0\x9f\xa5\x8a\n";
    for (int i = 0; i < 9; ++i)
        input += "\xf0\x9f\xa5\x8a";
    // A four-byte sequence broken by a blank after nine whole ones.
    input += "\xf0\x9f \xa5\x8a\n";
    // A "\r" inside a line ends nothing; then "\r\n" and "\n" make two empty lines.
    input += "134 556\r4380\n\r\n\n";
    // The last line has no "\n", and its trailing "\r" is dropped all the same.
    input += "930 018 4531   \r";
    return input;
}

std::string awkwardEncodeInput(std::size_t longRun = 200'000)
{
    // Padding sized so that the first line is exactly MaxEncodeLineLength bytes long; the extra
    // blank in the third line makes it one byte too long.
    const std::string padding(BatchEngine::MaxEncodeLineLength - std::string_view("World" "50 2 20").size(), ' ');
    std::string input;
    input += "World" + padding + "50 2 20\n";          // exactly the longest line
    input += "World" + padding + "50 2 20\r\n";        // the same, its "\r" dropped
    input += "World " + padding + "50 2 20\n";         // one byte too long
    input += "World " + padding + "50 2 20\r\r\n";     // too long, and "\r" is no separator
    input += std::string(longRun, '\t') + "\n";         // very long
    // A valid line, a line with only a tab (no values) and a line with five values.
    input += "Minor 0 0 0\n\t\n Major 3 1 3 extra\n";
    input += "World 50 2 20";
    return input;
}

// Lines near the usual shape (a circuit and three numbers of one or two digits), which a
// whole chunk reads in one pass and a line cut across chunks reads the general way.
const std::string NearlyUsualEncodeInput = "Minor0 0 0 0\n"
                                           "0 00 0 0\n"
                                           "Minor 5 0 050\n"
                                           "Minor 0 0 0x\n"
                                           "MINOR\t1\t2\t3 \r\n"
                                           "Major 0 0 0\r\r\n"
                                           "World 1 2\n"
                                           "World 100 0 0\n"
                                           "minor 9 3 9\n"
                                           "Mi 0 0 0\n"
                                           " \t2 99 2 99\t\r\n"
                                           "wORLD 5 0 5\r\n"
                                           "Minor 0 0 -0\n"
                                           "3 0 0 0\n";

// The same line rule as the engine: split at "\n", and a single trailing "\r" is dropped.
std::vector<std::string_view> linesOf(std::string_view input)
{
    std::vector<std::string_view> lines;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    return lines;
}

TEST(BatchEngine, DecodeAnswersEachLineAsTheDecoderReadsIt)
{
    const std::string input = awkwardDecodeInput();
    // The expected output is built from the codec's own decoders line by line, so the engine must
    // add nothing of its own.
    for (const BatchMode mode : {Decoder::Password, Decoder::PasswordBits}) {
        std::string expected;
        for (const std::string_view line : linesOf(input))
            expected += velmar::test::decodeAnswer(mode == Decoder::Password ? velmar::decodePassword(line)
                                                                             : velmar::decodePasswordBits(line));
        const Output o = run(mode, input);
        EXPECT_EQ(o.out, expected);
        EXPECT_EQ(o.err, "");
        EXPECT_EQ(o.exitStatus, 0);
        EXPECT_EQ(o.lines, linesOf(input).size());
    }
}

TEST(BatchEngine, DecodeReadsBlanksAndBrokenSequencesAsTheCodecDoes)
{
    const Output o = run(Decoder::Password, awkwardDecodeInput());
    // Pinned answers: in the order of awkwardDecodeInput's lines, and the final line without "\n"
    // still decodes.
    EXPECT_EQ(o.out, "Minor 0 0 0\n"
                     "Invalid Checksum!\n"
                     "Minor 40 1 2\n"
                     "Invalid Checksum!\n"
                     "Invalid Checksum!\n"
                     "Major 5 1 70\n"
                     "Invalid Checksum!\n"
                     "Invalid Checksum!\n"
                     "Invalid Checksum!\n"
                     "Invalid Checksum!\n"
                     "Invalid Checksum!\n"
                     "World 50 2 20\n");
}

TEST(BatchEngine, EncodeReadsNearlyUsualLinesLikeAnyOther)
{
    using velmar::test::encodeAnswer;
    const Output o = run(EncodeBatch, NearlyUsualEncodeInput);
    std::string expected = "\n";
    for (const velmar::Record &r : {velmar::Record{0, 0, 0, 0}, velmar::Record{0, 5, 0, 50}})
        expected += encodeAnswer(r);
    expected += "\n";
    expected += encodeAnswer({0, 1, 2, 3});
    expected += "\n\n\n\n\n";
    for (const velmar::Record &r : {velmar::Record{2, 99, 2, 99}, velmar::Record{2, 5, 0, 5}, velmar::Record{0, 0, 0, 0}})
        expected += encodeAnswer(r);
    expected += "\n";
    EXPECT_EQ(o.out, expected);
    EXPECT_EQ(o.err, "velmar-cli: line 1: circuit must be Minor, Major, World or 0-2: Minor0\n"
                     "velmar-cli: line 4: KOs is not a number: 0x\n"
                     "velmar-cli: line 6: KOs is not a number: 0\\x0d\n"
                     "velmar-cli: line 7: expected 4 values (CIRCUIT WINS LOSSES KOS), got 3\n"
                     "velmar-cli: line 8: wins must be 0-99: 100\n"
                     "velmar-cli: line 9: losses must be 0-2: 3\n"
                     "velmar-cli: line 10: circuit must be Minor, Major, World or 0-2: Mi\n"
                     "velmar-cli: line 14: circuit must be Minor, Major, World or 0-2: 3\n");
    // Any malformed line makes the exit status 2.
    EXPECT_EQ(o.exitStatus, 2);
}

TEST(BatchEngine, EncodeLimitsTheLineLength)
{
    const Output o = run(EncodeBatch, awkwardEncodeInput());
    const std::string workable = "930 018 4531\tPassword Valid.\n";
    EXPECT_EQ(o.out, workable + workable + "\n\n\n134 556 4380\tPassword Not Workable.\n\n\n" + workable);
    EXPECT_EQ(o.err, "velmar-cli: line 3: line longer than 1024 bytes\n"
                     "velmar-cli: line 4: line longer than 1024 bytes\n"
                     "velmar-cli: line 5: line longer than 1024 bytes\n"
                     "velmar-cli: line 7: expected 4 values (CIRCUIT WINS LOSSES KOS), got 0\n"
                     "velmar-cli: line 8: expected 4 values (CIRCUIT WINS LOSSES KOS), got 5\n");
    EXPECT_EQ(o.exitStatus, 2);
    EXPECT_EQ(o.lines, 9u);
}

// One parameter case; name labels both the printed value and the generated test name.
struct ChunkedInput {
    const char *name;
    BatchMode mode;
    std::string input;
};

void PrintTo(const ChunkedInput &c, std::ostream *os)
{
    *os << c.name;
}

class BatchChunks : public testing::TestWithParam<ChunkedInput> {};

TEST_P(BatchChunks, GiveTheSameOutputAsOneChunk)
{
    const ChunkedInput &c = GetParam();
    const Output whole = run(c.mode, c.input);
    // Even chunk sizes from single bytes up to chunks larger than most lines.
    for (const std::size_t n : {1, 2, 3, 5, 13, 64, 4096, 65536})
        ASSERT_EQ(run(c.mode, c.input, everyNth(c.input.size(), n)), whole) << "every " << n << " bytes";
    // Seeds 1 to 20 give between 8 and 141 random cuts, the same on every run.
    for (unsigned seed = 1; seed <= 20; ++seed)
        ASSERT_EQ(run(c.mode, c.input, randomCuts(c.input.size(), 1 + seed * 7, seed)), whole) << "seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BatchChunks,
    testing::Values(ChunkedInput{"AwkwardDecode", Decoder::Password, awkwardDecodeInput()},
                    ChunkedInput{"AwkwardPasswordBits", Decoder::PasswordBits, awkwardDecodeInput()},
                    ChunkedInput{"AwkwardEncode", EncodeBatch, awkwardEncodeInput()},
                    ChunkedInput{"ManyDecodeLines", Decoder::Password, velmar::test::decodeBatch(20'000, velmar::Decoder::Password).input},
                    ChunkedInput{"ManyEncodeLines", EncodeBatch, velmar::test::encodeBatch(20'000).input},
                    ChunkedInput{"ShortDecode", Decoder::Password, "134 556 4380\r\n\xc3\xa9" "40 418 3491\n\n \r"},
                    ChunkedInput{"ShortEncode", EncodeBatch, "Minor 0 0 0\r\nfoo\n\tWorld\t50 2 20\r"},
                    ChunkedInput{"NearlyUsualEncode", EncodeBatch, NearlyUsualEncodeInput}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BatchEngine, OneCutAnywhereGivesTheSameOutput)
{
    // Shorter long runs so that a cut at every byte offset, 0 and the full size included, stays
    // affordable.
    const std::vector<ChunkedInput> inputs{
        {"AwkwardDecode", Decoder::Password, awkwardDecodeInput(2000)},
        {"AwkwardPasswordBits", Decoder::PasswordBits, awkwardDecodeInput(2000)},
        {"AwkwardEncode", EncodeBatch, awkwardEncodeInput(2000)},
    };
    for (const ChunkedInput &c : inputs) {
        const Output whole = run(c.mode, c.input);
        for (std::size_t cut = 0; cut <= c.input.size(); ++cut)
            ASSERT_EQ(run(c.mode, c.input, {cut}), whole) << c.name << " cut at " << cut;
    }
}

TEST(BatchEngine, ManyLinesMatchTheCodecLineByLine)
{
    const velmar::test::BatchCase encode = velmar::test::encodeBatch(20'000);
    // Chunks of 4093 bytes, so cuts land at varying places within lines.
    const Output encoded = run(EncodeBatch, encode.input, everyNth(encode.input.size(), 4093));
    // Compared with == so that a mismatch does not print both whole outputs.
    EXPECT_TRUE(encoded.out == encode.out);
    EXPECT_EQ(encoded.lines, 20'000u);

    const velmar::test::BatchCase decode = velmar::test::decodeBatch(20'000, velmar::Decoder::PasswordBits);
    const Output decoded = run(Decoder::PasswordBits, decode.input, everyNth(decode.input.size(), 4093));
    EXPECT_TRUE(decoded.out == decode.out);
    EXPECT_EQ(decoded.lines, 20'000u);
}

TEST(BatchEngine, LineNumbersRunOnAcrossChunks)
{
    BatchEngine engine(EncodeBatch);
    std::string out;
    std::string err;
    engine.feed("Minor 0 0 0\nMin", out, err);
    engine.feed("or 0 0 9", out, err);
    engine.feed("9\nbad\n", out, err);
    engine.finish(out, err);
    EXPECT_EQ(err, "velmar-cli: line 3: expected 4 values (CIRCUIT WINS LOSSES KOS), got 1\n");
    EXPECT_EQ(out, "134 556 4380\tPassword Not Workable.\n" + velmar::test::encodeAnswer({0, 0, 0, 99}) + "\n");
    EXPECT_EQ(engine.lineCount(), 3u);
}

// A script that feeds lines one at a time waits for each answer before it writes on; the
// answers to the lines a chunk completes must come out of that chunk's feed, also when the
// chunk ends inside the next line.
TEST(BatchEngine, EachFeedAnswersTheLinesItCompletes)
{
    for (const BatchMode mode : {BatchMode(Decoder::Password), BatchMode(Decoder::PasswordBits), EncodeBatch}) {
        const bool encode = mode == EncodeBatch;
        const std::string line = encode ? "Minor 0 0 0" : "134 556 4380";
        const std::string answer = encode ? "134 556 4380\tPassword Not Workable.\n" : "Minor 0 0 0\n";
        BatchEngine engine(mode);
        std::string out;
        std::string err;
        engine.feed(line + "\n" + line.substr(0, 3), out, err);
        EXPECT_EQ(out, answer) << (mode ? velmar::decoderName(*mode) : "encode");
        out.clear();
        engine.feed(line.substr(3) + "\n", out, err);
        EXPECT_EQ(out, answer) << (mode ? velmar::decoderName(*mode) : "encode");
        out.clear();
        // The last feed ended at "\n", so finish has nothing left to answer.
        engine.finish(out, err);
        EXPECT_EQ(out, "");
        EXPECT_EQ(err, "");
    }
}

TEST(BatchEngine, EmptyInputHasNoLines)
{
    // Empty input has no lines and exits 0; empty chunks, as with cuts {0, 0}, change nothing.
    EXPECT_EQ(run(Decoder::Password, ""), (Output{"", "", 0, 0}));
    EXPECT_EQ(run(EncodeBatch, "", {0, 0}), (Output{"", "", 0, 0}));
    // A lone "\n" is one line, and so is a final line without "\n".
    EXPECT_EQ(run(Decoder::Password, "\n").lines, 1u);
    EXPECT_EQ(run(Decoder::Password, "134 556 4380\n").lines, 1u);
    EXPECT_EQ(run(Decoder::Password, "134 556 4380").lines, 1u);
}

} // namespace
