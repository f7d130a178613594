// SPDX-License-Identifier: MIT
#pragma once
// Batch inputs with the output expected for them, line by line, worked out from the codec
// alone, so that they check the command-line program's reading and writing.

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmar::test {

struct BatchCase {
    std::string input;
    std::string out;
    std::size_t malformedLines = 0;
};

inline std::string encodeAnswer(const Record &r)
{
    return encodePasswordText(r) + "\t" + std::string(statusText(r.wins, r.kos)) + "\n";
}

inline std::string decodeAnswer(const std::optional<Record> &r)
{
    if (!r)
        return "Invalid Checksum!\n";
    return std::string(circuitName(r->circuit)) + " " + std::to_string(r->wins) + " "
        + std::to_string(r->losses) + " " + std::to_string(r->kos) + "\n";
}

// A spread of records that changes every value from one line to the next.
inline Record recordNumber(std::size_t i)
{
    return {static_cast<std::int16_t>(i % 3), static_cast<std::int16_t>(i * 7 % 100),
            static_cast<std::int16_t>(i / 3 % 3), static_cast<std::int16_t>(i * 13 % 100)};
}

// Circuits as names, in odd letter case and as numbers, blanks and tabs, some lines ending in
// "\r\n", and now and then a malformed line.
inline BatchCase encodeBatch(std::size_t lines)
{
    constexpr std::array<std::string_view, 9> circuits{"Minor", "Major", "World", "minor", "MAJOR",
                                                       "wOrLd", "0",     "1",     "2"};
    BatchCase c;
    for (std::size_t i = 0; i < lines; ++i) {
        const Record r = recordNumber(i);
        const std::string_view separator = i % 4 == 1 ? "\t" : (i % 4 == 2 ? "  " : " ");
        if (i % 997 == 5) {
            c.input += "Minor 0 3 0";
            c.out += "\n";
            ++c.malformedLines;
        } else {
            c.input += circuits[static_cast<std::size_t>(r.circuit) + 3 * (i % 3)];
            for (const int value : {r.wins, r.losses, r.kos}) {
                c.input += separator;
                c.input += std::to_string(value);
            }
            c.out += encodeAnswer(r);
        }
        c.input += i % 5 == 3 ? "\r\n" : "\n";
    }
    return c;
}

// Encoder passwords, grouped or not, every fifth with one digit changed, some lines ending in
// "\r\n".
inline BatchCase decodeBatch(std::size_t lines, Decoder decoder)
{
    BatchCase c;
    for (std::size_t i = 0; i < lines; ++i) {
        PasswordDigits digits = encodePassword(recordNumber(i));
        if (i % 5 == 4) {
            auto &d = digits[i / 5 % digits.size()];
            d = static_cast<std::int8_t>((d + 1 + static_cast<int>(i % 9)) % 10);
        }
        std::string text = groupedPassword(digits);
        if (i % 3 == 0)
            std::erase(text, ' ');
        c.input += text;
        c.input += i % 7 == 2 ? "\r\n" : "\n";
        c.out += decodeAnswer(decode(decoder, digits));
    }
    return c;
}

} // namespace velmar::test
