/*
 * Fills one tackle slot from a table row and passes its clicks on. 设置数据 copies the row and sets
 * the texts at once, while LoadInto fetches the two sprites, which land later. A counter raised
 * for each row tells a late sprite whether its row is still the one shown.
 */
#include "ui/widgets/Bag已装备Item.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "data/LocalizationManager.h"
#include "data/TackleNames.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/AA.h"

using namespace engine;

namespace {

// Text ids of the value words.
constexpr int32_t k强度 = 44405, k收线速度 = 44406, k灵敏值 = 44407, k重量 = 44408;

}  // namespace

void Bag已装备Item::Declare(FieldsOf<Bag已装备Item>& f) {
    f.Field("底图img", &Bag已装备Item::底图img);
    f.Field("图标img", &Bag已装备Item::图标img);
    f.Field("等级txt", &Bag已装备Item::等级txt);
    f.Field("名称txt", &Bag已装备Item::名称txt);
    f.Field("效果txt", &Bag已装备Item::效果txt);
}

std::string Bag已装备Item::效果名(渔具类别 kind) {
    int32_t id = 0;
    switch (kind) {
        case 渔具类别::鱼竿:
        case 渔具类别::鱼线:
        case 渔具类别::鱼钩: id = k强度; break;
        case 渔具类别::渔轮: id = k收线速度; break;
        case 渔具类别::浮漂: id = k灵敏值; break;
        case 渔具类别::鱼饵: id = k重量; break;
    }
    // Each case sets a nonzero id, so 0 means that the kind matched none of them.
    if (id == 0) throw std::out_of_range(Str("tackle kind ", static_cast<int32_t>(kind), " is outside 0-5"));
    return LocalizationManager::Instance().GetStrByIdNew(id);
}

std::string Bag已装备Item::效果值Str(float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Bag已装备Item: a tackle value is not finite; shown as 0");
        return "0";
    }
    char buffer[32];
    // The locale plays no part: 0.5 is written with a point in any language, and 2.0 becomes "2".
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string Bag已装备Item::获取效果Str(const Table_渔具& 渔具) {
    return Str(效果名(渔具.类别), " <size=15>", 效果值Str(渔具.效果值), "</size>");
}

void Bag已装备Item::设置数据(const Table_渔具& 渔具) {
    渔具table_ = 渔具;
    // Must be raised before the loads start, since each captures the new number; raised
    // afterwards, it would make both sprites look outdated.
    ++shown_;
    LoadInto(底图img, TackleNames::底板Sprite(渔具.等级, 渔具.花费类型));
    LoadInto(图标img, TackleNames::图片Sprite(渔具.等级, 渔具.花费类型, 渔具.类别));
    if (Text* t = 等级txt.Get()) t->SetText(Str("lv.", 渔具.等级));
    if (Text* t = 名称txt.Get()) t->SetText(渔具.名称);
    if (Text* t = 效果txt.Get()) {
        try {
            t->SetText(获取效果Str(渔具));
        } catch (const std::out_of_range& e) {
            Log::Error(Str("Bag已装备Item: tackle ", 渔具.ID, ": ", e.what(), "; its value is not shown"));
        }
    }
}

void Bag已装备Item::LoadInto(Ref<Image> image, const std::string& address) {
    if (!image) return;
    auto handle = AA::LoadAssetAsync<SpriteAsset>(address);
    Ref<Bag已装备Item> self(this);
    // The load holds its handle while it runs; the handle holding this continuation back would
    // make a loop that a load cut off by the engine's end never frees.
    std::weak_ptr<AssetOperation<SpriteAsset>> weak = handle;
    handle->GetTask().ContinueWith([self, image, weak, shown = shown_](const Task<bool>&) {
        Bag已装备Item* slot = self.Get();
        Image* target = image.Get();
        auto handle = weak.lock();
        // If row A loads under number 1 and row B raises the counter to 2, A's late sprite stops
        // here. The same test covers a slot, image or load that is gone by then.
        if (!slot || !target || !handle || slot->shown_ != shown) return;
        if (handle->Succeeded() && handle->Result()) {
            target->SetSprite(handle->Result()->name);
        } else {
            // No stale picture of the row shown before.
            Log::Warning(Str("Bag已装备Item: sprite '", handle->Address(), "' did not load"));
            target->SetSprite("");
        }
    });
}

void Bag已装备Item::设置点击格子回调(const Owner& host, 点击回调 callback) {
    // The old handler is dropped first, so an empty callback leaves the slot without one.
    callbackLink_ = Connection();
    点击格子回调_.Reset();
    if (callback) callbackLink_ = 点击格子回调_.Connect(host, std::move(callback));
    Button* button = gameObject().GetComponent<Button>();
    if (!button) {
        Log::Warning(Str("Bag已装备Item: '", gameObject().Name(), "' has no button; the slot is not clickable"));
        return;
    }
    button->RemoveAllClickListeners();
    // The id is read at the click, so a later 设置数据 needs no new listener.
    clickLink_ = button->OnClick().AddListener(*this, [this] {
        if (渔具table_) 点击格子回调_.Call(渔具table_->ID);
    });
}
