// SPDX-License-Identifier: MIT
#include "web/modulebuffers.h"

#include "codec/passwordtext.h"
#include "web/codecapi.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// A UTF-16 code unit takes at most three bytes in UTF-8 (a pair of them takes four).
constexpr std::size_t InputCapacity = 3 * static_cast<std::size_t>(velmar::PasswordBoxLimit);
std::array<std::uint8_t, InputCapacity> input;

// Room for the longest text a module answers with: a name, a verdict, a change, a reason.
std::array<std::uint8_t, 128> output;

} // namespace

std::uint32_t velmar::web::answer(std::string_view text)
{
    const std::size_t size = std::min(text.size(), output.size());
    std::copy_n(text.begin(), size, output.begin());
    return static_cast<std::uint32_t>(size);
}

std::string_view velmar::web::inputText(std::uint32_t length)
{
    return {reinterpret_cast<const char *>(input.data()), std::min<std::size_t>(length, input.size())};
}

uint8_t *velmar_input(void)
{
    return input.data();
}

uint32_t velmar_input_capacity(void)
{
    return static_cast<std::uint32_t>(input.size());
}

const uint8_t *velmar_output(void)
{
    return output.data();
}
