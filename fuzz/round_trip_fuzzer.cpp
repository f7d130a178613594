// SPDX-License-Identifier: MIT
// Fuzz target: a record made from the input, encoded, and read back by both decoders.

#include "fuzz/properties.h"

#include <array>

using namespace velmar;
using velmar::fuzz::check;

namespace {

constexpr std::size_t RecordBytes = 9;

// The first byte chooses how the next eight make a record: one the window can select, or
// four arbitrary 16-bit values, which the encoder must take without harm too.
Record recordFrom(const std::uint8_t *data)
{
    if (data[0] & 1) {
        return {static_cast<std::int16_t>(data[1] % 3), static_cast<std::int16_t>(data[2] % 100),
                static_cast<std::int16_t>(data[3] % 3), static_cast<std::int16_t>(data[4] % 100)};
    }
    std::array<std::int16_t, 4> values{};
    std::memcpy(values.data(), data + 1, sizeof values);
    return {values[0], values[1], values[2], values[3]};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < RecordBytes)
        return 0;
    const Record record = recordFrom(data);
    // Whatever follows the record is put after the password's tenth digit.
    const std::string_view tail(reinterpret_cast<const char *>(data + RecordBytes), size - RecordBytes);

    const PasswordDigits digits = encodePassword(record);
    for (const std::int8_t d : digits)
        check(d >= 0 && d <= 9, "every password digit is 0 to 9");
    const std::string text = groupedPassword(digits);
    check(text.size() == 12 && text[3] == ' ' && text[7] == ' ', "a password shows as \"000 000 0000\"");

    for (const fuzz::Decode decode : std::array<fuzz::Decode, 2>{decodePassword, decodePasswordBits}) {
        if (isShowable(record)) {
            check(decode(digits) == record, "a record the window can select reads back from its password");
            check(decode(readPasswordDigits(text)) == record, "... and from its grouped password");
        }
        fuzz::checkReadingOf(decode, std::string_view(text), tail);
    }
    return 0;
}
