// SPDX-License-Identifier: MIT
#pragma once
// A fighter's record as a password carries it, and the title circuits by name and number.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmar {

// The title circuits, in the order of their numbers; a circuit's number is the index of the
// window's option button that shows its name, and the value of its T bits in a password.
inline constexpr std::array<std::string_view, 3> CircuitNames{"Minor", "Major", "World"};
inline constexpr int CircuitCount = static_cast<int>(CircuitNames.size());

// The circuits by name, for code that means one of them.
enum Circuit : std::int16_t { Minor = 0, Major = 1, World = 2 };

inline constexpr std::int16_t MaxWins = 99;
inline constexpr std::int16_t MaxLosses = 2;
inline constexpr std::int16_t MaxKos = 99;
inline constexpr std::int16_t MaxCircuit = CircuitCount - 1;

struct Record {
    std::int16_t circuit = Minor;
    std::int16_t wins = 0;
    std::int16_t losses = 0;
    std::int16_t kos = 0;

    friend constexpr bool operator==(const Record &, const Record &) = default;
};

// True when every value has an entry in the window: wins and KOs 0-99, losses 0-2, and a
// circuit that has a name.
[[nodiscard]] constexpr bool isShowable(const Record &r)
{
    return r.circuit >= 0 && r.circuit <= MaxCircuit && r.wins >= 0 && r.wins <= MaxWins
        && r.losses >= 0 && r.losses <= MaxLosses && r.kos >= 0 && r.kos <= MaxKos;
}

// The circuit's name; empty for a number that names none.
[[nodiscard]] constexpr std::string_view circuitName(int circuit)
{
    if (circuit < 0 || circuit > MaxCircuit)
        return {};
    return CircuitNames[static_cast<std::size_t>(circuit)];
}

// The circuit that a text starts with, by name in any letter case or by its one-digit number,
// and how many characters name it; circuit -1 for none. What follows is the caller's to judge:
// "Minors" starts with Minor, five characters, and "00" with 0, one.
struct CircuitPrefix {
    int circuit = -1;
    std::size_t length = 0;
};
[[nodiscard]] CircuitPrefix circuitPrefix(std::string_view text);

// Accepts a circuit's name in any letter case, or its number in decimal ("0", "1", "2").
[[nodiscard]] inline std::optional<std::int16_t> parseCircuit(std::string_view text)
{
    const CircuitPrefix prefix = circuitPrefix(text);
    if (prefix.circuit < 0 || prefix.length != text.size())
        return std::nullopt;
    return static_cast<std::int16_t>(prefix.circuit);
}

} // namespace velmar
