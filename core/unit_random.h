#pragma once

#include <cstdint>
#include <random>

// Single-precision numbers uniform in [0, 1), re-seeded on demand.
//
// Each number takes the top 24 bits of a Mersenne Twister output, which is
// exactly a float's precision, so 1.0 can never come out; the usual
// floating-point distributions may round up to it.

namespace core {

class UnitRandom {
public:
    void seed(std::uint32_t seed) { engine_.seed(seed); }

    float next() { return static_cast<float>(engine_() >> 8) * 0x1p-24f; }

private:
    std::mt19937 engine_;
};

} // namespace core
