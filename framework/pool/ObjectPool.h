#pragma once
// A pool of copies of one template. A spawn reuses the object returned earliest, or clones the
// template when none waits; every clone gets the next id (ids are never reused). Handed-out
// objects are shared with the caller, so one kept after Destory() or ReleaseUnUsed() is
// still safe to hold and to give back (which then does nothing).
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "framework/pool/IObjectPool.h"
#include "framework/pool/ObjectPoolBase.h"
#include "framework/pool/PoolObject.h"
#include "framework/util/TypeName.h"

namespace Common::Pool {

template <class T>
class ObjectPool : public ObjectPoolBase, public IObjectPool<T> {
public:
    using Item = std::shared_ptr<PoolObject<T>>;

    explicit ObjectPool(std::shared_ptr<PoolObject<T>> obj) : template_(std::move(obj)) {}
    static std::shared_ptr<ObjectPool<T>> Creat(std::shared_ptr<PoolObject<T>> obj) {
        return std::make_shared<ObjectPool<T>>(std::move(obj));
    }

    // Handing out and taking back

    // An object in use, or nullptr (with an error) when the template can no longer be copied.
    Item SpawnObj() override {
        Item item;
        while (!unUsedQueue_.empty() && !item) {
            item = unUsedQueue_.front();
            unUsedQueue_.pop_front();
            if (!item->IsAlive()) {
                // Destroyed while it waited (a scene load): forget it and look further.
                allSpawnDic_.erase(item->Id());
                item.reset();
            }
        }
        if (!item) {
            item = template_ ? template_->Clone() : nullptr;
            if (!item) {
                engine::Log::Error(engine::Str("ObjectPool<", FullTypeName<T>(), ">: the template cannot be copied"));
                return nullptr;
            }
            item->SetId(AllCloneCount_++);
            allSpawnDic_[item->Id()] = item;
        }
        item->OnSpawn();
        item->SetUsed(true);
        return item;
    }

    // Only objects of this pool that are in use are taken; anything else is ignored.
    void RecycleObj(const Item& item) {
        if (!item || !item->IsUsed() || !Owns(item)) return;
        item->OnRecycle();
        item->SetUsed(false);
        unUsedQueue_.push_back(item);
    }
    void RecycleObj(int key) {
        auto it = allSpawnDic_.find(key);
        if (it != allSpawnDic_.end()) RecycleObj(it->second);
    }
    void RecycleObjs(const std::vector<Item>& items) {
        for (const Item& item : items) RecycleObj(item);
    }
    void RecycleObjs(const std::vector<int>& keys) {
        for (int key : keys) RecycleObj(key);
    }

    // Ending objects

    void ReleaseUnUsed() override {
        std::deque<Item> waiting;
        waiting.swap(unUsedQueue_);
        for (const Item& item : waiting) {
            allSpawnDic_.erase(item->Id());
            item->OnDestory();
        }
    }

    void Destory() override {
        // Moved out first: an OnDestory that reaches back into the pool sees it already empty.
        std::map<int, Item> all;
        all.swap(allSpawnDic_);
        unUsedQueue_.clear();
        for (auto& [id, item] : all) {
            item->SetUsed(false);
            item->OnDestory();
        }
    }

    // Inspection

    int RemainCount() const { return static_cast<int>(unUsedQueue_.size()); }
    int AllCloneCount() const { return AllCloneCount_; }
    int SpawnedCount() const { return static_cast<int>(allSpawnDic_.size()); }
    const std::shared_ptr<PoolObject<T>>& Template() const { return template_; }

private:
    bool Owns(const Item& item) const {
        auto it = allSpawnDic_.find(item->Id());
        return it != allSpawnDic_.end() && it->second == item;
    }

    std::shared_ptr<PoolObject<T>> template_;  // only ever cloned
    std::deque<Item> unUsedQueue_;            // returned, oldest first
    std::map<int, Item> allSpawnDic_;         // every clone not yet released or destroyed
    int AllCloneCount_ = 0;                   // clones made so far: the next id
};

}  // namespace Common::Pool
