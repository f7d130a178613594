// SPDX-License-Identifier: MIT
#include "codec/record.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace velmar {

namespace {

constexpr bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether text starts with a name (letters only) in any letter case. Setting the 0x20 bit of a
// byte folds a letter to lower case; no other byte becomes a letter that way.
constexpr bool startsWithFolded(std::string_view text, std::string_view lowerName)
{
    if (text.size() < lowerName.size())
        return false;
    for (std::size_t i = 0; i < lowerName.size(); ++i) {
        if ((text[i] | 0x20) != lowerName[i])
            return false;
    }
    return true;
}

constexpr std::size_t MaxNameLength = 16;
constexpr std::array<std::array<char, MaxNameLength>, CircuitNames.size()> LowerNameStore = [] {
    std::array<std::array<char, MaxNameLength>, CircuitNames.size()> names{};
    for (std::size_t i = 0; i < CircuitNames.size(); ++i) {
        for (std::size_t c = 0; c < CircuitNames[i].size() && c < MaxNameLength; ++c)
            names[i][c] = lower(CircuitNames[i][c]);
    }
    return names;
}();

constexpr std::array<std::string_view, CircuitNames.size()> LowerNames = [] {
    std::array<std::string_view, CircuitNames.size()> names{};
    for (std::size_t i = 0; i < CircuitNames.size(); ++i)
        names[i] = {LowerNameStore[i].data(), CircuitNames[i].size()};
    return names;
}();

// A text names at most one circuit: no name is empty, holds anything but letters, or starts
// another in any letter case.
constexpr bool namesAreLettersAndNoneStartsAnother()
{
    for (std::size_t i = 0; i < CircuitNames.size(); ++i) {
        const std::string_view name = CircuitNames[i];
        if (name.empty() || name.size() > MaxNameLength || !std::all_of(name.begin(), name.end(), isLetter))
            return false;
        for (std::size_t j = 0; j < CircuitNames.size(); ++j) {
            if (i != j && startsWithFolded(CircuitNames[j], LowerNames[i]))
                return false;
        }
    }
    return true;
}
static_assert(namesAreLettersAndNoneStartsAnother());
static_assert(MaxCircuit <= 9, "a circuit's number is one digit");

// The letter a byte folds to, 0-25, or 26 or more for a byte that is no letter.
constexpr unsigned letterIndex(char c)
{
    return static_cast<unsigned char>(c | 0x20) - static_cast<unsigned>('a');
}

// The one circuit whose name starts with two letters, or -1: the first two letters tell the
// names apart, so that only one name is read in full.
constexpr int Letters = 26;
constexpr std::array<std::array<std::int8_t, Letters>, Letters> CircuitByTwoLetters = [] {
    std::array<std::array<std::int8_t, Letters>, Letters> table{};
    for (auto &row : table)
        row.fill(-1);
    for (std::size_t i = 0; i < LowerNames.size(); ++i)
        table[letterIndex(LowerNames[i][0])][letterIndex(LowerNames[i][1])] = static_cast<std::int8_t>(i);
    return table;
}();

constexpr bool twoLettersTellNamesApart()
{
    for (std::size_t i = 0; i < LowerNames.size(); ++i) {
        if (LowerNames[i].size() < 2
            || CircuitByTwoLetters[letterIndex(LowerNames[i][0])][letterIndex(LowerNames[i][1])] != static_cast<int>(i))
            return false;
    }
    return true;
}
static_assert(twoLettersTellNamesApart(), "every circuit name has two letters of its own to start with");

} // namespace

CircuitPrefix circuitPrefix(std::string_view text)
{
    if (text.empty())
        return {};
    if (text[0] >= '0' && text[0] <= '0' + MaxCircuit)
        return {text[0] - '0', 1};
    if (text.size() < 2)
        return {};
    const unsigned first = letterIndex(text[0]);
    const unsigned second = letterIndex(text[1]);
    if (first >= Letters || second >= Letters)
        return {};
    const int circuit = CircuitByTwoLetters[first][second];
    if (circuit < 0 || !startsWithFolded(text, LowerNames[static_cast<std::size_t>(circuit)]))
        return {};
    return {circuit, LowerNames[static_cast<std::size_t>(circuit)].size()};
}

} // namespace velmar
