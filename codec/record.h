// SPDX-License-Identifier: MIT
#pragma once
// A fighter's record as a password carries it, and the names of the title circuits.

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmar {

// Circuit numbers are the indices of the window's circuit option buttons.
enum Circuit : std::int16_t { Minor = 0, Major = 1, World = 2 };

inline constexpr std::int16_t MaxWins = 99;
inline constexpr std::int16_t MaxLosses = 2;
inline constexpr std::int16_t MaxKos = 99;
inline constexpr std::int16_t MaxCircuit = World;

struct Record {
    std::int16_t circuit = Minor;
    std::int16_t wins = 0;
    std::int16_t losses = 0;
    std::int16_t kos = 0;

    friend constexpr bool operator==(const Record &, const Record &) = default;
};

// True when every value has an entry in the window: wins and KOs 0-99, losses 0-2,
// circuit 0-2.
[[nodiscard]] constexpr bool isShowable(const Record &r)
{
    return r.circuit >= 0 && r.circuit <= MaxCircuit && r.wins >= 0 && r.wins <= MaxWins
        && r.losses >= 0 && r.losses <= MaxLosses && r.kos >= 0 && r.kos <= MaxKos;
}

// "Minor", "Major" or "World"; empty for any other number.
[[nodiscard]] std::string_view circuitName(int circuit);

// Accepts a circuit's name in any letter case, or its number "0", "1" or "2".
[[nodiscard]] std::optional<std::int16_t> parseCircuit(std::string_view text);

} // namespace velmar
