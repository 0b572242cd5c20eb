/*
 * Bulk operations over the registered pools.
 */
#include "framework/pool/ObjectPoolManager.h"

#include <vector>

namespace Common::Pool {

void ObjectPoolManager::ReleaseAllUnUse() {
    for (auto& [key, pool] : PoolDic_) pool->ReleaseUnUsed();
}

void ObjectPoolManager::DestoryAllPool() {
    std::map<std::string, std::shared_ptr<ObjectPoolBase>> all;
    // Emptying the map first keeps this loop valid if a pool's Destory reaches back into the
    // manager.
    all.swap(PoolDic_);
    for (auto& [key, pool] : all) pool->Destory();
}

}  // namespace Common::Pool
