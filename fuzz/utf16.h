// SPDX-License-Identifier: MIT
#pragma once
// UTF-8 bytes as UTF-16 the way the password box reads them: each well-formed sequence is
// one character, and each byte outside one becomes a replacement character of its own.
// Written from the Unicode table of well-formed sequences, apart from the codec's reader,
// so that the two readers can be held against each other.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace velmar::fuzz {

struct SequenceForm {
    unsigned char leadLow, leadHigh;
    std::size_t length;
    unsigned char secondLow, secondHigh; // the other continuation bytes are 80-BF
};

inline constexpr std::array<SequenceForm, 9> WellFormed{{
    {0x00, 0x7F, 1, 0, 0},
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},
}};

// The length of the well-formed sequence at the start of the bytes, or 0.
inline std::size_t wellFormedLength(std::string_view bytes)
{
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    for (const SequenceForm &form : WellFormed) {
        if (at(0) < form.leadLow || at(0) > form.leadHigh)
            continue;
        if (bytes.size() < form.length)
            return 0;
        for (std::size_t i = 1; i < form.length; ++i) {
            const unsigned char low = i == 1 ? form.secondLow : 0x80;
            const unsigned char high = i == 1 ? form.secondHigh : 0xBF;
            if (at(i) < low || at(i) > high)
                return 0;
        }
        return form.length;
    }
    return 0;
}

inline std::u16string toUtf16(std::string_view bytes)
{
    std::u16string out;
    while (!bytes.empty()) {
        const std::size_t length = wellFormedLength(bytes);
        if (length == 0) {
            out.push_back(u'\uFFFD');
            bytes.remove_prefix(1);
            continue;
        }
        const auto lead = static_cast<unsigned char>(bytes[0]);
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i)
            code = (code << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        bytes.remove_prefix(length);
    }
    return out;
}

} // namespace velmar::fuzz
