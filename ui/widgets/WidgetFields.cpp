/*
 * Converts a JSON array to names all or nothing: ["a", 3] gives nullopt, not a partial list, while
 * [] gives an empty list.
 */
#include "ui/widgets/WidgetFields.h"

namespace widgets {

std::optional<std::vector<std::string>> AsNameList(const engine::Json& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<std::string> names;
    for (const engine::Json& entry : value) {
        if (!entry.is_string()) return std::nullopt;
        names.push_back(entry.get<std::string>());
    }
    return names;
}

}  // namespace widgets
