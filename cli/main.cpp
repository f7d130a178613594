// SPDX-License-Identifier: MIT
// velmar-cli: reads the arguments and standard input, hands them to the command-line library
// and writes what it answers. Everything else lives in commandline.h and batch.h; the
// platform's I/O calls live in standardstreams.h, its form of the arguments in
// programarguments.h.

#include "cli/batch.h"
#include "cli/commandline.h"
#include "cli/programarguments.h"
#include "cli/standardstreams.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace velmar::cli;

// "velmar-cli: cannot write standard output: No space left on device" on standard error.
int ioFailed(std::string_view what, int error)
{
    std::string message = "cannot ";
    message += what;
    message += ": ";
    message += errorText(error);
    std::string err;
    appendDiagnostic(message, err);
    (void)writeAll(StandardStream::Error, err);
    return ExitIoError;
}

// What "-" stands for: standard input, up to what a password may hold with its line end
// ("\r\n") and one byte more, so that an endless input is not read to its end.
ReadResult readPasswordInput(std::string &text)
{
    std::array<char, MaxPasswordInputBytes + 3> block{};
    std::size_t size = 0;
    while (size < block.size()) {
        const ReadResult got = readStandardInput(std::span(block).subspan(size));
        if (got.error != 0)
            return got;
        if (got.size == 0)
            break;
        size += got.size;
    }
    text.assign(block.data(), size);
    return {size, 0};
}

// Writes and empties both buffers; returns 0 or the error that standard output failed with.
// A failure to write standard error changes nothing: there is nowhere left to report it.
int flush(std::string &out, std::string &err)
{
    const int error = writeAll(StandardStream::Output, out);
    (void)writeAll(StandardStream::Error, err);
    out.clear();
    err.clear();
    return error;
}

// Reads block by block rather than through a buffered stream, so that each block is answered
// as soon as it arrives and a script can feed lines one at a time.
int runBatch(BatchMode mode)
{
    BatchEngine engine(mode);
    std::vector<char> block(256 * 1024);
    std::string out;
    std::string err;
    out.reserve(4 * block.size());
    for (;;) {
        const ReadResult got = readStandardInput(block);
        if (got.error != 0)
            return ioFailed("read standard input", got.error);
        if (got.size == 0)
            break;
        engine.feed({block.data(), got.size}, out, err);
        if (const int error = flush(out, err))
            return ioFailed("write standard output", error);
    }
    engine.finish(out, err);
    if (const int error = flush(out, err))
        return ioFailed("write standard output", error);
    return engine.exitStatus();
}

} // namespace

int main(int argc, char **argv)
{
    prepareStandardStreams();
    const std::vector<std::string> arguments = programArguments(argc, argv);
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
    const std::variant<Command, UsageError> parsed = parseCommandLine(args);

    std::string out;
    std::string err;
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        appendUsageError(error->reason, err);
        (void)flush(out, err);
        return ExitUsage;
    }

    Command command = std::get<Command>(parsed);
    if (command.batch)
        return runBatch(batchModeFor(command));
    if (command.passwordFromInput) {
        std::string input;
        if (const ReadResult got = readPasswordInput(input); got.error != 0)
            return ioFailed("read standard input", got.error);
        if (const std::optional<UsageError> error = takePassword(command, input)) {
            appendUsageError(error->reason, err);
            (void)flush(out, err);
            return ExitUsage;
        }
    }
    const int status = runCommand(command, out, err);
    if (const int error = flush(out, err))
        return ioFailed("write standard output", error);
    return status;
}
