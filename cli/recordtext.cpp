// SPDX-License-Identifier: MIT
#include "cli/recordtext.h"

#include "cli/printable.h"
#include "codec/decoder.h"
#include "codec/encoder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>

namespace velmar::cli {

namespace {

// A text in a fixed number of bytes, so that it is copied in one move; only the first size
// bytes count.
template<std::size_t Bytes>
struct FixedText {
    std::array<char, Bytes> text{};
    std::size_t size = 0;
};

// The parts together must fit in Bytes. size ends at their total length, and the bytes after it
// stay zero.
template<std::size_t Bytes>
constexpr FixedText<Bytes> fixed(std::initializer_list<std::string_view> parts)
{
    FixedText<Bytes> f;
    for (const std::string_view part : parts) {
        for (const char c : part)
            f.text[f.size++] = c;
    }
    return f;
}

// Indexed by circuit number, so writeDecodeLine needs a circuit below CircuitNames.size().
constexpr std::array<FixedText<8>, CircuitNames.size()> FixedCircuitNames = [] {
    std::array<FixedText<8>, CircuitNames.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = fixed<8>({CircuitNames[i]});
    return names;
}();

// " 0" to " 99": a blank and a number of the answer.
constexpr std::array<FixedText<4>, 100> FixedNumbers = [] {
    std::array<FixedText<4>, 100> numbers{};
    for (std::size_t n = 0; n < numbers.size(); ++n) {
        FixedText<4> &number = numbers[n];
        // n=7 gives " 7" with size 2, and n=42 gives " 42" with size 3. The fourth byte is never
        // counted, but it is still copied along with the rest.
        number.text[number.size++] = ' ';
        if (n >= 10)
            number.text[number.size++] = static_cast<char>('0' + n / 10);
        number.text[number.size++] = static_cast<char>('0' + n % 10);
    }
    return numbers;
}();

constexpr FixedText<24> RefusalLine = fixed<24>({RefusalText, "\n"});

// 8 + 3 * 4 + 1 = 21 is the most a decode line can touch: the full eight bytes of a name copy,
// three full four-byte number copies and the newline. Whole copies reach past size, so the room
// must cover them and not just the visible text.
static_assert(MaxWins < 100 && MaxLosses < 100 && MaxKos < 100
                  && RefusalLine.text.size() <= AnswerLineRoom && 8 + 3 * 4 + 1 <= AnswerLineRoom,
              "a decode line fits its room: a circuit name of up to eight letters and three numbers below 100");

// What follows the grouped password: the verdict between a tab and a newline, for a record
// that is not workable and for one that is.
constexpr std::array<FixedText<32>, 2> FixedVerdicts{fixed<32>({"\t", StatusNotWorkable, "\n"}),
                                                     fixed<32>({"\t", StatusValid, "\n"})};
// The verdict is copied whole, all 32 bytes, after the password, so the room must cover that copy
// too.
static_assert(GroupedPasswordShape.size() + FixedVerdicts[0].text.size() <= AnswerLineRoom
                  && GroupedPasswordShape.size() + FixedVerdicts[1].text.size() <= AnswerLineRoom,
              "an encode line fits its room");

struct NumberField {
    std::string_view name;
    // The largest accepted value; 0 is always the smallest.
    int max;
};

// In the order of values[1] to values[3] and of Record's wins, losses and kos.
constexpr std::array<NumberField, 3> NumberFields{{{"wins", MaxWins}, {"losses", MaxLosses}, {"KOs", MaxKos}}};

// An optional "-" and at least one digit, as std::from_chars reads them. Values past the range
// are clamped, so that a long number is still reported as out of range rather than as no
// number at all.
std::optional<long long> parseWholeNumber(std::string_view text)
{
    // One or two digits, as nearly every value is, read by hand.
    const auto digit = [&](std::size_t i) { return static_cast<unsigned>(text[i]) - '0'; };
    // The subtraction is unsigned, so a character below '0' wraps to a large value and fails <= 9.
    // "7" gives 7 and "42" gives 42; "-5" and longer texts go to from_chars.
    if (text.size() == 1 && digit(0) <= 9)
        return digit(0);
    if (text.size() == 2 && digit(0) <= 9 && digit(1) <= 9)
        return 10 * digit(0) + digit(1);

    long long value = 0;
    const char *const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars takes no "+" and no blanks. Trailing text such as "12x" stops early and is not a
    // number.
    if (stop != end || text.empty())
        return std::nullopt;
    // "-99999999999999999999" becomes the minimum, which the range check in parseRecord then
    // reports as out of range.
    if (error == std::errc::result_out_of_range)
        return text.starts_with('-') ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    if (error != std::errc())
        return std::nullopt;
    return value;
}

} // namespace

void appendDiagnostic(std::string_view message, std::string &err)
{
    err += ProgramName;
    err += ": ";
    err += message;
    err += '\n';
}

void appendDecimal(std::uint64_t value, std::string &text)
{
    // Twenty characters hold the largest uint64_t (twenty digits), so to_chars cannot run out of
    // room and ec is not checked.
    std::array<char, 20> digits{};
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    text.append(digits.data(), end);
}

void appendValueCountReason(std::size_t count, std::string &reason)
{
    reason += "expected ";
    appendDecimal(RecordValueCount, reason);
    reason += " values (CIRCUIT WINS LOSSES KOS), got ";
    appendDecimal(count, reason);
}

bool parseRecord(std::span<const std::string_view> values, Record &record, std::string &reason)
{
    // Checked first, so the indexing of values[0] to values[3] below stays in range.
    if (values.size() != RecordValueCount) {
        appendValueCountReason(values.size(), reason);
        return false;
    }

    const std::optional<std::int16_t> circuit = parseCircuit(values[0]);
    if (!circuit) {
        reason += "circuit must be ";
        for (const std::string_view name : CircuitNames) {
            reason += name;
            reason += ", ";
        }
        // Drops the ", " after the last name.
        reason.resize(reason.size() - 2);
        reason += " or 0-";
        appendDecimal(MaxCircuit, reason);
        reason += ": ";
        // The rejected text goes through appendPrintable, so control bytes in it never reach the
        // terminal as they are.
        appendPrintable(values[0], reason);
        return false;
    }

    std::array<std::int16_t, NumberFields.size()> numbers{};
    for (std::size_t i = 0; i < NumberFields.size(); ++i) {
        const NumberField &field = NumberFields[i];
        const std::string_view text = values[i + 1];
        const std::optional<long long> number = parseWholeNumber(text);
        if (!number) {
            reason += field.name;
            reason += " is not a number: ";
            appendPrintable(text, reason);
            return false;
        }
        // The range is tested on the long long, so the narrowing to int16_t on success cannot
        // change the value.
        if (*number < 0 || *number > field.max) {
            reason += field.name;
            reason += " must be 0-";
            appendDecimal(static_cast<std::uint64_t>(field.max), reason);
            reason += ": ";
            appendPrintable(text, reason);
            return false;
        }
        numbers[i] = static_cast<std::int16_t>(*number);
    }

    // record is assigned only here; every failure returns before touching it.
    record = {*circuit, numbers[0], numbers[1], numbers[2]};
    return true;
}

char *writeEncodeLine(const Record &record, char *at)
{
    const GroupedPasswordText password = encodeGroupedPassword(record);
    std::memcpy(at, password.data(), password.size());
    at += password.size();
    // Index 1 is the valid verdict and index 0 the not-workable one.
    const FixedText<32> &verdict = FixedVerdicts[isRecordWorkable(record.wins, record.kos) ? 1 : 0];
    std::memcpy(at, verdict.text.data(), verdict.text.size());
    // Only verdict.size bytes count. Bytes copied past the newline are left in the room for the
    // next line or the caller to overwrite.
    return at + verdict.size;
}

void appendEncodeAnswer(const Record &record, std::string &out)
{
    // A full AnswerLineRoom buffer, since the writer copies whole fixed-size texts. The - 1 below
    // drops the newline it ends with.
    std::array<char, AnswerLineRoom> text{};
    const char *end = writeEncodeLine(record, text.data());
    out.append(text.data(), static_cast<std::size_t>(end - text.data()) - 1); // without its newline
}

char *writeDecodeLine(const std::optional<Record> &record, char *at)
{
    // Copies of a fixed size, into the room the caller leaves: a batch writes millions of these.
    if (!record) {
        std::memcpy(at, RefusalLine.text.data(), RefusalLine.text.size());
        return at + RefusalLine.size;
    }
    // The record must be showable: its circuit must index a name, and wins, losses and KOs must
    // each be below 100 to index FixedNumbers.
    const FixedText<8> &name = FixedCircuitNames[static_cast<std::size_t>(record->circuit)];
    std::memcpy(at, name.text.data(), name.text.size());
    at += name.size;
    // For wins 12, losses 0 and KOs 5 this appends " 12", " 0" and " 5" after the name.
    for (const std::int16_t value : {record->wins, record->losses, record->kos}) {
        const FixedText<4> &number = FixedNumbers[static_cast<std::size_t>(value)];
        std::memcpy(at, number.text.data(), number.text.size());
        at += number.size;
    }
    *at++ = '\n';
    return at;
}

void appendDecodeAnswer(const Record &record, std::string &out)
{
    std::array<char, AnswerLineRoom> text{};
    const char *end = writeDecodeLine(record, text.data());
    out.append(text.data(), static_cast<std::size_t>(end - text.data()) - 1); // without its newline
}

std::optional<Record> decodeText(std::string_view utf8, Decoder decoder)
{
    return decode(decoder, readPasswordDigits(utf8));
}

} // namespace velmar::cli
