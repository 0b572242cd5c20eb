/*
 * The dead end of RequireRunServices, which has no reference to return.
 */
#include "framework/singleton/RunServices.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "framework/util/TypeName.h"

namespace Common::Singleton {

void NoRunServices(const std::type_info& asking) {
    engine::Log::Error(engine::Str("'", TypeNames::Full(asking), "' asked for with no engine running"));
    // Returning would break the [[noreturn]] promise.
    std::abort();
}

}  // namespace Common::Singleton
