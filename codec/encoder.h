// SPDX-License-Identifier: MIT
#pragma once
// Builds a record's password and judges whether the record is workable.

#include "codec/messages.h"
#include "codec/passwordformat.h"
#include "codec/record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmar {

// The ten digits of a record's password. Values outside the window's ranges are encoded the
// way the window meets them while its lists are still empty: a negative wins or KOs sets no
// bits, an out-of-range circuit or losses keeps scheme 0 and contributes its two low bits.
[[nodiscard]] PasswordDigits encodePassword(const Record &record);

// "000 000 0000": the digits in three groups of 3, 3 and 4.
inline constexpr std::string_view GroupedPasswordShape = "000 000 0000";
using GroupedPasswordText = std::array<char, GroupedPasswordShape.size()>;

[[nodiscard]] constexpr GroupedPasswordText groupedPasswordText(const PasswordDigits &digits)
{
    const auto d = [&](std::size_t i) { return static_cast<char>('0' + digits[i]); };
    return {d(0), d(1), d(2), ' ', d(3), d(4), d(5), ' ', d(6), d(7), d(8), d(9)};
}
static_assert(std::string_view(groupedPasswordText({}).data(), GroupedPasswordShape.size()) == GroupedPasswordShape);

[[nodiscard]] std::string groupedPassword(const PasswordDigits &digits);

// The password as a screen reader should be handed it: each digit a word of its own and the
// groups apart, "3 3 2, 9 7 7, 8 3 9 5". Handed "332 977 8395", a speech synthesizer reads
// three large numbers ("three hundred and thirty-two..."), which a player cannot copy into the
// game; single digits are read as digits in every language.
[[nodiscard]] std::string spokenPassword(const PasswordDigits &digits);

// groupedPasswordText(encodePassword(record)), made in one go, for whatever writes millions.
[[nodiscard]] GroupedPasswordText encodeGroupedPassword(const Record &record);

[[nodiscard]] inline std::string encodePasswordText(const Record &record)
{
    const GroupedPasswordText text = encodeGroupedPassword(record);
    return {text.data(), text.size()};
}

// The fewest wins of a record the game can use.
inline constexpr int MinWorkableWins = 3;

// The game's two conditions for a record it lets a fighter play on with, each as the way a
// record fails it, so that the page can say which a record fails.
[[nodiscard]] constexpr bool hasTooFewWins(int wins)
{
    return wins < MinWorkableWins;
}

[[nodiscard]] constexpr bool hasMoreKosThanWins(int wins, int kos)
{
    return kos > wins;
}

// At least MinWorkableWins wins and no more KOs than wins: both tests always run.
[[nodiscard]] constexpr bool isRecordWorkable(int wins, int kos)
{
    return !hasTooFewWins(wins) && !hasMoreKosThanWins(wins, kos);
}

[[nodiscard]] constexpr std::string_view statusText(int wins, int kos)
{
    return isRecordWorkable(wins, kos) ? StatusValid : StatusNotWorkable;
}

} // namespace velmar
