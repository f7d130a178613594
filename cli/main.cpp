// SPDX-License-Identifier: MIT
// velmar-cli: reads the arguments and standard input, hands them to the command-line library
// and writes what it answers. Everything else lives in commandline.h and batch.h.

#include "cli/batch.h"
#include "cli/commandline.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <unistd.h>

namespace {

using namespace velmar::cli;

bool writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writes and empties both buffers; false when standard output cannot take them.
bool flush(std::string &out, std::string &err)
{
    const bool written = writeAll(STDOUT_FILENO, out);
    writeAll(STDERR_FILENO, err);
    out.clear();
    err.clear();
    return written;
}

int failed(std::string_view what)
{
    std::string err(ProgramName);
    err += ": ";
    err += what;
    err += '\n';
    writeAll(STDERR_FILENO, err);
    return ExitUsage;
}

// read() rather than a buffered stream, so that each block is answered as soon as it arrives
// and a script can feed lines one at a time.
int runBatch(BatchMode mode)
{
    BatchEngine engine(mode);
    std::vector<char> block(256 * 1024);
    std::string out;
    std::string err;
    out.reserve(4 * block.size());
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed("cannot read standard input");
        if (got == 0)
            break;
        engine.feed({block.data(), static_cast<std::size_t>(got)}, out, err);
        if (!flush(out, err))
            return failed("cannot write standard output");
    }
    engine.finish(out, err);
    if (!flush(out, err))
        return failed("cannot write standard output");
    return engine.exitStatus();
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const std::variant<Command, UsageError> parsed = parseCommandLine(args);

    std::string out;
    std::string err;
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        appendUsageError(error->reason, err);
        flush(out, err);
        return ExitUsage;
    }

    const Command &command = std::get<Command>(parsed);
    if (command.batch)
        return runBatch(batchModeFor(command));
    const int status = runCommand(command, out, err);
    if (!flush(out, err))
        return failed("cannot write standard output");
    return status;
}
