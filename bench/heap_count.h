#pragma once

// The heap counted by the benchmark's own operator new, so that one case's peak is its own
// whatever ran before it. Included by one file of a benchmark program only.

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace heapcount {

inline std::atomic<std::size_t> live{0};
inline std::atomic<std::size_t> peak{0};

inline void* Counted(void* block)
{
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    const std::size_t now = live += malloc_usable_size(block);
    std::size_t high = peak.load(std::memory_order_relaxed);
    while (now > high && !peak.compare_exchange_weak(high, now)) {
    }
    return block;
}

// operator delete below hands back what operator new took from malloc, which the compiler cannot
// see through the replacement.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

inline void Uncounted(void* block)
{
    if (block != nullptr) {
        live -= malloc_usable_size(block);
        std::free(block);
    }
}

}  // namespace heapcount

void* operator new(std::size_t size)
{
    return heapcount::Counted(std::malloc(size));
}
void* operator new[](std::size_t size)
{
    return heapcount::Counted(std::malloc(size));
}
void operator delete(void* block) noexcept
{
    heapcount::Uncounted(block);
}
void operator delete[](void* block) noexcept
{
    heapcount::Uncounted(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    heapcount::Uncounted(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    heapcount::Uncounted(block);
}

namespace heapcount {

// Counts the heap from where it stands now.
class HeapWatch {
public:
    HeapWatch() : start_(live.load()) { peak = start_; }
    double PeakBytes() const { return static_cast<double>(peak.load() - start_); }
    double HeldBytes() const { return static_cast<double>(std::max(live.load(), start_) - start_); }

private:
    std::size_t start_;
};

}  // namespace heapcount
