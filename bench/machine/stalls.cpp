// How much this machine itself holds a program back: a fixed job of about
// half a millisecond, run after each of a few hundred sleeps of 50 ms, the
// way a tick comes after the window has waited for it. Its spread is the
// floor under the tick-cost rows; in a virtual machine whose processor is
// shared, the stalls show in the thread's CPU time too.
//
//   quorvel_bench_stalls [RUNS]     one line of JSON

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double at(const std::vector<double>& sorted, double share)
{
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * static_cast<double>(sorted.size())))];
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(10, std::atoi(argv[1])) : 400;
    std::vector<double> wall, cpu;
    volatile double sink = 0;
    for (int i = 0; i < runs; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const auto begun = std::chrono::steady_clock::now();
        const double cpuBegun = threadCpuMs();
        for (int k = 0; k < 200'000; ++k)
            sink = sink + k * 0.5;
        cpu.push_back(threadCpuMs() - cpuBegun);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count());
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf(R"({"runs":%d,"wall_median_ms":%.3f,"wall_p99_ms":%.3f,"wall_max_ms":%.3f,"cpu_p99_ms":%.3f})" "\n",
                runs, at(wall, 0.5), at(wall, 0.99), wall.back(), at(cpu, 0.99));
    return 0;
}
