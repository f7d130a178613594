// SPDX-License-Identifier: MIT
#pragma once
// Repair: the valid passwords one slip away from a password copied wrongly, for velmar-cli's
// repair and the web page alike. A player who copied a password onto paper may misread one digit, swap two neighbouring digits,
// drop one or write one twice; the game then only says the password is wrong. Each mistake is
// undone by one change: a digit replaced by another, two neighbouring digits swapped, and for
// nine digits a digit inserted, for eleven a digit removed.

#include "codec/decoder.h"
#include "codec/messages.h"
#include "codec/passwordformat.h"
#include "codec/record.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmar {

inline constexpr std::size_t MinRepairDigits = PasswordLength - 1;
inline constexpr std::size_t MaxRepairDigits = PasswordLength + 1;

// How the typed digits become a password: one of the ChangeWordings (messages.h) and the
// numbers for its %1, %2 and %3. Kept apart so that the web page can say it in its reader's
// language; changeText gives velmar-cli's English, "digit 10: 1 -> 0".
struct Change {
    std::string_view words = ChangeNone;
    std::array<int, 3> values{};

    friend bool operator==(const Change &, const Change &) = default;
};

[[nodiscard]] std::string changeText(const Change &change);

struct Repair {
    PasswordDigits password;
    Record record; // what the decoder reads from password
    Change change;
};

// The digits of text with every blank (U+0020) dropped, when that leaves 9, 10 or 11 ASCII
// digits and nothing else; no value otherwise.
[[nodiscard]] std::optional<std::string> repairDigits(std::string_view text);

// Every ten-digit password one change away from digits (9 to 11 ASCII digits, as repairDigits
// gives them) that the decoder accepts (decodePassword, or decodePasswordBits); each
// password once, in ascending order. The changes, as changeText words them, with positions
// counted from 1:
//   ten digits:    "none" (the digits themselves), "digit 4: 7 -> 1",
//                  "digits 4 and 5 swapped" (two different neighbouring digits);
//   nine digits:   "digit 4 inserted: 7" (the password's fourth digit is the new one);
//   eleven digits: "digit 4 removed: 7" (the fourth of the eleven).
// Where several changes give the same password (inserting a 3 before or after a 3), the one
// at the lowest position names it. At most 100 passwords are decoded.
[[nodiscard]] std::vector<Repair> repairPassword(std::string_view digits, Decoder decoder);

// The repairs of a password box's text that a decoder refused, as the web page lists them.
// For 9 to 11 digits and blanks, repairPassword's. For a text with other characters besides
// (a dash, a dot, a letter) whose ASCII digits alone are 9 to 11, those of the digits alone;
// when they are a valid password themselves, it leads the list, named DigitsAloneChange
// (messages.h), since the other characters, which a decoder reads as digits, are then all
// that was wrong. No value when the text holds fewer than 9 or more than 11 digits
// (RepairNeedsText says so).
[[nodiscard]] std::optional<std::vector<Repair>> repairText(std::string_view text, Decoder decoder);

} // namespace velmar
