// SPDX-License-Identifier: MIT
#include "codec/record.h"

#include <algorithm>
#include <array>

namespace velmar {

namespace {
constexpr std::array<std::string_view, 3> CircuitNames{"Minor", "Major", "World"};

constexpr char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return lower(x) == lower(y); });
}
} // namespace

std::string_view circuitName(int circuit)
{
    if (circuit < 0 || circuit > MaxCircuit)
        return {};
    return CircuitNames[static_cast<std::size_t>(circuit)];
}

std::optional<std::int16_t> parseCircuit(std::string_view text)
{
    for (std::size_t i = 0; i < CircuitNames.size(); ++i) {
        if (equalsIgnoringCase(text, CircuitNames[i]) || text == std::string_view("012").substr(i, 1))
            return static_cast<std::int16_t>(i);
    }
    return std::nullopt;
}

} // namespace velmar
