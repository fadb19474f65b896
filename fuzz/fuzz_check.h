#pragma once

// A property that does not hold stops the fuzz run like a crash, with the reason.

#include <cstdio>
#include <cstdlib>

namespace lexivane {

[[noreturn]] inline void FuzzFailure(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, what);
    std::abort();
}

} // namespace lexivane

#define FUZZ_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : ::lexivane::FuzzFailure(#condition, __FILE__, __LINE__))
