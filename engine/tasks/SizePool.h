#pragma once
// Blocks of memory by size class, for what the engine makes and drops by the thousand
// (components, task frames, wait entries): released memory is reused at once instead of going
// back to the heap, and objects of one size lie side by side.
#include <cstddef>

namespace engine::detail {

void* PoolAllocate(std::size_t size);
// `size` as given to PoolAllocate.
void PoolFree(void* p, std::size_t size) noexcept;

// For std::allocate_shared.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(PoolAllocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { PoolFree(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

}  // namespace engine::detail
