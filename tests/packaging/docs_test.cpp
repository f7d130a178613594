// SPDX-License-Identifier: MIT
// The README and the documents beside it, the manual pages, the AppStream metainfo and the Windows
// zip's README.txt tell users the circuits, the ranges of wins, losses and KOs, and velmar-cli's
// limits. Each must say what the codec and velmar-cli hold, so that a fourth circuit or a changed
// limit cannot leave them stale. The Markdown documents send their readers on to each other:
// every relative link must lead to a file, and to a heading where it names one.

#include "cli/batch.h"
#include "cli/printable.h"
#include "codec/repair.h"
#include "codec/encoder.h"
#include "codec/record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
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

namespace fs = std::filesystem;

std::string fileText(const fs::path &path)
{
    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

// The text as a reader sees it: no mark-up, blanks and line ends as single blanks.
std::string readableText(const std::string &path)
{
    std::string text = fileText(path);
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

const std::string SourceDir = VELMAR_SOURCE_DIR;

std::vector<Document> documents()
{
    std::set<Fact> cliManual = CliFacts;
    cliManual.insert(Fact::WorkableWins);
    // The manual pages as groff renders them for the reader.
    return {{"README", SourceDir + "/README.md", Ranges},
            {"using", SourceDir + "/docs/using.md", {Fact::RepairDigits}},
            {"building", SourceDir + "/docs/building.md", {}},
            {"translating", SourceDir + "/docs/translating.md", {}},
            {"testing", SourceDir + "/docs/testing.md", {}},
            {"architecture", SourceDir + "/docs/architecture.md", {}},
            {"contributing", SourceDir + "/CONTRIBUTING.md", {}},
            {"velmar_1", VELMAR_WINDOW_MANUAL, Ranges},
            {"velmar_cli_1", VELMAR_CLI_MANUAL, cliManual},
            {"metainfo", VELMAR_METAINFO, Ranges},
            {"windows_readme", SourceDir + "/packaging/windows/README.txt.in", {Fact::Circuits, Fact::CircuitNumbers, Fact::Wins, Fact::Losses, Fact::Kos}}};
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

// -- Links between the documents --------------------------------------------------------------

// What a reader can follow: code (fenced blocks, indented blocks, `spans`) shows text, not links.
std::string withoutCode(const std::string &markdown)
{
    std::string text = std::regex_replace(markdown, std::regex("```[^`]*```"), "");
    text = std::regex_replace(text, std::regex("(^|\n)(    [^\n]*\n?)+"), "$1");
    return std::regex_replace(text, std::regex("`[^`\n]*`"), "");
}

// The anchor that GitHub gives a heading: lower case, without punctuation, blanks as hyphens.
std::string anchorOf(const std::string &heading)
{
    std::string text = std::regex_replace(heading, std::regex("\\[([^\\]]*)\\]\\([^)]*\\)"), "$1");
    std::string anchor;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_' || u >= 0x80)
            anchor += static_cast<char>(std::tolower(u));
        else if (c == ' ')
            anchor += '-';
    }
    return anchor;
}

// Every heading's anchor, the second of two alike numbered as GitHub numbers it ("usage-1").
std::set<std::string> anchorsIn(const std::string &markdown)
{
    std::set<std::string> anchors;
    std::map<std::string, int> seen;
    static const std::regex heading("(?:^|\n)#{1,6} +([^\n]*)");
    const std::string text = std::regex_replace(markdown, std::regex("```[^`]*```"), "");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), heading); it != std::sregex_iterator(); ++it) {
        const std::string anchor = anchorOf((*it)[1].str());
        const int n = seen[anchor]++;
        anchors.insert(n == 0 ? anchor : anchor + '-' + std::to_string(n));
    }
    return anchors;
}

// The relative links of a Markdown text, [text](target) and HTML's src="target" and href="target".
std::vector<std::string> relativeLinksIn(const std::string &markdown)
{
    static const std::regex link(R"re(\]\(([^)\s]+)(?:\s+"[^"]*")?\)|(?:src|href)="([^"]+)")re");
    static const std::regex scheme("^[a-zA-Z][a-zA-Z0-9+.-]*:");
    const std::string text = withoutCode(markdown);
    std::vector<std::string> links;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it) {
        const std::string target = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
        if (!std::regex_search(target, scheme))
            links.push_back(target);
    }
    return links;
}

// Where a link of the document at `from` leads: the file, and the heading's anchor if it names one.
std::pair<fs::path, std::string> linkTarget(const fs::path &from, const std::string &link)
{
    const auto hash = link.find('#');
    const std::string file = link.substr(0, hash);
    const std::string anchor = hash == std::string::npos ? "" : link.substr(hash + 1);
    return {file.empty() ? from : (from.parent_path() / file).lexically_normal(), anchor};
}

// The links of the document at `from` that lead nowhere, each with what is missing.
std::vector<std::string> brokenLinks(const fs::path &from, const std::string &markdown)
{
    std::vector<std::string> broken;
    for (const std::string &link : relativeLinksIn(markdown)) {
        const auto [file, anchor] = linkTarget(from, link);
        if (!fs::exists(file))
            broken.push_back(link + ": no file " + file.string());
        else if (!anchor.empty()
                 && (file.extension() != ".md" || !anchorsIn(file == from ? markdown : fileText(file)).contains(anchor)))
            broken.push_back(link + ": no heading #" + anchor + " in " + file.string());
    }
    return broken;
}

// The project's Markdown documents: all but those in the build trees and in installed packages.
std::vector<fs::path> markdownDocuments()
{
    std::vector<fs::path> found;
    for (auto it = fs::recursive_directory_iterator(SourceDir); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory()
            && (name.starts_with('.') || name == "node_modules" || (it.depth() == 0 && name.starts_with("build")))) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && it->path().extension() == ".md")
            found.push_back(it->path().lexically_normal());
    }
    std::ranges::sort(found);
    return found;
}

TEST(DocumentLinks, LeadToAFileAndItsHeading)
{
    const std::vector<fs::path> documents = markdownDocuments();
    ASSERT_TRUE(std::ranges::find(documents, fs::path(SourceDir + "/CONTRIBUTING.md").lexically_normal())
                != documents.end());
    for (const fs::path &document : documents)
        for (const std::string &broken : brokenLinks(document, fileText(document)))
            ADD_FAILURE() << document.string() << ": " << broken;
}

// A reader who starts at the README reaches every document by its links: none is left where
// only someone who lists the folders would find it.
TEST(DocumentLinks, ReachEveryDocumentFromTheReadme)
{
    const fs::path readme = fs::path(SourceDir + "/README.md").lexically_normal();
    std::set<fs::path> reached{readme};
    std::deque<fs::path> next{readme};
    while (!next.empty()) {
        const fs::path document = next.front();
        next.pop_front();
        for (const std::string &link : relativeLinksIn(fileText(document))) {
            const fs::path file = linkTarget(document, link).first;
            if (file.extension() == ".md" && fs::exists(file) && reached.insert(file).second)
                next.push_back(file);
        }
    }
    for (const fs::path &document : markdownDocuments())
        EXPECT_TRUE(reached.contains(document)) << document.string() << " is linked from no document the README leads to";
}

// Beside the documents above, whose facts are known, any other Markdown document (a
// benchmark's README, the sweep's) may state none of them, but what it states is the program's.
TEST(DocumentFacts, EveryMarkdownDocumentStatesWhatTheProgramHolds)
{
    for (const fs::path &document : markdownDocuments())
        for (const Statement &s : statementsIn(readableText(document.string())))
            EXPECT_TRUE(s.right) << document.string() << " says \"" << s.quote << "\"; the program has " << s.expected;
}

// The indented code lines of a Markdown section, from its heading to the next of its level.
std::vector<std::string> codeLinesUnder(const std::string &markdown, const std::string &heading)
{
    std::vector<std::string> lines;
    std::istringstream in(markdown);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("## "))
            inside = line == heading;
        else if (inside && line.starts_with("    "))
            lines.push_back(line.substr(4));
    }
    return lines;
}

// The README's two commands are the ones continuous integration runs and the other documents
// repeat: a newcomer who types them gets what CI checks.
TEST(DocumentCommands, AreTheOnesContinuousIntegrationRuns)
{
    const std::vector<std::string> readme = codeLinesUnder(fileText(SourceDir + "/README.md"), "## Two commands");
    ASSERT_EQ(readme.size(), 2u);
    EXPECT_EQ(codeLinesUnder(fileText(SourceDir + "/CONTRIBUTING.md"), "## Two commands"), readme);
    EXPECT_EQ(codeLinesUnder(fileText(SourceDir + "/docs/building.md"), "## The two commands"), readme);
    std::vector<std::string> scripts;
    for (const std::string &line : readme) {
        scripts.push_back(line.substr(0, line.find(' ')));
        const fs::path script = fs::path(SourceDir) / scripts.back();
        EXPECT_TRUE(fs::exists(script) && (fs::status(script).permissions() & fs::perms::owner_exec) != fs::perms::none)
            << script.string() << " is no program";
    }
    std::istringstream ci(fileText(SourceDir + "/.ci/run"));
    bool runsTheTests = false;
    for (std::string line; std::getline(ci, line);)
        runsTheTests = runsTheTests || line == scripts.back();
    EXPECT_TRUE(runsTheTests) << ".ci/run does not run the README's test command, " << scripts.back();
}

// The reader of links finds what a reader of the page would follow, and says which lead nowhere.
TEST(DocumentLinks, FindsLinksThatLeadNowhere)
{
    struct Case {
        const char *text;
        bool broken;
    };
    const std::vector<Case> cases{
        {"see [using Velmar](docs/using.md).", false},
        {"see [the window](docs/using.md#the-window).", false},
        {"see [Publishing](docs/building.md#publishing-the-web-page).", false},
        {"see [a heading gone](docs/using.md#no-such-heading).", true},
        {"see [a document gone](docs/none.md).", true},
        {"see [a folder's file](docs/using.md/#the-window).", true},
        {"<img src=\"docs/screenshots/window.png\" alt=\"The window\">", false},
        {"<img src=\"docs/screenshots/none.png\" alt=\"\">", true},
        {"[licence](LICENSE)", false},
        {"[the same page](#heading-here)\n\n## Heading here\n", false},
        {"[the same page](#heading-there)\n\n## Heading here\n", true},
        {"a pattern, `ctest -R '[.](x11|wayland)$'`, is code", false},
        {"    ctest -R '[.](x11|wayland)$'\n", false},
        {"[the web](https://example.org/none.md) and [mail](mailto:a@example.org)", false},
    };
    const fs::path readme = fs::path(SourceDir + "/README.md").lexically_normal();
    for (const Case &c : cases)
        EXPECT_EQ(!brokenLinks(readme, c.text).empty(), c.broken) << c.text;
}

TEST(DocumentLinks, AnchorsAreGitHubs)
{
    const std::vector<std::pair<const char *, const char *>> cases{
        {"The program's identity", "the-programs-identity"},
        {"Sanitizers, fuzzing and the whole password space", "sanitizers-fuzzing-and-the-whole-password-space"},
        {"On Linux desktops: X11 and Wayland", "on-linux-desktops-x11-and-wayland"},
        {"`velmar-cli` and its manual page", "velmar-cli-and-its-manual-page"},
        {"The [web page](web.md)", "the-web-page"},
    };
    for (const auto &[heading, anchor] : cases)
        EXPECT_EQ(anchorOf(heading), anchor) << heading;
    EXPECT_EQ(anchorsIn("# Usage\n\n## Usage\n"), (std::set<std::string>{"usage", "usage-1"}));
}

} // namespace
