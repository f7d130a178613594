// SPDX-License-Identifier: MIT
#include "codec/repair.h"

#include "codec/passwordtext.h"

#include <algorithm>

namespace velmar {

namespace {

// Gathers the passwords a decoder accepts, each once: when two changes give the same password, the
// one offered first keeps it, so repairPassword's order (the text itself, replacements, then
// swaps) decides which change is shown.
class Search {
public:
    explicit Search(Decoder decoder) : decoder_(decoder) {}

    // Keeps candidate when the decoder accepts it and no earlier change gave it.
    void offer(std::string_view candidate, Change change)
    {
        // A candidate is read the way a password box's text is, so a candidate is judged exactly
        // as if the user had typed it.
        const PasswordDigits password = readPasswordDigits(candidate);
        // The iterator forms, not std::ranges: the WebAssembly build's C++ library (LLVM 14's)
        // has no range algorithms yet.
        const bool known = std::any_of(found_.begin(), found_.end(), [&](const Repair &r) { return r.password == password; });
        if (known)
            return;
        const std::optional<Record> record = decode(decoder_, password);
        if (record)
            found_.push_back({password, *record, change});
    }

    // Callable only on an rvalue, because it moves the list out; the list is ordered by the ten
    // digits, compared from the left.
    [[nodiscard]] std::vector<Repair> sorted() &&
    {
        std::sort(found_.begin(), found_.end(), [](const Repair &a, const Repair &b) { return a.password < b.password; });
        return std::move(found_);
    }

private:
    Decoder decoder_;
    std::vector<Repair> found_;
};

int position(std::size_t index)
{
    return static_cast<int>(index) + 1;
}

int digit(char c)
{
    return c - '0';
}

} // namespace

// Fills each %1 to %3 with the value at that index; a % followed by anything else stays as
// written. For example, ChangeReplaced with values {3, 7, 2} reads "digit 3: 7 -> 2".
std::string changeText(const Change &change)
{
    std::string text;
    for (std::size_t i = 0; i < change.words.size(); ++i) {
        const char next = i + 1 < change.words.size() ? change.words[i + 1] : '\0';
        if (change.words[i] == '%' && next >= '1' && next <= '3') {
            text += std::to_string(change.values[static_cast<std::size_t>(next - '1')]);
            ++i;
        } else {
            text += change.words[i];
        }
    }
    return text;
}

// Blanks are dropped. Any other character that is not a digit, a digit past MaxRepairDigits, or
// fewer than MinRepairDigits digits in all gives nullopt.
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

// Nine digits try every digit at each of the ten places, 100 candidates. Ten digits try the text
// itself, 90 replacements and each swap of neighbours. Eleven digits try each single removal. Any
// other length finds nothing.
std::vector<Repair> repairPassword(std::string_view digits, Decoder decoder)
{
    Search search(decoder);
    std::string candidate;
    const std::size_t length = digits.size();

    if (length == PasswordLength) {
        search.offer(digits, {ChangeNone});
        for (std::size_t i = 0; i < length; ++i) {
            for (char d = '0'; d <= '9'; ++d) {
                if (d == digits[i])
                    continue;
                candidate = digits;
                candidate[i] = d;
                search.offer(candidate, {ChangeReplaced, {position(i), digit(digits[i]), digit(d)}});
            }
        }
        for (std::size_t i = 0; i + 1 < length; ++i) {
            // Swapping two equal digits gives back the text itself, which has already been
            // offered.
            if (digits[i] == digits[i + 1])
                continue;
            candidate = digits;
            std::swap(candidate[i], candidate[i + 1]);
            search.offer(candidate, {ChangeSwapped, {position(i), position(i + 1)}});
        }
    } else if (length == PasswordLength - 1) {
        for (std::size_t i = 0; i <= length; ++i) {
            for (char d = '0'; d <= '9'; ++d) {
                candidate = digits;
                candidate.insert(i, 1, d);
                search.offer(candidate, {ChangeInserted, {position(i), digit(d)}});
            }
        }
    } else if (length == PasswordLength + 1) {
        for (std::size_t i = 0; i < length; ++i) {
            candidate = digits;
            candidate.erase(i, 1);
            search.offer(candidate, {ChangeRemoved, {position(i), digit(digits[i])}});
        }
    }
    return std::move(search).sorted();
}

std::optional<std::vector<Repair>> repairText(std::string_view text, Decoder decoder)
{
    if (const std::optional<std::string> digits = repairDigits(text))
        return repairPassword(*digits, decoder);
    // The text holds characters other than digits and blanks, so its digits alone are read, within
    // the same limits on how many there are.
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
    const auto itself = std::find_if(repairs.begin(), repairs.end(), [](const Repair &r) { return r.change.words == ChangeNone; });
    // The rotate moves this repair to the front and leaves the others in their sorted order.
    if (itself != repairs.end()) {
        itself->change = {DigitsAloneChange};
        std::rotate(repairs.begin(), itself, itself + 1);
    }
    return repairs;
}

} // namespace velmar
