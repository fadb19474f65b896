#pragma once

// The generated files' source of chance: the same numbers from a seed on every run.

#include <cstddef>
#include <cstdint>
#include <random>

namespace lexivane::bench {

// Draws from the generator itself, not through a distribution: libraries differ there.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : engine_(seed) {}
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }

private:
    std::mt19937 engine_;
};

} // namespace lexivane::bench
