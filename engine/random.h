// Random: the one source of uniformly distributed 32-bit numbers, seedable.
#pragma once

#include <cstdint>
#include <random>

namespace qv {

class Random {
public:
    void seed(uint32_t s) { gen_.seed(s); }
    uint32_t next() { return static_cast<uint32_t>(gen_()); }
private:
    std::mt19937 gen_{1};
};

}  // namespace qv
