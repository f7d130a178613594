// SPDX-License-Identifier: MIT
#pragma once
// What the fuzz targets assert about the decoders. A failed check aborts, which libFuzzer
// reports as a crash and saves the input that caused it.

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/passwordtext.h"
#include "codec/record.h"

#include "fuzz/utf16.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace velmar::fuzz {

inline void check(bool holds, const char *property)
{
    if (!holds) {
        std::fprintf(stderr, "property violated: %s\n", property);
        std::abort();
    }
}

// Either decoder, as a function from digits to an answer.
using Decode = std::optional<Record> (*)(const PasswordDigits &);

// An accepted record is one the window can show, and its own password, as digits and as
// grouped text, reads back as the same record.
inline void checkAnswer(Decode decode, const std::optional<Record> &answer)
{
    if (!answer)
        return;
    check(isShowable(*answer), "a decoded record lies within the window's ranges");
    const PasswordDigits again = encodePassword(*answer);
    check(decode(again) == answer, "the password of a decoded record decodes to that record");
    check(decode(readPasswordDigits(groupedPassword(again))) == answer,
          "the grouped password of a decoded record decodes to that record");
}

// Where a blank can go without joining or splitting characters: before any byte that
// cannot continue a UTF-8 sequence, and at the end.
inline bool startsCharacter(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    return b < 0x80 || b >= 0xC0;
}

inline bool startsCharacter(char16_t unit)
{
    return unit < 0xDC00 || unit > 0xDFFF;
}

// The text with blanks put in at character boundaries, as many at each (0 to 3) as the
// next character's low bits say; every boundary gets one when `everywhere` is set.
template<typename Char>
std::basic_string<Char> withBlanks(std::basic_string_view<Char> text, bool everywhere)
{
    std::basic_string<Char> out;
    for (const Char c : text) {
        if (startsCharacter(c))
            out.append(everywhere ? 1 : static_cast<std::size_t>(c & 3), Char(' '));
        out.push_back(c);
    }
    out.push_back(Char(' '));
    return out;
}

// How many characters other than blanks the text surely has: every byte that starts a
// character starts at least one.
template<typename Char>
std::size_t charactersAtLeast(std::basic_string_view<Char> text)
{
    std::size_t count = 0;
    for (const Char c : text)
        count += startsCharacter(c) && c != Char(' ') ? 1 : 0;
    return count;
}

// Blanks anywhere and characters after the tenth leave a text's answer unchanged.
template<typename Char>
void checkReadingOf(Decode decode, std::basic_string_view<Char> text, std::basic_string_view<Char> tail)
{
    const std::optional<Record> answer = decode(readPasswordDigits(text));
    checkAnswer(decode, answer);

    check(decode(readPasswordDigits(std::basic_string_view<Char>(withBlanks(text, true)))) == answer,
          "a blank at every character boundary changes nothing");
    check(decode(readPasswordDigits(std::basic_string_view<Char>(withBlanks(text, false)))) == answer,
          "blanks at some character boundaries change nothing");

    if (charactersAtLeast(text) >= PasswordLength) {
        // The tail starts with a digit so that it cannot complete the text's last character.
        std::basic_string<Char> longer(text);
        longer.push_back(Char('7'));
        longer.append(tail);
        check(decode(readPasswordDigits(std::basic_string_view<Char>(longer))) == answer,
              "characters after the tenth change nothing");
    }
}

// The fuzz input as UTF-8 text, as the same text converted to UTF-16, and as UTF-16 code
// units in pairs of bytes.
inline void checkDecoderOnBytes(Decode decode, const std::uint8_t *data, std::size_t size)
{
    const std::string_view utf8(reinterpret_cast<const char *>(data), size);
    checkReadingOf(decode, utf8, utf8);

    check(readPasswordDigits(toUtf16(utf8)) == readPasswordDigits(utf8), "the UTF-8 and UTF-16 readers agree");

    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    checkReadingOf(decode, std::u16string_view(units), std::u16string_view(units));
}

} // namespace velmar::fuzz
