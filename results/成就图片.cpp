/*
 * Turns a ground's table row into picture addresses and brings a sprite from such an address onto
 * an image. The address functions are plain string building from the row's id, its simplified name
 * or both; LoadInto runs as a task of the owner, so the caller goes on at once while the picture
 * is still on its way.
 */
#include "results/成就图片.h"

#include <algorithm>

#include "data/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "framework/assets/AA.h"

using namespace engine;

namespace 成就图片 {

std::string 简体名(const Table_Map& row) {
    const auto& texts = Resources::Instance().tableLangDic();
    auto it = texts.find(row.name);
    if (it == texts.end() || !it->second.simplified) {
        Log::Warning(Str("成就: ground ", row.tableId, " has no simplified name (text ", row.name, ")"));
        return std::to_string(row.name);
    }
    std::string name = *it->second.simplified;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());  // as texts are shown
    return name;
}

std::string 场景图(const Table_Map& row) { return Str("map", row.tableId, ".png"); }
std::string 渔场小图(const Table_Map& row) { return Str("IM_map_", row.tableId); }
std::string 背景(const Table_Map& row) { return Str("成就背景_", row.tableId, 简体名(row)); }
std::string 相片(int32_t k, const Table_Map& row) { return Str("成就", k + 1, "相片_", 简体名(row)); }

void LoadInto(Behaviour& owner, Ref<Image> image, std::string address, std::function<bool()> current) {
    owner.Tasks()
        .Run([image, address = std::move(address), current = std::move(current)]() -> Task<> {
            auto handle = AA::LoadAssetAsync<SpriteAsset>(address);
            co_await handle->GetTask();
            if (!handle->Succeeded() || !handle->Result()) {
                Log::Warning(Str("成就: sprite '", address, "' did not load"));
                co_return;
            }
            // Checked after the wait, since the image may have been given to something else while
            // the sprite loaded; an empty `current` skips the check.
            if (current && !current()) co_return;
            if (Image* i = image.Get()) i->SetSprite(handle->Result()->name);
        })
        .Forget();
}

}  // namespace 成就图片
