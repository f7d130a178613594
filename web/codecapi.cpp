// SPDX-License-Identifier: MIT
#include "web/codecapi.h"

#include "codec/decoder.h"
#include "codec/decoderkind.h"
#include "codec/encoder.h"
#include "codec/explain.h"
#include "codec/messages.h"
#include "codec/passwordtext.h"
#include "codec/record.h"
#include "codec/repair.h"
#include "identity/identity.h"

#include <algorithm>
#include <iterator>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A UTF-16 code unit takes at most three bytes in UTF-8 (a pair of them takes four).
constexpr std::size_t InputCapacity = 3 * static_cast<std::size_t>(velmar::PasswordBoxLimit);
std::array<std::uint8_t, InputCapacity> input;

// Room for the longest text the codec answers with: a name, a verdict, a change.
std::array<std::uint8_t, 128> output;

std::vector<velmar::Repair> repairs;

velmar::Explanation explanation;

const velmar::ExplainedPosition *positionAt(std::int32_t position)
{
    if (position < 0 || position >= velmar::PasswordLength)
        return nullptr;
    return &explanation.positions[static_cast<std::size_t>(position)];
}

const velmar::ExplainedBit *bitAt(std::int32_t position, std::int32_t column)
{
    const velmar::ExplainedPosition *p = positionAt(position);
    if (!p || explanation.scheme < 0 || column < 0 || column >= velmar::RawDigitBits)
        return nullptr;
    return &p->bits[static_cast<std::size_t>(column)];
}

std::int32_t explained(velmar::Explanation e)
{
    explanation = e;
    return static_cast<std::int32_t>(explanation.refusal);
}

std::uint32_t answer(std::string_view text)
{
    const std::size_t size = std::min(text.size(), output.size());
    std::copy_n(text.begin(), size, output.begin());
    return static_cast<std::uint32_t>(size);
}

std::string_view inputText(std::uint32_t length)
{
    return {reinterpret_cast<const char *>(input.data()), std::min<std::size_t>(length, input.size())};
}

// A decoder crosses as its number in the codec's Decoder.
std::optional<velmar::Decoder> decoderOf(std::int32_t decoder)
{
    for (const velmar::Decoder d : velmar::Decoders) {
        if (static_cast<std::int32_t>(d) == decoder)
            return d;
    }
    return std::nullopt;
}

std::int32_t packed(const velmar::Record &r)
{
    return r.circuit | r.wins << 8 | r.losses << 16 | r.kos << 24;
}

const velmar::Repair *repairAt(std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= repairs.size())
        return nullptr;
    return &repairs[static_cast<std::size_t>(index)];
}

// The codec's rule (isRecordWorkable) taken apart, so that the page can say which part a
// record fails; the build checks that they fail together exactly when the rule does.
constexpr bool tooFewWins(std::int32_t wins)
{
    return wins < velmar::MinWorkableWins;
}

constexpr bool moreKosThanWins(std::int32_t wins, std::int32_t kos)
{
    return kos > wins;
}

static_assert([] {
    for (int wins = 0; wins <= velmar::MaxWins; ++wins) {
        for (int kos = 0; kos <= velmar::MaxKos; ++kos) {
            if ((tooFewWins(wins) || moreKosThanWins(wins, kos)) == velmar::isRecordWorkable(wins, kos))
                return false;
        }
    }
    return true;
}());

} // namespace

uint8_t *velmar_input(void)
{
    return input.data();
}

uint32_t velmar_input_capacity(void)
{
    return static_cast<std::uint32_t>(input.size());
}

const uint8_t *velmar_output(void)
{
    return output.data();
}

uint32_t velmar_title(void)
{
    return answer(velmar::Title);
}

uint32_t velmar_version(void)
{
    return answer(velmar::VersionText);
}

uint32_t velmar_title_with_version(void)
{
    return answer(velmar::TitleWithVersion);
}

uint32_t velmar_refusal_text(void)
{
    return answer(velmar::RefusalText);
}

uint32_t velmar_nothing_to_repair_text(void)
{
    return answer(velmar::NothingToRepairText);
}

uint32_t velmar_repair_needs_text(void)
{
    return answer(velmar::RepairNeedsText);
}

int32_t velmar_circuit_count(void)
{
    return velmar::CircuitCount;
}

uint32_t velmar_circuit_name(int32_t circuit)
{
    return answer(velmar::circuitName(circuit));
}

int32_t velmar_max_wins(void)
{
    return velmar::MaxWins;
}

int32_t velmar_max_losses(void)
{
    return velmar::MaxLosses;
}

int32_t velmar_max_kos(void)
{
    return velmar::MaxKos;
}

int32_t velmar_password_box_limit(void)
{
    return velmar::PasswordBoxLimit;
}

int32_t velmar_shown_as_blank(uint32_t character)
{
    return velmar::isShownAsBlank(character) ? 1 : 0;
}

uint32_t velmar_encode(int32_t circuit, int32_t wins, int32_t losses, int32_t kos)
{
    const velmar::Record record{static_cast<std::int16_t>(circuit), static_cast<std::int16_t>(wins),
                                static_cast<std::int16_t>(losses), static_cast<std::int16_t>(kos)};
    // A number that 16 bits do not hold is out of range too, not the record it wraps to.
    if (!velmar::isShowable(record) || record.circuit != circuit || record.wins != wins || record.losses != losses
        || record.kos != kos)
        return 0;
    const velmar::GroupedPasswordText text = velmar::encodeGroupedPassword(record);
    return answer({text.data(), text.size()});
}

uint32_t velmar_spoken_password(uint32_t length)
{
    return answer(velmar::spokenPassword(velmar::readPasswordDigits(inputText(length))));
}

uint32_t velmar_status(int32_t wins, int32_t kos)
{
    return answer(velmar::statusText(wins, kos));
}

int32_t velmar_min_workable_wins(void)
{
    return velmar::MinWorkableWins;
}

int32_t velmar_too_few_wins(int32_t wins, int32_t)
{
    return tooFewWins(wins) ? 1 : 0;
}

int32_t velmar_more_kos_than_wins(int32_t wins, int32_t kos)
{
    return moreKosThanWins(wins, kos) ? 1 : 0;
}

int32_t velmar_workable(int32_t wins, int32_t kos)
{
    return velmar::isRecordWorkable(wins, kos) ? 1 : 0;
}

int32_t velmar_decoder_password(void)
{
    return static_cast<int32_t>(velmar::Decoder::Password);
}

int32_t velmar_decoder_password_bits(void)
{
    return static_cast<int32_t>(velmar::Decoder::PasswordBits);
}

int32_t velmar_decode(int32_t decoder, uint32_t length)
{
    const std::optional<velmar::Decoder> which = decoderOf(decoder);
    if (!which)
        return -1;
    const std::optional<velmar::Record> record = velmar::decode(*which, velmar::readPasswordDigits(inputText(length)));
    return record ? packed(*record) : -1;
}

int32_t velmar_repair(int32_t decoder, uint32_t length)
{
    repairs.clear();
    const std::optional<velmar::Decoder> which = decoderOf(decoder);
    if (!which)
        return -1;
    std::optional<std::vector<velmar::Repair>> found = velmar::repairText(inputText(length), *which);
    if (!found)
        return -1;
    repairs = std::move(*found);
    return static_cast<int32_t>(repairs.size());
}

int32_t velmar_repair_record(int32_t index)
{
    const velmar::Repair *repair = repairAt(index);
    return repair ? packed(repair->record) : -1;
}

uint32_t velmar_repair_password(int32_t index)
{
    const velmar::Repair *repair = repairAt(index);
    return repair ? answer(velmar::groupedPassword(repair->password)) : 0;
}

uint32_t velmar_repair_change(int32_t index)
{
    const velmar::Repair *repair = repairAt(index);
    return repair ? answer(velmar::changeText(repair->change)) : 0;
}

uint32_t velmar_repair_change_wording(int32_t index)
{
    const velmar::Repair *repair = repairAt(index);
    return repair ? answer(repair->change.words) : 0;
}

int32_t velmar_repair_change_value(int32_t index, int32_t value)
{
    const velmar::Repair *repair = repairAt(index);
    if (!repair || value < 0 || static_cast<std::size_t>(value) >= repair->change.values.size())
        return -1;
    return repair->change.values[static_cast<std::size_t>(value)];
}

uint32_t velmar_change_wording(int32_t number)
{
    if (number < 0 || static_cast<std::size_t>(number) >= std::size(velmar::ChangeWordings))
        return 0;
    return answer(velmar::ChangeWordings[static_cast<std::size_t>(number)]);
}

int32_t velmar_explain_record(int32_t circuit, int32_t wins, int32_t losses, int32_t kos)
{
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
    return explained(velmar::explainPassword(velmar::readPasswordDigits(inputText(length))));
}

uint32_t velmar_explain_grouped(void)
{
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
    if (!p || row < 0 || row > 2 || (row > 0 && explanation.scheme < 0))
        return -1;
    return row == 0 ? p->passwordDigit : row == 1 ? p->keyDigit : p->rawDigit;
}

int32_t velmar_explain_bit_field(int32_t position, int32_t column)
{
    const velmar::ExplainedBit *bit = bitAt(position, column);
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
    return explanation.record && velmar::isShowable(*explanation.record) ? packed(*explanation.record) : -1;
}

uint32_t velmar_explain_refusal_wording(void)
{
    return answer(velmar::refusalReason(explanation).words);
}

int32_t velmar_explain_refusal_value(int32_t value)
{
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
