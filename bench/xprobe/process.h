#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>

// A program the probe starts and watches from outside: its CPU time and
// peak memory as the kernel counts them, and its end.

namespace xprobe {

struct Ended {
    int status = 0;        // as waitpid reports it
    double cpuMs = 0;      // user plus system over the whole life
    long maxRssKb = 0;     // peak resident memory over the whole life
    bool killed = false;   // it did not leave in time and was killed
};

class Process {
public:
    // Fork and exec argv[0] with the environment as it is.
    explicit Process(char* const* argv);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t pid() const { return pid_; }

    // User plus system time so far, all threads (clock-tick resolution).
    double cpuMs() const;
    // VmHWM: the peak resident memory so far.
    long peakRssKb() const;
    // Has it exited? Reaps it if so.
    bool exited();

    // Wait for the end, killing it after `patience`.
    Ended reap(std::chrono::milliseconds patience);

private:
    pid_t pid_ = -1;
    std::optional<Ended> ended_;
};

} // namespace xprobe
