// SPDX-License-Identifier: MIT
// The README, the manual pages, the AppStream metainfo and the Windows zip's README.txt tell
// users the circuits, the ranges of wins, losses and KOs, and velmar-cli's limits. Each must say what the codec and
// velmar-cli hold, so that a fourth circuit or a changed limit cannot leave them stale.

#include "cli/batch.h"
#include "cli/printable.h"
#include "codec/repair.h"
#include "codec/encoder.h"
#include "codec/record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace velmar;

enum class Fact { Circuits, CircuitNumbers, Wins, Losses, Kos, RepairDigits, LineLength, EchoLength, WorkableWins };

// One place where a text states a fact, and whether it states it as the program has it.
struct Statement {
    Fact fact;
    std::string quote;
    bool right;
    std::string expected;
};

std::string decimalList(int from, int to, std::string_view last)
{
    std::string list;
    for (int n = from; n <= to; ++n) {
        if (n > from)
            list += n == to ? last : ", ";
        list += std::to_string(n);
    }
    return list;
}

std::string circuitList()
{
    std::string list;
    for (std::size_t i = 0; i < CircuitNames.size(); ++i) {
        if (i > 0)
            list += i + 1 == CircuitNames.size() ? " or " : ", ";
        list += CircuitNames[i];
    }
    return list;
}

std::vector<int> numbersIn(const std::string &text)
{
    static const std::regex number("[0-9]+");
    std::vector<int> numbers;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stoi(it->str()));
    return numbers;
}

std::vector<int> sequence(int from, int to)
{
    std::vector<int> numbers;
    for (int n = from; n <= to; ++n)
        numbers.push_back(n);
    return numbers;
}

// The word before a list and after it, where a name the program no longer has would stand.
const std::string Separator = "(?:,? or |,? and |, | ?[|/] ?)";

// Every list of two or more circuit names must name all of them, in their order, and no other
// name may stand in the list before or after them.
void circuitLists(const std::string &text, std::vector<Statement> &found)
{
    std::string names;
    for (const std::string_view name : CircuitNames) {
        if (!names.empty())
            names += '|';
        names += name;
    }
    const std::regex run("\\b(?:" + names + ")(?:" + Separator + "(?:" + names + "))+\\b");
    const std::regex one(names);
    const std::regex otherBefore("\\b[A-Z][a-z]+" + Separator + "$");
    const std::regex otherAfter("^" + Separator + "[A-Z][a-z]+\\b");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), run); it != std::sregex_iterator(); ++it) {
        const std::string list = it->str();
        std::vector<std::string> listed;
        for (auto n = std::sregex_iterator(list.begin(), list.end(), one); n != std::sregex_iterator(); ++n)
            listed.push_back(n->str());
        const auto start = static_cast<std::size_t>(it->position());
        const std::string before = text.substr(start >= 20 ? start - 20 : 0, std::min<std::size_t>(start, 20));
        const std::string after = text.substr(start + list.size(), 20);
        const bool right = std::ranges::equal(listed, CircuitNames) && !std::regex_search(before, otherBefore)
            && !std::regex_search(after, otherAfter);
        found.push_back({Fact::Circuits, before + list + after, right, circuitList()});
    }

    // The circuits' numbers, "0, 1, 2".
    static const std::regex numbers("\\b0, 1(?:, [0-9]+)*(?:,? or [0-9]+)?\\b");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), numbers); it != std::sregex_iterator(); ++it)
        found.push_back({Fact::CircuitNumbers, it->str(), numbersIn(it->str()) == sequence(0, MaxCircuit),
                         decimalList(0, MaxCircuit, ", ")});
}

// "wins (0-99)", "WINS and KOS are 0 to 99", "losses must be 0-2".
void fieldRanges(const std::string &text, std::vector<Statement> &found)
{
    static const std::string field = "(wins|losses|kos|knock-outs)";
    static const std::regex range("\\b" + field + "(?: and " + field
                                      + ")?\\)? (?:are |is |must be )?\\(?([0-9]+)(?: ?- ?| to |\xe2\x80\x93)([0-9]+)",
                                  std::regex::icase);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), range); it != std::sregex_iterator(); ++it) {
        const std::smatch &m = *it;
        for (const int group : {1, 2}) {
            if (!m[group].matched)
                continue;
            std::string name = m[group].str();
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            const Fact fact = name == "wins" ? Fact::Wins : name == "losses" ? Fact::Losses : Fact::Kos;
            const int max = fact == Fact::Wins ? MaxWins : fact == Fact::Losses ? MaxLosses : MaxKos;
            found.push_back({fact, m.str(), std::stoi(m[3].str()) == 0 && std::stoi(m[4].str()) == max,
                             "0 to " + std::to_string(max)});
        }
    }
}

// A single number in a phrase: "longer than 64 characters".
void phraseNumber(const std::string &text, Fact fact, const char *pattern, std::size_t value,
                  std::vector<Statement> &found)
{
    const std::regex phrase(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), phrase); it != std::sregex_iterator(); ++it)
        found.push_back({fact, it->str(), std::stoul((*it)[1].str()) == value, std::to_string(value)});
}

void limits(const std::string &text, std::vector<Statement> &found)
{
    const auto min = static_cast<int>(MinRepairDigits);
    const auto max = static_cast<int>(MaxRepairDigits);
    static const std::regex digitCounts("\\b([0-9]+(?:, [0-9]+)*,? or [0-9]+|[0-9]+ to [0-9]+) digits\\b");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), digitCounts); it != std::sregex_iterator(); ++it) {
        const std::string counts = (*it)[1].str();
        const std::vector<int> numbers = numbersIn(counts);
        const bool right = counts.find(" to ") != std::string::npos ? numbers == std::vector<int>{min, max}
                                                                    : numbers == sequence(min, max);
        found.push_back({Fact::RepairDigits, it->str(), right, decimalList(min, max, " or ")});
    }
    phraseNumber(text, Fact::LineLength, "\\b(?:more|longer) than ([0-9]+) bytes\\b",
                 cli::BatchEngine::MaxEncodeLineLength, found);
    phraseNumber(text, Fact::EchoLength, "\\blonger than ([0-9]+) characters\\b", cli::MaxEchoedCharacters, found);
    phraseNumber(text, Fact::WorkableWins, "\\bat least ([0-9]+) wins\\b", MinWorkableWins, found);
}

std::vector<Statement> statementsIn(const std::string &text)
{
    std::vector<Statement> found;
    circuitLists(text, found);
    fieldRanges(text, found);
    limits(text, found);
    return found;
}

// The text as a reader sees it: no mark-up, blanks and line ends as single blanks.
std::string readableText(const std::string &path)
{
    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    std::string text = content.str();
    if (path.ends_with(".xml")) {
        // The English; the translations beside it (xml:lang) say the same in other words.
        text = std::regex_replace(text, std::regex("<([a-z]+) xml:lang=\"[^\"]*\">[^<]*</\\1>"), " ");
        text = std::regex_replace(text, std::regex("<[^>]*>"), " ");
    }
    std::erase(text, '`');
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

struct Document {
    const char *name;
    std::string path;
    std::set<Fact> states; // what the text tells its reader, and so must be found in it
};

void PrintTo(const Document &d, std::ostream *os)
{
    *os << d.name;
}

const std::set<Fact> Ranges{Fact::Circuits, Fact::Wins, Fact::Losses, Fact::Kos};
const std::set<Fact> CliFacts{Fact::Circuits,     Fact::CircuitNumbers, Fact::Wins,       Fact::Losses, Fact::Kos,
                              Fact::RepairDigits, Fact::LineLength,     Fact::EchoLength};

std::vector<Document> documents()
{
    std::set<Fact> cliManual = CliFacts;
    cliManual.insert(Fact::WorkableWins);
    // The manual pages as groff renders them for the reader.
    return {{"README", VELMAR_README, CliFacts},
            {"velmar_1", VELMAR_WINDOW_MANUAL, Ranges},
            {"velmar_cli_1", VELMAR_CLI_MANUAL, cliManual},
            {"metainfo", VELMAR_METAINFO, Ranges},
            {"windows_readme", VELMAR_WINDOWS_README, {Fact::Circuits, Fact::CircuitNumbers, Fact::Wins, Fact::Losses, Fact::Kos}}};
}

class DocumentFacts : public testing::TestWithParam<Document> {};

TEST_P(DocumentFacts, StateWhatTheProgramHolds)
{
    const Document &d = GetParam();
    const std::string text = readableText(d.path);
    ASSERT_FALSE(text.empty()) << d.path;
    std::set<Fact> seen;
    for (const Statement &s : statementsIn(text)) {
        EXPECT_TRUE(s.right) << d.path << " says \"" << s.quote << "\"; the program has " << s.expected;
        seen.insert(s.fact);
    }
    // Reworded beyond what this test recognises, a fact would go unchecked: say so.
    for (const Fact fact : d.states)
        EXPECT_TRUE(seen.contains(fact)) << d.path << " no longer states fact " << static_cast<int>(fact)
                                         << " in a form this test reads";
}

INSTANTIATE_TEST_SUITE_P(Documents, DocumentFacts, testing::ValuesIn(documents()),
                         [](const testing::TestParamInfo<Document> &info) { return info.param.name; });

// The reader finds stale statements, as a text written for another set of values would hold.
TEST(DocumentFacts, FindsStatementsThatDifferFromTheProgram)
{
    struct Case {
        const char *text;
        Fact fact;
        bool right;
    };
    const std::vector<Case> cases{
        {"the title circuit (Minor, Major, World).", Fact::Circuits, true},
        {"CIRCUIT is Minor, Major or World in any letter case", Fact::Circuits, true},
        {"the title circuit (Minor, Major).", Fact::Circuits, false},
        {"the title circuit (Minor, Major, World or Title).", Fact::Circuits, false},
        {"the title circuit (Title, Minor, Major, World).", Fact::Circuits, false},
        {"the title circuit (Major, Minor, World).", Fact::Circuits, false},
        {"or 0, 1, 2; WINS", Fact::CircuitNumbers, true},
        {"or 0, 1, 2, 3; WINS", Fact::CircuitNumbers, false},
        {"wins (0-99), losses", Fact::Wins, true},
        {"wins (0 to 98), losses", Fact::Wins, false},
        {"LOSSES 0-3.", Fact::Losses, false},
        {"line 3: losses must be 0-2: 3", Fact::Losses, true},
        {"WINS and KOS are 0 to 100", Fact::Kos, false},
        {"WINS and KOS are 0 to 100", Fact::Wins, false},
        {"knock-outs (0 to 99)", Fact::Kos, true},
        {"(9, 10 or 11 digits; blanks", Fact::RepairDigits, true},
        {"(8, 9, 10 or 11 digits; blanks", Fact::RepairDigits, false},
        {"that is not 9 to 12 digits", Fact::RepairDigits, false},
        {"a line of more than 1024 bytes", Fact::LineLength, true},
        {"a line of more than 4096 bytes", Fact::LineLength, false},
        {"a value longer than 80 characters", Fact::EchoLength, false},
        {"has at least 4 wins", Fact::WorkableWins, false},
    };
    for (const Case &c : cases) {
        const std::vector<Statement> found = statementsIn(c.text);
        const auto it = std::ranges::find(found, c.fact, &Statement::fact);
        ASSERT_NE(it, found.end()) << c.text;
        EXPECT_EQ(it->right, c.right) << c.text;
    }
}

} // namespace
