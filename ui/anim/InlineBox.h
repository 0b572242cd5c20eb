#pragma once
// Holds one object of a class derived from Base, in place when it fits, so pooled animations
// can switch value types between uses without touching the heap.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace MiniAnimation {

template <class Base, size_t Size>
class InlineBox {
public:
    InlineBox() = default;
    ~InlineBox() { Clear(); }
    InlineBox(const InlineBox&) = delete;
    InlineBox& operator=(const InlineBox&) = delete;

    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        static_assert(std::is_base_of_v<Base, T>);
        Clear();
        T* made;
        if constexpr (sizeof(T) <= Size && alignof(T) <= alignof(std::max_align_t)) {
            made = new (storage_) T(std::forward<Args>(args)...);
            heap_ = false;
        } else {
            made = new T(std::forward<Args>(args)...);
            heap_ = true;
        }
        ptr_ = made;
        return *made;
    }

    void Clear() {
        if (!ptr_) return;
        Base* p = ptr_;
        ptr_ = nullptr;
        if (heap_)
            delete p;
        else
            p->~Base();
    }

    Base* Get() const { return ptr_; }
    Base* operator->() const { return ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }

private:
    // The storage first: the object it holds is what its user reads, the bookkeeping is not.
    alignas(std::max_align_t) unsigned char storage_[Size];
    Base* ptr_ = nullptr;
    bool heap_ = false;  // too big for the storage: allocated instead
};

}  // namespace MiniAnimation
