// SPDX-License-Identifier: MIT
#include "codec/repair.h"

#include "codec/messages.h"
#include "codec/passwordtext.h"

#include <algorithm>

namespace velmar {

namespace {

class Search {
public:
    explicit Search(Decoder decoder) : decoder_(decoder) {}

    // Keeps candidate when the decoder accepts it and no earlier change gave it.
    void offer(std::string_view candidate, std::string change)
    {
        const PasswordDigits password = readPasswordDigits(candidate);
        // The iterator forms, not std::ranges: the WebAssembly build's C++ library (LLVM 14's)
        // has no range algorithms yet.
        const bool known = std::any_of(found_.begin(), found_.end(), [&](const Repair &r) { return r.password == password; });
        if (known)
            return;
        const std::optional<Record> record = decode(decoder_, password);
        if (record)
            found_.push_back({password, *record, std::move(change)});
    }

    [[nodiscard]] std::vector<Repair> sorted() &&
    {
        std::sort(found_.begin(), found_.end(), [](const Repair &a, const Repair &b) { return a.password < b.password; });
        return std::move(found_);
    }

private:
    Decoder decoder_;
    std::vector<Repair> found_;
};

std::string position(std::size_t index)
{
    return std::to_string(index + 1);
}

} // namespace

std::optional<std::string> repairDigits(std::string_view text)
{
    std::string digits;
    for (const char c : text) {
        if (c == ' ')
            continue;
        if (c < '0' || c > '9' || digits.size() == MaxRepairDigits)
            return std::nullopt;
        digits += c;
    }
    if (digits.size() < MinRepairDigits)
        return std::nullopt;
    return digits;
}

std::vector<Repair> repairPassword(std::string_view digits, Decoder decoder)
{
    Search search(decoder);
    std::string candidate;
    const std::size_t length = digits.size();

    if (length == PasswordLength) {
        search.offer(digits, "none");
        for (std::size_t i = 0; i < length; ++i) {
            for (char d = '0'; d <= '9'; ++d) {
                if (d == digits[i])
                    continue;
                candidate = digits;
                candidate[i] = d;
                search.offer(candidate, "digit " + position(i) + ": " + digits[i] + " -> " + d);
            }
        }
        for (std::size_t i = 0; i + 1 < length; ++i) {
            if (digits[i] == digits[i + 1])
                continue;
            candidate = digits;
            std::swap(candidate[i], candidate[i + 1]);
            search.offer(candidate, "digits " + position(i) + " and " + position(i + 1) + " swapped");
        }
    } else if (length == PasswordLength - 1) {
        for (std::size_t i = 0; i <= length; ++i) {
            for (char d = '0'; d <= '9'; ++d) {
                candidate = digits;
                candidate.insert(i, 1, d);
                search.offer(candidate, "digit " + position(i) + " inserted: " + d);
            }
        }
    } else if (length == PasswordLength + 1) {
        for (std::size_t i = 0; i < length; ++i) {
            candidate = digits;
            candidate.erase(i, 1);
            search.offer(candidate, "digit " + position(i) + " removed: " + digits[i]);
        }
    }
    return std::move(search).sorted();
}

std::optional<std::vector<Repair>> repairText(std::string_view text, Decoder decoder)
{
    if (const std::optional<std::string> digits = repairDigits(text))
        return repairPassword(*digits, decoder);
    std::string alone;
    for (const char c : text) {
        if (c < '0' || c > '9')
            continue;
        if (alone.size() == MaxRepairDigits)
            return std::nullopt;
        alone += c;
    }
    if (alone.size() < MinRepairDigits)
        return std::nullopt;
    std::vector<Repair> repairs = repairPassword(alone, decoder);
    // Ten digits that are a valid password come back unchanged, as "none".
    const auto itself = std::find_if(repairs.begin(), repairs.end(), [](const Repair &r) { return r.change == "none"; });
    if (itself != repairs.end()) {
        itself->change = DigitsAloneChange;
        std::rotate(repairs.begin(), itself, itself + 1);
    }
    return repairs;
}

} // namespace velmar
