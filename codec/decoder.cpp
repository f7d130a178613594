// SPDX-License-Identifier: MIT
#include "codec/decoder.h"

#include "codec/internal/formattables.h"
#include "codec/internal/plainreading.h"

#include <cstring>

namespace velmar {

namespace {

// True when every value is 0-9, tested eight bytes at a time: a byte of 0-9 keeps its top bit
// clear, and so does the byte plus 118, which reaches it from 10 on.
bool allDecimalDigits(const PasswordDigits &digits)
{
    constexpr std::uint64_t ones = 0x0101010101010101;
    std::uint64_t low = 0;
    std::uint16_t high = 0;
    std::memcpy(&low, digits.data(), sizeof low);
    std::memcpy(&high, digits.data() + sizeof low, sizeof high);
    const auto outside = [](std::uint64_t bytes, std::uint64_t lanes) {
        const std::uint64_t tops = 0x80 * lanes;
        // Bytes without a top bit add up without carrying into the next.
        return ((bytes | ((bytes & ~tops) + 118 * lanes)) & tops) != 0;
    };
    return !outside(low, ones) && !outside(high, 0x0101);
}

std::uint64_t wordOf(const std::optional<Record> &record)
{
    if (!record)
        return decoder_detail::Refused;
    return static_cast<std::uint16_t>(record->circuit) | std::uint64_t{static_cast<std::uint16_t>(record->wins)} << 16
        | std::uint64_t{static_cast<std::uint16_t>(record->losses)} << 32
        | std::uint64_t{static_cast<std::uint16_t>(record->kos)} << 48;
}

// Both decoders by their tables: the scheme the tenth digit names, the fields as the sum of
// what each digit adds, and the same checksum and range tests as the straightforward reading.
template<Decoder decoder>
std::uint64_t decodeByTables(const PasswordDigits &digits)
{
    const std::size_t scheme = tables::SchemeByTenthDigit[static_cast<std::size_t>(digits[PasswordLength - 1])];
    const tables::PositionReadings &readings = tables::DigitReadings[static_cast<std::size_t>(decoder)][scheme];
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i)
        sum += readings[i][static_cast<std::size_t>(digits[i])];
    if (sum >> tables::RefusalShift)
        return decoder_detail::Refused;

    const FieldSums fields{sum};
    const int digitSum = tables::DigitSumOf[static_cast<std::size_t>(fields[Field::Wins])]
        + tables::DigitSumOf[static_cast<std::size_t>(fields[Field::Losses])]
        + tables::DigitSumOf[static_cast<std::size_t>(fields[Field::Kos])];
    const Record record = fields.record();
    if (fields[Field::Checksum] != ChecksumBase - digitSum || !isShowable(record))
        return decoder_detail::Refused;
    return wordOf(record);
}

} // namespace

std::uint64_t decoder_detail::decodeToWord(Decoder decoder, const PasswordDigits &digits)
{
    const bool plainDigits = tables::InUse && allDecimalDigits(digits);
    if (decoder == Decoder::Password)
        return plainDigits ? decodeByTables<Decoder::Password>(digits) : wordOf(plain::decodePassword(digits));
    return plainDigits ? decodeByTables<Decoder::PasswordBits>(digits) : wordOf(plain::decodePasswordBits(digits));
}

} // namespace velmar
