// SPDX-License-Identifier: MIT
#include "cli/programarguments.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace velmar::cli {

#ifdef _WIN32

namespace {

std::string toUtf8(const wchar_t *wide)
{
    // A lone surrogate, which no character needs, becomes U+FFFD.
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    // Because the length is -1, size includes the terminating zero. A result of 0 means the call
    // failed, and 1 means the argument is empty.
    if (size <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), size, nullptr, nullptr);
    // WideCharToMultiByte wrote the zero inside the string, so it is dropped to leave exactly the
    // UTF-8 bytes.
    utf8.pop_back(); // the terminating zero
    return utf8;
}

} // namespace

std::vector<std::string> programArguments(int argc, char **argv)
{
    int count = 0;
    wchar_t **const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // When the wide command line cannot be split, the narrow argv is used instead, as on other
    // platforms.
    if (wide == nullptr)
        return {argv + (argc > 0 ? 1 : 0), argv + argc};
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(toUtf8(wide[i]));
    // Freed only after every argument has been copied into its own string.
    LocalFree(wide);
    return arguments;
}

#else

std::vector<std::string> programArguments(int argc, char **argv)
{
    // With argc 0 there is no program name to skip, and the result is empty.
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

#endif

} // namespace velmar::cli
