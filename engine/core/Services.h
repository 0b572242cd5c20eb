#pragma once
// The services of one engine run, found by type. The composition root adds the engine's own
// (assets, device, input, settings, web); the game's singletons are created here on first use.
// Everything goes with the run, in reverse order of creation, so a service may rely on the
// ones that existed before it for as long as it lives.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class ServiceRegistry {
public:
    ServiceRegistry() = default;
    ~ServiceRegistry() { Clear(); }
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    // nullptr when no service of that type exists in this run. The last answer for each type is
    // kept with the registry and version it came from, so the lookups made every frame (the
    // game's singletons) cost two compares while no service comes or goes.
    template <class T>
    T* Find() const {
        struct Last {
            const ServiceRegistry* registry = nullptr;
            uint64_t version = 0;
            T* found = nullptr;
        };
        static Last last;
        if (last.registry == this && last.version == version_) return last.found;
        auto it = index_.find(std::type_index(typeid(T)));
        T* found = it == index_.end() ? nullptr : static_cast<T*>(entries_[it->second].object.get());
        last = Last{this, version_, found};
        return found;
    }

    // Takes ownership; a second service of the same type replaces nothing and is dropped.
    template <class T>
    T& Add(std::unique_ptr<T> service) {
        if (T* existing = Find<T>()) return *existing;
        T& ref = *service;
        Insert(std::type_index(typeid(T)), Holder(service.release(), [](void* p) { delete static_cast<T*>(p); }));
        return ref;
    }

    // The existing service, or a new one made by `make()` (which returns std::unique_ptr<T>).
    // `make` may itself ask for other services.
    template <class T, class Make>
    T& GetOrCreate(Make&& make) {
        if (T* existing = Find<T>()) return *existing;
        std::unique_ptr<T> made = make();
        // The factory may have created the same service through a nested lookup.
        if (T* existing = Find<T>()) return *existing;
        return Add<T>(std::move(made));
    }
    template <class T>
    T& GetOrCreate() {
        return GetOrCreate<T>([] { return std::make_unique<T>(); });
    }

    // Destroys every service, newest first. A destructor that creates a service again gets a
    // fresh one, which is destroyed in the same pass.
    void Clear() {
        clearing_ = true;
        while (!entries_.empty()) {
            Entry last = std::move(entries_.back());
            entries_.pop_back();
            index_.erase(last.type);
            version_ = NewVersion();
            last.object.reset();
        }
        clearing_ = false;
    }
    bool IsClearing() const { return clearing_; }
    size_t Count() const { return entries_.size(); }

private:
    using Holder = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        std::type_index type;
        Holder object;
    };
    void Insert(std::type_index type, Holder object) {
        index_.emplace(type, entries_.size());
        entries_.push_back(Entry{type, std::move(object)});
        version_ = NewVersion();
    }
    // Unique over the process: a registry made where an old one was never matches its answers.
    static uint64_t NewVersion() {
        static uint64_t last = 0;
        return ++last;
    }

    std::vector<Entry> entries_;  // in order of creation
    std::unordered_map<std::type_index, size_t> index_;
    uint64_t version_ = NewVersion();  // changes whenever a service comes or goes
    bool clearing_ = false;
};

}  // namespace engine
