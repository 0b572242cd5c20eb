/*
 * Hands out pooled objects; giving them back needs the concrete pool, ObjectPool.
 */
#pragma once
#include <memory>

#include "framework/pool/PoolObject.h"

namespace Common::Pool {

template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    virtual std::shared_ptr<PoolObject<T>> SpawnObj() = 0;
};

}  // namespace Common::Pool
