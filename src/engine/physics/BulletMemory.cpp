/*
 * Gives Bullet an allocator that finds a block's origin from a header stored just before it. Small
 * requests are rounded up to a size class and served from that class's free list, falling back to
 * malloc when it is empty; large or strictly aligned ones use malloc each time. Freeing reads the
 * header to choose between the list and the heap. One mutex guards the lists, while malloc and
 * free run outside it.
 */
#include "engine/physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace eh {

namespace {

constexpr std::size_t kGranule = 16;          // Bullet's usual alignment
constexpr std::size_t kSmallestLarge = 1024;  // blocks from this size up are not recycled
constexpr std::size_t kClasses = kSmallestLarge / kGranule;
constexpr std::uint32_t kLarge = 0xffffffffu;  // size class of a block that is not recycled

// Sits right before every block handed to Bullet.
struct alignas(kGranule) Header {
    std::uint32_t sizeClass;
    void* allocation;  // what malloc returned, for large blocks
};
static_assert(sizeof(Header) == kGranule);

// Overlays the first bytes of a freed block, so the list needs no extra memory and the header
// before it keeps its size class for reuse.
struct FreeBlock {
    FreeBlock* next;
};

class RecyclingPool {
public:
    void* Allocate(std::size_t size, std::size_t alignment) {
        // Zero would make ClassOf wrap round to the value of kLarge.
        if (size == 0) size = 1;
        if (alignment <= kGranule && size < kSmallestLarge) return AllocateSmall(ClassOf(size));
        return AllocateLarge(size, alignment);
    }

    void Free(void* block) {
        if (!block) return;
        Header* header = static_cast<Header*>(block) - 1;
        if (header->sizeClass == kLarge) {
            std::free(header->allocation);
            return;
        }
        std::lock_guard lock(mutex_);
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = free_[header->sizeClass];
        free_[header->sizeClass] = freed;
    }

private:
    static std::uint32_t ClassOf(std::size_t size) {
        // Classes count from 0: 1 to 16 bytes give 0, 17 give 1, and 1023 give 63, the last list.
        return static_cast<std::uint32_t>((size + kGranule - 1) / kGranule - 1);
    }

    void* AllocateSmall(std::uint32_t sizeClass) {
        {
            std::lock_guard lock(mutex_);
            if (FreeBlock* block = free_[sizeClass]) {
                free_[sizeClass] = block->next;
                return block;
            }
        }
        // malloc's blocks are 16-aligned, and so is what follows the header.
        auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + (sizeClass + 1) * kGranule));
        if (!header) return nullptr;
        header->sizeClass = sizeClass;
        header->allocation = header;
        return header + 1;
    }

    static void* AllocateLarge(std::size_t size, std::size_t alignment) {
        if (alignment < kGranule) alignment = kGranule;
        void* raw = std::malloc(sizeof(Header) + size + alignment);
        if (!raw) return nullptr;
        const auto start = reinterpret_cast<std::uintptr_t>(raw) + sizeof(Header);
        // Rounds up to a power-of-two alignment: with 64, a start of 1056 becomes 1088 and the
        // header sits at 1072. The extra `alignment` bytes requested cover this shift.
        const std::uintptr_t aligned = (start + alignment - 1) & ~(std::uintptr_t{alignment} - 1);
        Header* header = reinterpret_cast<Header*>(aligned) - 1;
        header->sizeClass = kLarge;
        header->allocation = raw;
        return reinterpret_cast<void*>(aligned);
    }

    std::mutex mutex_;
    FreeBlock* free_[kClasses] = {};
};

RecyclingPool& Pool() {
    static RecyclingPool* pool = new RecyclingPool();  // outlives every Bullet object, even at exit
    return *pool;
}

void* AllocateForBullet(std::size_t size, int alignment) {
    return Pool().Allocate(size, static_cast<std::size_t>(alignment > 0 ? alignment : 1));
}

void FreeForBullet(void* block) {
    Pool().Free(block);
}

}  // namespace

void UseRecyclingBulletMemory() {
    static const bool installed = [] {
        // Free reads a header before every block, so a block from another allocator must never
        // reach it.
        btAlignedAllocSetCustomAligned(AllocateForBullet, FreeForBullet);
        return true;
    }();
    (void)installed;
}

}  // namespace eh
