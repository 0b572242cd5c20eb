/*
 * Turns the fish model asset's JSON into a list of entries and searches that list by name, model
 * path or id. Parse fills FishFiles in the asset's order and throws at the first entry of the
 * wrong shape, so no partly read list is returned. The pointers the lookups answer point into
 * FishFiles and become invalid once that vector is changed or destroyed.
 */
#include "data/SO_AllFish.h"

#include <algorithm>

#include "data/JsonRows.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

using namespace engine;

SO_AllFish SO_AllFish::Parse(const std::string& text, std::string name) {
    Json asset = ReadJson(text);
    if (asset.is_discarded() || !asset.is_object()) throw DataLoadError(name + ": not a JSON object");
    SO_AllFish all;
    // The parameter is moved from here, so every later message has to use all.name.
    all.name = std::move(name);
    auto files = asset.find("FishFiles");
    // A missing member gives an empty list under its name, while a null one fails the list check
    // below and throws.
    if (files == asset.end()) return all;
    if (!files->is_array()) throw DataLoadError(all.name + ": 'FishFiles' is not a list");
    for (size_t i = 0; i < files->size(); ++i) {
        const Json& entry = (*files)[i];
        const std::string where = all.name + " FishFiles " + std::to_string(i + 1);
        if (!entry.is_object()) throw DataLoadError(where + ": not a JSON object");
        FishFile file;
        auto row = entry.find("table_Fish");
        // An entry without a row is still added, with the default fields of Table_鱼, so positions
        // match the asset's.
        if (row != entry.end() && !row->is_null()) {
            if (!row->is_object()) throw DataLoadError(where + ": 'table_Fish' is not a fish row");
            JsonRowReader reader(*row, where + " table_Fish");
            file.table_Fish.VisitFields(reader);
        }
        JsonRowReader reader(entry, where);
        reader("goFish", file.goFish);
        all.FishFiles.push_back(std::move(file));
    }
    return all;
}

namespace {
template <class Match>
const FishFile* First(const std::vector<FishFile>& files, Match match) {
    auto it = std::find_if(files.begin(), files.end(), match);
    return it == files.end() ? nullptr : &*it;
}
}  // namespace

const FishFile* SO_AllFish::GetFiseByName(const std::string& fishName) const {
    // Calling front() on an empty vector is undefined, so this must come before the fallback.
    if (FishFiles.empty()) return nullptr;
    if (const FishFile* f = First(FishFiles, [&](const FishFile& f) { return f.table_Fish.名称 == fishName; })) return f;
    Log::Warning("----<color=red>没有模型：" + fishName + "</color>");
    return &FishFiles.front();
}

const FishFile* SO_AllFish::GetFiseByResourcePath(const std::string& resourcePath) const {
    if (FishFiles.empty()) return nullptr;
    if (const FishFile* f = First(FishFiles, [&](const FishFile& f) { return f.table_Fish.模型 == resourcePath; }))
        return f;
    Log::Warning("----<color=red>没有模型：" + name + "</color>");
    return &FishFiles.front();
}

// The fallback entry carries another ID, so a caller that must notice a miss compares
// table_Fish.ID or uses GetAllFiseById.
const FishFile* SO_AllFish::GetFiseById(int32_t id) const {
    if (FishFiles.empty()) return nullptr;
    if (const FishFile* f = First(FishFiles, [&](const FishFile& f) { return f.table_Fish.ID == id; })) return f;
    Log::Warning("!!!!!<color=red>没有模型：" + std::to_string(id) + "</color>");
    return &FishFiles.front();
}

const FishFile* SO_AllFish::GetAllFiseById(int32_t id) const {
    if (const FishFile* f = First(FishFiles, [&](const FishFile& f) { return f.table_Fish.ID == id; })) return f;
    Log::Warning("!!!!!<color=red>没有模型：" + std::to_string(id) + "</color>");
    return nullptr;
}
