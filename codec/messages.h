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

// Why decodePassword refuses a password, as velmar-cli explain and the web page's Explain
// section say it (explain.h), %1 to %3 its numbers: positions counted from 1, digits, values.
inline constexpr std::string_view ChecksumMatches = "every check passes";
inline constexpr std::string_view RefusedTenthDigit = "digit %1 is %2, which names no scheme";  // position, digit
inline constexpr std::string_view RefusedRawDigit = "digit %1: raw digit %2 is above %3";      // position, raw, highest
inline constexpr std::string_view RefusedChecksum = "checksum read %1, expected %2";           // read, expected
// A field without an entry in the window: its value and the highest entry.
inline constexpr std::string_view RefusedWins = "wins %1 is above %2";
inline constexpr std::string_view RefusedKos = "KOs %1 is above %2";
inline constexpr std::string_view RefusedCircuit = "circuit %1 is above %2";
inline constexpr std::string_view RefusedLosses = "losses %1 is above %2";
inline constexpr std::string_view RefusalWordings[] = {ChecksumMatches, RefusedTenthDigit, RefusedRawDigit,
                                                       RefusedChecksum, RefusedWins, RefusedKos,
                                                       RefusedCircuit, RefusedLosses};

} // namespace velmar
