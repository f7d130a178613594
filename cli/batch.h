// SPDX-License-Identifier: MIT
#pragma once
// The batch engine behind velmar-cli --batch: one answer line for each input line, in order.
// It does no I/O. The caller feeds standard input in chunks of any size, split anywhere (even
// inside a line or a UTF-8 sequence), and writes out what each call appended:
//
//     BatchEngine engine(Decoder::Password);
//     while (read a chunk) { engine.feed(chunk, out, err); write and clear out and err; }
//     engine.finish(out, err); write out and err; return engine.exitStatus();
//
// The answers do not depend on where the chunks are split. A line ends at "\n"; a "\r" just
// before it (or at the end of a final line) is dropped; a final line without "\n" is still a
// line, and a final "\n" starts none. Memory stays bounded however long a line is: only the
// part of a line split across chunks is kept, and only as much of it as can change its answer.
//
// With a decoder, each line is read as the password box's text (UTF-8; every byte that is not
// part of a well-formed sequence is one non-digit character) with that decoder, and answered
// "Minor 0 0 0" or, for a refusal, "Invalid Checksum!".
//
// Without one (EncodeBatch), each line holds the four values CIRCUIT WINS LOSSES KOS, separated
// by blanks or tabs, and is answered "134 556 4380<TAB>Password Not Workable.". A malformed
// line (wrong values or count, or longer than MaxEncodeLineLength bytes) is answered with an
// empty line, so that answers stay aligned with inputs, and an error line "velmar-cli: line N: REASON" goes to err; the
// exit status becomes ExitUsage and the following lines are answered as usual.
//
// Answers and error lines each end in "\n". On success nothing is allocated per line beyond the
// growth of the caller's strings.

#include "cli/recordtext.h"

#include "codec/decoderkind.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmar::cli {

// What a batch does with each line: reads it with a decoder, or, with none, encodes it.
using BatchMode = std::optional<Decoder>;
inline constexpr BatchMode EncodeBatch = std::nullopt;

class BatchEngine {
public:
    // An encode line longer than this (its "\r" dropped) is malformed.
    static constexpr std::size_t MaxEncodeLineLength = 1024;

    explicit BatchEngine(BatchMode mode);

    // Appends the answers to the lines that chunk completes to out, error lines to err.
    void feed(std::string_view chunk, std::string &out, std::string &err);

    // Ends the input: answers a final line that has no "\n".
    void finish(std::string &out, std::string &err);

    // ExitOk, or ExitUsage once an encode line was malformed.
    [[nodiscard]] int exitStatus() const { return malformed_ ? ExitUsage : ExitOk; }

    // The lines answered so far.
    [[nodiscard]] std::uint64_t lineCount() const { return lineCount_; }

private:
    // Answers the usual encode line at the start of chunk when its newline is there too;
    // returns the bytes it took, or 0 to leave the line to the general way.
    [[nodiscard]] std::size_t answerUsualEncodeLine(std::string_view chunk, std::string &out);
    void keepPartialLine(std::string_view part);
    // Room for one more answer line in answers_; returns where it goes.
    [[nodiscard]] char *answerRoom(std::string &out);
    void flushAnswers(std::string &out);
    void answer(std::string_view line, std::string &out, std::string &err);
    void answerEncode(std::string_view line, std::string &out, std::string &err);
    void reportMalformed(std::string &out, std::string &err);

    BatchMode mode_;
    bool malformed_ = false;
    bool inLine_ = false; // partial_ holds the start of a line that a later chunk continues
    std::uint64_t lineCount_ = 0;
    std::string partial_;
    std::size_t partialNonBlanks_ = 0;
    std::string reason_;
    // Answers gather here and go to out a block at a time, which costs far less than an
    // append for each line.
    std::vector<char> answers_;
    std::size_t answersSize_ = 0;
};

} // namespace velmar::cli
