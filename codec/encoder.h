// SPDX-License-Identifier: MIT
#pragma once
// Builds a record's password and judges whether the record is workable.

#include "codec/messages.h"
#include "codec/passwordformat.h"
#include "codec/record.h"

#include <string>
#include <string_view>

namespace velmar {

// The ten digits of a record's password. Values outside the window's ranges are encoded the
// way the window meets them while its lists are still empty: a negative wins or KOs sets no
// bits, an out-of-range circuit or losses keeps scheme 0 and contributes its two low bits.
[[nodiscard]] PasswordDigits encodePassword(const Record &record);

// "000 000 0000": the digits in three groups of 3, 3 and 4.
[[nodiscard]] std::string groupedPassword(const PasswordDigits &digits);

[[nodiscard]] inline std::string encodePasswordText(const Record &record)
{
    return groupedPassword(encodePassword(record));
}

// The fewest wins of a record the game can use.
inline constexpr int MinWorkableWins = 3;

// At least MinWorkableWins wins and no more KOs than wins.
[[nodiscard]] constexpr bool isRecordWorkable(int wins, int kos)
{
    return wins >= MinWorkableWins && wins >= kos;
}

[[nodiscard]] constexpr std::string_view statusText(int wins, int kos)
{
    return isRecordWorkable(wins, kos) ? StatusValid : StatusNotWorkable;
}

} // namespace velmar
