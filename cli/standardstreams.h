// SPDX-License-Identifier: MIT
#pragma once
// velmar-cli's standard input, output and error: the one place that calls the platform's I/O
// (POSIX read, write and poll, or the Windows C runtime's _read and _write), so that the rest
// of cli/ is the same on every platform.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace velmar::cli {

enum class StandardStream { Input, Output, Error };

// Call once before any I/O. On Windows it puts the three streams in binary mode, so that the
// bytes are the same as on Linux ("\n" is not written as "\r\n") and a Ctrl-Z byte in the
// input is an ordinary character rather than the end of input. Elsewhere it does nothing.
void prepareStandardStreams();

struct ReadResult {
    std::size_t size = 0; // bytes read; 0 with no error is the end of input
    int error = 0;        // the system's error number when the read failed
};

// Reads what has arrived on standard input, at most buffer.size() bytes, waiting until
// something has (also when the stream was opened non-blocking) or the input ends.
[[nodiscard]] ReadResult readStandardInput(std::span<char> buffer);

// Writes all of text, waiting while the stream is full (also when it is non-blocking).
// Returns 0, or the system's error number when the stream cannot take it.
[[nodiscard]] int writeAll(StandardStream stream, std::string_view text);

// The system's words for an error number, such as "No space left on device".
[[nodiscard]] std::string errorText(int error);

} // namespace velmar::cli
