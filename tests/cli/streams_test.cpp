// SPDX-License-Identifier: MIT
// velmar-cli's standard streams in the states that POSIX systems give them: a full disk, a
// closed output, a reader that went away, an input that cannot be read, and streams that
// another program left non-blocking. Each run sets up the child's descriptors itself.

#include "tests/cli/batchcases.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int Closed = -1;

struct Pipe {
    int read = -1;
    int write = -1;

    Pipe()
    {
        std::array<int, 2> fds{};
        if (::pipe2(fds.data(), O_CLOEXEC) != 0)
            throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
        read = fds[0];
        write = fds[1];
    }
    Pipe(const Pipe &) = delete;
    Pipe &operator=(const Pipe &) = delete;
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }
    void closeRead()
    {
        if (read >= 0)
            ::close(read);
        read = -1;
    }
    void closeWrite()
    {
        if (write >= 0)
            ::close(write);
        write = -1;
    }
};

// Starts velmar-cli with the given descriptors as its standard input, output and error
// (Closed: none at all).
pid_t spawnCli(const std::vector<std::string> &args, int in, int out, int err)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::array<int, 3> fds{in, out, err};
    for (int target = 0; target < 3; ++target) {
        if (fds[static_cast<std::size_t>(target)] == Closed)
            posix_spawn_file_actions_addclose(&actions, target);
        else
            posix_spawn_file_actions_adddup2(&actions, fds[static_cast<std::size_t>(target)], target);
    }
    std::string program = VELMAR_CLI_PATH;
    std::vector<std::string> storage(args);
    std::vector<char *> argv{program.data()};
    for (std::string &arg : storage)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error(std::string("posix_spawn: ") + std::strerror(spawned));
    return pid;
}

std::string readAll(int fd)
{
    std::string text;
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return text;
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

int exitStatus(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// A file holding text, open for reading from its start.
int inputFile(const std::string &text)
{
    std::FILE *file = std::tmpfile();
    if (file == nullptr)
        throw std::runtime_error("tmpfile failed");
    const int fd = ::dup(fileno(file));
    std::fclose(file);
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("cannot write the input file");
    ::lseek(fd, 0, SEEK_SET);
    return fd;
}

struct Outcome {
    std::string err;
    int exitCode;
};

// Runs with standard output on out (or closed) and returns what went to standard error.
Outcome runWithOutput(const std::vector<std::string> &args, int out, const std::string &input = "")
{
    const int in = inputFile(input);
    Pipe err;
    const pid_t pid = spawnCli(args, in, out, err.write);
    ::close(in);
    err.closeWrite();
    Outcome outcome{readAll(err.read), 0};
    outcome.exitCode = exitStatus(pid);
    return outcome;
}

const std::string FullDevice = "velmar-cli: cannot write standard output: No space left on device\n";

TEST(CliStreams, FullDiskIsAnIoErrorWithTheSystemsReason)
{
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0) << "no /dev/full";
    const Outcome encoded = runWithOutput({"encode", "Minor", "0", "0", "0"}, full);
    EXPECT_EQ(encoded.err, FullDevice);
    EXPECT_EQ(encoded.exitCode, 3);
    const Outcome batch = runWithOutput({"decode", "--batch"}, full, "134 556 4380\n");
    EXPECT_EQ(batch.err, FullDevice);
    EXPECT_EQ(batch.exitCode, 3);
    const Outcome repaired = runWithOutput({"repair", "134 556 4381"}, full);
    EXPECT_EQ(repaired.err, FullDevice);
    EXPECT_EQ(repaired.exitCode, 3);
    ::close(full);
}

TEST(CliStreams, ClosedOutputIsAnIoError)
{
    const Outcome outcome = runWithOutput({"decode", "134 556 4380"}, Closed);
    EXPECT_EQ(outcome.err, "velmar-cli: cannot write standard output: Bad file descriptor\n");
    EXPECT_EQ(outcome.exitCode, 3);
}

TEST(CliStreams, ReaderThatWentAwayIsAnIoErrorWhenSigpipeIsIgnored)
{
    // With SIGPIPE at its default the signal ends the program quietly, as in any pipeline;
    // a parent that ignores it passes that on, and the write fails instead.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    Pipe out;
    out.closeRead();
    const Outcome outcome = runWithOutput({"encode", "Minor", "0", "0", "0"}, out.write);
    std::signal(SIGPIPE, previous);
    EXPECT_EQ(outcome.err, "velmar-cli: cannot write standard output: Broken pipe\n");
    EXPECT_EQ(outcome.exitCode, 3);
}

TEST(CliStreams, UnreadableInputIsAnIoError)
{
    const int directory = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(directory, 0);
    Pipe out;
    Pipe err;
    const pid_t pid = spawnCli({"decode", "--batch"}, directory, out.write, err.write);
    ::close(directory);
    out.closeWrite();
    err.closeWrite();
    EXPECT_EQ(readAll(out.read), "");
    EXPECT_EQ(readAll(err.read), "velmar-cli: cannot read standard input: Is a directory\n");
    EXPECT_EQ(exitStatus(pid), 3);
}

TEST(CliStreams, NonBlockingOutputWaitsForASlowReader)
{
    const velmar::test::BatchCase batch = velmar::test::decodeBatch(20'000, velmar::Decoder::Password);
    const int in = inputFile(batch.input);
    Pipe out;
    Pipe err;
#ifdef F_SETPIPE_SZ
    ::fcntl(out.write, F_SETPIPE_SZ, 4096); // full after a few lines
#endif
    // The flag belongs to the open pipe, which the child shares.
    ::fcntl(out.write, F_SETFL, O_NONBLOCK);
    const pid_t pid = spawnCli({"decode", "--batch"}, in, out.write, err.write);
    ::close(in);
    out.closeWrite();
    err.closeWrite();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::string answers = readAll(out.read);
    EXPECT_EQ(answers.size(), batch.out.size());
    EXPECT_TRUE(answers == batch.out);
    EXPECT_EQ(readAll(err.read), "");
    EXPECT_EQ(exitStatus(pid), 0);
}

TEST(CliStreams, NonBlockingInputWaitsForASlowWriter)
{
    Pipe in;
    Pipe out;
    Pipe err;
    ::fcntl(in.read, F_SETFL, O_NONBLOCK);
    const pid_t pid = spawnCli({"decode", "--batch"}, in.read, out.write, err.write);
    in.closeRead();
    out.closeWrite();
    err.closeWrite();
    // A child that gave up early must fail the test, not end it with SIGPIPE.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    for (const std::string_view part : {"134 556 ", "4380\n", "930 018 4531\n"}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(::write(in.write, part.data(), part.size()), static_cast<ssize_t>(part.size()));
    }
    std::signal(SIGPIPE, previous);
    in.closeWrite();
    EXPECT_EQ(readAll(out.read), "Minor 0 0 0\nWorld 50 2 20\n");
    EXPECT_EQ(readAll(err.read), "");
    EXPECT_EQ(exitStatus(pid), 0);
}

} // namespace
