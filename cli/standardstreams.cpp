// SPDX-License-Identifier: MIT
#include "cli/standardstreams.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace velmar::cli {

std::string errorText(int error)
{
    // generic_category maps errno values to the system's message text.
    return std::generic_category().message(error);
}

#ifdef _WIN32

namespace {

int descriptor(StandardStream stream)
{
    switch (stream) {
    case StandardStream::Input:
        return _fileno(stdin);
    case StandardStream::Output:
        return _fileno(stdout);
    case StandardStream::Error:
        // Falls through to standard error, which is also the result for any value outside the
        // enum.
        break;
    }
    return _fileno(stderr);
}

// _read and _write count in unsigned int and return int.
constexpr std::size_t MaxTransfer = INT_MAX;

} // namespace

void prepareStandardStreams()
{
    for (const StandardStream stream : {StandardStream::Input, StandardStream::Output, StandardStream::Error})
        _setmode(descriptor(stream), _O_BINARY);
}

ReadResult readStandardInput(std::span<char> buffer)
{
    // Capped at INT_MAX so the count fits _read's int result; a larger buffer simply gets less in
    // one call.
    const auto size = static_cast<unsigned>(std::min(buffer.size(), MaxTransfer));
    const int got = _read(descriptor(StandardStream::Input), buffer.data(), size);
    if (got < 0)
        return {0, errno};
    return {static_cast<std::size_t>(got), 0};
}

int writeAll(StandardStream stream, std::string_view text)
{
    const int fd = descriptor(stream);
    while (!text.empty()) {
        const auto size = static_cast<unsigned>(std::min(text.size(), MaxTransfer));
        const int written = _write(fd, text.data(), size);
        if (written < 0)
            return errno;
        // A write that takes nothing would loop forever, so it is reported as EIO.
        if (written == 0)
            return EIO;
        // A partial write advances past what was taken, and the rest is written on the next pass.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

#else

namespace {

int descriptor(StandardStream stream)
{
    switch (stream) {
    case StandardStream::Input:
        return STDIN_FILENO;
    case StandardStream::Output:
        return STDOUT_FILENO;
    case StandardStream::Error:
        break;
    }
    return STDERR_FILENO;
}

// A stream that another program left non-blocking (the open file is shared with it) answers
// EAGAIN instead of waiting; wait here instead, as a blocking stream would.
int waitUntilReady(int fd, short events)
{
    // A timeout of -1 waits with no limit.
    pollfd ready{fd, events, 0};
    // A signal interrupting the wait only restarts it.
    while (::poll(&ready, 1, -1) < 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

bool mustWait(int error)
{
    // POSIX allows EAGAIN and EWOULDBLOCK to be different values, so both are tested.
    return error == EAGAIN || error == EWOULDBLOCK;
}

} // namespace

// POSIX streams have no text mode, so there is nothing to set.
void prepareStandardStreams() {}

ReadResult readStandardInput(std::span<char> buffer)
{
    const int fd = descriptor(StandardStream::Input);
    for (;;) {
        // A result of 0 is the end of input and is returned with no error.
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got >= 0)
            return {static_cast<std::size_t>(got), 0};
        const int error = errno;
        // Interrupted by a signal before any data arrived: the read is tried again.
        if (error == EINTR)
            continue;
        if (!mustWait(error))
            return {0, error};
        // Waits until input is readable, then the loop reads again.
        if (const int waitError = waitUntilReady(fd, POLLIN))
            return {0, waitError};
    }
}

int writeAll(StandardStream stream, std::string_view text)
{
    const int fd = descriptor(stream);
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written > 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        // A write of 0 with text left is treated as EIO, so the loop does not spin.
        const int error = written < 0 ? errno : EIO;
        if (error == EINTR)
            continue;
        if (!mustWait(error))
            return error;
        // Waits until the stream can take more, then the loop writes the rest.
        if (const int waitError = waitUntilReady(fd, POLLOUT))
            return waitError;
    }
    return 0;
}

#endif

} // namespace velmar::cli
