// SPDX-License-Identifier: MIT
// Runs programs that carry the start-up probe (VELMAR_STARTUP_PROBE) in turn and reports, for
// each, the time from just before the process is spawned to its first painted frame (median
// and fastest run), the processor time the process used (median), and its peak resident
// memory (median); each also as a ratio to the last program. On a busy machine the fastest
// run shows best what the program itself costs; the median shows what a user would see.
//
//   velmar_startup_bench [--runs N] PROGRAM... BASELINE

#include "bench/runstats.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char **environ;

namespace {

struct Sample {
    double milliseconds = 0;
    double cpuMilliseconds = 0;
    double peakMiB = 0;
};

struct Program {
    std::string path;
    std::vector<Sample> samples;
};

// One run: spawn, read the probe's line, reap the child with its resource usage.
bool runOnce(const std::string &path, Sample &sample)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;

    std::vector<std::string> envStrings;
    for (char **e = environ; *e; ++e)
        envStrings.emplace_back(*e);
    envStrings.emplace_back("VELMAR_STARTUP_PROBE=1");
    std::vector<char *> env;
    for (std::string &s : envStrings)
        env.push_back(s.data());
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

    std::string arg0 = path;
    char *argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", path.c_str(), std::strerror(spawned));
        return false;
    }

    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not exit cleanly\n", path.c_str());
        return false;
    }

    const std::size_t at = output.find("first-frame ");
    if (at == std::string::npos) {
        std::fprintf(stderr, "%s printed no first-frame line\n", path.c_str());
        return false;
    }
    const long long frameNs = std::atoll(output.c_str() + at + std::strlen("first-frame "));
    const long long startNs = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    sample.milliseconds = static_cast<double>(frameNs - startNs) / 1e6;
    sample.cpuMilliseconds = bench::cpuMilliseconds(usage);
    sample.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 15;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            programs.push_back({argv[i], {}});
    }
    if (programs.size() < 2) {
        std::fprintf(stderr, "usage: %s [--runs N] PROGRAM... BASELINE\n", argv[0]);
        return 2;
    }

    // One unmeasured run each fills the file cache; then the programs take turns, so that
    // a change in the machine's load touches them alike.
    for (Program &p : programs) {
        Sample ignored;
        if (!runOnce(p.path, ignored))
            return 1;
    }
    for (int r = 0; r < runs; ++r) {
        for (Program &p : programs) {
            Sample sample;
            if (!runOnce(p.path, sample))
                return 1;
            p.samples.push_back(sample);
        }
    }

    struct Summary {
        double medianMs, fastestMs, cpuMs, peakMiB;
    };
    const auto summarise = [](const Program &p) {
        std::vector<double> ms, cpu, mib;
        for (const Sample &s : p.samples) {
            ms.push_back(s.milliseconds);
            cpu.push_back(s.cpuMilliseconds);
            mib.push_back(s.peakMiB);
        }
        return Summary{bench::median(ms), *std::min_element(ms.begin(), ms.end()), bench::median(cpu), bench::median(mib)};
    };
    const Summary base = summarise(programs.back());

    std::printf("%d runs each; first frame: median and fastest; processor time and peak RSS: median\n", runs);
    std::printf("%-28s %10s %10s %10s %10s   %-33s\n", "program", "median", "fastest", "cpu", "peak RSS",
                "ratios: median fastest cpu memory");
    for (const Program &p : programs) {
        const Summary s = summarise(p);
        const std::string name = p.path.substr(p.path.find_last_of('/') + 1);
        std::printf("%-28s %7.1f ms %7.1f ms %7.1f ms %6.1f MiB   %6.3fx %6.3fx %6.3fx %6.3fx\n", name.c_str(),
                    s.medianMs, s.fastestMs, s.cpuMs, s.peakMiB, s.medianMs / base.medianMs,
                    s.fastestMs / base.fastestMs, s.cpuMs / base.cpuMs, s.peakMiB / base.peakMiB);
    }
    return 0;
}
