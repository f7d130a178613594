// SPDX-License-Identifier: MIT
#include "codec/encoder.h"

#include "codec/internal/formattables.h"
#include "codec/internal/plainreading.h"

#include <bit>
#include <cstring>

namespace velmar {

namespace {

// Each byte d becomes d modulo 10; every byte holds 0-16. A byte of 10 or more reaches the
// byte's top bit once 118 is added, and loses 10.
constexpr std::uint64_t modulo10(std::uint64_t lanes)
{
    constexpr std::uint64_t ones = 0x0101010101010101;
    const std::uint64_t tens = ((lanes + 118 * ones) >> 7) & ones;
    return lanes - 10 * tens;
}

bool inTables(const Record &r)
{
    return static_cast<unsigned>(r.wins) < static_cast<unsigned>(tables::encodedValues(Field::Wins))
        && static_cast<unsigned>(r.kos) < static_cast<unsigned>(tables::encodedValues(Field::Kos))
        && static_cast<unsigned>(r.circuit) < static_cast<unsigned>(tables::CircuitValues)
        && static_cast<unsigned>(r.losses) < static_cast<unsigned>(tables::LossesValues);
}

} // namespace

namespace {

// The password digits of a record within the tables, a byte each as in DigitLanes. Made
// where they are used: returned, they would go through memory.
[[gnu::always_inline]] inline tables::DigitLanes passwordLanes(const Record &record)
{
    const auto c = static_cast<std::size_t>(record.circuit);
    const auto w = static_cast<std::size_t>(record.wins);
    const auto l = static_cast<std::size_t>(record.losses);
    const auto k = static_cast<std::size_t>(record.kos);
    const std::size_t scheme = tables::SchemeOf[c][l];
    const std::size_t checksum
        = static_cast<std::size_t>(ChecksumBase - tables::DigitSumOf[w] - tables::DigitSumOf[l] - tables::DigitSumOf[k]);
    const tables::FieldContributions &add = tables::RawContribution[scheme];
    const tables::DigitLanes lanes = tables::KeyCircuitAndLosses[c][l] + add[static_cast<std::size_t>(Field::Wins)][w]
        + add[static_cast<std::size_t>(Field::Kos)][k] + add[static_cast<std::size_t>(Field::Checksum)][checksum];
    return {modulo10(lanes.low), modulo10(lanes.high)};
}

} // namespace

PasswordDigits encodePassword(const Record &record)
{
    if (!tables::InUse || !inTables(record))
        return plain::encodePassword(record);

    const tables::DigitLanes lanes = passwordLanes(record);
    PasswordDigits digits;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(digits.data(), &lanes.low, 8);
        std::memcpy(digits.data() + 8, &lanes.high, PasswordLength - 8);
    } else {
        for (std::size_t i = 0; i < digits.size(); ++i)
            digits[i] = static_cast<std::int8_t>(((i < 8 ? lanes.low : lanes.high) >> (8 * (i % 8))) & 0xff);
    }
    return digits;
}

GroupedPasswordText encodeGroupedPassword(const Record &record)
{
    if (std::endian::native != std::endian::little || !tables::InUse || !inTables(record))
        return groupedPasswordText(encodePassword(record));

    // Straight from the lanes, the digits as characters: "ddd ddd " from positions 0-5 and
    // "dddd" from 6-9, two stores instead of twelve.
    constexpr std::uint64_t zeros = 0x3030303030303030;
    constexpr std::uint64_t blank = ' ';
    const tables::DigitLanes lanes = passwordLanes(record);
    const std::uint64_t low = lanes.low | zeros;
    const std::uint64_t head = (low & 0xffffff) | blank << 24 | ((low >> 24) & 0xffffff) << 32 | blank << 56;
    const auto tail = static_cast<std::uint32_t>(low >> 48 | ((lanes.high | zeros) & 0xffff) << 16);
    GroupedPasswordText text;
    std::memcpy(text.data(), &head, sizeof head);
    std::memcpy(text.data() + sizeof head, &tail, sizeof tail);
    return text;
}

std::string groupedPassword(const PasswordDigits &digits)
{
    const GroupedPasswordText text = groupedPasswordText(digits);
    return {text.data(), text.size()};
}

std::string spokenPassword(const PasswordDigits &digits)
{
    std::string spoken;
    std::size_t next = 0;
    for (const char c : GroupedPasswordShape) {
        if (c == ' ') {
            spoken += ',';
            continue;
        }
        if (!spoken.empty())
            spoken += ' ';
        spoken += static_cast<char>('0' + digits[next++]);
    }
    return spoken;
}

} // namespace velmar
