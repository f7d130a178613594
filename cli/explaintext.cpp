// SPDX-License-Identifier: MIT
#include "cli/explaintext.h"

#include "cli/recordtext.h"
#include "codec/encoder.h"
#include "codec/messages.h"

#include <cstddef>
#include <string_view>

namespace velmar::cli {

namespace {

// Wide enough that the longest label, "password digit", still leaves a blank before the first
// cell.
constexpr std::size_t LabelWidth = 15;
constexpr std::size_t CellWidth = 5; // a blank and "C4=1"

void appendNumber(int value, std::string &out)
{
    // appendDecimal takes an unsigned value, so the sign is written first and the magnitude passed
    // on. For example, -3 becomes "-" followed by "3".
    if (value < 0) {
        out += '-';
        value = -value;
    }
    appendDecimal(static_cast<std::uint64_t>(value), out);
}

void appendPadded(std::string_view text, std::size_t width, bool right, std::string &out)
{
    // Text longer than width is not truncated: pad is 0 and the text runs over. right selects
    // right alignment, with blanks before the text.
    const std::size_t pad = text.size() < width ? width - text.size() : 0;
    if (!right)
        out += text;
    out.append(pad, ' ');
    if (right)
        out += text;
}

std::string numberText(int value)
{
    std::string text;
    appendNumber(value, text);
    return text;
}

// "C4=1": the field bit a raw-digit bit carries, and whether it is set.
std::string bitCell(const ExplainedBit &bit)
{
    return fieldBitLabel(bit.carries) + (bit.set ? "=1" : "=0");
}

// The row's label, then one cell for each position.
template<typename Cell>
void appendRow(std::string_view label, Cell cell, std::string &out)
{
    appendPadded(label, LabelWidth, false, out);
    for (int i = 0; i < PasswordLength; ++i)
        appendPadded(cell(i), CellWidth, true, out);
    out += '\n';
}

void appendTable(const Explanation &e, std::string &out)
{
    // A negative scheme means the tenth digit did not name one. Then only the position and
    // password-digit rows are printed, because key, raw and bit values were not derived.
    const bool read = e.scheme >= 0;
    const auto position = [&](int i) -> const ExplainedPosition & { return e.positions[static_cast<std::size_t>(i)]; };
    appendRow("position", [](int i) { return numberText(i + 1); }, out);
    appendRow("password digit", [&](int i) { return numberText(position(i).passwordDigit); }, out);
    if (!read)
        return;
    appendRow("key digit", [&](int i) { return numberText(position(i).keyDigit); }, out);
    appendRow("raw digit", [&](int i) { return numberText(position(i).rawDigit); }, out);
    for (int column = 0; column < RawDigitBits; ++column) {
        std::string label = "bit ";
        appendNumber(bitValue(column), label);
        // column is captured by reference. This works because appendRow calls the lambda before
        // the loop moves on to the next column.
        appendRow(label, [&](int i) { return bitCell(position(i).bits[static_cast<std::size_t>(column)]); }, out);
    }
}

// "scheme 1 = (circuit 0 + losses 1) modulo 3"
void appendSchemeRule(int scheme, int circuit, int losses, std::string &out)
{
    out += "scheme ";
    appendNumber(scheme, out);
    out += " = (circuit ";
    appendNumber(circuit, out);
    out += " + losses ";
    appendNumber(losses, out);
    out += ") modulo ";
    appendNumber(SchemeCount, out);
}

void appendHeading(const Explanation &e, std::string &out)
{
    // An explanation that was not typed comes from a record, and this branch dereferences
    // e.record. The heading starts with that record, then its password, then the rule that chose
    // the scheme.
    if (!e.typed) {
        appendDecodeAnswer(*e.record, out);
        out += ": password ";
        out += groupedPassword(e.digits);
        out += '\n';
        appendSchemeRule(e.scheme, e.record->circuit, e.record->losses, out);
        out += '\n';
        return;
    }
    out += groupedPassword(e.digits);
    out += '\n';
    if (e.scheme < 0)
        return;
    // The tenth position names the scheme. Its password digit is the key digit plus the raw digit,
    // modulo 10, and the line shows that sum.
    const ExplainedPosition &tenth = e.positions[PasswordLength - 1];
    out += "scheme ";
    appendNumber(e.scheme, out);
    out += ", named by digit ";
    appendNumber(PasswordLength, out);
    out += ": ";
    appendNumber(tenth.passwordDigit, out);
    out += " = key digit ";
    appendNumber(tenth.keyDigit, out);
    out += " + raw digit ";
    appendNumber(tenth.rawDigit, out);
    // The encoder's choice is added only when the fields were read and it differs from the scheme
    // the tenth digit names.
    if (e.encoderScheme != e.scheme && e.fieldsRead()) {
        out += "; the encoder picks ";
        appendSchemeRule(e.encoderScheme, e.field(Field::Circuit), e.field(Field::Losses), out);
    }
    out += '\n';
}

void appendFields(const Explanation &e, std::string &out)
{
    for (std::size_t f = 0; f < FieldNames.size(); ++f) {
        if (f > 0)
            out += ", ";
        out += FieldNames[f];
        out += ' ';
        appendNumber(e.fields[f], out);
        // The circuit field also gets its name in parentheses whenever circuitName knows the
        // number. Other fields print only their number.
        if (static_cast<Field>(f) == Field::Circuit && !circuitName(e.fields[f]).empty()) {
            out += " (";
            out += circuitName(e.fields[f]);
            out += ')';
        }
    }
    out += '\n';
    out += "checksum ";
    // A typed password shows both the checksum it carries and the expected one. An explanation of
    // a record shows only the expected checksum.
    if (e.typed) {
        out += "read ";
        appendNumber(e.checksumRead(), out);
        out += ", expected ";
    }
    appendNumber(e.checksumExpected, out);
    out += " = ";
    appendNumber(ChecksumBase, out);
    out += " - digit sum ";
    appendNumber(e.digitSum, out);
    out += " of wins, losses and KOs\n";
}

// A JSON string; the codec's texts are plain ASCII, but nothing here relies on it.
void appendJsonString(std::string_view text, std::string &out)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr std::string_view hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[static_cast<unsigned char>(c) >> 4];
            out += hex[static_cast<unsigned char>(c) & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
}

void appendKey(std::string_view key, std::string &out)
{
    appendJsonString(key, out);
    out += ':';
}

constexpr std::string_view checkName(Check check)
{
    switch (check) {
    case Check::Passed: return "passed";
    case Check::TenthDigit: return "tenthDigit";
    case Check::RawDigit: return "rawDigit";
    case Check::Checksum: return "checksum";
    case Check::Range: return "range";
    }
    // Returned only for a Check value that no case covers.
    return "";
}

} // namespace

void appendExplanationTable(const Explanation &e, std::string &out)
{
    // The layout is: heading, blank line, digit table, the modulo-10 rule when the scheme was
    // read, blank line, fields and checksum when read, then either the record with its status or
    // the refusal reason.
    appendHeading(e, out);
    out += '\n';
    appendTable(e, out);
    if (e.scheme >= 0)
        out += "password digit = raw digit + key digit, modulo 10\n";
    out += '\n';
    if (e.fieldsRead())
        appendFields(e, out);
    if (e.record) {
        appendDecodeAnswer(*e.record, out);
        out += '\t';
        out += statusText(e.record->wins, e.record->kos);
    } else {
        out += "refused: ";
        out += refusalReasonText(e);
    }
    out += '\n';
}

void appendExplanationJson(const Explanation &e, std::string &out)
{
    // These two flags decide where the JSON holds null. read controls scheme and each position's
    // key, raw and bits; fields controls encoderScheme, fields and checksum.
    const bool read = e.scheme >= 0;
    const bool fields = e.fieldsRead();
    out += '{';
    appendKey("password", out);
    appendJsonString(groupedPassword(e.digits), out);
    out += ',';
    appendKey("typed", out);
    out += e.typed ? "true" : "false";
    out += ',';
    appendKey("scheme", out);
    out += read ? numberText(e.scheme) : "null";
    out += ',';
    appendKey("encoderScheme", out);
    out += fields ? numberText(e.encoderScheme) : "null";
    out += ',';
    appendKey("positions", out);
    out += '[';
    for (int i = 0; i < PasswordLength; ++i) {
        const ExplainedPosition &p = e.positions[static_cast<std::size_t>(i)];
        // Each element after the first is preceded by a comma, which keeps the array valid without
        // a trailing comma.
        out += i > 0 ? ",{" : "{";
        appendKey("position", out);
        appendNumber(i + 1, out);
        out += ',';
        appendKey("password", out);
        appendNumber(p.passwordDigit, out);
        out += ',';
        appendKey("key", out);
        out += read ? numberText(p.keyDigit) : "null";
        out += ',';
        appendKey("raw", out);
        out += read ? numberText(p.rawDigit) : "null";
        out += ',';
        appendKey("bits", out);
        if (!read) {
            out += "null}";
            continue;
        }
        out += '[';
        for (int column = 0; column < RawDigitBits; ++column) {
            const ExplainedBit &bit = p.bits[static_cast<std::size_t>(column)];
            out += column > 0 ? ",{" : "{";
            appendKey("value", out);
            appendNumber(bitValue(column), out);
            out += ',';
            appendKey("carries", out);
            // A bit that carries no field bit gets JSON null rather than a label.
            if (bit.carries == FieldBit::None)
                out += "null";
            else
                appendJsonString(fieldBitLabel(bit.carries), out);
            out += ',';
            appendKey("set", out);
            out += bit.set ? "true" : "false";
            out += '}';
        }
        out += "]}";
    }
    out += "],";
    appendKey("fields", out);
    // fields and checksum are both objects or both null, together.
    if (fields) {
        out += '{';
        for (std::size_t f = 0; f < FieldNames.size(); ++f) {
            if (f > 0)
                out += ',';
            appendKey(FieldNames[f], out);
            appendNumber(e.fields[f], out);
        }
        out += "},";
        appendKey("checksum", out);
        out += '{';
        appendKey("read", out);
        appendNumber(e.checksumRead(), out);
        out += ',';
        appendKey("expected", out);
        appendNumber(e.checksumExpected, out);
        out += ',';
        appendKey("digitSum", out);
        appendNumber(e.digitSum, out);
        out += "},";
    } else {
        out += "null,";
        appendKey("checksum", out);
        out += "null,";
    }
    appendKey("record", out);
    // Exactly one of record and refused is an object. A refusal records which check failed, the
    // reason text, and the same RefusalText that decode writes.
    if (e.record) {
        out += '{';
        appendKey("circuit", out);
        appendJsonString(circuitName(e.record->circuit), out);
        out += ',';
        appendKey("wins", out);
        appendNumber(e.record->wins, out);
        out += ',';
        appendKey("losses", out);
        appendNumber(e.record->losses, out);
        out += ',';
        appendKey("KOs", out);
        appendNumber(e.record->kos, out);
        out += "},";
        appendKey("status", out);
        appendJsonString(statusText(e.record->wins, e.record->kos), out);
        out += ',';
        appendKey("refused", out);
        out += "null";
    } else {
        out += "null,";
        appendKey("status", out);
        out += "null,";
        appendKey("refused", out);
        out += '{';
        appendKey("check", out);
        appendJsonString(checkName(e.refusal), out);
        out += ',';
        appendKey("reason", out);
        appendJsonString(refusalReasonText(e), out);
        out += ',';
        appendKey("answer", out);
        appendJsonString(RefusalText, out);
        out += '}';
    }
    out += "}\n";
}

} // namespace velmar::cli
