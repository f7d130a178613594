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

PasswordDigits encodePassword(const Record &record)
{
    if (!tables::InUse || !inTables(record))
        return plain::encodePassword(record);

    const auto c = static_cast<std::size_t>(record.circuit);
    const auto w = static_cast<std::size_t>(record.wins);
    const auto l = static_cast<std::size_t>(record.losses);
    const auto k = static_cast<std::size_t>(record.kos);
    const std::size_t scheme = tables::SchemeOf[c][l];
    const std::size_t checksum
        = static_cast<std::size_t>(ChecksumBase - tables::DigitSumOf[w] - tables::DigitSumOf[l] - tables::DigitSumOf[k]);
    const tables::FieldContributions &add = tables::RawContribution[scheme];
    const tables::DigitLanes lanes = tables::KeyLanes[scheme] + add[static_cast<std::size_t>(Field::Wins)][w]
        + add[static_cast<std::size_t>(Field::Kos)][k] + add[static_cast<std::size_t>(Field::Checksum)][checksum]
        + add[static_cast<std::size_t>(Field::Circuit)][c] + add[static_cast<std::size_t>(Field::Losses)][l];

    const std::uint64_t low = modulo10(lanes.low);
    const std::uint64_t high = modulo10(lanes.high);
    PasswordDigits digits;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(digits.data(), &low, 8);
        std::memcpy(digits.data() + 8, &high, PasswordLength - 8);
    } else {
        for (std::size_t i = 0; i < digits.size(); ++i)
            digits[i] = static_cast<std::int8_t>(((i < 8 ? low : high) >> (8 * (i % 8))) & 0xff);
    }
    return digits;
}

std::string groupedPassword(const PasswordDigits &digits)
{
    std::string text = "000 000 0000";
    std::size_t at = 0;
    for (const std::int8_t d : digits) {
        if (text[at] == ' ')
            ++at;
        text[at++] = static_cast<char>('0' + d);
    }
    return text;
}

} // namespace velmar
