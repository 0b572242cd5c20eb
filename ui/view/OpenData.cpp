/*
 * Words the error line according to whether data was present, and turns a type into the readable
 * name that both the given and the expected side use.
 */
#include "ui/view/OpenData.h"

#include "engine/base/ClassName.h"
#include "engine/base/Log.h"

namespace OpenDataCheck {

void Report(const std::any& data, std::string_view screen, std::string_view expected) {
    if (data.has_value())
        engine::Log::Error(engine::Str(screen, ": open data is ", TypeName(data.type()), ", expected ", expected));
    else
        engine::Log::Error(engine::Str(screen, ": opened without open data, expected ", expected));
}

std::string TypeName(const std::type_info& type) { return engine::FullClassName(type); }

}  // namespace OpenDataCheck
