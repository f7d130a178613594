// SPDX-License-Identifier: MIT
#pragma once
// Runs ranges of the ten-digit password space through both decoders and tallies what they
// accept. A text is numbered by its ten digits read as one decimal number, so the space is
// 0000000000 to 9999999999.
//
// The fast sweep never decodes a refused text: it builds the accepted texts position by
// position from tables of what each digit contributes, then hands each one to the real
// decoders, whose answers alone are counted and checked. Decoding every text instead must
// give the same tally; it is the slow way to show that the tables leave nothing out.

#include "codec/decoder.h"
#include "codec/passwordformat.h"
#include "codec/record.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmar::sweep {

inline constexpr std::uint64_t TextCount = 10'000'000'000;

// Texts first .. end - 1.
struct TextRange {
    std::uint64_t first = 0;
    std::uint64_t end = TextCount;

    [[nodiscard]] std::uint64_t size() const { return end > first ? end - first : 0; }
};

[[nodiscard]] PasswordDigits digitsOf(std::uint64_t number);
[[nodiscard]] std::string textOf(std::uint64_t number);

inline constexpr std::size_t MaxReportedViolations = 20;

struct Tally {
    std::uint64_t texts = 0;
    // Each indexed by Decoder.
    std::array<std::uint64_t, Decoders.size()> accepted{};
    std::array<std::array<std::uint64_t, CircuitCount>, Decoders.size()> acceptedPerCircuit{};
    std::array<std::uint64_t, Decoders.size()> acceptedByThisOnly{};
    std::uint64_t bothSameRecord = 0;
    std::uint64_t bothDifferentRecords = 0;
    std::uint64_t violations = 0;
    std::vector<std::string> firstViolations; // the first MaxReportedViolations

    Tally &operator+=(const Tally &other);
    friend bool operator==(const Tally &, const Tally &) = default;
};

// The texts of the range that the fast path takes as accepted by a decoder, ascending.
[[nodiscard]] std::vector<std::uint64_t> fastAccepted(Decoder decoder, TextRange range);

enum class Method { Fast, DecodeEveryText };

struct SweepOptions {
    Method method = Method::Fast;
    unsigned threads = 1;
    // Called now and then from the calling thread with the share of the range done, 0 to 1.
    std::function<void(double)> progress;
};

[[nodiscard]] Tally sweepTexts(TextRange range, const SweepOptions &options = {});

} // namespace velmar::sweep
