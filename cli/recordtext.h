// SPDX-License-Identifier: MIT
#pragma once
// Records as velmar-cli reads and writes them, shared by the one-shot commands and the batch
// engine: the four encode values, the answers of encode and decode, and the exit statuses.
// Nothing here does I/O or allocates on success; text is appended to the caller's strings.

#include "codec/decoder.h"
#include "codec/messages.h"
#include "codec/record.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmar::cli {

inline constexpr std::string_view ProgramName = "velmar-cli";

// "velmar-cli: MESSAGE" and a newline: the form of every diagnostic velmar-cli writes on
// stderr (a usage error adds the line UsageHint after its own).
void appendDiagnostic(std::string_view message, std::string &err);

inline constexpr int ExitOk = 0;
inline constexpr int ExitRefused = 1; // decode: the password was refused
inline constexpr int ExitUsage = 2;   // wrong usage, or a malformed encode line in a batch
inline constexpr int ExitIoError = 3; // reading standard input or writing standard output failed

// CIRCUIT WINS LOSSES KOS.
inline constexpr std::size_t RecordValueCount = 4;

// Reads CIRCUIT WINS LOSSES KOS: CIRCUIT as parseCircuit takes it, the others as whole
// decimal numbers (an optional "-" and digits) within the window's ranges. On failure returns
// false and appends a one-line reason such as "losses must be 0-2: 3" to reason; record is
// then unspecified.
[[nodiscard]] bool parseRecord(std::span<const std::string_view> values, Record &record, std::string &reason);

// The reason for a count of values other than four, as parseRecord words it.
void appendValueCountReason(std::size_t count, std::string &reason);

// A whole number in plain decimal.
void appendDecimal(std::uint64_t value, std::string &text);

// "134 556 4380<TAB>Password Not Workable.", without a newline.
void appendEncodeAnswer(const Record &record, std::string &out);

// "Minor 0 0 0", without a newline; the record must be showable.
void appendDecodeAnswer(const Record &record, std::string &out);

// The room that writeEncodeLine and writeDecodeLine need at `at`: more than they write, as
// they copy whole fixed-size texts.
inline constexpr std::size_t AnswerLineRoom = 48;

// The answer to a record and a newline, written at `at`, which has AnswerLineRoom bytes of
// room; returns the end of what was written. A batch writes millions of these.
[[nodiscard]] char *writeEncodeLine(const Record &record, char *at);

// "Minor 0 0 0" for a showable record, "Invalid Checksum!" for none, and a newline, as
// writeEncodeLine writes.
[[nodiscard]] char *writeDecodeLine(const std::optional<Record> &record, char *at);

// The password box's text read by the decoder.
[[nodiscard]] std::optional<Record> decodeText(std::string_view utf8, Decoder decoder);

} // namespace velmar::cli
