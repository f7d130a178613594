// SPDX-License-Identifier: MIT
#include "cli/commandline.h"

#include "cli/explaintext.h"
#include "cli/printable.h"
#include "codec/encoder.h"
#include "codec/explain.h"
#include "codec/messages.h"
#include "codec/repair.h"
#include "identity/identity.h"

#include <algorithm>
#include <vector>

namespace velmar::cli {

namespace {

// A lone "--" ends the options: hasOption stops searching at it, and parseCommandLine treats every
// argument after it as the verb or a value.
constexpr std::string_view EndOfOptions = "--";
constexpr std::string_view StandardInput = "-";

// Only arguments starting with "--" count here, and the lone "--" is excluded. "-h" and "-V" are
// not matched, so once hasOption has ruled them out they can reach the loop only after "--", where
// they are taken as values.
bool isOption(std::string_view arg)
{
    return arg.starts_with("--") && arg != EndOfOptions;
}

// The options before a lone "--".
bool hasOption(std::span<const std::string_view> args, std::string_view option)
{
    // When there is no "--", end is args.end() and every argument is searched. For "decode --
    // --help" the search stops at "--", so no help is given.
    const auto end = std::ranges::find(args, EndOfOptions);
    return std::find(args.begin(), end, option) != end;
}

// The reason is `what` followed by the offending value as appendPrintable renders it. Callers pass
// a prefix that already ends in ": ".
UsageError usageError(std::string_view what, std::string_view value)
{
    UsageError error{std::string(what)};
    appendPrintable(value, error.reason);
    return error;
}

// One line for each password: the password, its record and the change that leads to it.
int runRepair(const Command &command, std::string &out, std::string &err)
{
    // An empty list is a refusal: the diagnostic goes to err, stdout stays empty, and the exit
    // status is ExitRefused. Otherwise each line holds three tab-separated columns.
    const std::vector<Repair> repairs = repairPassword(command.password, command.decoder);
    if (repairs.empty()) {
        appendDiagnostic(NothingToRepairText, err);
        return ExitRefused;
    }
    for (const Repair &repair : repairs) {
        out += groupedPassword(repair.password);
        out += '\t';
        appendDecodeAnswer(repair.record, out);
        out += '\t';
        out += changeText(repair.change);
        out += '\n';
    }
    return ExitOk;
}

// The password taken apart, as a table or as JSON; a refused one is explained too, and then
// refused as decode refuses it.
int runExplain(const Command &command, std::string &out, std::string &err)
{
    // explainsRecord has been set by takeExplained when the values parsed as a record; otherwise
    // the digits are read from the password text as typed.
    const Explanation explanation = command.explainsRecord ? explainRecord(command.record)
                                                           : explainPassword(readPasswordDigits(command.password));
    if (command.json)
        appendExplanationJson(explanation, out);
    else
        appendExplanationTable(explanation, out);
    // The table or JSON has already been appended to out. A refused password therefore still
    // prints its explanation on stdout before the refusal diagnostic and exit status.
    if (!explanation.record) {
        appendDiagnostic(RefusalText, err);
        return ExitRefused;
    }
    return ExitOk;
}

// Four values that start with a circuit's name, or that make a record, are a record; anything
// else is a password ("0 0 0 0" is Minor 0 0 0).
std::optional<UsageError> takeExplained(Command &command, std::span<const std::string_view> values)
{
    if (values.size() == RecordValueCount) {
        // named: the first value starts with a circuit prefix and not with a digit. It decides
        // whether a record that fails to parse is reported as a usage error or is read as a
        // password instead.
        const bool named = circuitPrefix(values.front()).length > 0 && !(values.front()[0] >= '0' && values.front()[0] <= '9');
        std::string reason;
        // The reason parseRecord leaves is used only when the values are named. Four digit-led
        // values that fail as a record fall through and are read as a password.
        if (parseRecord(values, command.record, reason)) {
            command.explainsRecord = true;
            return std::nullopt;
        }
        if (named)
            return UsageError{reason};
    }
    return std::nullopt;
}

} // namespace

std::string_view usageText()
{
    // Built once, on the first call, by the immediately invoked lambda. The returned string_view
    // refers to this static string and stays valid for the rest of the program.
    static const std::string text = [] {
        std::string usage = "Usage: velmar-cli encode CIRCUIT WINS LOSSES KOS\n"
                            "       velmar-cli decode [--trial] PASSWORD...  (one password; for several, --batch)\n"
                            "       velmar-cli repair [--trial] PASSWORD...  (valid passwords one change away)\n"
                            "       velmar-cli explain [--json] {PASSWORD... | CIRCUIT WINS LOSSES KOS}  (what each digit carries)\n"
                            "       velmar-cli {encode | decode [--trial]} --batch  (reads lines from stdin)\n"
                            "       velmar-cli -h | --help | -V | --version\n"
                            "CIRCUIT ";
        // Each circuit name is followed by '|', so the numeric range "0-MaxCircuit" becomes the
        // last alternative in the CIRCUIT list.
        for (const std::string_view name : CircuitNames) {
            usage += name;
            usage += '|';
        }
        usage += "0-";
        appendDecimal(MaxCircuit, usage);
        usage += "; WINS, KOS 0-";
        appendDecimal(MaxWins, usage);
        usage += "; LOSSES 0-";
        appendDecimal(MaxLosses, usage);
        usage += "; repair takes ";
        appendDecimal(MinRepairDigits, usage);
        usage += '-';
        appendDecimal(MaxRepairDigits, usage);
        usage += " digits.\n"
                 "A lone - in place of PASSWORD reads it from stdin.\n"
                 "Exit 0 ok, 1 refused or nothing to repair, 2 usage/bad line, 3 read/write error\n";
        return usage;
    }();
    return text;
}

std::string versionText()
{
    std::string text(ProgramName);
    text += ' ';
    text += PackageVersion;
    return text;
}

void appendUsageError(std::string_view reason, std::string &err)
{
    appendDiagnostic(reason, err);
    err += UsageHint;
    err += '\n';
}

std::optional<UsageError> takePassword(Command &command, std::string_view text)
{
    constexpr std::string_view repairNeeds = RepairNeedsText;
    // Explain and decode share the digit-count check below but name their own action in its
    // message.
    const std::string_view decodeTakesOne = command.action == Action::Explain
        ? "explain takes one password"
        : "decode takes one password; for several, use --batch, one a line";
    const bool repair = command.action == Action::Repair;
    if (command.passwordFromInput) {
        // Exactly one final line end is dropped, "\r\n" or "\n". The size limit is then checked
        // against what is left. main reads at most MaxPasswordInputBytes + 3 bytes, so an input
        // that is too long still exceeds the limit after the line end is removed.
        if (text.ends_with('\n'))
            text.remove_suffix(text.ends_with("\r\n") ? 2 : 1);
        if (text.size() > MaxPasswordInputBytes) {
            UsageError error{"standard input holds more than "};
            appendDecimal(MaxPasswordInputBytes, error.reason);
            error.reason += " bytes: ";
            error.reason += repair ? repairNeeds : decodeTakesOne;
            return error;
        }
    }
    if (repair) {
        // repairDigits drops the blanks. When it returns nothing, the text is not 9 to 11 digits
        // and blanks, and the error quotes it.
        std::optional<std::string> digits = repairDigits(text);
        if (!digits)
            return usageError(std::string(repairNeeds) + ": ", text);
        command.password = std::move(*digits);
        return std::nullopt;
    }
    // The window reads the first ten digits and ignores the rest; here more digits than a
    // password has are a list, whose passwords would go unread.
    if (std::ranges::count_if(text, [](char c) { return c >= '0' && c <= '9'; }) > PasswordLength)
        return usageError(std::string(decodeTakesOne) + ": ", text);
    // The text is stored as given, blanks included. Decode and explain read its digits later.
    command.password = text;
    return std::nullopt;
}

std::variant<Command, UsageError> parseCommandLine(std::span<const std::string_view> args)
{
    // Help is checked before version, and both before any other check. So "decode --bogus -V"
    // prints the version rather than an option error.
    if (hasOption(args, "--help") || hasOption(args, "-h"))
        return Command{.action = Action::Help};
    if (hasOption(args, "--version") || hasOption(args, "-V"))
        return Command{.action = Action::Version};

    Command command;
    bool haveVerb = false;
    bool optionsEnded = false;
    std::vector<std::string_view> values;
    // Options are accepted anywhere before "--", including after the verb and between values.
    // Repeating an option only sets the same flag again.
    for (const std::string_view arg : args) {
        if (!optionsEnded && arg == EndOfOptions) {
            optionsEnded = true;
        } else if (!optionsEnded && isOption(arg)) {
            if (arg == "--batch")
                command.batch = true;
            else if (arg == "--trial")
                command.decoder = Decoder::PasswordBits;
            else if (arg == "--json")
                command.json = true;
            else
                return usageError("unknown option: ", arg);
        } else if (!haveVerb) {
            // The first argument that is neither an option nor "--" is the verb. Every later one
            // is collected as a value.
            if (arg == "encode")
                command.action = Action::Encode;
            else if (arg == "decode")
                command.action = Action::Decode;
            else if (arg == "repair")
                command.action = Action::Repair;
            else if (arg == "explain")
                command.action = Action::Explain;
            else
                return usageError("unknown command: ", arg);
            haveVerb = true;
        } else {
            values.push_back(arg);
        }
    }

    if (!haveVerb)
        return UsageError{"no command: use encode, decode, repair or explain"};
    // The option conflicts are checked in this order, and only the first one found is reported.
    if (command.decoder != Decoder::Password && (command.action == Action::Encode || command.action == Action::Explain))
        return UsageError{"--trial works with decode and repair only"};
    if (command.batch && (command.action == Action::Repair || command.action == Action::Explain))
        return UsageError{"--batch works with encode and decode only"};
    if (command.json && command.action != Action::Explain)
        return UsageError{"--json works with explain only"};
    // "-" names standard input only as the first value. Elsewhere it is an ordinary value.
    const bool fromInput = !values.empty() && values.front() == StandardInput;
    if (command.batch) {
        // "-" may name the standard input that a batch reads anyway.
        if (values.size() > (fromInput ? 1u : 0u))
            return usageError("--batch reads standard input and takes no values: ", values[fromInput ? 1 : 0]);
        return command;
    }

    if (command.action == Action::Encode) {
        UsageError error;
        // parseRecord fills error.reason when the values are not a valid record. Wrong counts and
        // out-of-range numbers both end here.
        if (!parseRecord(values, command.record, error.reason))
            return error;
        return command;
    }

    if (values.empty()) {
        return UsageError{command.action == Action::Repair    ? "repair needs a PASSWORD"
                              : command.action == Action::Explain ? "explain needs a PASSWORD or CIRCUIT WINS LOSSES KOS"
                                                                  : "decode needs a PASSWORD or --batch"};
    }
    if (fromInput) {
        if (values.size() > 1)
            return usageError("- reads the PASSWORD from standard input and takes no other values: ", values[1]);
        // password stays empty. main reads standard input and passes it to takePassword before
        // runCommand is called.
        command.passwordFromInput = true;
        return command;
    }
    if (command.action == Action::Explain) {
        // A record takes priority. An error comes back only for a named record that fails to
        // parse; anything else falls through to the password path.
        if (std::optional<UsageError> error = takeExplained(command, values))
            return std::move(*error);
        if (command.explainsRecord)
            return command;
    }
    std::string joined;
    // Values are joined with single blanks. So "12345 67890" typed as one argument or as two gives
    // the same text.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            joined += ' ';
        joined += values[i];
    }
    if (std::optional<UsageError> error = takePassword(command, joined))
        return std::move(*error);
    return command;
}

int runCommand(const Command &command, std::string &out, std::string &err)
{
    switch (command.action) {
    case Action::Help:
        out += usageText();
        return ExitOk;
    case Action::Version:
        out += versionText();
        out += '\n';
        return ExitOk;
    case Action::Encode:
        appendEncodeAnswer(command.record, out);
        out += '\n';
        return ExitOk;
    case Action::Decode:
        if (const std::optional<Record> record = decodeText(command.password, command.decoder)) {
            appendDecodeAnswer(*record, out);
            out += '\n';
            return ExitOk;
        }
        appendDiagnostic(RefusalText, err);
        return ExitRefused;
    case Action::Repair:
        return runRepair(command, out, err);
    case Action::Explain:
        return runExplain(command, out, err);
    }
    // Reached only for an Action value that none of the cases above covers.
    return ExitUsage;
}

BatchMode batchModeFor(const Command &command)
{
    // Encode has its own mode. Decode's mode is its decoder converted to BatchMode, so --trial
    // carries over into the batch.
    return command.action == Action::Encode ? EncodeBatch : BatchMode(command.decoder);
}

} // namespace velmar::cli
