#include "engine/tasks/SizePool.h"

#include <cstddef>
#include <atomic>
#include <new>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define FISHING_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define FISHING_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define FISHING_POISON(p, n) ((void)(p), (void)(n))
#define FISHING_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::detail {
namespace {
constexpr std::size_t kGranule = 16;     // slot sizes step by this; the heap's own alignment
constexpr std::size_t kLargest = 1024;   // bigger ones come from the heap
// A class's blocks grow as it does, so many objects of one size lie in a few long runs.
constexpr std::size_t kFirstBlock = 64;
constexpr std::size_t kLargestBlock = 4096;

struct SizeClass {
    std::vector<void*> free;  // released slots, kept outside them so a freed slot stays poisoned
    std::size_t made = 0;     // slots in this class's blocks: `free` has room for them all
    std::size_t nextBlock = kFirstBlock;
};
struct Pools {
    // The engine's objects are made on the main thread: the lock is for a stray one, and costs
    // two atomic operations when nobody else holds it.
    std::atomic_flag busy;
    SizeClass classes[kLargest / kGranule];
    std::vector<void*> blocks;  // never given back
};
// Never destroyed: objects may be released after static destructors have run.
Pools& ThePools() {
    static Pools* pools = new Pools;
    return *pools;
}
std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

class Lock {
public:
    explicit Lock(std::atomic_flag& flag) : flag_(flag) {
        while (flag_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    ~Lock() { flag_.clear(std::memory_order_release); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    std::atomic_flag& flag_;
};
}  // namespace

void* PoolAllocate(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    const std::size_t cls = ClassOf(size);
    const std::size_t slot = (cls + 1) * kGranule;
    Pools& pools = ThePools();
    Lock lock(pools.busy);
    SizeClass& c = pools.classes[cls];
    if (c.free.empty()) {
        const std::size_t count = c.nextBlock;
        auto* block = static_cast<unsigned char*>(::operator new(slot * count));
        pools.blocks.push_back(block);
        FISHING_POISON(block, slot * count);
        c.made += count;
        if (c.nextBlock < kLargestBlock) c.nextBlock *= 2;
        c.free.reserve(c.made);  // a release never allocates
        for (std::size_t i = count; i-- > 0;) c.free.push_back(block + i * slot);
    }
    void* p = c.free.back();
    c.free.pop_back();
    FISHING_UNPOISON(p, slot);
    return p;
}

void PoolFree(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (size == 0 || size > kLargest) {
        ::operator delete(p);  // sized delete is not on by default everywhere
        return;
    }
    const std::size_t cls = ClassOf(size);
    Pools& pools = ThePools();
    Lock lock(pools.busy);
    FISHING_POISON(p, (cls + 1) * kGranule);
    pools.classes[cls].free.push_back(p);
}

}  // namespace engine::detail
