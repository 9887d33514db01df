#pragma once

#include <cstdint>

namespace eh::test {

// Heap allocations the program has made so far: every malloc, calloc, realloc and aligned
// allocation, whoever asks (our code, the standard library, Bullet, SQLite). Linked only into the
// programs that count (see tests/CMakeLists.txt), since it takes over the allocator's entry points.
std::uint64_t AllocationCount();

// Counts what a piece of work allocates.
class AllocationProbe {
public:
    AllocationProbe() : start_(AllocationCount()) {}
    std::uint64_t Made() const { return AllocationCount() - start_; }

private:
    std::uint64_t start_;
};

}  // namespace eh::test
