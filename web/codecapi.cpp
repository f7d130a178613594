// SPDX-License-Identifier: MIT
#include "web/codecapi.h"
#include "web/modulebuffers.h"

#include "codec/decoder.h"
#include "codec/decoderkind.h"
#include "codec/encoder.h"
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

using velmar::web::answer;
using velmar::web::inputText;
using velmar::web::packed;


// The repairs found by the last velmar_repair call, kept so that the velmar_repair_* readers can
// take one by index. An index is good only until the next velmar_repair, which clears this list
// even when it then fails.
std::vector<velmar::Repair> repairs;


// A decoder crosses as its number in the codec's Decoder.
std::optional<velmar::Decoder> decoderOf(std::int32_t decoder)
{
    // Accepts a number only if one of velmar::Decoders casts to exactly it. Any other number gives
    // nullopt, which velmar_decode and velmar_repair answer with -1.
    for (const velmar::Decoder d : velmar::Decoders) {
        if (static_cast<std::int32_t>(d) == decoder)
            return d;
    }
    return std::nullopt;
}


const velmar::Repair *repairAt(std::int32_t index)
{
    // The sign test comes first, so -1 is refused instead of becoming a huge size_t. An index at
    // or past the list's end also gives nullptr, which the callers answer with -1 or 0.
    if (index < 0 || static_cast<std::size_t>(index) >= repairs.size())
        return nullptr;
    return &repairs[static_cast<std::size_t>(index)];
}

} // namespace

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

// Numbers cross as int32_t directly; only text goes through answer.
int32_t velmar_quiet_time(void)
{
    return velmar::QuietTimeMs;
}

uint32_t velmar_valid_text(void)
{
    return answer(velmar::StatusValid);
}

uint32_t velmar_not_workable_text(void)
{
    return answer(velmar::StatusNotWorkable);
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
    // Each int32_t is narrowed to int16_t and compared back. Wins of 65537 narrow to 1, so the
    // record might pass isShowable, but 1 differs from 65537 and the call answers 0.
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
    // Takes the text of the given length through inputText, keeps its password digits with
    // readPasswordDigits, and answers spokenPassword's text for them.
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

// The second argument is ignored, because whether there are too few wins depends on wins alone.
int32_t velmar_too_few_wins(int32_t wins, int32_t)
{
    return velmar::hasTooFewWins(wins) ? 1 : 0;
}

int32_t velmar_more_kos_than_wins(int32_t wins, int32_t kos)
{
    return velmar::hasMoreKosThanWins(wins, kos) ? 1 : 0;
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

// Answers -1 both for a number that names no decoder and for digits that the decoder cannot turn
// into a record. Otherwise the record crosses packed into one int32_t.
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
    // Cleared before any check, so after a refused decoder or an unrepairable text the index
    // readers find no repairs left from an earlier call.
    repairs.clear();
    const std::optional<velmar::Decoder> which = decoderOf(decoder);
    if (!which)
        return -1;
    // The raw text goes to repairText, not through readPasswordDigits as in velmar_decode. Nullopt
    // answers -1, while an empty list is stored and answers 0.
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
    // Checks both the repair index and the value's position within that repair's change values;
    // either one out of range answers -1.
    if (!repair || value < 0 || static_cast<std::size_t>(value) >= repair->change.values.size())
        return -1;
    return repair->change.values[static_cast<std::size_t>(value)];
}

uint32_t velmar_change_wording(int32_t number)
{
    // Any number outside ChangeWordings answers 0 instead of text.
    if (number < 0 || static_cast<std::size_t>(number) >= std::size(velmar::ChangeWordings))
        return 0;
    return answer(velmar::ChangeWordings[static_cast<std::size_t>(number)]);
}

