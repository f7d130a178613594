// SPDX-License-Identifier: MIT
// What parseCommandLine makes of arguments that the process tests cannot tell apart by output.

#include "cli/commandline.h"

#include <gtest/gtest.h>

#include <string_view>
#include <variant>
#include <vector>

using namespace velmar::cli;
using velmar::Decoder;

namespace {

// Unwraps what parseCommandLine returns. A UsageError fails the running test with its reason and
// yields a default Command, so the caller's checks still run against it and report their own
// mismatches.
Command parse(std::vector<std::string_view> args)
{
    const std::variant<Command, UsageError> parsed = parseCommandLine(args);
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        ADD_FAILURE() << error->reason;
        return {};
    }
    return std::get<Command>(parsed);
}

TEST(CommandLine, DecodeJoinsItsValuesWithSingleBlanks)
{
    EXPECT_EQ(parse({"decode", "134", "556", "4380"}).password, "134 556 4380");
    // Values are joined with one blank each and are not trimmed: " 1", "" and "2 " give " 1" + " "
    // + "" + " " + "2 ", so the empty value leaves two blanks in a row.
    EXPECT_EQ(parse({"decode", " 1", "", "2 "}).password, " 1  2 ");
    // After "--" the text "--trial" is a value, so it lands in the password and the decoder stays
    // Password.
    EXPECT_EQ(parse({"decode", "--", "--trial", "1"}).password, "--trial 1");
    EXPECT_EQ(parse({"decode", "--", "--trial", "1"}).decoder, velmar::Decoder::Password);
}

TEST(CommandLine, OptionsMayStandAnywhereBeforeTheEndOfOptions)
{
    const Command command = parse({"decode", "134", "--trial", "556"});
    EXPECT_EQ(command.decoder, velmar::Decoder::PasswordBits);
    EXPECT_EQ(command.password, "134 556");
    EXPECT_EQ(parse({"--batch", "decode"}).batch, true);
}

TEST(CommandLine, LoneDashLeavesThePasswordToStandardInput)
{
    Command command = parse({"decode", "--trial", "-"});
    EXPECT_TRUE(command.passwordFromInput);
    // An empty optional from takePassword means the text was accepted; the one final "\r\n" is
    // dropped before the text becomes the password.
    EXPECT_FALSE(takePassword(command, "134 556 4380\r\n").has_value());
    EXPECT_EQ(command.password, "134 556 4380");
    // "-5" is more than a lone dash, so it is an ordinary value and standard input is not read.
    EXPECT_FALSE(parse({"decode", "-5"}).passwordFromInput);

    Command repair = parse({"repair", "-"});
    EXPECT_FALSE(takePassword(repair, "134 556 4381\n").has_value());
    // For repair, text from standard input loses its blanks just as arguments do.
    EXPECT_EQ(repair.password, "1345564381");
}

TEST(CommandLine, RepairKeepsTheDigitsWithoutBlanks)
{
    const Command command = parse({"repair", "134 556", "--trial", "4381"});
    EXPECT_EQ(command.action, Action::Repair);
    EXPECT_EQ(command.password, "1345564381");
    EXPECT_EQ(command.decoder, velmar::Decoder::PasswordBits);
}

TEST(CommandLine, EncodeReadsTheRecord)
{
    const Command command = parse({"encode", "world", "99", "2", "0"});
    EXPECT_EQ(command.action, Action::Encode);
    EXPECT_EQ(command.record, (velmar::Record{velmar::World, 99, 2, 0}));
    EXPECT_FALSE(command.batch);
}

TEST(CommandLine, BatchModeFollowsVerbAndDecoder)
{
    EXPECT_EQ(batchModeFor(parse({"encode", "--batch"})), EncodeBatch);
    EXPECT_EQ(batchModeFor(parse({"decode", "--batch"})), Decoder::Password);
    EXPECT_EQ(batchModeFor(parse({"decode", "--batch", "--trial"})), Decoder::PasswordBits);
}

TEST(CommandLine, RunCommandAnswersDecodeAndRefusal)
{
    std::string out;
    std::string err;
    // out and err gather across both calls: the accepted password adds one line to out, and the
    // refused one adds only its message to err.
    EXPECT_EQ(runCommand(parse({"decode", "930 018 4531"}), out, err), ExitOk);
    EXPECT_EQ(runCommand(parse({"decode", "930 018 4532"}), out, err), ExitRefused);
    EXPECT_EQ(out, "World 50 2 20\n");
    EXPECT_EQ(err, "velmar-cli: Invalid Checksum!\n");
}

} // namespace
