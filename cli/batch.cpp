// SPDX-License-Identifier: MIT
#include "cli/batch.h"

#include "codec/decoder.h"
#include "codec/passwordformat.h"
#include "codec/passwordtext.h"
#include "codec/record.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace velmar::cli {

namespace {

// A decoder reads the first ten characters of a line that are not blanks. A UTF-8 sequence
// has at most four bytes and never contains a blank, so those characters, and the bytes that
// decide whether the tenth is a well-formed sequence, lie within the line's first forty bytes
// that are not blanks. A run of blanks reads like one blank.
constexpr std::size_t DecodeNonBlankBytes = PasswordLength * 4;

// One byte past the limit, so that a line cut there is still too long once its "\r" is dropped.
constexpr std::size_t EncodeKeptBytes = BatchEngine::MaxEncodeLineLength + 2;

constexpr std::size_t AnswersBlock = 64 * 1024;

bool isSeparator(char c)
{
    return c == ' ' || c == '\t';
}

// The usual encode line, read in one pass from the start of text: a circuit, then three
// numbers of one or two digits within their ranges, each after blanks or tabs, and blanks or
// tabs after them. Returns the record and where the reading stopped (the end of text, or the
// first byte after the fields that is no blank or tab); what may stand there is the caller's
// to judge. Any other line, valid or not, is left to parseRecord, which reads it alike and says
// what is wrong with it.
struct UsualRecord {
    Record record;
    const char *stop;
};

std::optional<UsualRecord> readUsualRecord(std::string_view text)
{
    const char *at = text.data();
    const char *const end = at + text.size();
    const auto skipSeparators = [&] {
        while (at != end && isSeparator(*at))
            ++at;
    };
    skipSeparators();
    const CircuitPrefix circuit = circuitPrefix({at, static_cast<std::size_t>(end - at)});
    if (circuit.circuit < 0)
        return std::nullopt;
    at += circuit.length;

    std::array<int, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // A separator before each number; the circuit and the numbers before it stop at one.
        if (at == end || !isSeparator(*at))
            return std::nullopt;
        skipSeparators();
        const auto digit = [&] { return at == end ? 10u : static_cast<unsigned>(*at) - '0'; };
        unsigned value = digit();
        if (value > 9)
            return std::nullopt;
        ++at;
        if (const unsigned next = digit(); next <= 9) {
            value = 10 * value + next;
            ++at;
        }
        numbers[i] = static_cast<int>(value);
    }
    skipSeparators();
    if (numbers[0] > MaxWins || numbers[1] > MaxLosses || numbers[2] > MaxKos)
        return std::nullopt;
    return UsualRecord{{static_cast<std::int16_t>(circuit.circuit), static_cast<std::int16_t>(numbers[0]),
                        static_cast<std::int16_t>(numbers[1]), static_cast<std::int16_t>(numbers[2])},
                       at};
}

} // namespace

BatchEngine::BatchEngine(BatchMode mode)
    : mode_(mode)
    , answers_(AnswersBlock)
{
}

inline char *BatchEngine::answerRoom(std::string &out)
{
    if (answers_.size() - answersSize_ < AnswerLineRoom) [[unlikely]]
        flushAnswers(out);
    return answers_.data() + answersSize_;
}

void BatchEngine::flushAnswers(std::string &out)
{
    out.append(answers_.data(), answersSize_);
    answersSize_ = 0;
}

std::size_t BatchEngine::answerUsualEncodeLine(std::string_view chunk, std::string &out)
{
    const std::optional<UsualRecord> usual = readUsualRecord(chunk);
    if (!usual)
        return 0;
    // The line must end where the fields do, with its newline in this chunk: "\n", or "\r\n"
    // whose "\r" is dropped.
    const char *const end = chunk.data() + chunk.size();
    const char *newline = usual->stop;
    const bool carriageReturn = newline != end && *newline == '\r';
    if (carriageReturn)
        ++newline;
    if (newline == end || *newline != '\n')
        return 0;
    const auto length = static_cast<std::size_t>(newline - chunk.data());
    if (length - (carriageReturn ? 1 : 0) > MaxEncodeLineLength)
        return 0;
    ++lineCount_;
    char *const start = answerRoom(out);
    answersSize_ += static_cast<std::size_t>(writeEncodeLine(usual->record, start) - start);
    return length + 1;
}

void BatchEngine::feed(std::string_view chunk, std::string &out, std::string &err)
{
    while (!chunk.empty()) {
        // Most encode lines are read and answered in one pass, without looking for their end
        // first; the others take the way below.
        if (mode_ == EncodeBatch && !inLine_) {
            if (const std::size_t used = answerUsualEncodeLine(chunk, out)) {
                chunk.remove_prefix(used);
                continue;
            }
        }
        const void *newline = std::memchr(chunk.data(), '\n', chunk.size());
        if (newline == nullptr) {
            keepPartialLine(chunk);
            break;
        }
        const auto length = static_cast<std::size_t>(static_cast<const char *>(newline) - chunk.data());
        const std::string_view line = chunk.substr(0, length);
        chunk.remove_prefix(length + 1);
        if (inLine_) {
            keepPartialLine(line);
            answer(partial_, out, err);
            partial_.clear();
            partialNonBlanks_ = 0;
            inLine_ = false;
        } else {
            answer(line, out, err);
        }
    }
    flushAnswers(out);
}

void BatchEngine::finish(std::string &out, std::string &err)
{
    if (!inLine_)
        return;
    answer(partial_, out, err);
    partial_.clear();
    partialNonBlanks_ = 0;
    inLine_ = false;
    flushAnswers(out);
}

void BatchEngine::keepPartialLine(std::string_view part)
{
    inLine_ = true;
    if (mode_ == EncodeBatch) {
        partial_.append(part.substr(0, EncodeKeptBytes - std::min(partial_.size(), EncodeKeptBytes)));
        return;
    }
    for (const char c : part) {
        if (partialNonBlanks_ == DecodeNonBlankBytes)
            return;
        if (c != ' ')
            ++partialNonBlanks_;
        else if (!partial_.empty() && partial_.back() == ' ')
            continue;
        partial_ += c;
    }
}

void BatchEngine::answer(std::string_view line, std::string &out, std::string &err)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    ++lineCount_;

    if (mode_ == EncodeBatch) {
        answerEncode(line, out, err);
        return;
    }
    const PasswordDigits digits = readPasswordDigits(line);
    const std::optional<Record> record = decode(*mode_, digits);
    char *const start = answerRoom(out);
    answersSize_ += static_cast<std::size_t>(writeDecodeLine(record, start) - start);
}

void BatchEngine::answerEncode(std::string_view line, std::string &out, std::string &err)
{
    reason_.clear();
    if (line.size() > MaxEncodeLineLength) {
        reason_ += "line longer than ";
        appendDecimal(MaxEncodeLineLength, reason_);
        reason_ += " bytes";
        reportMalformed(out, err);
        return;
    }

    std::array<std::string_view, RecordValueCount> values;
    std::size_t count = 0;
    for (std::size_t i = 0;;) {
        while (i < line.size() && isSeparator(line[i]))
            ++i;
        if (i == line.size())
            break;
        const std::size_t start = i;
        while (i < line.size() && !isSeparator(line[i]))
            ++i;
        if (count < values.size())
            values[count] = line.substr(start, i - start);
        ++count;
    }

    Record record;
    if (count != values.size()) {
        appendValueCountReason(count, reason_);
        reportMalformed(out, err);
    } else if (!parseRecord(values, record, reason_)) {
        reportMalformed(out, err);
    } else {
        char *const start = answerRoom(out);
        answersSize_ += static_cast<std::size_t>(writeEncodeLine(record, start) - start);
    }
}

void BatchEngine::reportMalformed(std::string &out, std::string &err)
{
    malformed_ = true;
    *answerRoom(out) = '\n';
    ++answersSize_;
    std::string message = "line ";
    appendDecimal(lineCount_, message);
    message += ": ";
    message += reason_;
    appendDiagnostic(message, err);
}

} // namespace velmar::cli
