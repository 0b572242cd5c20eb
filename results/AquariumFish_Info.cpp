/*
 * Fills a pooled cell with one kept fish: texts and marks at once, pictures when their sprites
 * have loaded. Each filling takes a new number from `filling_`, and the loads carry it along, so
 * that a late one can tell that the cell has moved on. A press goes from the button through 选择 to
 * the callback of the latest filling, with the slot index.
 */
#include "results/AquariumFish_Info.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "data/Resources.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/AA.h"
#include "results/水族馆_鱼详情Panel.h"

using namespace engine;

void AquariumFish_Info::Declare(FieldsOf<AquariumFish_Info>& f) {
    f.Field("选择btn", &AquariumFish_Info::选择btn);
    f.Field("评级img", &AquariumFish_Info::评级img);
    f.Field("鱼名txt", &AquariumFish_Info::鱼名txt);
    f.Field("鱼重txt", &AquariumFish_Info::鱼重txt);
    f.Field("鱼图标img", &AquariumFish_Info::鱼图标img);
    f.Field("稀有iconObj", &AquariumFish_Info::稀有iconObj);
    f.Field("鱼王iconObj", &AquariumFish_Info::鱼王iconObj);
}

void AquariumFish_Info::Init() {
    if (!clicked_.Connected())
        if (Button* b = 选择btn.Get(*this)) clicked_ = b->OnClick().AddListener(*this, [this] { 选择(); });
}

void AquariumFish_Info::OnDestroyed() {
    // Raising the number makes the loads still under way drop their pictures when they finish.
    ++filling_;
    callbackLink_ = Connection();
    当item点击时执行.Reset();
    鱼信息.reset();
    鱼模型obj = nullptr;
    ItemId = -1;
    AquariumFish<AquariumFish_Info>::OnDestroyed();
}

std::string AquariumFish_Info::重量Str(float grams) {
    // 1234 g gives "1.2 kg". The finite test follows the division, and NaN or infinity passes
    // through it unchanged.
    float kg = grams / 1000.f;
    if (!std::isfinite(kg)) {
        Log::Warning("AquariumFish_Info: a kept fish's weight is not finite; shown as 0");
        kg = 0;
    }
    // Enough for any finite float: the largest, divided by 1000, has 36 digits before the point,
    // and with sign, decimals, unit and terminator takes 43 bytes.
    char text[48];
    std::snprintf(text, sizeof text, "%.1f kg", static_cast<double>(kg));
    return text;
}

void AquariumFish_Info::设置信息(const Owner& host, int32_t id, UserData::AquariumFish info,
                                 std::function<void(int32_t)> callback) {
    ItemId = id;
    鱼信息 = std::move(info);
    // Raised before the early return below, so an empty `info` also shuts out the pictures of the
    // filling before it.
    const uint64_t filling = ++filling_;
    callbackLink_ = Connection();
    当item点击时执行.Reset();
    if (callback) callbackLink_ = 当item点击时执行.Connect(host, std::move(callback));
    if (!鱼信息) return;

    // A fish without a row still gets its weight and grade stamp; the name is blank, both marks
    // are hidden and no icon is loaded.
    const Table_鱼* row = Resources::Instance().GetFishTableFromFishId(鱼信息->鱼Id);
    if (!row) Log::Warning(Str("AquariumFish_Info: kept fish ", 鱼信息->鱼Id, " has no fish row"));
    if (RectTransform* g = 稀有iconObj.Get(*this)) g->gameObject().SetActive(row && row->是稀有鱼());
    if (RectTransform* g = 鱼王iconObj.Get(*this)) g->gameObject().SetActive(row && row->是鱼王());
    if (Text* t = 鱼名txt.Get(*this)) t->SetText(row ? row->名称 : std::string());
    if (Text* t = 鱼重txt.Get(*this)) t->SetText(重量Str(鱼信息->重量));
    const std::string stamp = 水族馆_鱼详情Panel::评级Sprite(static_cast<int32_t>(鱼信息->评分等级));
    std::string icon = row ? row->图标 : std::string();
    Tasks().Run([this, stamp, icon, filling]() -> Task<> { return LoadSprites(stamp, icon, filling); }).Forget();
}

void AquariumFish_Info::选择() { 当item点击时执行.Call(ItemId); }

Task<> AquariumFish_Info::LoadSprites(std::string stamp, std::string icon, uint64_t filling) {
    // One after the other. A stamp that fails to load is only logged, so the icon is still tried.
    co_await LandSprite(评级img, std::move(stamp), filling);
    if (!icon.empty()) co_await LandSprite(鱼图标img, std::move(icon), filling);
}

Task<> AquariumFish_Info::LandSprite(UiRef<Image> image, std::string address, uint64_t filling) {
    auto handle = AA::LoadAssetAsync<SpriteAsset>(address);
    co_await handle->GetTask();
    if (!handle->Succeeded() || !handle->Result()) {
        Log::Warning(Str("AquariumFish_Info: sprite '", address, "' did not load"));
        co_return;
    }
    // Checked after the wait, as the number can change during it: a load begun as filling 1 that
    // ends when `filling_` is 2 sets nothing.
    if (filling != filling_) co_return;  // the cell was refilled or given back meanwhile
    if (Image* i = image.Get(*this)) i->SetSprite(handle->Result()->name);
}
