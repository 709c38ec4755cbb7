/*
 * Forks and execs a program, then watches it from outside. While it runs, CPU time comes from
 * /proc/PID/stat and peak memory from /proc/PID/status. Once it ends, wait4 gives the whole-life
 * CPU time and peak RSS, cached in ended_. exited polls without blocking. reap polls every 5 ms
 * until its deadline, then kills with SIGKILL and waits. The destructor reaps with zero patience,
 * so a child still running is killed and collected there.
 */
#include "xprobe/process.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

namespace xprobe {

namespace {

double toMs(const timeval& t)
{
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

} // namespace

Process::Process(char* const* argv)
{
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid_ == 0) {
        // execv returns only on failure; _exit(127) then leaves the child without flushing the
        // stdio buffers it copied from the parent.
        execv(argv[0], argv);
        std::fprintf(stderr, "xprobe: cannot run %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }
}

Process::~Process()
{
    if (!ended_)
        reap(std::chrono::milliseconds(0));
}

double Process::cpuMs() const
{
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(in, line);
    // The command name may hold spaces; the fields after it are numbered
    // from the closing parenthesis. utime and stime are fields 14 and 15.
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return -1;
    // close + 2 skips ") ", so the first token is field 3, which is why n starts at 3.
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int n = 3; fields >> field; ++n) {
        if (n == 14)
            utime = std::stoull(field);
        if (n == 15) {
            stime = std::stoull(field);
            break;
        }
    }
    // Ticks to milliseconds: 250 ticks at 100 per second give 2500 ms.
    return static_cast<double>(utime + stime) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long Process::peakRssKb() const
{
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    std::string key;
    long value = -1;
    while (in >> key) {
        if (key == "VmHWM:") {
            in >> value;
            break;
        }
        // Skips the rest of the line; returns -1 if no VmHWM line is read.
        in.ignore(1 << 12, '\n');
    }
    return value;
}

bool Process::exited()
{
    if (ended_)
        return true;
    int status = 0;
    rusage usage{};
    // A 0 return (still running) or -1 leaves ended_ unset, so a later call tries again.
    if (wait4(pid_, &status, WNOHANG, &usage) != pid_)
        return false;
    ended_ = Ended{status, toMs(usage.ru_utime) + toMs(usage.ru_stime), usage.ru_maxrss, false};
    return true;
}

Ended Process::reap(std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!exited()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid_, SIGKILL);
            int status = 0;
            rusage usage{};
            wait4(pid_, &status, 0, &usage);
            ended_ = Ended{status, toMs(usage.ru_utime) + toMs(usage.ru_stime), usage.ru_maxrss, true};
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return *ended_;
}

} // namespace xprobe
