#include "framework/singleton/RunServices.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "framework/util/TypeName.h"

namespace Common::Singleton {

engine::ServiceRegistry& RequireRunServices(const std::type_info& asking) {
    if (engine::ServiceRegistry* services = RunServices()) return *services;
    engine::Log::Error(engine::Str("'", TypeNames::Full(asking), "' asked for with no engine running"));
    std::abort();
}

}  // namespace Common::Singleton
