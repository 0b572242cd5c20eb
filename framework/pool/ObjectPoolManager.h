#pragma once
// Named pools per element type. A pool's key is the full type name of its element type followed
// by the pool name, so pools of different types may share a name.
#include <map>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/ObjectPoolBase.h"
#include "framework/util/TypeName.h"

namespace Common::Pool {

class ObjectPoolManager {
public:
    // An existing pool under the key is returned as it is (with a warning); `obj` is then unused.
    template <class T>
    std::shared_ptr<ObjectPoolBase> CreatePool(std::shared_ptr<PoolObject<T>> obj, const std::string& poolName) {
        std::string key = Key<T>(poolName);
        auto it = PoolDic_.find(key);
        if (it != PoolDic_.end()) {
            engine::Log::Warning(engine::Str("thePool of the type:", FullTypeName<T>(), "  has already exist"));
            return it->second;
        }
        std::shared_ptr<ObjectPoolBase> pool = ObjectPool<T>::Creat(std::move(obj));
        PoolDic_.emplace(std::move(key), pool);
        return pool;
    }

    template <class T>
    std::shared_ptr<ObjectPoolBase> GetPool(const std::string& poolName) const {
        auto it = PoolDic_.find(Key<T>(poolName));
        return it == PoolDic_.end() ? nullptr : it->second;
    }

    template <class T>
    void DestoryPool(const std::string& poolName) {
        auto it = PoolDic_.find(Key<T>(poolName));
        if (it == PoolDic_.end()) {
            engine::Log::Warning(engine::Str("thePool of the type:", FullTypeName<T>(), "  has not exist"));
            return;
        }
        std::shared_ptr<ObjectPoolBase> pool = it->second;
        PoolDic_.erase(it);
        pool->Destory();
    }

    template <class T>
    void ReleaseUnUse(const std::string& poolName) {
        if (auto pool = GetPool<T>(poolName)) pool->ReleaseUnUsed();
    }

    void ReleaseAllUnUse();
    void DestoryAllPool();

    int PoolCount() const { return static_cast<int>(PoolDic_.size()); }

private:
    template <class T>
    static std::string Key(const std::string& poolName) {
        return FullTypeName<T>() + poolName;
    }

    // Shared with the callers that keep a pool, so a pool destroyed here is never left dangling.
    std::map<std::string, std::shared_ptr<ObjectPoolBase>> PoolDic_;
};

}  // namespace Common::Pool
