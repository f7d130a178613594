// SPDX-License-Identifier: MIT
// Fuzz target: velmar-cli's batch engine on arbitrary input, fed whole and in pieces.

#include "fuzz/properties.h"

#include "cli/batch.h"
#include "cli/recordtext.h"

#include <algorithm>
#include <charconv>
#include <vector>

using namespace velmar;
using velmar::cli::BatchEngine;
using velmar::cli::BatchMode;
using velmar::fuzz::check;

namespace {

// Everything one run of the engine gives, compared as a whole so that runs with different cuts
// must agree on standard output, standard error, exit status and line count alike.
struct Output {
    std::string out;
    std::string err;
    int status = 0;
    std::uint64_t lines = 0;

    friend bool operator==(const Output &, const Output &) = default;
};

// Feeds the input in pieces whose sizes come from nextSize, as reads of standard input might.
template<typename NextSize>
Output run(BatchMode mode, std::string_view input, NextSize nextSize)
{
    BatchEngine engine(mode);
    Output o;
    while (!input.empty()) {
        // nextSize may ask for more than is left (size_t(-1) for one whole piece), so the piece is
        // capped at the input's remaining size.
        const std::size_t size = std::min(input.size(), nextSize());
        engine.feed(input.substr(0, size), o.out, o.err);
        input.remove_prefix(size);
    }
    // Called after the last piece so that a final line without "\n" still gets its answer.
    engine.finish(o.out, o.err);
    o.status = engine.exitStatus();
    o.lines = engine.lineCount();
    return o;
}

// The input's lines: each ends at "\n" without a "\r" just before it; a final line without
// "\n" is a line too, without a final "\r".
std::vector<std::string_view> linesOf(std::string_view input)
{
    std::vector<std::string_view> lines;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        // With no "\n" left, the whole rest is the last line and the input is used up; otherwise
        // the "\n" is dropped with the line.
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

// Splits output at each "\n"; the check first makes sure nothing follows the last "\n", which the
// loop would otherwise drop. For example "a\n\nb\n" gives "a", "", "b".
std::vector<std::string_view> answersOf(std::string_view out)
{
    check(out.empty() || out.ends_with('\n'), "every answer ends in a newline");
    std::vector<std::string_view> answers;
    for (std::size_t end; (end = out.find('\n')) != std::string_view::npos; out.remove_prefix(end + 1))
        answers.push_back(out.substr(0, end));
    return answers;
}

// The answer expected for one decoded line: RefusalText when refused, or the circuit's name and
// the wins, losses and KOs joined by single blanks.
std::string decodeAnswer(const std::optional<Record> &record)
{
    if (!record)
        return std::string(RefusalText);
    return std::string(circuitName(record->circuit)) + ' ' + std::to_string(record->wins) + ' '
        + std::to_string(record->losses) + ' ' + std::to_string(record->kos);
}

// CIRCUIT WINS LOSSES KOS separated by blanks or tabs, read apart from the CLI's own parser;
// no record when the line is malformed.
std::optional<Record> encodeRecordOf(std::string_view line)
{
    // A line over the engine's limit is malformed whatever it holds, before it is split at all.
    if (line.size() > BatchEngine::MaxEncodeLineLength)
        return std::nullopt;
    std::vector<std::string_view> values;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t start = line.find_first_not_of(" \t", i);
        if (start == std::string_view::npos)
            break;
        // The last value has no blank after it, so npos is brought down to the line's end.
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        values.push_back(line.substr(start, end - start));
        i = end;
    }
    if (values.size() != 4)
        return std::nullopt;
    const std::optional<std::int16_t> circuit = parseCircuit(values[0]);
    if (!circuit)
        return std::nullopt;
    constexpr std::array<int, 3> maxima{MaxWins, MaxLosses, MaxKos};
    std::array<std::int16_t, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::string_view text = values[i + 1];
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // A value must be all digits to the end ("0x" fails) and within its maximum; from_chars
        // takes a leading minus, so "-0" reads as 0 and passes, while overflow sets an error.
        if (error != std::errc() || end != text.data() + text.size() || number < 0 || number > maxima[i])
            return std::nullopt;
        numbers[i] = static_cast<std::int16_t>(number);
    }
    return Record{*circuit, numbers[0], numbers[1], numbers[2]};
}

} // namespace

// The first byte picks the mode and how the rest, the input, is cut into pieces.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    // A remainder of 0 picks encoding; 1 and 2 pick Decoders[0] and Decoders[1]. A mode byte of 5,
    // for example, gives 5 % 3 = 2 and so Decoders[1].
    const BatchMode mode = data[0] % 3 == 0 ? velmar::cli::EncodeBatch : BatchMode(velmar::Decoders[data[0] % 3 - 1]);
    const std::string_view input(reinterpret_cast<const char *>(data + 1), size - 1);

    // One piece holding the whole input: the reference the other runs must match.
    const Output whole = run(mode, input, [] { return std::size_t(-1); });
    check(run(mode, input, [] { return std::size_t(1); }) == whole, "byte-by-byte pieces answer alike");
    unsigned state = data[0];
    const auto varied = [&] {
        // A linear congruential step seeded by the mode byte, so an input always cuts the same way
        // and a crash reproduces; bits from 16 up give piece sizes from 1 to 67.
        state = state * 1103515245u + 12345u;
        return std::size_t((state >> 16) % 67 + 1);
    };
    check(run(mode, input, varied) == whole, "pieces of any size answer alike");

    const std::vector<std::string_view> lines = linesOf(input);
    const std::vector<std::string_view> answers = answersOf(whole.out);
    // The engine's own line count must match the independent split, not only the number of
    // answers.
    check(answers.size() == lines.size() && whole.lines == lines.size(), "one answer for each input line");

    std::size_t malformed = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The mode is empty only for encoding, so this branch handles both decoders.
        if (mode) {
            const std::optional<Record> record = *mode == velmar::Decoder::Password ? decodePassword(lines[i])
                                                                                    : decodePasswordBits(lines[i]);
            check(answers[i] == decodeAnswer(record), "a decode answer is the decoder's reading of the line");
            continue;
        }
        const std::optional<Record> record = encodeRecordOf(lines[i]);
        if (!record) {
            // A malformed encode line still takes its place in the output as an empty line,
            // keeping answers aligned with lines.
            check(answers[i].empty(), "a malformed encode line is answered with an empty line");
            ++malformed;
            continue;
        }
        const std::string expected = encodePasswordText(*record) + '\t' + std::string(statusText(record->wins, record->kos));
        check(answers[i] == expected, "an encode answer is the record's password and verdict");
    }
    // In decode mode malformed stays 0, so standard error must then be empty.
    check(static_cast<std::size_t>(std::count(whole.err.begin(), whole.err.end(), '\n')) == malformed,
          "one error line for each malformed line");
    check(whole.status == (malformed > 0 ? cli::ExitUsage : cli::ExitOk), "the exit status tells of malformed lines");
    return 0;
}
