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

// What a repair says of a text without the digits it needs (repair.h), and the change that
// names a text's digits alone, read without the other characters between them.
inline constexpr std::string_view RepairNeedsText = "repair needs 9, 10 or 11 digits";
inline constexpr std::string_view DigitsAloneChange = "digits alone";

} // namespace velmar
