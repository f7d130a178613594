// SPDX-License-Identifier: MIT
#include "tests/cli/process.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The process environment, which posix_spawn passes on to the spawned program.
extern char **environ;

namespace velmar::test {

namespace {

// The two ends of one pipe. -1 marks an end that is closed; closeFd sets it, and poll then skips
// that entry.
struct Pipe {
    int read = -1;
    int write = -1;
};

Pipe makePipe()
{
    std::array<int, 2> fds{};
    // O_CLOEXEC keeps the spawned program from inheriting these ends except through the dup2
    // actions. If it held a stray write end of an output pipe, reads from that pipe would never
    // see end of file.
    if (::pipe2(fds.data(), O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
    return {fds[0], fds[1]};
}

// Resetting to -1 makes a second call do nothing and drops the end from the poll set, since poll
// ignores negative descriptors.
void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

bool commandLineCarries(const std::vector<std::string> &)
{
    return true;
}

ProcessResult runCli(const std::vector<std::string> &args, std::string_view input)
{
    // A child that exits before reading all its input must not take the test with it.
    std::signal(SIGPIPE, SIG_IGN);

    Pipe in = makePipe();
    Pipe out = makePipe();
    Pipe err = makePipe();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);

    std::string program = VELMAR_CLI_PATH;
    std::vector<char *> argv{program.data()};
    std::vector<std::string> argStorage(args);
    for (std::string &arg : argStorage)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes the child's ends at once. While out.write or err.write stays open here,
    // read would never return 0 and the loop below would not end.
    closeFd(in.read);
    closeFd(out.write);
    closeFd(err.write);
    if (spawned != 0) {
        closeFd(in.write);
        closeFd(out.read);
        closeFd(err.read);
        throw std::runtime_error(std::string("posix_spawn: ") + std::strerror(spawned));
    }

    ::fcntl(in.write, F_SETFL, O_NONBLOCK);
    if (input.empty())
        closeFd(in.write);

    ProcessResult result;
    std::array<char, 65536> buffer{};
    while (in.write >= 0 || out.read >= 0 || err.read >= 0) {
        std::array<pollfd, 3> fds{{{in.write, POLLOUT, 0}, {out.read, POLLIN, 0}, {err.read, POLLIN, 0}}};
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        }
        // A hang-up or an error also wakes this entry. The write then fails with something other
        // than EAGAIN or EINTR, since SIGPIPE is ignored, and the end is closed as it is once all
        // input is written.
        if (fds[0].revents != 0) {
            const ssize_t written = ::write(in.write, input.data(), input.size());
            if (written > 0)
                input.remove_prefix(static_cast<std::size_t>(written));
            if ((written < 0 && errno != EAGAIN && errno != EINTR) || input.empty())
                closeFd(in.write);
        }
        const auto drain = [&](pollfd &fd, int &readEnd, std::string &into) {
            if (fd.revents == 0)
                return;
            // A read of 0 is end of file. A failure other than EINTR also closes the end, so the
            // loop stops once both outputs are closed and the input is written or abandoned.
            const ssize_t got = ::read(readEnd, buffer.data(), buffer.size());
            if (got > 0)
                into.append(buffer.data(), static_cast<std::size_t>(got));
            else if (got == 0 || errno != EINTR)
                closeFd(readEnd);
        };
        drain(fds[1], out.read, result.out);
        drain(fds[2], err.read, result.err);
    }

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
    }
    // A program ended by a signal reports minus the signal's number, for example -9 for SIGKILL,
    // so it cannot be mistaken for an exit status.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return result;
}

} // namespace velmar::test
