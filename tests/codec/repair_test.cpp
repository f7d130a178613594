// SPDX-License-Identifier: MIT
// repair checked against brute force: every ten-digit text near the typed one goes through the
// decoder, and the passwords that repair lists must be exactly those it accepts that are one
// change away; each change, applied to the typed digits, must give its password.

#include "tests/codec/allrecords.h"

#include "codec/decoder.h"
#include "codec/encoder.h"
#include "codec/repair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

using velmar::Decoder;
using velmar::PasswordDigits;
using velmar::repairDigits;
using velmar::repairPassword;

namespace {

std::string digitText(const PasswordDigits &digits)
{
    std::string text;
    for (const auto d : digits)
        text += static_cast<char>('0' + d);
    return text;
}

std::optional<velmar::Record> decode(const std::string &text, Decoder decoder)
{
    PasswordDigits digits{};
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = static_cast<std::int8_t>(text[i] - '0');
    return velmar::decode(decoder, digits);
}

bool isSubsequence(const std::string &part, const std::string &whole)
{
    std::size_t at = 0;
    for (const char c : whole) {
        if (at < part.size() && part[at] == c)
            ++at;
    }
    return at == part.size();
}

// Every accepted password one change away. For ten digits, found without repair's own
// enumeration: every text that differs from the typed one in at most two positions is tried,
// and kept when it differs in one, or in two neighbours that are swapped. For nine and eleven
// digits the changes are the definition itself: every ten-digit text of which the typed nine
// are a subsequence, or that is a subsequence of the typed eleven.
std::set<std::string> bruteForce(const std::string &typed, Decoder decoder)
{
    std::set<std::string> accepted;
    const auto consider = [&](const std::string &candidate) {
        if (decode(candidate, decoder))
            accepted.insert(candidate);
    };
    if (typed.size() == 10) {
        for (std::size_t i = 0; i < 10; ++i) {
            for (std::size_t j = i; j < 10; ++j) {
                for (char a = '0'; a <= '9'; ++a) {
                    for (char b = '0'; b <= '9'; ++b) {
                        std::string candidate = typed;
                        candidate[i] = a;
                        candidate[j] = b;
                        std::vector<std::size_t> differ;
                        for (std::size_t k = 0; k < 10; ++k) {
                            if (candidate[k] != typed[k])
                                differ.push_back(k);
                        }
                        const bool swapped = differ.size() == 2 && differ[1] == differ[0] + 1
                            && candidate[differ[0]] == typed[differ[1]] && candidate[differ[1]] == typed[differ[0]];
                        if (differ.size() <= 1 || swapped)
                            consider(candidate);
                    }
                }
            }
        }
    } else if (typed.size() == 9) {
        for (std::size_t at = 0; at <= 9; ++at) {
            for (char d = '0'; d <= '9'; ++d) {
                const std::string candidate = typed.substr(0, at) + d + typed.substr(at);
                EXPECT_TRUE(isSubsequence(typed, candidate));
                consider(candidate);
            }
        }
    } else if (typed.size() == 11) {
        for (std::size_t at = 0; at < 11; ++at) {
            const std::string candidate = typed.substr(0, at) + typed.substr(at + 1);
            EXPECT_TRUE(isSubsequence(candidate, typed));
            consider(candidate);
        }
    }
    return accepted;
}

// Applies a change in repair's words to the typed digits.
std::string applyChange(const std::string &typed, const std::string &change)
{
    std::smatch m;
    std::string result = typed;
    if (change == "none")
        return result;
    if (std::regex_match(change, m, std::regex("digit ([0-9]+): ([0-9]) -> ([0-9])"))) {
        const auto i = std::stoul(m[1]) - 1;
        EXPECT_EQ(typed.at(i), m[2].str()[0]) << change;
        result.at(i) = m[3].str()[0];
    } else if (std::regex_match(change, m, std::regex("digits ([0-9]+) and ([0-9]+) swapped"))) {
        const auto i = std::stoul(m[1]) - 1;
        EXPECT_EQ(std::stoul(m[2]), i + 2) << change;
        EXPECT_NE(typed.at(i), typed.at(i + 1)) << change;
        std::swap(result.at(i), result.at(i + 1));
    } else if (std::regex_match(change, m, std::regex("digit ([0-9]+) inserted: ([0-9])"))) {
        result.insert(std::stoul(m[1]) - 1, 1, m[2].str()[0]);
    } else if (std::regex_match(change, m, std::regex("digit ([0-9]+) removed: ([0-9])"))) {
        const auto i = std::stoul(m[1]) - 1;
        EXPECT_EQ(typed.at(i), m[2].str()[0]) << change;
        result.erase(i, 1);
    } else {
        ADD_FAILURE() << "change in unknown words: " << change;
    }
    return result;
}

void checkAgainstBruteForce(const std::string &typed, Decoder decoder)
{
    const std::vector<velmar::Repair> repairs = repairPassword(typed, decoder);
    std::vector<std::string> listed;
    for (const velmar::Repair &repair : repairs) {
        const std::string password = digitText(repair.password);
        listed.push_back(password);
        EXPECT_EQ(applyChange(typed, changeText(repair.change)), password) << typed << ": " << changeText(repair.change);
        EXPECT_EQ(decode(password, decoder), repair.record) << password;
        EXPECT_EQ(changeText(repair.change) == "none", password == typed) << password;
    }
    EXPECT_TRUE(std::ranges::is_sorted(listed)) << typed;
    EXPECT_EQ(std::ranges::adjacent_find(listed), listed.end()) << typed << " lists a password twice";
    const std::set<std::string> expected = bruteForce(typed, decoder);
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), expected) << typed << " " << velmar::decoderName(decoder);
}

// Valid passwords of records across the space, copied with one slip of each kind, and random
// texts; both decoders.
TEST(Repair, ListsExactlyTheAcceptedPasswordsOneChangeAway)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> digit(0, 9);
    std::vector<std::string> typed;
    const std::vector<velmar::Record> &records = velmar::test::allRecords();
    for (std::size_t i = 0; i < 150; ++i) {
        const std::string valid = digitText(velmar::encodePassword(records[i * 599 % records.size()]));
        const std::size_t at = i % 10;
        typed.push_back(valid);
        std::string misread = valid;
        misread[at] = static_cast<char>('0' + (misread[at] - '0' + 1 + static_cast<int>(i % 9)) % 10);
        typed.push_back(misread);
        std::string swapped = valid;
        std::swap(swapped[at % 9], swapped[at % 9 + 1]);
        typed.push_back(swapped);
        typed.push_back(valid.substr(0, at) + valid.substr(at + 1));
        typed.push_back(valid.substr(0, at) + static_cast<char>('0' + digit(random)) + valid.substr(at));
    }
    for (const std::size_t length : {9, 10, 11}) {
        for (int i = 0; i < 100; ++i) {
            std::string text;
            for (std::size_t k = 0; k < length; ++k)
                text += static_cast<char>('0' + digit(random));
            typed.push_back(text);
        }
    }
    typed.push_back("0000000000");
    typed.push_back("999999999");
    typed.push_back("11111111111");
    for (const std::string &t : typed) {
        for (const Decoder decoder : velmar::Decoders)
            checkAgainstBruteForce(t, decoder);
    }
}

TEST(Repair, FindsTheMisreadDigitOfAValidPassword)
{
    // 134 556 4380 is the default record's password; its last digit misread as a 1.
    const std::vector<velmar::Repair> repairs = repairPassword("1345564381", Decoder::Password);
    ASSERT_EQ(repairs.size(), 1u);
    EXPECT_EQ(digitText(repairs[0].password), "1345564380");
    EXPECT_EQ(repairs[0].record, (velmar::Record{velmar::Minor, 0, 0, 0}));
    EXPECT_EQ(changeText(repairs[0].change), "digit 10: 1 -> 0");
}

TEST(Repair, NamesARepeatedInsertionByItsFirstPlace)
{
    // Dropping either 5 of "55" leaves the same nine digits; putting a 5 back before or after
    // the remaining one gives one password, named by the first place.
    const std::vector<velmar::Repair> repairs = repairPassword("134564380", Decoder::Password);
    const auto found = std::ranges::find(repairs, "1345564380", [](const auto &r) { return digitText(r.password); });
    ASSERT_NE(found, repairs.end());
    EXPECT_EQ(changeText(found->change), "digit 4 inserted: 5");
}

struct DigitsCase {
    const char *name;
    std::string text;
    std::optional<std::string> digits;
};

void PrintTo(const DigitsCase &c, std::ostream *os)
{
    *os << c.name;
}

class RepairDigits : public testing::TestWithParam<DigitsCase> {};

TEST_P(RepairDigits, KeepsNineToElevenDigitsAndDropsBlanks)
{
    EXPECT_EQ(repairDigits(GetParam().text), GetParam().digits);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RepairDigits,
    testing::Values(DigitsCase{"Grouped", "134 556 4380", "1345564380"},
                    DigitsCase{"Nine", "13455643 8", "134556438"},
                    DigitsCase{"Eleven", " 134  556 43801 ", "13455643801"},
                    DigitsCase{"Eight", "13455643", std::nullopt},
                    DigitsCase{"Twelve", "134556438012", std::nullopt},
                    DigitsCase{"Empty", "", std::nullopt},
                    DigitsCase{"Letter", "134 556 438O", std::nullopt},
                    DigitsCase{"Tab", "134\t556 4380", std::nullopt},
                    DigitsCase{"Dash", "134-556-4380", std::nullopt},
                    DigitsCase{"FullwidthDigit", "134 556 438\xef\xbc\x90", std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

// The repairs of a refused box text: 9 to 11 digits and blanks as repairPassword has them;
// other characters between the digits dropped, the digits alone first when they are valid.
TEST(RepairText, ReadsTheDigitsAloneOfATextWithOtherCharacters)
{
    using velmar::repairText;
    const auto changes = [](const std::vector<velmar::Repair> &repairs) {
        std::vector<std::string> found;
        for (const velmar::Repair &r : repairs)
            found.push_back(digitText(r.password) + " " + changeText(r.change));
        return found;
    };
    // Blanks only: exactly what repairPassword gives.
    ASSERT_TRUE(repairText("134 556 4381", Decoder::Password));
    EXPECT_EQ(changes(*repairText("134 556 4381", Decoder::Password)),
              changes(repairPassword("1345564381", Decoder::Password)));

    // A valid password written with dashes, dots or a tab: the digits alone lead, then the
    // passwords one change away from them.
    for (const std::string text : {"324-455-8709", "324.455.8709", "324\t455 8709", "(324) 455-8709"}) {
        const std::optional<std::vector<velmar::Repair>> repairs = repairText(text, Decoder::Password);
        ASSERT_TRUE(repairs) << text;
        ASSERT_FALSE(repairs->empty()) << text;
        EXPECT_EQ(digitText(repairs->front().password), "3244558709") << text;
        EXPECT_EQ(changeText(repairs->front().change), velmar::DigitsAloneChange) << text;
        EXPECT_EQ(repairs->front().record, *decode("3244558709", Decoder::Password)) << text;
        auto rest = changes(*repairs);
        rest.erase(rest.begin());
        auto expected = changes(repairPassword("3244558709", Decoder::Password));
        std::erase(expected, "3244558709 none");
        EXPECT_EQ(rest, expected) << text;
    }

    // Digits alone that are not valid: their repairs, nothing said of the digits themselves.
    const auto misread = repairText("134-556-4381", Decoder::Password);
    ASSERT_TRUE(misread);
    EXPECT_EQ(changes(*misread), changes(repairPassword("1345564381", Decoder::Password)));
    // Nine digits alone are repaired as nine digits.
    const auto nine = repairText("134-556-438", Decoder::PasswordBits);
    ASSERT_TRUE(nine);
    EXPECT_EQ(changes(*nine), changes(repairPassword("134556438", Decoder::PasswordBits)));

    // Too few or too many digits, whatever stands between them: no repair.
    for (const std::string &text : std::vector<std::string>{"", "   ", "abc", "13455643", "134-556-43",
                                                            "1-3-4-5-5-6-4-3-8-0-1-2",
                                                            std::string(40000, '-') + "134556438099"})
        EXPECT_FALSE(repairText(text, Decoder::Password)) << text.substr(0, 40);
}
