// SPDX-License-Identifier: MIT
#include "codec/record.h"

#include <charconv>
#include <cstdint>

namespace velmar {

namespace {

// A name folded to lower case and packed into one word, first letter lowest, so that a
// name is told in one comparison per circuit rather than letter by letter.
using PackedName = std::uint64_t;
constexpr std::size_t MaxPackedLength = sizeof(PackedName);

constexpr PackedName packLower(std::string_view text)
{
    PackedName packed = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        packed |= static_cast<PackedName>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c) << (8 * i);
    }
    return packed;
}

constexpr std::array<PackedName, CircuitNames.size()> PackedCircuitNames = [] {
    std::array<PackedName, CircuitNames.size()> packed{};
    for (std::size_t i = 0; i < CircuitNames.size(); ++i)
        packed[i] = packLower(CircuitNames[i]);
    return packed;
}();

constexpr bool namesFitAndDiffer()
{
    for (std::size_t i = 0; i < CircuitNames.size(); ++i) {
        if (CircuitNames[i].empty() || CircuitNames[i].size() > MaxPackedLength)
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (PackedCircuitNames[i] == PackedCircuitNames[j])
                return false;
        }
    }
    return true;
}
static_assert(namesFitAndDiffer(), "circuit names are 1-8 characters and differ in more than letter case");

} // namespace

std::optional<std::int16_t> parseCircuit(std::string_view text)
{
    if (!text.empty() && text.size() <= MaxPackedLength) {
        const PackedName packed = packLower(text);
        for (std::size_t i = 0; i < PackedCircuitNames.size(); ++i) {
            if (packed == PackedCircuitNames[i] && text.size() == CircuitNames[i].size())
                return static_cast<std::int16_t>(i);
        }
    }
    // The number in plain decimal, as the window's option buttons count: no sign, no leading zero.
    if (text.empty() || (text.size() > 1 && text.front() == '0') || text.front() == '-')
        return std::nullopt;
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 0 || number > MaxCircuit)
        return std::nullopt;
    return static_cast<std::int16_t>(number);
}

} // namespace velmar
