// SPDX-License-Identifier: MIT
// The Explain section's functions of the C interface (codecapi.h), built as a module of their
// own (explain.wasm), which the page fetches when a reader first opens the section.
#include "codec/encoder.h"
#include "codec/explain.h"
#include "codec/passwordtext.h"
#include "codec/record.h"
#include "web/codecapi.h"
#include "web/modulebuffers.h"

#include <cstddef>
#include <iterator>

namespace {

using velmar::web::answer;
using velmar::web::inputText;
using velmar::web::packed;

// The password taken apart last, shared by every function below: velmar_explain_record and
// velmar_explain_password replace it, and each reading call describes whatever it holds until the
// next of those two calls.
velmar::Explanation explanation;

// Gives null for a position outside 0 to PasswordLength - 1, so each caller can answer -1, 0 or no
// text instead of reading past the array.
const velmar::ExplainedPosition *positionAt(std::int32_t position)
{
    if (position < 0 || position >= velmar::PasswordLength)
        return nullptr;
    return &explanation.positions[static_cast<std::size_t>(position)];
}

// Also null when no scheme was named (scheme below 0), so the bit calls report nothing for a
// password whose raw digits were never derived.
const velmar::ExplainedBit *bitAt(std::int32_t position, std::int32_t column)
{
    const velmar::ExplainedPosition *p = positionAt(position);
    if (!p || explanation.scheme < 0 || column < 0 || column >= velmar::RawDigitBits)
        return nullptr;
    return &p->bits[static_cast<std::size_t>(column)];
}

// Keeps the explanation so the reading calls can use it, and hands back its refusal as the check's
// number (0 when every check passes).
std::int32_t explained(velmar::Explanation e)
{
    explanation = e;
    return static_cast<std::int32_t>(explanation.refusal);
}

} // namespace

int32_t velmar_explain_record(int32_t circuit, int32_t wins, int32_t losses, int32_t kos)
{
    // Each number is narrowed to the record's 16-bit field and then compared with its argument
    // below, so a value that does not fit is refused instead of wrapped: under C++20's modular
    // conversion, wins 70000 would become 4464.
    const velmar::Record record{static_cast<std::int16_t>(circuit), static_cast<std::int16_t>(wins),
                                static_cast<std::int16_t>(losses), static_cast<std::int16_t>(kos)};
    // Outside the ranges there is no record to take apart: nothing is kept.
    if (!velmar::isShowable(record) || circuit != record.circuit || wins != record.wins || losses != record.losses
        || kos != record.kos) {
        explanation = {};
        return -1;
    }
    return explained(velmar::explainRecord(record));
}

int32_t velmar_explain_password(uint32_t length)
{
    // inputText caps length at the input buffer's size, so a length past the buffer reads only
    // what the buffer holds.
    return explained(velmar::explainPassword(velmar::readPasswordDigits(inputText(length))));
}

uint32_t velmar_explain_grouped(void)
{
    // Grouped afresh on each call from the kept digits, whatever their scheme.
    const velmar::GroupedPasswordText text = velmar::groupedPasswordText(explanation.digits);
    return answer({text.data(), text.size()});
}

int32_t velmar_explain_scheme(void)
{
    return explanation.scheme;
}

int32_t velmar_explain_encoder_scheme(void)
{
    return explanation.encoderScheme;
}

int32_t velmar_explain_digit(int32_t position, int32_t row)
{
    const velmar::ExplainedPosition *p = positionAt(position);
    // Row 0, the password digit, is always given; the key and raw digits (rows 1 and 2) exist only
    // under a scheme.
    if (!p || row < 0 || row > 2 || (row > 0 && explanation.scheme < 0))
        return -1;
    return row == 0 ? p->passwordDigit : row == 1 ? p->keyDigit : p->rawDigit;
}

int32_t velmar_explain_bit_field(int32_t position, int32_t column)
{
    const velmar::ExplainedBit *bit = bitAt(position, column);
    // FieldBit::None marks a bit that is always 0, which belongs to no field, hence -1.
    return bit && bit->carries != velmar::FieldBit::None ? static_cast<std::int32_t>(velmar::fieldOf(bit->carries)) : -1;
}

uint32_t velmar_explain_bit_label(int32_t position, int32_t column)
{
    const velmar::ExplainedBit *bit = bitAt(position, column);
    return bit && bit->carries != velmar::FieldBit::None ? answer(velmar::fieldBitLabel(bit->carries)) : 0;
}

int32_t velmar_explain_bit_set(int32_t position, int32_t column)
{
    const velmar::ExplainedBit *bit = bitAt(position, column);
    // A bit out of range reads as 0, the same as an unset bit.
    return bit && bit->set ? 1 : 0;
}

int32_t velmar_explain_fields_read(void)
{
    return explanation.fieldsRead() ? 1 : 0;
}

int32_t velmar_explain_field(int32_t field)
{
    if (field < 0 || field >= velmar::FieldCount)
        return -1;
    return explanation.fields[static_cast<std::size_t>(field)];
}

int32_t velmar_explain_digit_sum(void)
{
    return explanation.digitSum;
}

int32_t velmar_explain_checksum_read(void)
{
    return explanation.checksumRead();
}

int32_t velmar_explain_checksum_expected(void)
{
    return explanation.checksumExpected;
}

int32_t velmar_explain_result(void)
{
    // -1 both when nothing was read and when the record read lies outside the showable ranges.
    return explanation.record && velmar::isShowable(*explanation.record) ? packed(*explanation.record) : -1;
}

uint32_t velmar_explain_refusal_wording(void)
{
    return answer(velmar::refusalReason(explanation).words);
}

int32_t velmar_explain_refusal_value(int32_t value)
{
    // The reason is rebuilt from the kept explanation on each call; its values are checked against
    // their own count, not a fixed 3.
    const velmar::RefusalReason reason = velmar::refusalReason(explanation);
    if (value < 0 || static_cast<std::size_t>(value) >= reason.values.size())
        return -1;
    return reason.values[static_cast<std::size_t>(value)];
}

uint32_t velmar_refusal_wording(int32_t number)
{
    if (number < 0 || static_cast<std::size_t>(number) >= std::size(velmar::RefusalWordings))
        return 0;
    return answer(velmar::RefusalWordings[static_cast<std::size_t>(number)]);
}

uint32_t velmar_field_name(int32_t field)
{
    if (field < 0 || field >= velmar::FieldCount)
        return 0;
    return answer(velmar::FieldNames[static_cast<std::size_t>(field)]);
}

int32_t velmar_password_length(void)
{
    return velmar::PasswordLength;
}

int32_t velmar_bit_value(int32_t column)
{
    // A column outside 0 to RawDigitBits - 1 has no value, so it gives 0.
    return column >= 0 && column < velmar::RawDigitBits ? velmar::bitValue(column) : 0;
}

int32_t velmar_scheme_count(void)
{
    return velmar::SchemeCount;
}

int32_t velmar_checksum_base(void)
{
    return velmar::ChecksumBase;
}
