// SPDX-License-Identifier: MIT
// Runs short-lived commands in turn, RUNS times each, and reports for each the median time
// from spawning it to its exit and the median processor time it used (user and system, as
// wait4 counts them), each also as a ratio to the last command. The commands take turns, so
// that a change in the machine's load touches them alike; the medians hold on a busy machine.
//
//   velmar_oneshot_bench [--runs N] 'COMMAND ARG...' ... 'BASELINE ARG...'

#include "bench/runstats.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Command {
    std::string text;
    std::vector<std::string> args;
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
};

bool runOnce(Command &command)
{
    std::vector<char *> argv;
    for (std::string &arg : command.args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // Output goes nowhere: what is measured is starting, answering and ending.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(spawned));
        return false;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not exit with status 0\n", command.text.c_str());
        return false;
    }
    const auto end = std::chrono::steady_clock::now();
    command.wallMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    command.cpuMs.push_back(bench::cpuMilliseconds(usage));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 500;
    std::vector<Command> commands;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
            continue;
        }
        Command command{argv[i], {}, {}, {}};
        std::istringstream words(command.text);
        for (std::string word; words >> word;)
            command.args.push_back(word);
        if (!command.args.empty())
            commands.push_back(std::move(command));
    }
    if (commands.size() < 2) {
        std::fprintf(stderr, "usage: %s [--runs N] 'COMMAND ARG...' ... 'BASELINE ARG...'\n", argv[0]);
        return 2;
    }

    // A few unmeasured runs fill the file cache.
    for (Command &c : commands) {
        for (int r = 0; r < 5; ++r) {
            if (!runOnce(c))
                return 1;
        }
        c.wallMs.clear();
        c.cpuMs.clear();
    }
    for (int r = 0; r < runs; ++r) {
        for (Command &c : commands) {
            if (!runOnce(c))
                return 1;
        }
    }

    const Command &base = commands.back();
    const double baseWall = bench::median(base.wallMs);
    const double baseCpu = bench::median(base.cpuMs);
    std::printf("%d runs each, medians; ratios to the last\n", runs);
    std::printf("%-52s %10s %10s   %s\n", "command", "wall", "cpu", "ratios: wall cpu");
    for (const Command &c : commands) {
        std::string name = c.text;
        if (const std::size_t slash = c.args[0].find_last_of('/'); slash != std::string::npos)
            name = c.text.substr(c.text.find(c.args[0]) + slash + 1);
        const double wall = bench::median(c.wallMs);
        const double cpu = bench::median(c.cpuMs);
        std::printf("%-52s %7.3f ms %7.3f ms   %6.3fx %6.3fx\n", name.c_str(), wall, cpu, wall / baseWall, cpu / baseCpu);
    }
    return 0;
}
