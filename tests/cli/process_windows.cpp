// SPDX-License-Identifier: MIT
#include "tests/cli/process.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>

#include <windows.h>

namespace velmar::test {

namespace {

[[noreturn]] void fail(const char *what)
{
    throw std::runtime_error(std::string(what) + " failed with error " + std::to_string(GetLastError()));
}

std::wstring widen(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

// Quotes one argument so that the C runtime's command-line parser gives it back unchanged.
void appendQuoted(std::wstring &line, const std::wstring &arg)
{
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += arg;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes double only in front of a quote, which is escaped in turn.
        line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(2 * backslashes, L'\\');
    line += L'"';
}

class Handle
{
public:
    Handle() = default;
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    ~Handle() { close(); }

    HANDLE *out() { return &h; }
    [[nodiscard]] HANDLE get() const { return h; }
    void close()
    {
        if (h != nullptr && h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
        h = nullptr;
    }

private:
    HANDLE h = nullptr;
};

// A pipe whose child end is inherited and whose parent end is not.
void makePipe(Handle &read, Handle &write, bool childReads)
{
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (!CreatePipe(read.out(), write.out(), &inherit, 0))
        fail("CreatePipe");
    if (!SetHandleInformation(childReads ? write.get() : read.get(), HANDLE_FLAG_INHERIT, 0))
        fail("SetHandleInformation");
}

void drain(HANDLE from, std::string &into)
{
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(from, buffer, sizeof buffer, &got, nullptr) && got > 0)
        into.append(buffer, got);
}

} // namespace

bool commandLineCarries(const std::vector<std::string> &args)
{
    return std::all_of(args.begin(), args.end(), [](const std::string &arg) {
        return arg.empty() || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, arg.data(),
                                                  static_cast<int>(arg.size()), nullptr, 0) > 0;
    });
}

ProcessResult runCli(const std::vector<std::string> &args, std::string_view input)
{
    Handle inRead, inWrite, outRead, outWrite, errRead, errWrite;
    makePipe(inRead, inWrite, true);
    makePipe(outRead, outWrite, false);
    makePipe(errRead, errWrite, false);

    const std::wstring program = widen(VELMAR_CLI_PATH);
    std::wstring commandLine;
    appendQuoted(commandLine, program);
    for (const std::string &arg : args) {
        commandLine += L' ';
        appendQuoted(commandLine, widen(arg));
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inRead.get();
    startup.hStdOutput = outWrite.get();
    startup.hStdError = errWrite.get();
    PROCESS_INFORMATION process{};
    // No console for the child: its standard handles are the pipes. With CREATE_NO_WINDOW it
    // would start a console host of its own, under Wine a conhost.exe beside every run, which
    // doubles the processes that each run starts and the time that it takes.
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS,
                        nullptr, nullptr, &startup, &process))
        fail("CreateProcessW");
    CloseHandle(process.hThread);
    inRead.close();
    outWrite.close();
    errWrite.close();

    // Input is written and standard error read on threads of their own, so that none of the
    // three pipes can fill up while another is waited on.
    ProcessResult result;
    std::thread writer([&inWrite, input]() mutable {
        while (!input.empty()) {
            DWORD written = 0;
            const auto chunk = static_cast<DWORD>(std::min<std::size_t>(input.size(), 1 << 16));
            if (!WriteFile(inWrite.get(), input.data(), chunk, &written, nullptr))
                break; // the child stopped reading
            input.remove_prefix(written);
        }
        inWrite.close();
    });
    std::thread errReader([&] { drain(errRead.get(), result.err); });
    drain(outRead.get(), result.out);
    writer.join();
    errReader.join();

    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    result.exitCode = static_cast<int>(code);
    return result;
}

} // namespace velmar::test
