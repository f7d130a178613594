// SPDX-License-Identifier: MIT
#pragma once
// What velmar-cli's arguments ask for, its usage and version texts, and the one-shot encode
// and decode. No I/O: answers are appended to strings that the caller writes out. Batch work
// (--batch) is done by BatchEngine in batch.h.
//
// The arguments, argv[1] onwards:
//   velmar-cli encode CIRCUIT WINS LOSSES KOS
//   velmar-cli decode [--trial] PASSWORD...
//   velmar-cli repair [--trial] PASSWORD...
//   velmar-cli explain [--json] PASSWORD... | CIRCUIT WINS LOSSES KOS
//   velmar-cli encode --batch          velmar-cli decode [--trial] --batch
//   velmar-cli -h | --help | -V | --version
// An argument that starts with "--" is an option, anywhere before a lone "--", which ends the
// options, and so are "-h" and "-V"; anything else ("-5" too) is the verb, when it is the
// first, or a value. --help and --version are answered before anything else is checked,
// --help first. A lone "-" in place of the PASSWORD values names standard input.

#include "cli/batch.h"
#include "cli/recordtext.h"
#include "codec/decoder.h"
#include "codec/record.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace velmar::cli {

enum class Action : std::uint8_t { Help, Version, Encode, Decode, Repair, Explain };

struct Command {
    Action action = Action::Help;
    bool batch = false;     // Encode or Decode: one input per line from standard input
    Decoder decoder = Decoder::Password; // Decode, Repair: PasswordBits with --trial
    bool json = false;      // Explain: JSON in place of the table
    bool explainsRecord = false; // Explain: of record rather than of password
    Record record{};        // Encode without batch, Explain of a record
    std::string password{}; // Decode without batch, Explain: the values joined by single blanks;
                            // Repair: their 9 to 11 digits, blanks dropped
    bool passwordFromInput = false; // Decode, Repair, Explain: "-" stands for the password; the caller
                                    // reads standard input and hands it to takePassword
};

struct UsageError {
    std::string reason; // one line, e.g. "losses must be 0-2: 3"
};

[[nodiscard]] std::variant<Command, UsageError> parseCommandLine(std::span<const std::string_view> args);

// The synopsis and lines on values and exit statuses, each line ending in a newline.
[[nodiscard]] std::string_view usageText();

// "velmar-cli 0.5.0", without a newline.
[[nodiscard]] std::string versionText();

// What wrong usage writes on stderr: the diagnostic "velmar-cli: REASON", then UsageHint.
void appendUsageError(std::string_view reason, std::string &err);
inline constexpr std::string_view UsageHint = "Try 'velmar-cli --help'.";

// The most that "-" may hold, besides one final line end: far more than a password, and
// enough to see that a longer text is a list of them.
inline constexpr std::size_t MaxPasswordInputBytes = 1024;

// Sets the password of a Decode or Repair command from text, the values joined or what "-"
// read (one final line end dropped). A usage error when text is no password for the command:
// for repair anything but 9 to 11 digits and blanks, for decode and explain more digits than
// one password has (a list of passwords belongs to decode --batch).
[[nodiscard]] std::optional<UsageError> takePassword(Command &command, std::string_view text);

// Answers a command whose batch flag is clear: appends what belongs on stdout to out and on
// stderr to err, and returns the exit status (ExitOk, or ExitRefused for a refused password,
// explained or not, or a repair that finds nothing).
[[nodiscard]] int runCommand(const Command &command, std::string &out, std::string &err);

// The batch mode for an Encode or Decode command.
[[nodiscard]] BatchMode batchModeFor(const Command &command);

} // namespace velmar::cli
