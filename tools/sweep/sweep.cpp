// SPDX-License-Identifier: MIT
#include "tools/sweep/sweep.h"

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/internal/fieldvalues.h"
#include "codec/internal/plainreading.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace velmar::sweep {

namespace {

// The field sums of a prefix of a text.
using Sums = FieldSums;

// Sums only grow from one position to the next, so a prefix with a value the window has no
// entry for can never be accepted.
constexpr bool mayPass(Sums fields)
{
    return fields[Field::Wins] <= MaxWins && fields[Field::Kos] <= MaxKos && fields[Field::Losses] <= MaxLosses
        && fields[Field::Circuit] <= MaxCircuit;
}

// The tests both decoders make once the fields are read: the checksum, and an entry in the
// window for every value.
constexpr bool passes(Sums fields)
{
    return mayPass(fields) && fields.checksumMatches();
}

// One digit at one position, read under one scheme the way a decoder reads it.
struct Reading {
    bool allowed = false;
    Sums fields{};
};

// The codec's straightforward reading of the digit, which its tables are built from too; the
// sweep checks the decoders' answers against it.
constexpr Reading readDigit(Decoder decoder, int scheme, int position, int digit)
{
    const plain::DigitReading r = plain::readDigit(decoder, scheme, position, digit);
    // Both decoders read a text only under the scheme its tenth digit names, and no tenth
    // digit names two (plainreading.h), so no text is built under two schemes and counted twice.
    const bool allowed = !r.refused && (position != PasswordLength - 1 || tenthDigitNames(scheme, digit));
    return {allowed, allowed ? r.sums : Sums{}};
}

using Readings = std::array<std::array<Reading, 10>, PasswordLength>; // [position][digit]

// The allowed digits of each position, so that the loops never visit a refused one.
struct Choice {
    std::uint8_t digit = 0;
    Sums fields{};
};
struct PositionChoices {
    std::array<Choice, 10> choices{};
    int count = 0;
};
using Choices = std::array<PositionChoices, PasswordLength>;

struct SchemeTables {
    Readings readings{};
    Choices choices{};
};

constexpr SchemeTables tablesFor(Decoder decoder, int scheme)
{
    SchemeTables tables;
    for (int i = 0; i < PasswordLength; ++i) {
        auto &here = tables.choices[static_cast<std::size_t>(i)];
        for (int d = 0; d <= 9; ++d) {
            const Reading r = readDigit(decoder, scheme, i, d);
            tables.readings[static_cast<std::size_t>(i)][static_cast<std::size_t>(d)] = r;
            if (r.allowed)
                here.choices[static_cast<std::size_t>(here.count++)] = {static_cast<std::uint8_t>(d), r.fields};
        }
    }
    return tables;
}

constexpr std::array<std::array<SchemeTables, SchemeCount>, 2> Tables = [] {
    std::array<std::array<SchemeTables, SchemeCount>, 2> all{};
    for (const Decoder decoder : Decoders)
        for (int s = 0; s < SchemeCount; ++s)
            all[static_cast<std::size_t>(decoder)][static_cast<std::size_t>(s)] = tablesFor(decoder, s);
    return all;
}();

const SchemeTables &tablesOf(Decoder decoder, int scheme)
{
    return Tables[static_cast<std::size_t>(decoder)][static_cast<std::size_t>(scheme)];
}

// The fast path's verdict on a single text, to catch a text it would have left out.
bool fastAccepts(Decoder decoder, const PasswordDigits &digits)
{
    for (int s = 0; s < SchemeCount; ++s) {
        const Readings &readings = tablesOf(decoder, s).readings;
        Sums fields{};
        bool allowed = true;
        for (int i = 0; i < PasswordLength && allowed; ++i) {
            const Reading &r = readings[static_cast<std::size_t>(i)][static_cast<std::size_t>(digits[static_cast<std::size_t>(i)])];
            allowed = r.allowed;
            fields += r.fields;
        }
        if (allowed && passes(fields))
            return true;
    }
    return false;
}

// A chunk is the million texts that share their first four digits: the prefix is read
// once, and the last six positions are enumerated.
constexpr int ChunkPrefixDigits = 4;
constexpr std::uint64_t ChunkSize = 1'000'000;

template<int Position, typename Visit>
void extend(const Choices &choices, std::uint64_t number, Sums fields, Visit &visit)
{
    if constexpr (Position == PasswordLength) {
        if (passes(fields))
            visit(number, fields);
    } else {
        const PositionChoices &here = choices[Position];
        for (int c = 0; c < here.count; ++c) {
            const Choice &choice = here.choices[static_cast<std::size_t>(c)];
            const Sums sum = fields + choice.fields;
            if (mayPass(sum))
                extend<Position + 1>(choices, number * 10 + choice.digit, sum, visit);
        }
    }
}

// Calls visit(number, fields) for every text of the chunk that the decoder accepts by the
// tables, scheme by scheme.
template<typename Visit>
void forEachFastAccepted(Decoder decoder, std::uint64_t chunk, Visit &&visit)
{
    const PasswordDigits prefix = digitsOf(chunk * ChunkSize);
    for (int s = 0; s < SchemeCount; ++s) {
        const SchemeTables &tables = tablesOf(decoder, s);
        Sums fields{};
        bool allowed = true;
        for (int i = 0; i < ChunkPrefixDigits && allowed; ++i) {
            const Reading &r = tables.readings[static_cast<std::size_t>(i)][static_cast<std::size_t>(prefix[static_cast<std::size_t>(i)])];
            allowed = r.allowed;
            fields += r.fields;
        }
        if (allowed && mayPass(fields))
            extend<ChunkPrefixDigits>(tables.choices, chunk, fields, visit);
    }
}

std::size_t indexOf(Decoder decoder)
{
    return static_cast<std::size_t>(decoder);
}

std::string describe(const Record &r)
{
    return "(circuit " + std::to_string(r.circuit) + ", wins " + std::to_string(r.wins) + ", losses "
        + std::to_string(r.losses) + ", KOs " + std::to_string(r.kos) + ')';
}

void violation(Tally &tally, std::uint64_t number, Decoder decoder, const std::string &what)
{
    ++tally.violations;
    if (tally.firstViolations.size() < MaxReportedViolations)
        tally.firstViolations.push_back(textOf(number) + ": " + std::string(decoderName(decoder)) + ' ' + what);
}

// What every accepted text must give: a record the window can show, whose own password the
// same decoder reads back as the same record.
void checkAccepted(Decoder decoder, std::uint64_t number, const Record &record, Tally &tally)
{
    ++tally.accepted[indexOf(decoder)];
    if (!isShowable(record)) {
        violation(tally, number, decoder, "returns a record outside the window's ranges: " + describe(record));
        return;
    }
    ++tally.acceptedPerCircuit[indexOf(decoder)][static_cast<std::size_t>(record.circuit)];
    const std::optional<Record> again = decode(decoder, encodePassword(record));
    if (again != record)
        violation(tally, number, decoder, "does not read back the password of its record " + describe(record));
}

using Answers = std::array<std::optional<Record>, 2>;

void tallyText(std::uint64_t number, const Answers &answers, Tally &tally)
{
    for (const Decoder decoder : Decoders) {
        if (answers[indexOf(decoder)])
            checkAccepted(decoder, number, *answers[indexOf(decoder)], tally);
    }
    const auto &[password, bits] = answers;
    if (password && bits)
        ++(*password == *bits ? tally.bothSameRecord : tally.bothDifferentRecords);
    else if (password || bits)
        ++tally.acceptedByThisOnly[indexOf(password ? Decoder::Password : Decoder::PasswordBits)];
}

constexpr Decoder otherThan(Decoder decoder)
{
    return decoder == Decoder::Password ? Decoder::PasswordBits : Decoder::Password;
}

TextRange chunkPart(std::uint64_t chunk, TextRange range)
{
    return {std::max(range.first, chunk * ChunkSize), std::min(range.end, (chunk + 1) * ChunkSize)};
}

// Tallies the texts of one chunk that lie in the range. A text both decoders accept comes up
// in both decoders' enumerations and is tallied in decodePassword's.
void sweepChunkFast(std::uint64_t chunk, TextRange range, Tally &tally)
{
    range = chunkPart(chunk, range);
    tally.texts += range.size();

    for (const Decoder decoder : Decoders) {
        forEachFastAccepted(decoder, chunk, [&](std::uint64_t number, Sums fields) {
            if (number < range.first || number >= range.end)
                return;
            const PasswordDigits digits = digitsOf(number);
            Answers answers;
            for (const Decoder d : Decoders)
                answers[indexOf(d)] = decode(d, digits);

            if (answers[indexOf(decoder)] != fields.record())
                violation(tally, number, decoder, "reads this text otherwise than the sweep's tables");
            const Decoder other = otherThan(decoder);
            if (answers[indexOf(other)] && !fastAccepts(other, digits))
                violation(tally, number, other, "accepts this text, which the sweep's tables refuse");

            const bool talliedAlready = decoder == Decoder::PasswordBits && answers[indexOf(Decoder::Password)];
            if (!talliedAlready)
                tallyText(number, answers, tally);
        });
    }
}

void sweepChunkDecodingEveryText(std::uint64_t chunk, TextRange range, Tally &tally)
{
    range = chunkPart(chunk, range);
    for (std::uint64_t number = range.first; number < range.end; ++number) {
        const PasswordDigits digits = digitsOf(number);
        tallyText(number, {decodePassword(digits), decodePasswordBits(digits)}, tally);
        ++tally.texts;
    }
}

} // namespace

PasswordDigits digitsOf(std::uint64_t number)
{
    PasswordDigits digits{};
    for (int i = PasswordLength - 1; i >= 0; --i) {
        digits[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(number % 10);
        number /= 10;
    }
    return digits;
}

std::string textOf(std::uint64_t number)
{
    return groupedPassword(digitsOf(number));
}

Tally &Tally::operator+=(const Tally &other)
{
    texts += other.texts;
    for (std::size_t d = 0; d < Decoders.size(); ++d) {
        accepted[d] += other.accepted[d];
        acceptedByThisOnly[d] += other.acceptedByThisOnly[d];
        for (std::size_t c = 0; c < acceptedPerCircuit[d].size(); ++c)
            acceptedPerCircuit[d][c] += other.acceptedPerCircuit[d][c];
    }
    bothSameRecord += other.bothSameRecord;
    bothDifferentRecords += other.bothDifferentRecords;
    violations += other.violations;
    for (const std::string &v : other.firstViolations) {
        if (firstViolations.size() < MaxReportedViolations)
            firstViolations.push_back(v);
    }
    return *this;
}

std::vector<std::uint64_t> fastAccepted(Decoder decoder, TextRange range)
{
    std::vector<std::uint64_t> numbers;
    if (range.size() == 0)
        return numbers;
    for (std::uint64_t chunk = range.first / ChunkSize; chunk <= (range.end - 1) / ChunkSize; ++chunk) {
        forEachFastAccepted(decoder, chunk, [&](std::uint64_t number, Sums) {
            if (number >= range.first && number < range.end)
                numbers.push_back(number);
        });
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

Tally sweepTexts(TextRange range, const SweepOptions &options)
{
    range.end = std::min(range.end, TextCount);
    if (range.size() == 0)
        return {};
    const std::uint64_t firstChunk = range.first / ChunkSize;
    const std::uint64_t endChunk = (range.end - 1) / ChunkSize + 1;
    const unsigned threadCount = std::max(1u, options.threads);

    std::atomic<std::uint64_t> nextChunk = firstChunk;
    std::atomic<std::uint64_t> chunksDone = 0;
    std::vector<Tally> tallies(threadCount);
    std::mutex mutex;
    std::condition_variable finished;
    unsigned running = threadCount;

    std::vector<std::thread> workers;
    workers.reserve(threadCount);
    for (unsigned t = 0; t < threadCount; ++t) {
        workers.emplace_back([&, t] {
            for (std::uint64_t chunk = nextChunk++; chunk < endChunk; chunk = nextChunk++) {
                if (options.method == Method::Fast)
                    sweepChunkFast(chunk, range, tallies[t]);
                else
                    sweepChunkDecodingEveryText(chunk, range, tallies[t]);
                ++chunksDone;
            }
            const std::lock_guard lock(mutex);
            --running;
            finished.notify_one();
        });
    }
    {
        std::unique_lock lock(mutex);
        while (!finished.wait_for(lock, std::chrono::seconds(1), [&] { return running == 0; })) {
            if (options.progress)
                options.progress(static_cast<double>(chunksDone) / static_cast<double>(endChunk - firstChunk));
        }
    }
    for (std::thread &worker : workers)
        worker.join();
    if (options.progress)
        options.progress(1.0);

    Tally total;
    for (const Tally &t : tallies)
        total += t;
    return total;
}

} // namespace velmar::sweep
