#pragma once
// Hands out reused objects: a returned object waits (oldest first) until it is asked for
// again; a new one is made only when none waits. Objects are held through refs, so one
// destroyed elsewhere (with its screen, by a scene load) drops out of the lists instead of
// being touched.
#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "framework/pool/IObjectManager.h"

template <class T>
class AObjectManager : public IObjectManager<T> {
public:
    using Handle = engine::Ref<T>;

    AObjectManager() = default;
    AObjectManager(const AObjectManager&) = delete;
    AObjectManager& operator=(const AObjectManager&) = delete;

    void Init() override {
        while (!inUse_.empty()) {
            if (T* obj = inUse_.front().Get())
                Destory(obj);
            else
                inUse_.erase(inUse_.begin());
        }
    }

    // nullptr when nothing waits and no new object can be made.
    T* Creat() override {
        T* obj = nullptr;
        while (!obj && !unUse_.empty()) {
            obj = unUse_.front().Get();
            unUse_.erase(unUse_.begin());
        }
        if (!obj) obj = CreatNew();
        if (!obj) return nullptr;
        inUse_.push_back(obj);
        OnCreatObject(obj);
        return obj;
    }

    // Giving an object back twice parks it once.
    void Destory(T* obj) override {
        if (!obj) return;
        auto used = std::find(inUse_.begin(), inUse_.end(), Handle(obj));
        if (used != inUse_.end()) inUse_.erase(used);
        OnDestoryObject(obj);
        if (std::find(unUse_.begin(), unUse_.end(), Handle(obj)) == unUse_.end()) unUse_.push_back(obj);
    }

    const std::vector<Handle>& InUse() const { return inUse_; }
    const std::vector<Handle>& UnUse() const { return unUse_; }

protected:
    virtual void OnDestoryObject(T* obj) = 0;
    virtual void OnCreatObject(T* obj) = 0;
    virtual T* CreatNew() = 0;

    std::vector<Handle> inUse_;  // handed out, in hand-out order
    std::vector<Handle> unUse_;  // returned, oldest first
};
