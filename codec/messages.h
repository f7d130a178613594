// SPDX-License-Identifier: MIT
#pragma once
// What the user reads from the codec, word for word, for the window and velmar-cli alike.

#include <string_view>

namespace velmar {

// The encoder's verdict on a record (isRecordWorkable in encoder.h).
inline constexpr std::string_view StatusValid = "Password Valid.";
inline constexpr std::string_view StatusNotWorkable = "Password Not Workable.";

// The answer to every refused password, whichever decoder refused it.
inline constexpr std::string_view RefusalText = "Invalid Checksum!";

// What a repair says when no valid password is one change away (repair.h).
inline constexpr std::string_view NothingToRepairText = "No valid password is one change away.";

// What a repair says of a text without the digits it needs (repair.h).
inline constexpr std::string_view RepairNeedsText = "repair needs 9, 10 or 11 digits";

// How a repair names its changes (repair.h), %1 to %3 its numbers: positions counted from 1,
// and digits.
inline constexpr std::string_view ChangeNone = "none";                           // the digits themselves
inline constexpr std::string_view ChangeReplaced = "digit %1: %2 -> %3";         // position, typed, password's
inline constexpr std::string_view ChangeSwapped = "digits %1 and %2 swapped";    // the two positions
inline constexpr std::string_view ChangeInserted = "digit %1 inserted: %2";      // position, digit
inline constexpr std::string_view ChangeRemoved = "digit %1 removed: %2";        // position, digit
// A text's digits alone, read without the other characters between them.
inline constexpr std::string_view DigitsAloneChange = "digits alone";
inline constexpr std::string_view ChangeWordings[] = {ChangeNone, ChangeReplaced, ChangeSwapped,
                                                      ChangeInserted, ChangeRemoved, DigitsAloneChange};

} // namespace velmar
