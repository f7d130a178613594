// SPDX-License-Identifier: MIT
#include "codec/explain.h"

#include "codec/internal/fieldvalues.h"
#include "codec/internal/plainreading.h"
#include "codec/repair.h"

#include <cstddef>

namespace velmar {

namespace {

// The positions' bits as the scheme's table names them, the fields they add up to and the
// checksum the fields call for. The raw digits must be in place.
void readBits(Explanation &e)
{
    // Each field bit is placed once in a scheme, so adding each set bit's weight into its field's
    // byte never carries into the next field.
    FieldSums sums;
    for (int i = 0; i < PasswordLength; ++i) {
        ExplainedPosition &p = e.positions[static_cast<std::size_t>(i)];
        for (int column = 0; column < RawDigitBits; ++column) {
            ExplainedBit &bit = p.bits[static_cast<std::size_t>(column)];
            bit.carries = placedBit(e.scheme, i, column);
            // A raw -1 or -2 under key digit 1 or 2 reads as 111 or 110 here, through two's
            // complement.
            bit.set = (p.rawDigit & bitValue(column)) != 0;
            // A set dash adds nothing, since no field bit rides on it.
            if (bit.set && bit.carries != FieldBit::None)
                sums += FieldSums::of(fieldOf(bit.carries), weightOf(bit.carries));
        }
    }
    for (const FieldLayout &f : Fields)
        e.fields[static_cast<std::size_t>(f.field)] = sums[f.field];
    e.digitSum = recordDigitSum(e.field(Field::Wins), e.field(Field::Losses), e.field(Field::Kos));
    e.checksumExpected = ChecksumBase - e.digitSum;
    // For a typed password this can differ from scheme; explainRecord overwrites it with the
    // record's own scheme.
    e.encoderScheme = schemeFor(e.field(Field::Circuit), e.field(Field::Losses));
}

// A bit's label is its field's letter and its number within the field, one digit.
static_assert([] {
    // Bit numbers then run 0-9 and fit the label's single character.
    for (const FieldLayout &f : Fields) {
        if (f.width > 10)
            return false;
    }
    return true;
}());

// The highest value each field may hold for the window to show it.
constexpr int highestShown(Field field)
{
    switch (field) {
    case Field::Wins: return MaxWins;
    case Field::Kos: return MaxKos;
    case Field::Circuit: return MaxCircuit;
    case Field::Losses: return MaxLosses;
    // The checksum read must equal ChecksumBase minus a digit sum before the range checks run, so
    // it never exceeds this and is never the field reported out of range.
    case Field::Checksum: return ChecksumBase;
    case Field::None: break;
    }
    return 0;
}

} // namespace

std::string fieldBitLabel(FieldBit bit)
{
    const Field field = fieldOf(bit);
    if (field == Field::None)
        return "-";
    // Bit W7 gives 'W' and '7', "W7".
    return {layoutOf(field).label, static_cast<char>('0' + bitNumber(bit))};
}

Explanation explainRecord(const Record &record)
{
    Explanation e;
    e.scheme = schemeFor(record.circuit, record.losses);
    e.digits = plain::encodePassword(record);
    // The raw digits are rebuilt before the key is added, so each position can show raw, key and
    // password digit side by side.
    const std::array<int, PasswordLength> raw = plain::rawDigits(e.scheme, plain::fieldWord(record));
    for (std::size_t i = 0; i < e.positions.size(); ++i) {
        e.positions[i].passwordDigit = e.digits[i];
        e.positions[i].keyDigit = KeyDigits[static_cast<std::size_t>(e.scheme)][i];
        e.positions[i].rawDigit = raw[i];
    }
    readBits(e);
    // The fields hold what the password carries; the record is what was asked for, which
    // differs only outside the window's ranges.
    e.encoderScheme = e.scheme;
    e.record = record;
    return e;
}

Explanation explainPassword(const PasswordDigits &digits)
{
    Explanation e;
    e.typed = true;
    e.digits = digits;
    for (std::size_t i = 0; i < e.positions.size(); ++i)
        e.positions[i].passwordDigit = digits[i];
    // With no scheme, only the password digits are filled in and fieldsRead() reports false.
    e.scheme = plain::schemeNamedBy(digits[PasswordLength - 1]);
    if (e.scheme < 0) {
        e.refusal = Check::TenthDigit;
        return e;
    }
    for (std::size_t i = 0; i < e.positions.size(); ++i) {
        ExplainedPosition &p = e.positions[i];
        p.keyDigit = KeyDigits[static_cast<std::size_t>(e.scheme)][i];
        p.rawDigit = plain::passwordRawDigit(p.keyDigit, p.passwordDigit);
        // The loop goes on after a refusal so every position still gets its raw digit, but only
        // the first refused position is kept.
        if (p.rawDigit > MaxRawDigit && e.refusal == Check::Passed) {
            e.refusal = Check::RawDigit;
            e.refusedPosition = static_cast<int>(i);
        }
    }
    // Bits are read even after a raw-digit refusal, so the page can still show them.
    readBits(e);
    if (e.refusal != Check::Passed)
        return e;
    // Checksum before range, as decodePassword orders its checks.
    if (e.checksumRead() != e.checksumExpected) {
        e.refusal = Check::Checksum;
        return e;
    }
    for (const FieldLayout &f : Fields) {
        // The order of Fields decides which of several out-of-range fields is reported.
        if (e.field(f.field) > highestShown(f.field)) {
            e.refusal = Check::Range;
            e.outOfRange = f.field;
            return e;
        }
    }
    e.record = Record{static_cast<std::int16_t>(e.field(Field::Circuit)), static_cast<std::int16_t>(e.field(Field::Wins)),
                      static_cast<std::int16_t>(e.field(Field::Losses)), static_cast<std::int16_t>(e.field(Field::Kos))};
    return e;
}

RefusalReason refusalReason(const Explanation &e)
{
    switch (e.refusal) {
    case Check::Passed:
        return {};
    case Check::TenthDigit:
        // The position is the tenth, counted from 1, and the value is the digit that names no
        // scheme.
        return {RefusedTenthDigit, {PasswordLength, e.digits[PasswordLength - 1], 0}};
    case Check::RawDigit:
        return {RefusedRawDigit,
                {e.refusedPosition + 1, e.positions[static_cast<std::size_t>(e.refusedPosition)].rawDigit, MaxRawDigit}};
    case Check::Checksum:
        return {RefusedChecksum, {e.checksumRead(), e.checksumExpected, 0}};
    case Check::Range: {
        // Any field other than wins, KOs or circuit is reported as losses.
        const std::string_view words = e.outOfRange == Field::Wins ? RefusedWins
            : e.outOfRange == Field::Kos                           ? RefusedKos
            : e.outOfRange == Field::Circuit                       ? RefusedCircuit
                                                                   : RefusedLosses;
        return {words, {e.field(e.outOfRange), highestShown(e.outOfRange), 0}};
    }
    }
    return {};
}

std::string refusalReasonText(const Explanation &e)
{
    const RefusalReason reason = refusalReason(e);
    // The values fill the wording's %1, %2 and %3.
    return changeText(Change{reason.words, reason.values});
}

} // namespace velmar
