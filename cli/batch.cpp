// SPDX-License-Identifier: MIT
#include "cli/batch.h"

#include "codec/decoder.h"
#include "codec/passwordformat.h"
#include "codec/passwordtext.h"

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

constexpr std::size_t DecodeLinesBlock = 64 * 1024;

bool isSeparator(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

BatchEngine::BatchEngine(BatchMode mode)
    : mode_(mode)
    , decodeLines_(mode == BatchMode::Encode ? 0 : DecodeLinesBlock)
{
}

void BatchEngine::flushDecodeLines(std::string &out)
{
    out.append(decodeLines_.data(), decodeLinesSize_);
    decodeLinesSize_ = 0;
}

void BatchEngine::feed(std::string_view chunk, std::string &out, std::string &err)
{
    while (!chunk.empty()) {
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
    flushDecodeLines(out);
}

void BatchEngine::finish(std::string &out, std::string &err)
{
    if (!inLine_)
        return;
    answer(partial_, out, err);
    partial_.clear();
    partialNonBlanks_ = 0;
    inLine_ = false;
    flushDecodeLines(out);
}

void BatchEngine::keepPartialLine(std::string_view part)
{
    inLine_ = true;
    if (mode_ == BatchMode::Encode) {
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

    if (mode_ == BatchMode::Encode) {
        answerEncode(line, out, err);
        return;
    }
    if (decodeLines_.size() - decodeLinesSize_ < DecodeLineRoom)
        flushDecodeLines(out);
    const PasswordDigits digits = readPasswordDigits(line);
    const std::optional<Record> record
        = mode_ == BatchMode::DecodePasswordBits ? decodePasswordBits(digits) : decodePassword(digits);
    char *const start = decodeLines_.data() + decodeLinesSize_;
    decodeLinesSize_ += static_cast<std::size_t>(writeDecodeLine(record, start) - start);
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
        appendEncodeAnswer(record, out);
        out += '\n';
    }
}

void BatchEngine::reportMalformed(std::string &out, std::string &err)
{
    malformed_ = true;
    out += '\n';
    std::string message = "line ";
    appendDecimal(lineCount_, message);
    message += ": ";
    message += reason_;
    appendDiagnostic(message, err);
}

} // namespace velmar::cli
