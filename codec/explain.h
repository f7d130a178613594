// SPDX-License-Identifier: MIT
#pragma once
// A password taken apart, for velmar-cli explain and the web page's Explain section: the
// scheme and why, each position's password digit, key digit and raw digit, the field bit that
// each of the raw digit's three bits carries, the fields' values and the checksum, and for a
// password that decodePassword refuses, the check that refused it. Everything is read from
// the format's own tables (passwordformat.h), the same way the encoder and decodePassword go.

#include "codec/messages.h"
#include "codec/passwordformat.h"
#include "codec/record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmar {

// The fields by name, in the order of Field: velmar-cli's words and its JSON keys.
inline constexpr std::array<std::string_view, FieldCount> FieldNames{"wins", "KOs", "checksum", "circuit", "losses"};

[[nodiscard]] constexpr std::string_view fieldName(Field field)
{
    return FieldNames[static_cast<std::size_t>(field)];
}

// "W7", "K0", "C5", "T1", "L0": the field's letter and the bit's number; "-" for a dash.
[[nodiscard]] std::string fieldBitLabel(FieldBit bit);

// One bit of a raw digit: the field bit the scheme's table puts there (None for a dash, a bit
// the encoder always leaves 0 and decodePassword never looks at), and whether it is set.
struct ExplainedBit {
    FieldBit carries = FieldBit::None;
    bool set = false;
};

// Columns of a position's bits: value 4, value 2, value 1 (bitValue).
inline constexpr int RawDigitBits = 3;

struct ExplainedPosition {
    int passwordDigit = 0;
    int keyDigit = 0;  // of the scheme's key
    int rawDigit = 0;  // as decodePassword reads it: under a key digit of 1 or 2 a smaller
                       // password digit gives -1 or -2, whose bits read 111 and 110
    std::array<ExplainedBit, RawDigitBits> bits{};
};

// The checks decodePassword makes, in the order it makes them; Passed when all pass.
enum class Check : std::uint8_t {
    Passed,
    TenthDigit, // the tenth digit names no scheme
    RawDigit,   // a raw digit above MaxRawDigit
    Checksum,   // the checksum read is not 63 minus the digit sum of the fields read
    Range,      // a field the window has no entry for (wins 100, losses 3...)
};

struct Explanation {
    bool typed = false;  // a password read back; false for a record's own password
    PasswordDigits digits{};
    // The scheme: for a record, schemeFor(circuit, losses); for a password, the one its tenth
    // digit names, or -1 for none, when the positions hold nothing but their password digits.
    int scheme = -1;
    // The scheme the encoder picks for the circuit and losses the fields hold: a password
    // built under another is still read, under the scheme its tenth digit names.
    int encoderScheme = -1;
    std::array<ExplainedPosition, PasswordLength> positions{};
    std::array<int, FieldCount> fields{}; // each field's weighed value, by Field
    int digitSum = 0;                     // of wins, losses and KOs
    int checksumExpected = 0;             // ChecksumBase minus digitSum
    Check refusal = Check::Passed;
    int refusedPosition = -1;             // RawDigit: the first position above MaxRawDigit
    Field outOfRange = Field::None;       // Range: the first field without an entry
    std::optional<Record> record;         // what decodePassword reads, or the record explained

    [[nodiscard]] int field(Field f) const { return fields[static_cast<std::size_t>(f)]; }
    [[nodiscard]] int checksumRead() const { return field(Field::Checksum); }
    // Whether decodePassword gets as far as the fields: it reads them only under a scheme and
    // with every raw digit at most MaxRawDigit.
    [[nodiscard]] bool fieldsRead() const { return scheme >= 0 && refusal != Check::RawDigit; }
};

// The anatomy of a record's password, as encodePassword builds it; the record may lie
// outside the window's ranges, as the encoder takes it.
[[nodiscard]] Explanation explainRecord(const Record &record);

// The anatomy of a password as decodePassword reads it, and which of its checks refuses it.
[[nodiscard]] Explanation explainPassword(const PasswordDigits &digits);

// Why decodePassword refuses a password: one of the RefusalWordings (messages.h) and its
// numbers for %1, %2 and %3, kept apart as a repair's Change is, so that the web page can say
// it in its reader's language. Words ChecksumMatches for a password that passes.
struct RefusalReason {
    std::string_view words = ChecksumMatches;
    std::array<int, 3> values{};
};
[[nodiscard]] RefusalReason refusalReason(const Explanation &explanation);

// The reason in velmar-cli's English: "digit 2: raw digit 8 is above 7".
[[nodiscard]] std::string refusalReasonText(const Explanation &explanation);

} // namespace velmar
