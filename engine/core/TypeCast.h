#pragma once
// dynamic_cast with a memo of the types it failed on. Looking a component up by type casts every
// component of an object, and a failing dynamic_cast walks the class tree comparing type names
// as strings; scenes ask this many times a frame. Whether a cast can succeed depends only on
// the object's dynamic type, so a "no" is remembered per (dynamic type, target) and answered
// without the walk. A "yes" still goes through dynamic_cast (or a static_cast when the object
// is exactly a T), so the memo never changes a result.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

template <class To, class From>
To* FastCast(From* p) {
    static_assert(std::is_polymorphic_v<From>, "FastCast needs a polymorphic source");
    if constexpr (std::is_base_of_v<To, From>) {
        return p;
    } else {
        if (!p) return nullptr;
        const std::type_info* type = &typeid(*p);
        if constexpr (std::is_base_of_v<From, To>)
            if (type == &typeid(To)) return static_cast<To*>(p);  // pointers only: == may compare names
        // A small direct-mapped memo per thread and target; a clash only costs a real cast.
        struct Entry {
            const std::type_info* type = nullptr;
            bool castable = false;
        };
        constexpr std::size_t kSlots = 32;
        thread_local Entry memo[kSlots];
        const auto key = reinterpret_cast<std::uintptr_t>(type);
        Entry& e = memo[(key * 0x9E3779B97F4A7C15ull) >> 59];
        if (e.type == type && !e.castable) return nullptr;
        To* result = dynamic_cast<To*>(p);
        e.type = type;
        e.castable = result != nullptr;
        return result;
    }
}

}  // namespace engine
