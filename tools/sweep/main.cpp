// SPDX-License-Identifier: MIT
// velmar-sweep: every ten-digit text, or a range of them, through both decoders.

#include "tools/sweep/sweep.h"
#include "tools/sweep/terminal.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

using namespace velmar;
using namespace velmar::sweep;

namespace {

// Parses the command line into a text range, a thread count and a method, prints a header line,
// runs sweepTexts with a progress callback on stderr, then prints the tally's table and the first
// check failures to stdout. The exit status is 2 for a command line it cannot parse, 1 when any
// check failed and 0 otherwise. The range is given inclusively on the command line and becomes
// TextRange's exclusive end only after every argument is read.
constexpr std::string_view Usage = R"(Usage: velmar-sweep [--from N] [--to M] [--threads T] [--brute] [--no-progress]

Runs the ten-digit texts N to M (both included; by default 0000000000 to 9999999999)
through decodePassword and decodePasswordBits, checks every accepted text and prints
what each decoder accepts. Exits with 1 when a check fails.

  --from N, --to M  the first and last text, as a number of up to ten digits
  --threads T       worker threads (default: one per core)
  --brute           decode every text instead of building the accepted ones: slow,
                    and the check that the fast sweep leaves no accepted text out
  --no-progress     no progress line on stderr
)";

struct Options {
    TextRange range;
    // hardware_concurrency may return 0 when the count is unknown, so the default is at least one
    // thread.
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    bool brute = false;
    bool progress = true;
};

// Accepts only a whole string of decimal digits up to limit: "12x" leaves end short of the text,
// "+5" and "-5" make from_chars fail, and a value past 64 bits is out of range; each gives
// nothing.
std::optional<std::uint64_t> parseNumber(std::string_view text, std::uint64_t limit)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > limit)
        return std::nullopt;
    return value;
}

std::optional<Options> parseOptions(int argc, char **argv)
{
    Options options;
    // --to is kept inclusive here and turned into the exclusive end at the close, so "--to
    // 9999999999" gives end = TextCount, and without --to the whole space is swept.
    std::uint64_t last = TextCount - 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that needs a value but stands last falls through to the final else and fails
        // the parse.
        const bool hasValue = i + 1 < argc;
        if (arg == "--brute") {
            options.brute = true;
        } else if (arg == "--no-progress") {
            options.progress = false;
        } else if ((arg == "--from" || arg == "--to") && hasValue) {
            const auto value = parseNumber(argv[++i], TextCount - 1);
            if (!value)
                return std::nullopt;
            (arg == "--from" ? options.range.first : last) = *value;
        } else if (arg == "--threads" && hasValue) {
            const auto value = parseNumber(argv[++i], 1024);
            if (!value || *value == 0)
                return std::nullopt;
            options.threads = static_cast<unsigned>(*value);
        } else {
            return std::nullopt;
        }
    }
    // Checked only after every argument, so --from and --to may come in either order; "--from 5
    // --to 4" fails, while "--from 5 --to 5" sweeps one text.
    if (last < options.range.first)
        return std::nullopt;
    options.range.end = last + 1;
    return options;
}

std::string padded(std::uint64_t number)
{
    std::string text = std::to_string(number);
    // Values never exceed 9999999999, so text has at most ten characters; 42 gives "0000000042".
    return std::string(10 - text.size(), '0') + text;
}

void printTally(const Tally &tally)
{
    const auto row = [](const char *label, std::uint64_t password, std::uint64_t bits) {
        std::printf("%-28s %18llu %18llu\n", label, static_cast<unsigned long long>(password),
                    static_cast<unsigned long long>(bits));
    };
    std::printf("%-28s %18s %18s\n", "", decoderName(Decoder::Password).data(),
                decoderName(Decoder::PasswordBits).data());
    // Index 0 of each tally array is decodePassword and index 1 is decodePasswordBits, matching
    // the header's column order.
    row("accepted", tally.accepted[0], tally.accepted[1]);
    for (std::size_t c = 0; c < CircuitNames.size(); ++c)
        row(("  " + std::string(CircuitNames[c])).c_str(), tally.acceptedPerCircuit[0][c], tally.acceptedPerCircuit[1][c]);
    row("accepted by this one only", tally.acceptedByThisOnly[0], tally.acceptedByThisOnly[1]);
    std::printf("accepted by both, same record:       %llu\n", static_cast<unsigned long long>(tally.bothSameRecord));
    std::printf("accepted by both, different records: %llu\n",
                static_cast<unsigned long long>(tally.bothDifferentRecords));
    std::printf("check failures:                      %llu\n", static_cast<unsigned long long>(tally.violations));
    for (const std::string &v : tally.firstViolations)
        std::printf("  %s\n", v.c_str());
}

} // namespace

int main(int argc, char **argv)
{
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::fputs(Usage.data(), stderr);
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // On a terminal the line is redrawn in place; in a log, one line every ten seconds.
    const bool terminal = standardErrorIsTerminal();
    double lastLine = 0;
    const auto progress = [&](double done) {
        if (terminal) {
            std::fprintf(stderr, "\r%5.1f%% of the texts, %.0f s", done * 100, elapsed());
        } else if (elapsed() - lastLine >= 10 || done >= 1) {
            lastLine = elapsed();
            std::fprintf(stderr, "%5.1f%% of the texts, %.0f s\n", done * 100, elapsed());
        }
    };

    std::printf("velmar-sweep: texts %s to %s (%llu texts), %s, %u thread%s\n",
                padded(options->range.first).c_str(), padded(options->range.end - 1).c_str(),
                static_cast<unsigned long long>(options->range.size()),
                options->brute ? "every text decoded" : "fast sweep", options->threads, options->threads == 1 ? "" : "s");
    // Flushed so that the header is written before the long sweep starts, even when stdout goes to
    // a file.
    std::fflush(stdout);

    SweepOptions sweepOptions{options->brute ? Method::DecodeEveryText : Method::Fast, options->threads, {}};
    if (options->progress)
        sweepOptions.progress = progress;
    const Tally tally = sweepTexts(options->range, sweepOptions);
    // Ends the line redrawn in place with carriage returns, so that the table starts on a fresh
    // line.
    if (options->progress && terminal)
        std::fputc('\n', stderr);

    printTally(tally);
    std::printf("time: %.1f s\n", elapsed());
    // Any check failure, from either method, turns into exit status 1.
    return tally.violations == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
