// SPDX-License-Identifier: MIT
// Time per operation of the encoder, the two decoders and the text reader, on every record the
// window can select, in shuffled order; and the batch engine's lines per second, without I/O.
//
//   build/bench/velmar_codec_bench
//   build/bench/velmar_codec_bench --benchmark_filter=Decode --benchmark_repetitions=5

#include "cli/batch.h"
#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/passwordtext.h"
#include "codec/record.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace velmar;

struct Inputs {
    std::vector<Record> records;
    std::vector<PasswordDigits> passwords;  // the encoder's, for each record
    std::vector<std::string> texts;         // the same, grouped "000 000 0000"
    std::vector<PasswordDigits> randomDigits; // any ten digits: mostly refused
};

const Inputs &inputs()
{
    static const Inputs in = [] {
        Inputs in;
        for (std::int16_t c = 0; c <= MaxCircuit; ++c)
            for (std::int16_t w = 0; w <= MaxWins; ++w)
                for (std::int16_t l = 0; l <= MaxLosses; ++l)
                    for (std::int16_t k = 0; k <= MaxKos; ++k)
                        in.records.push_back({c, w, l, k});
        // The seed is fixed, so the shuffled order and the random digits are the same on every
        // run, and results can be compared between runs.
        std::mt19937 random(2024);
        // Shuffling breaks the nested loops' order, in which consecutive records differ only in
        // kos, so consecutive inputs differ in every field.
        std::ranges::shuffle(in.records, random);
        std::uniform_int_distribution<int> digit(0, 9);
        // The passwords, texts and random digits are made after the shuffle, one per record, so
        // index i in each vector belongs to records[i]; batchInput relies on this.
        for (const Record &r : in.records) {
            in.passwords.push_back(encodePassword(r));
            in.texts.push_back(groupedPassword(in.passwords.back()));
            PasswordDigits any{};
            for (std::int8_t &d : any)
                d = static_cast<std::int8_t>(digit(random));
            in.randomDigits.push_back(any);
        }
        return in;
    }();
    return in;
}

// Runs op on the inputs one after another, round and round.
template<typename Input, typename Op>
void eachInTurn(benchmark::State &state, const std::vector<Input> &all, Op op)
{
    // The inputs are taken in turn and wrap to the first after the last, so the vector must not be
    // empty.
    std::size_t i = 0;
    for (auto _ : state) {
        auto result = op(all[i]);
        // Marking the result as used keeps the compiler from dropping the call as dead code.
        benchmark::DoNotOptimize(result);
        if (++i == all.size())
            i = 0;
    }
    // There is one operation per iteration, so items per second is operations per second.
    state.SetItemsProcessed(state.iterations());
}

void EncodePassword(benchmark::State &state)
{
    eachInTurn(state, inputs().records, [](const Record &r) { return encodePassword(r); });
}
BENCHMARK(EncodePassword);

void EncodePasswordText(benchmark::State &state)
{
    eachInTurn(state, inputs().records, [](const Record &r) { return encodePasswordText(r); });
}
BENCHMARK(EncodePasswordText);

void ReadPasswordDigits(benchmark::State &state)
{
    eachInTurn(state, inputs().texts, [](const std::string &t) { return readPasswordDigits(t); });
}
BENCHMARK(ReadPasswordDigits);

void DecodePassword(benchmark::State &state)
{
    eachInTurn(state, inputs().passwords, [](const PasswordDigits &d) { return decodePassword(d); });
}
BENCHMARK(DecodePassword);

void DecodePasswordBits(benchmark::State &state)
{
    eachInTurn(state, inputs().passwords, [](const PasswordDigits &d) { return decodePasswordBits(d); });
}
BENCHMARK(DecodePasswordBits);

void DecodePasswordRandomDigits(benchmark::State &state)
{
    // Most random digit strings are refused, so this times the refusal path; compare it with
    // DecodePassword on valid passwords.
    eachInTurn(state, inputs().randomDigits, [](const PasswordDigits &d) { return decodePassword(d); });
}
BENCHMARK(DecodePasswordRandomDigits);

void DecodePasswordBitsRandomDigits(benchmark::State &state)
{
    eachInTurn(state, inputs().randomDigits, [](const PasswordDigits &d) { return decodePasswordBits(d); });
}
BENCHMARK(DecodePasswordBitsRandomDigits);

void DecodePasswordFromText(benchmark::State &state)
{
    eachInTurn(state, inputs().texts, [](const std::string &t) { return decodePassword(t); });
}
BENCHMARK(DecodePasswordFromText);

// The batch engine on every record or password once, fed in 256 KiB chunks as velmar-cli
// reads them; items per second are lines per second.
std::string batchInput(cli::BatchMode mode)
{
    std::string input;
    for (std::size_t i = 0; i < inputs().records.size(); ++i) {
        if (mode == cli::EncodeBatch) {
            const Record &r = inputs().records[i];
            // Single blanks between the four fields give the usual encode line, which the engine
            // answers in one pass when its newline lies in the same chunk.
            input += std::string(circuitName(r.circuit)) + " " + std::to_string(r.wins) + " "
                + std::to_string(r.losses) + " " + std::to_string(r.kos);
        } else {
            // For both decoders the input is the grouped text, as the password box would hold it.
            input += inputs().texts[i];
        }
        input += '\n';
    }
    return input;
}

void Batch(benchmark::State &state, cli::BatchMode mode)
{
    const std::string input = batchInput(mode);
    constexpr std::size_t chunk = 256 * 1024;
    std::string out;
    std::string err;
    for (auto _ : state) {
        // A fresh engine on each iteration means no partial line, line count or exit status
        // carries over from the previous pass.
        cli::BatchEngine engine(mode);
        // The last chunk may be shorter, because substr clips it. A line that crosses a chunk
        // boundary takes the partial-line path, as it would with real reads.
        for (std::size_t at = 0; at < input.size(); at += chunk) {
            engine.feed(std::string_view(input).substr(at, chunk), out, err);
            benchmark::DoNotOptimize(out.data());
            // Clearing after each chunk, as a caller would after writing, keeps the strings from
            // growing across the whole pass.
            out.clear();
            err.clear();
        }
        // The input ends in a newline, so finish has no final line left to answer.
        engine.finish(out, err);
    }
    // Each record gives one input line, so items per second are lines per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs().records.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}
BENCHMARK_CAPTURE(Batch, Encode, cli::EncodeBatch)->Unit(benchmark::kMillisecond);
// BatchMode is an optional Decoder, so passing a Decoder selects decoding with it.
BENCHMARK_CAPTURE(Batch, DecodePassword, velmar::Decoder::Password)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Batch, DecodePasswordBits, velmar::Decoder::PasswordBits)->Unit(benchmark::kMillisecond);

} // namespace
