// SPDX-License-Identifier: MIT
// velmar-cli run as a process: what it prints where, and its exit status.

#include "tests/cli/batchcases.h"
#include "tests/cli/process.h"

#include "cli/commandline.h"
#include "codec/decoder.h"
#include "identity/identity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

using velmar::test::commandLineCarries;
using velmar::test::ProcessResult;
using velmar::test::runCli;

namespace {

// The expected --help output is taken from usageText itself, so these cases check where and when
// the usage is printed rather than its wording.
const std::string Usage(velmar::cli::usageText());
// The program's name and the package's version ("velmar-cli 0.5.0"), as the packages name it.
const std::string Version = "velmar-cli " + std::string(velmar::PackageVersion) + "\n";

// One process run: args follow the program name, and out is the exact standard output. exitCode
// and err default to 0 and empty, so accepted cases need give only their output.
struct CliCase {
    const char *name;
    std::vector<std::string> args;
    std::string out;
    int exitCode = 0;
    std::string err{};
};

// Failing cases are printed by name only, which keeps raw bytes of args out of the log.
void PrintTo(const CliCase &c, std::ostream *os)
{
    *os << c.name;
}

// Each case's name becomes its GoogleTest parameter name, so the names are written as identifiers.
std::string caseName(const testing::TestParamInfo<CliCase> &info)
{
    return info.param.name;
}

class CliRun : public testing::TestWithParam<CliCase> {};

TEST_P(CliRun, PrintsAndExits)
{
    const CliCase &c = GetParam();
    // Arguments with bytes that are not UTF-8 cannot pass through every system's command line;
    // where they cannot, the case is skipped rather than failed.
    if (!commandLineCarries(c.args))
        GTEST_SKIP() << "this system's command line cannot carry bytes that are not UTF-8";
    // No input is given, so the program finds its standard input at end of file from the start.
    const ProcessResult result = runCli(c.args);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.exitCode, c.exitCode);
}

// An encode answer is the grouped password, a tab, and then one of these two status texts.
const std::string NotWorkable = "\tPassword Not Workable.\n";
const std::string Valid = "\tPassword Valid.\n";

// Encode reads the circuit by name in any letter case or as 0-2. It reads the numbers as decimal,
// so "050" is 50 and gives the same password as "50". "--" only ends the options.
INSTANTIATE_TEST_SUITE_P(
    Encode, CliRun,
    testing::Values(CliCase{"DefaultRecord", {"encode", "Minor", "0", "0", "0"}, "134 556 4380" + NotWorkable},
                    CliCase{"CircuitInAnyCase", {"encode", "mInOR", "0", "0", "0"}, "134 556 4380" + NotWorkable},
                    CliCase{"CircuitAsNumber", {"encode", "0", "0", "0", "0"}, "134 556 4380" + NotWorkable},
                    CliCase{"OneLoss", {"encode", "minor", "0", "1", "46"}, "832 438 3491" + NotWorkable},
                    CliCase{"WorkableRecord", {"encode", "WORLD", "50", "2", "20"}, "930 018 4531" + Valid},
                    CliCase{"LeadingZeros", {"encode", "2", "050", "02", "020"}, "930 018 4531" + Valid},
                    CliCase{"OptionsEndBeforeValues", {"encode", "--", "World", "50", "2", "20"}, "930 018 4531" + Valid}),
    caseName);

// A refusal prints nothing on standard output, prints this line on standard error, and exits with
// 1.
const std::string Refused = "velmar-cli: Invalid Checksum!\n";

// Decode joins its arguments with blanks and then reads the digits: "13", "4556438" and "0" give
// "13 4556438 0", whose digits are those of 134 556 4380. --trial, before or after the verb, picks
// decodePasswordBits. A single leading non-digit leaves the answer Minor 40 1 2, whether it is
// "-", a byte that is not UTF-8 or a two-byte letter. A truncated sequence counts as two
// characters, and that password is refused.
INSTANTIATE_TEST_SUITE_P(
    Decode, CliRun,
    testing::Values(CliCase{"GroupsAsSeparateArguments", {"decode", "134", "556", "4380"}, "Minor 0 0 0\n"},
                    CliCase{"GroupedInOneArgument", {"decode", "134 556 4380"}, "Minor 0 0 0\n"},
                    CliCase{"Ungrouped", {"decode", "1345564380"}, "Minor 0 0 0\n"},
                    CliCase{"ArgumentsJoinedWithBlanks", {"decode", "13", "4556438", "0"}, "Minor 0 0 0\n"},
                    CliCase{"Trial", {"decode", "--trial", "134 556 4380"}, "Minor 0 0 0\n"},
                    CliCase{"TrialBeforeVerb", {"--trial", "decode", "134 556 4380"}, "Minor 0 0 0\n"},
                    CliCase{"WorldRecord", {"decode", "930 018 4531"}, "World 50 2 20\n"},
                    CliCase{"OnlyTheNamedSchemeIsTried", {"decode", "--trial", "832 438 3491"}, "Minor 0 1 46\n"},
                    CliCase{"Refused", {"decode", "123 456 7892"}, "", 1, Refused},
                    CliCase{"RefusedByTrial", {"decode", "--trial", "123 456 7892"}, "", 1, Refused},
                    // A raw digit of 8: refused by one decoder, carrying no bits for the other.
                    CliCase{"RawEightRefused", {"decode", "134 555 4380"}, "", 1, Refused},
                    CliCase{"RawEightIgnoredByTrial", {"decode", "--trial", "134 555 4380"}, "Minor 0 0 0\n"},
                    CliCase{"SingleDashIsAValue", {"decode", "-40 418 3491"}, "Minor 40 1 2\n"},
                    CliCase{"OptionLikeTextAfterEndOfOptions", {"decode", "--", "--help"}, "", 1, Refused},
                    CliCase{"InvalidByteIsOneCharacter", {"decode", "\xff" "40 418 3491"}, "Minor 40 1 2\n"},
                    CliCase{"TwoByteCharacterIsOneCharacter", {"decode", "\xc3\xa9" "40 418 3491"}, "Minor 40 1 2\n"},
                    CliCase{"TruncatedSequenceIsTwoCharacters", {"decode", "\xe2\x82" "40 418 3491"}, "", 1, Refused},
                    // Ten digits and other characters are one password, read as the window reads it.
                    CliCase{"TextAfterTheTenthDigit", {"decode", "134 556 4380 (Minor)"}, "Minor 0 0 0\n"}),
    caseName);

// --help or -h wins wherever it stands: over an unknown option, over a verb with missing values
// and over --version. Each of these runs exits 0 and prints the usage on standard output.
INSTANTIATE_TEST_SUITE_P(
    HelpAndVersion, CliRun,
    testing::Values(CliCase{"Help", {"--help"}, Usage},
                    CliCase{"HelpAfterAVerb", {"encode", "Minor", "--help"}, Usage},
                    CliCase{"HelpBeforeAnythingElse", {"--bogus", "encode", "--help"}, Usage},
                    CliCase{"HelpBeforeVersion", {"--version", "--help"}, Usage},
                    CliCase{"ShortHelp", {"-h"}, Usage},
                    CliCase{"ShortHelpAfterValues", {"decode", "134", "-h"}, Usage},
                    CliCase{"ShortHelpBeforeShortVersion", {"-V", "-h"}, Usage},
                    CliCase{"Version", {"--version"}, Version},
                    CliCase{"ShortVersion", {"-V"}, Version}),
    caseName);

// Repair prints each candidate as its grouped password, its record and the change made, with
// positions counted from 1. A valid password is listed among its neighbours one change away and
// marked "none", and the lines come in ascending order of password. With no candidate the program
// exits 1 and prints its message on standard error.
INSTANTIATE_TEST_SUITE_P(
    Repair, CliRun,
    testing::Values(
        // 134 556 4380 is Minor 0 0 0; written with its last digit misread, with two digits swapped,
        // with one left out and with one too many.
        CliCase{"MisreadDigit", {"repair", "134 556 4381"}, "134 556 4380\tMinor 0 0 0\tdigit 10: 1 -> 0\n"},
        CliCase{"SwappedDigits", {"repair", "134", "556", "3480"}, "134 556 4380\tMinor 0 0 0\tdigits 7 and 8 swapped\n"},
        CliCase{"DigitLeftOut", {"repair", "134 556 438"}, "134 556 4380\tMinor 0 0 0\tdigit 10 inserted: 0\n"},
        CliCase{"DigitTooMany", {"repair", "1345564380 1"}, "134 556 4380\tMinor 0 0 0\tdigit 11 removed: 1\n"},
        CliCase{"ValidPasswordListedWithItsNeighbours", {"repair", "1345564380"},
                "131 556 4380\tMinor 0 0 4\tdigit 3: 4 -> 1\n"
                "134 556 4300\tWorld 0 0 0\tdigit 9: 8 -> 0\n"
                "134 556 4380\tMinor 0 0 0\tnone\n"
                "134 556 4390\tMajor 0 0 0\tdigit 9: 8 -> 9\n"
                "134 556 8380\tMinor 0 0 0\tdigit 7: 4 -> 8\n"
                "134 557 4380\tMinor 0 0 0\tdigit 6: 6 -> 7\n"
                "134 856 4380\tMinor 20 0 0\tdigit 4: 5 -> 8\n"},
        CliCase{"NothingOneChangeAway", {"repair", "000 000 0000"}, "", 1,
                "velmar-cli: No valid password is one change away.\n"}),
    caseName);

// Minor 0 0 0's password taken apart, the same whether asked for by record or by password.
const std::string MinorTable = "position           1    2    3    4    5    6    7    8    9   10\n"
                               "password digit     1    3    4    5    5    6    4    3    8    0\n"
                               "key digit          7    2    0    4    1    6    4    3    8    6\n"
                               "raw digit          4    1    4    1    4    0    0    0    0    4\n"
                               "bit 4           C4=1 K1=0 C2=1 W5=0 C0=1 W1=0  -=0 K5=0 L0=0 C5=1\n"
                               "bit 2           W7=0 K0=0 K3=0 W4=0 K7=0 W0=0 W3=0 K4=0 T1=0  -=0\n"
                               "bit 1           W6=0 C3=1 K2=0 C1=1 K6=0  -=0 W2=0 L1=0 T0=0  -=0\n"
                               "password digit = raw digit + key digit, modulo 10\n\n"
                               "wins 0, KOs 0, checksum 63, circuit 0 (Minor), losses 0\n";

// Explain takes a record or a password, and four values that make no record are read as one
// password. The tenth digit names the scheme: for 134 556 4380, key digit 6 plus raw digit 4 is
// 10, which is 0 modulo 10, so the scheme is 0. A refused password still gets its table and the
// reason on standard output, while standard error and the exit status match a refused decode. In
// RefusedByTheChecksum the sixth digit sets W0, so wins reads 1 and the expected checksum drops to
// 63 - 1 = 62 against the 63 read.
INSTANTIATE_TEST_SUITE_P(
    Explain, CliRun,
    testing::Values(
        CliCase{"Record", {"explain", "minor", "0", "0", "0"},
                "Minor 0 0 0: password 134 556 4380\nscheme 0 = (circuit 0 + losses 0) modulo 3\n\n" + MinorTable
                    + "checksum 63 = 63 - digit sum 0 of wins, losses and KOs\nMinor 0 0 0\tPassword Not Workable.\n"},
        CliCase{"RecordByCircuitNumber", {"explain", "0", "0", "0", "0"},
                "Minor 0 0 0: password 134 556 4380\nscheme 0 = (circuit 0 + losses 0) modulo 3\n\n" + MinorTable
                    + "checksum 63 = 63 - digit sum 0 of wins, losses and KOs\nMinor 0 0 0\tPassword Not Workable.\n"},
        CliCase{"Password", {"explain", "134", "556", "4380"},
                "134 556 4380\nscheme 0, named by digit 10: 0 = key digit 6 + raw digit 4\n\n" + MinorTable
                    + "checksum read 63, expected 63 = 63 - digit sum 0 of wins, losses and KOs\n"
                      "Minor 0 0 0\tPassword Not Workable.\n"},
        // Four values that make no record are a password.
        CliCase{"FourValuesThatMakeNoRecord", {"explain", "1", "345", "564", "380"},
                "134 556 4380\nscheme 0, named by digit 10: 0 = key digit 6 + raw digit 4\n\n" + MinorTable
                    + "checksum read 63, expected 63 = 63 - digit sum 0 of wins, losses and KOs\n"
                      "Minor 0 0 0\tPassword Not Workable.\n"},
        // Built under scheme 1, which the decoder takes from the tenth digit.
        CliCase{"AnotherSchemeThanTheEncoders", {"explain", "750 718 3391"},
                "750 718 3391\nscheme 1, named by digit 10: 1 = key digit 7 + raw digit 4; the encoder picks scheme 0 = "
                "(circuit 0 + losses 0) modulo 3\n\n"
                "position           1    2    3    4    5    6    7    8    9   10\n"
                "password digit     7    5    0    7    1    8    3    3    9    1\n"
                "key digit          7    2    0    4    1    8    3    3    8    7\n"
                "raw digit          0    3    0    3    0    0    0    0    1    4\n"
                "bit 4           W7=0 K0=0 K3=0 W4=0 K7=0 W0=0 W3=0 K4=0 T1=0 C4=1\n"
                "bit 2           W6=0 C3=1 K2=0 C1=1 K6=0  -=0 W2=0 L1=0 T0=0  -=0\n"
                "bit 1           K1=0 C2=1 W5=0 C0=1 W1=0  -=0 K5=0 L0=0 C5=1  -=0\n"
                "password digit = raw digit + key digit, modulo 10\n\n"
                "wins 0, KOs 0, checksum 63, circuit 0 (Minor), losses 0\n"
                "checksum read 63, expected 63 = 63 - digit sum 0 of wins, losses and KOs\n"
                "Minor 0 0 0\tPassword Not Workable.\n"},
        CliCase{"RefusedByTheTenthDigit", {"explain", "134 556 4388"},
                "134 556 4388\n\n"
                "position           1    2    3    4    5    6    7    8    9   10\n"
                "password digit     1    3    4    5    5    6    4    3    8    8\n\n"
                "refused: digit 10 is 8, which names no scheme\n",
                1, Refused},
        CliCase{"RefusedByTheChecksum", {"explain", "134 558 4380"},
                "134 558 4380\nscheme 0, named by digit 10: 0 = key digit 6 + raw digit 4\n\n"
                "position           1    2    3    4    5    6    7    8    9   10\n"
                "password digit     1    3    4    5    5    8    4    3    8    0\n"
                "key digit          7    2    0    4    1    6    4    3    8    6\n"
                "raw digit          4    1    4    1    4    2    0    0    0    4\n"
                "bit 4           C4=1 K1=0 C2=1 W5=0 C0=1 W1=0  -=0 K5=0 L0=0 C5=1\n"
                "bit 2           W7=0 K0=0 K3=0 W4=0 K7=0 W0=1 W3=0 K4=0 T1=0  -=0\n"
                "bit 1           W6=0 C3=1 K2=0 C1=1 K6=0  -=0 W2=0 L1=0 T0=0  -=0\n"
                "password digit = raw digit + key digit, modulo 10\n\n"
                "wins 1, KOs 0, checksum 63, circuit 0 (Minor), losses 0\n"
                "checksum read 63, expected 62 = 63 - digit sum 1 of wins, losses and KOs\n"
                "refused: checksum read 63, expected 62\n",
                1, Refused},
        CliCase{"JsonOfARefusal", {"explain", "--json", "134 556 4388"},
                R"({"password":"134 556 4388","typed":true,"scheme":null,"encoderScheme":null,"positions":[)"
                R"({"position":1,"password":1,"key":null,"raw":null,"bits":null},)"
                R"({"position":2,"password":3,"key":null,"raw":null,"bits":null},)"
                R"({"position":3,"password":4,"key":null,"raw":null,"bits":null},)"
                R"({"position":4,"password":5,"key":null,"raw":null,"bits":null},)"
                R"({"position":5,"password":5,"key":null,"raw":null,"bits":null},)"
                R"({"position":6,"password":6,"key":null,"raw":null,"bits":null},)"
                R"({"position":7,"password":4,"key":null,"raw":null,"bits":null},)"
                R"({"position":8,"password":3,"key":null,"raw":null,"bits":null},)"
                R"({"position":9,"password":8,"key":null,"raw":null,"bits":null},)"
                R"({"position":10,"password":8,"key":null,"raw":null,"bits":null}],)"
                R"("fields":null,"checksum":null,"record":null,"status":null,"refused":{"check":"tenthDigit",)"
                R"("reason":"digit 10 is 8, which names no scheme","answer":"Invalid Checksum!"}})"
                "\n",
                1, Refused}),
    caseName);

// The JSON of an accepted password: each position's digits and bits, the fields, the checksum
// and the record, one object on one line.
TEST(CliExplain, JsonOfARecord)
{
    // Given a record, the JSON marks the password as not typed; the refusal case above, given a
    // password, has typed true.
    const ProcessResult result = runCli({"explain", "--json", "World", "50", "2", "20"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    // starts_with pins the order of the first keys, not just their presence.
    EXPECT_TRUE(result.out.starts_with(R"({"password":"930 018 4531","typed":false,"scheme":1,"encoderScheme":1,)"));
    // The first position shows password digit 9 as key 7 plus raw 2. Raw 2 sets only the bit of
    // value 2, which carries W6.
    EXPECT_NE(result.out.find(R"({"position":1,"password":9,"key":7,"raw":2,"bits":[{"value":4,"carries":"W7","set":false},)"
                              R"({"value":2,"carries":"W6","set":true},{"value":1,"carries":"K1","set":false}]})"),
              std::string::npos)
        << result.out;
    // A bit that carries no field has a null carries.
    EXPECT_NE(result.out.find(R"({"value":2,"carries":null,"set":false})"), std::string::npos);
    // The expected checksum 54 is 63 minus the digit sum 9 of wins 50, losses 2 and KOs 20 (5 + 0
    // + 2 + 2 + 0).
    EXPECT_TRUE(result.out.ends_with(R"("fields":{"wins":50,"KOs":20,"checksum":54,"circuit":2,"losses":2},)"
                                     R"("checksum":{"read":54,"expected":54,"digitSum":9},)"
                                     R"("record":{"circuit":"World","wins":50,"losses":2,"KOs":20},)"
                                     R"("status":"Password Valid.","refused":null})"
                                     "\n"))
        << result.out;
    // The whole answer is one object on one line, ending in a single newline.
    EXPECT_EQ(std::ranges::count(result.out, '\n'), 1);
}

TEST(CliRepair, TrialListsWhatDecodePasswordBitsAccepts)
{
    // decodePasswordBits also accepts digits that give a raw 8 or 9; here it finds more.
    const ProcessResult plain = runCli({"repair", "134 556 4381"});
    const ProcessResult trial = runCli({"repair", "--trial", "134 556 4381"});
    EXPECT_EQ(trial.exitCode, 0);
    // The misread last digit is still repaired under --trial.
    EXPECT_NE(trial.out.find("134 556 4380\tMinor 0 0 0\tdigit 10: 1 -> 0\n"), std::string::npos);
    // Each line begins with a 12-character grouped password such as "134 556 4380", and
    // decodePasswordBits must accept it. The output ends in a newline, so for the last line end +
    // 1 equals its size and the loop stops.
    for (std::size_t from = 0; from < trial.out.size();) {
        const std::size_t end = trial.out.find('\n', from);
        const std::string password = trial.out.substr(from, 12);
        EXPECT_TRUE(velmar::decodePasswordBits(password)) << password;
        from = end + 1;
    }
    // The trial list is expected to be no shorter than the plain one.
    EXPECT_GE(std::ranges::count(trial.out, '\n'), std::ranges::count(plain.out, '\n'));
}

TEST(CliHelp, ShowsTheFormsValuesAndExitStatuses)
{
    const ProcessResult result = runCli({"--help"});
    // Only the presence of each part is checked, so the rest of the help text may change without
    // breaking this test.
    for (const char *part : {"velmar-cli encode CIRCUIT WINS LOSSES KOS", "velmar-cli decode [--trial] PASSWORD...",
                             "velmar-cli repair [--trial] PASSWORD...", "--batch", "velmar-cli -h | --help | -V | --version",
                             "0 ok, 1 refused or nothing to repair, 2 usage", "3 read/write error"})
        EXPECT_NE(result.out.find(part), std::string::npos) << part;
}

TEST(CliVersion, IsTheProgramNameAndThreeNumbers)
{
    const ProcessResult result = runCli({"--version"});
    // Any three dot-separated numbers are accepted, so the test does not depend on the package
    // version.
    EXPECT_TRUE(std::regex_match(result.out, std::regex("velmar-cli [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << result.out;
    EXPECT_EQ(result.exitCode, 0);
}

// One usage error. reason is the message after the program prefix, and input, empty by default, is
// fed to standard input.
struct UsageCase {
    const char *name;
    std::vector<std::string> args;
    std::string reason;
    std::string input{};
};

void PrintTo(const UsageCase &c, std::ostream *os)
{
    *os << c.name;
}

class CliUsage : public testing::TestWithParam<UsageCase> {};

// One line with the reason, and where to read more.
TEST_P(CliUsage, PrintsTheReasonAndAHintAndExitsTwo)
{
    if (!commandLineCarries(GetParam().args))
        GTEST_SKIP() << "this system's command line cannot carry bytes that are not UTF-8";
    // Input matters only for the cases that read the password from standard input.
    const ProcessResult result = runCli(GetParam().args, GetParam().input);
    EXPECT_EQ(result.out, "");
    // A usage error writes only to standard error: the reason and then a hint line, with exit
    // status 2.
    EXPECT_EQ(result.err, "velmar-cli: " + GetParam().reason + "\nTry 'velmar-cli --help'.\n");
    EXPECT_EQ(result.exitCode, 2);
}

// Usage errors echo the offending value through appendPrintable. Control characters and bad bytes
// therefore appear escaped, and a 5000-byte value shrinks to 64 characters plus its byte count.
// The verb is case-sensitive while the circuit is not. A negative or huge number is read as a
// number and reported as out of range, while a plus sign, a lone minus, a fraction or an empty
// value is not a number. Standard input is limited to 1024 bytes, and a newline inside it is
// echoed as \x0a.
INSTANTIATE_TEST_SUITE_P(
    Errors, CliUsage,
    testing::Values(
        UsageCase{"NoArguments", {}, "no command: use encode, decode, repair or explain"},
        UsageCase{"OnlyOptions", {"--batch"}, "no command: use encode, decode, repair or explain"},
        UsageCase{"UnknownVerb", {"frobnicate"}, "unknown command: frobnicate"},
        UsageCase{"VerbIsCaseSensitive", {"Encode", "Minor", "0", "0", "0"}, "unknown command: Encode"},
        UsageCase{"SingleDashVerb", {"-v"}, "unknown command: -v"},
        UsageCase{"ShortOptionAfterEndOfOptionsIsNoVerb", {"--", "-h"}, "unknown command: -h"},
        UsageCase{"OptionAfterEndOfOptionsIsNoVerb", {"--", "--help"}, "unknown command: --help"},
        UsageCase{"UnknownOption", {"encode", "--bogus", "Minor", "0", "0", "0"}, "unknown option: --bogus"},
        UsageCase{"OptionWithValue", {"decode", "--trial=yes", "134 556 4380"}, "unknown option: --trial=yes"},
        UsageCase{"LossesThree", {"encode", "Minor", "0", "3", "0"}, "losses must be 0-2: 3"},
        UsageCase{"WinsHundred", {"encode", "Minor", "100", "0", "0"}, "wins must be 0-99: 100"},
        UsageCase{"KosHundred", {"encode", "Minor", "0", "0", "100"}, "KOs must be 0-99: 100"},
        UsageCase{"NegativeIsOutOfRange", {"encode", "Minor", "-5", "0", "0"}, "wins must be 0-99: -5"},
        UsageCase{"HugeNumberIsOutOfRange", {"encode", "Minor", "0", "0", "99999999999999999999999"},
                  "KOs must be 0-99: 99999999999999999999999"},
        UsageCase{"NotANumber", {"encode", "Minor", "abc", "0", "0"}, "wins is not a number: abc"},
        UsageCase{"PlusSignIsNoNumber", {"encode", "Minor", "0", "+1", "0"}, "losses is not a number: +1"},
        UsageCase{"LoneMinusIsNoNumber", {"encode", "Minor", "0", "-", "0"}, "losses is not a number: -"},
        UsageCase{"FractionIsNoNumber", {"encode", "Minor", "1.5", "0", "0"}, "wins is not a number: 1.5"},
        UsageCase{"EmptyValue", {"encode", "Minor", "", "0", "0"}, "wins is not a number: "},
        UsageCase{"ControlCharacterShownEscaped", {"encode", "Minor", "1\x1b", "0", "0"}, "wins is not a number: 1\\x1b"},
        UsageCase{"CircuitThree", {"encode", "3", "0", "0", "0"}, "circuit must be Minor, Major, World or 0-2: 3"},
        UsageCase{"CircuitUnknownName", {"encode", "Minors", "0", "0", "0"},
                  "circuit must be Minor, Major, World or 0-2: Minors"},
        UsageCase{"EncodeWithoutValues", {"encode"}, "expected 4 values (CIRCUIT WINS LOSSES KOS), got 0"},
        UsageCase{"TooFewValues", {"encode", "Minor", "0", "0"}, "expected 4 values (CIRCUIT WINS LOSSES KOS), got 3"},
        UsageCase{"TooManyValues", {"encode", "Minor", "0", "0", "0", "0"},
                  "expected 4 values (CIRCUIT WINS LOSSES KOS), got 5"},
        UsageCase{"DecodeWithoutPassword", {"decode"}, "decode needs a PASSWORD or --batch"},
        UsageCase{"DecodeTwoPasswords", {"decode", "1345564380", "9300184531"},
                  "decode takes one password; for several, use --batch, one a line: 1345564380 9300184531"},
        UsageCase{"DecodeTwoGroupedPasswords", {"decode", "134", "556", "4380", "930", "018", "4531"},
                  "decode takes one password; for several, use --batch, one a line: 134 556 4380 930 018 4531"},
        UsageCase{"DecodeElevenDigits", {"decode", "134 556 43801"},
                  "decode takes one password; for several, use --batch, one a line: 134 556 43801"},
        UsageCase{"DecodeTwoPasswordsFromStandardInput", {"decode", "-"},
                  "decode takes one password; for several, use --batch, one a line: 134 556 4380\\x0a930 018 4531",
                  "134 556 4380\n930 018 4531\n"},
        UsageCase{"StandardInputTooLong", {"decode", "-"},
                  "standard input holds more than 1024 bytes: decode takes one password; for several, use --batch, one a line",
                  std::string(2'000'000, ' ')},
        UsageCase{"RepairStandardInputTooLong", {"repair", "-"},
                  "standard input holds more than 1024 bytes: repair needs 9, 10 or 11 digits", std::string(1025, '1')},
        UsageCase{"RepairFromStandardInputNeedsDigits", {"repair", "-"}, "repair needs 9, 10 or 11 digits: 134 556 43",
                  "134 556 43\n"},
        UsageCase{"StandardInputTakesNoOtherValues", {"decode", "-", "134"},
                  "- reads the PASSWORD from standard input and takes no other values: 134"},
        UsageCase{"BatchTakesNoValuesAfterStandardInput", {"decode", "--batch", "-", "134"},
                  "--batch reads standard input and takes no values: 134"},
        UsageCase{"TrialWithoutPassword", {"decode", "--trial"}, "decode needs a PASSWORD or --batch"},
        UsageCase{"TrialWithEncode", {"encode", "--trial", "Minor", "0", "0", "0"}, "--trial works with decode and repair only"},
        UsageCase{"EncodeBatchWithValues", {"encode", "--batch", "Minor", "0", "0", "0"},
                  "--batch reads standard input and takes no values: Minor"},
        UsageCase{"DecodeBatchWithPassword", {"decode", "134 556 4380", "--batch"},
                  "--batch reads standard input and takes no values: 134 556 4380"},
        UsageCase{"RepairWithoutPassword", {"repair", "--trial"}, "repair needs a PASSWORD"},
        UsageCase{"ExplainWithoutValues", {"explain", "--json"}, "explain needs a PASSWORD or CIRCUIT WINS LOSSES KOS"},
        UsageCase{"ExplainRecordOutOfRange", {"explain", "World", "100", "0", "0"}, "wins must be 0-99: 100"},
        UsageCase{"ExplainTwoPasswords", {"explain", "134 556 4380", "930 018 4531"},
                  "explain takes one password: 134 556 4380 930 018 4531"},
        UsageCase{"ExplainTrial", {"explain", "--trial", "134 556 4380"}, "--trial works with decode and repair only"},
        UsageCase{"ExplainBatch", {"explain", "--batch"}, "--batch works with encode and decode only"},
        UsageCase{"JsonWithDecode", {"decode", "--json", "134 556 4380"}, "--json works with explain only"},
        UsageCase{"RepairBatch", {"repair", "--batch"}, "--batch works with encode and decode only"},
        UsageCase{"RepairEightDigits", {"repair", "134", "556", "43"}, "repair needs 9, 10 or 11 digits: 134 556 43"},
        UsageCase{"RepairTwelveDigits", {"repair", "134 556 438012"}, "repair needs 9, 10 or 11 digits: 134 556 438012"},
        UsageCase{"RepairNonDigit", {"repair", "134-556-4380"}, "repair needs 9, 10 or 11 digits: 134-556-4380"},
        UsageCase{"RepairEchoIsSafe", {"repair", "134 556 438\xe2\x80\xae"},
                  "repair needs 9, 10 or 11 digits: 134 556 438\\u{202e}"},
        UsageCase{"C1ControlShownEscaped", {"frob\xc2\x9b" "2J"}, "unknown command: frob\\u{9b}2J"},
        UsageCase{"InvalidByteShownEscaped", {"encode", "Min\xffor", "0", "0", "0"},
                  "circuit must be Minor, Major, World or 0-2: Min\\xffor"},
        UsageCase{"LongValueShortened", {std::string(5000, '7')},
                  "unknown command: " + std::string(64, '7') + "... (5000 bytes)"}),
    [](const auto &info) { return std::string(info.param.name); });

// Like CliCase, but with input fed to standard input; these cases run without the command-line
// check.
struct InputCase {
    const char *name;
    std::vector<std::string> args;
    std::string input;
    std::string out;
    int exitCode = 0;
    std::string err{};
};

void PrintTo(const InputCase &c, std::ostream *os)
{
    *os << c.name;
}

class CliStandardInput : public testing::TestWithParam<InputCase> {};

// "-" in place of the password reads it from standard input; one final line end is dropped.
TEST_P(CliStandardInput, StandsForThePassword)
{
    const InputCase &c = GetParam();
    const ProcessResult result = runCli(c.args, c.input);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.exitCode, c.exitCode);
}

// Only one final "\n" or "\r\n" is dropped from standard input. In LongestWithLineEnd the password
// is 12 + 1012 = 1024 bytes, exactly the limit, and the "\r\n" after it does not count. In
// SecondLineEndCounts the leading "\n" stays part of the password. Empty input is refused as a
// password with exit 1, not treated as a usage error.
INSTANTIATE_TEST_SUITE_P(
    Password, CliStandardInput,
    testing::Values(InputCase{"Decode", {"decode", "-"}, "134 556 4380\n", "Minor 0 0 0\n"},
                    InputCase{"DecodeWithoutLineEnd", {"decode", "-"}, "9300184531", "World 50 2 20\n"},
                    InputCase{"DecodeWindowsLineEnd", {"decode", "--trial", "-"}, "134 555 4380\r\n", "Minor 0 0 0\n"},
                    InputCase{"DecodeAfterEndOfOptions", {"decode", "--", "-"}, "134 556 4380\n", "Minor 0 0 0\n"},
                    InputCase{"DecodeEmpty", {"decode", "-"}, "", "", 1, Refused},
                    InputCase{"DecodeRefused", {"decode", "-"}, "123 456 7892\n", "", 1, Refused},
                    // The limit is on the password; its line end may come on top.
                    InputCase{"LongestWithLineEnd", {"decode", "-"}, "930 018 4531" + std::string(1012, ' ') + "\r\n",
                              "World 50 2 20\n"},
                    // Only one line end is dropped; a second is a character of the password.
                    InputCase{"SecondLineEndCounts", {"decode", "-"}, "\n134 556 438\n", "", 1, Refused},
                    InputCase{"Repair", {"repair", "-"}, "134 556 4381\n", "134 556 4380\tMinor 0 0 0\tdigit 10: 1 -> 0\n"},
                    InputCase{"Explain", {"explain", "-"}, "134 556 4382\n",
                              "134 556 4382\n\n"
                              "position           1    2    3    4    5    6    7    8    9   10\n"
                              "password digit     1    3    4    5    5    6    4    3    8    2\n\n"
                              "refused: digit 10 is 2, which names no scheme\n",
                              1, Refused},
                    InputCase{"Batch", {"decode", "--batch", "-"}, "134 556 4380\n930 018 4531\n",
                              "Minor 0 0 0\nWorld 50 2 20\n"},
                    InputCase{"DashWithinAValueIsText", {"decode", "-40 418 3491"}, "134 556 4380\n", "Minor 40 1 2\n"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CliBatch, EncodeAnswersEveryLineAndReportsMalformedOnesByNumber)
{
    const ProcessResult result = runCli({"encode", "--batch"}, "Minor 0 0 0\n"
                                                               "World 50 2 20\n"
                                                               "Minor 0 3 0\n"
                                                               "\tworld\t50  2 20 \n"
                                                               "foo bar\n"
                                                               "\n"
                                                               "0 0 0 0\n");
    EXPECT_EQ(result.out, "134 556 4380" + NotWorkable + "930 018 4531" + Valid + "\n930 018 4531" + Valid
                  + "\n\n134 556 4380" + NotWorkable);
    // Messages name the input line counted from 1. With any malformed line the exit status is 2,
    // even though the other lines were answered.
    EXPECT_EQ(result.err, "velmar-cli: line 3: losses must be 0-2: 3\n"
                          "velmar-cli: line 5: expected 4 values (CIRCUIT WINS LOSSES KOS), got 2\n"
                          "velmar-cli: line 6: expected 4 values (CIRCUIT WINS LOSSES KOS), got 0\n");
    EXPECT_EQ(result.exitCode, 2);
}

TEST(CliBatch, EncodeWithoutMalformedLinesExitsZero)
{
    const ProcessResult result = runCli({"encode", "--batch"}, "Minor 0 0 0\nWorld 50 2 20\n");
    EXPECT_EQ(result.out, "134 556 4380" + NotWorkable + "930 018 4531" + Valid);
    EXPECT_EQ(result.err, "");
    // With every line well formed, the exit is 0 and standard error stays empty.
    EXPECT_EQ(result.exitCode, 0);
}

TEST(CliBatch, DecodeAnswersRefusalsInPlaceOnStandardOutput)
{
    const ProcessResult result = runCli({"decode", "--batch"}, "134 556 4380\n123 456 7892\n930 018 4531\n");
    // Unlike a single decode, batch decode writes Invalid Checksum! in place on standard output
    // and still exits 0.
    EXPECT_EQ(result.out, "Minor 0 0 0\nInvalid Checksum!\nWorld 50 2 20\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, 0);
}

TEST(CliBatch, TrialOptionUsesDecodePasswordBits)
{
    const std::string input = "134 555 4380\n832 438 3491\n";
    // The first password has a raw digit of 8, so the default decoder refuses it while --trial
    // reads it as Minor 0 0 0. The second decodes the same way under both decoders.
    EXPECT_EQ(runCli({"decode", "--batch"}, input).out, "Invalid Checksum!\nMinor 0 1 46\n");
    EXPECT_EQ(runCli({"decode", "--trial", "--batch"}, input).out, "Minor 0 0 0\nMinor 0 1 46\n");
}

TEST(CliBatch, WindowsLineEndsAreDropped)
{
    // A "\r\n" ending is dropped along with its "\n", so it changes neither decoded nor encoded
    // answers.
    EXPECT_EQ(runCli({"decode", "--batch"}, "134 556 4380\r\n930 018 4531\r\n").out, "Minor 0 0 0\nWorld 50 2 20\n");
    const ProcessResult encoded = runCli({"encode", "--batch"}, "Minor 0 0 0\r\nWorld 50 2 20\r\n");
    EXPECT_EQ(encoded.out, "134 556 4380" + NotWorkable + "930 018 4531" + Valid);
    EXPECT_EQ(encoded.exitCode, 0);
}

TEST(CliBatch, ControlZAndCarriageReturnsAreOrdinaryBytes)
{
    // The bytes are the same on every platform: a Ctrl-Z is one non-digit character, not the
    // end of the input, and every answer ends in a bare "\n".
    const ProcessResult result = runCli({"decode", "--batch"}, "\x1a" "40 418 3491\n134 556 4380\n");
    EXPECT_EQ(result.out, "Minor 40 1 2\nMinor 0 0 0\n");
    EXPECT_EQ(result.exitCode, 0);
}

TEST(CliBatch, FinalLineWithoutNewlineCounts)
{
    // A last line without "\n" is still read and answered.
    EXPECT_EQ(runCli({"decode", "--batch"}, "134 556 4380\n930 018 4531").out, "Minor 0 0 0\nWorld 50 2 20\n");
    EXPECT_EQ(runCli({"encode", "--batch"}, "World 50 2 20").out, "930 018 4531" + Valid);
}

TEST(CliBatch, NoLineAfterTheFinalNewline)
{
    // Empty input holds no line: nothing is written and the exit is 0.
    const ProcessResult empty = runCli({"decode", "--batch"}, "");
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(runCli({"encode", "--batch"}, "").out, "");
    // An empty line before the final newline is a line, read as an empty password box.
    EXPECT_EQ(runCli({"decode", "--batch"}, "134 556 4380\n\n").out,
              "Minor 0 0 0\n" + velmar::test::decodeAnswer(velmar::decodePassword("")));
}

TEST(CliBatch, InvalidUtf8BytesAreOneCharacterEach)
{
    // A byte that is not valid UTF-8 counts as one character, as does a whole two-byte letter, so
    // the first two lines decode alike. The truncated pair counts as two characters, and that line
    // is refused.
    const ProcessResult result =
        runCli({"decode", "--batch"}, "\xff" "40 418 3491\n\xc3\xa9" "40 418 3491\n\xe2\x82" "40 418 3491\n");
    EXPECT_EQ(result.out, "Minor 40 1 2\nMinor 40 1 2\nInvalid Checksum!\n");
    const ProcessResult encoded = runCli({"encode", "--batch"}, "Min\xffor 0 0 0\n");
    // In encode the bad byte makes the circuit unknown: the line is answered with an empty line,
    // and the message shows the byte escaped.
    EXPECT_EQ(encoded.out, "\n");
    EXPECT_EQ(encoded.err, "velmar-cli: line 1: circuit must be Minor, Major, World or 0-2: Min\\xffor\n");
}

TEST(CliBatch, LargeEncodeInputMatchesEveryLine)
{
    // 200,000 generated lines, with the expected output worked out by the codec inside the test
    // process.
    const velmar::test::BatchCase batch = velmar::test::encodeBatch(200'000);
    const ProcessResult result = runCli({"encode", "--batch"}, batch.input);
    // Sizes are compared first and the texts only through EXPECT_TRUE, so a mismatch is reported
    // briefly instead of printing megabytes of output.
    ASSERT_EQ(result.out.size(), batch.out.size());
    EXPECT_TRUE(result.out == batch.out);
    // Each malformed line gives one message, on its own line of standard error.
    EXPECT_EQ(static_cast<std::size_t>(std::ranges::count(result.err, '\n')), batch.malformedLines);
    // encodeBatch puts malformed lines in the input (i = 5 is one), so the exit status is 2.
    EXPECT_EQ(result.exitCode, 2);
}

TEST(CliBatch, LargeDecodeInputMatchesEveryLine)
{
    // Each decoder gets its own batch, since the expected answers for the changed passwords depend
    // on which decoder reads them; PasswordBits is selected with --trial.
    for (const velmar::Decoder decoder : velmar::Decoders) {
        const velmar::test::BatchCase batch = velmar::test::decodeBatch(200'000, decoder);
        std::vector<std::string> args{"decode", "--batch"};
        if (decoder == velmar::Decoder::PasswordBits)
            args.push_back("--trial");
        const ProcessResult result = runCli(args, batch.input);
        ASSERT_EQ(result.out.size(), batch.out.size()) << velmar::decoderName(decoder);
        EXPECT_TRUE(result.out == batch.out) << velmar::decoderName(decoder);
        // In batch mode refusals go to standard output, so standard error stays empty and the exit
        // is 0.
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.exitCode, 0);
    }
}

} // namespace
