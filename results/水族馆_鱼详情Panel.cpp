/*
 * Shows one kept fish and lets the player sell it. 设置信息 writes the texts and marks at once and
 * starts the pictures loading; 打开详情 and 关闭详情 then scale the body in and out. filling_ ties each
 * picture load to the filling that asked for it, and closing_ holds the pending hide so that a
 * reopening can cancel it. Both the sell button and the close button end in 关闭详情, which also
 * clears the fish of the UI camera.
 */
#include "results/水族馆_鱼详情Panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/AA.h"
#include "trip/UICamera.h"

using namespace engine;

namespace {

// "{0:F1}" and the unit; a value that is not finite shows as 0 rather than "nan".
std::string OneDecimal(float value, const char* unit, const char* what) {
    if (!std::isfinite(value)) {
        Log::Warning(Str("水族馆_鱼详情Panel: ", what, " is not finite; shown as 0"));
        value = 0;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %s", static_cast<double>(value), unit);
    return text;
}

void SetText(const Ref<Text>& ref, const std::string& text) {
    if (Text* t = ref.Get()) t->SetText(text);
}

}  // namespace

void 水族馆_鱼详情Panel::Declare(FieldsOf<水族馆_鱼详情Panel>& f) {
    f.Field("详情bgTrs", &水族馆_鱼详情Panel::详情bgTrs);
    f.Field("鱼图标img", &水族馆_鱼详情Panel::鱼图标img);
    f.Field("鱼名txt", &水族馆_鱼详情Panel::鱼名txt);
    f.Field("地点txt", &水族馆_鱼详情Panel::地点txt);
    f.Field("金币txt", &水族馆_鱼详情Panel::金币txt);
    f.Field("钻石txt", &水族馆_鱼详情Panel::钻石txt);
    f.Field("重量txt", &水族馆_鱼详情Panel::重量txt);
    f.Field("长度txt", &水族馆_鱼详情Panel::长度txt);
    f.Field("评级img", &水族馆_鱼详情Panel::评级img);
    f.Field("稀有iconObj", &水族馆_鱼详情Panel::稀有iconObj);
    f.Field("鱼王iconObj", &水族馆_鱼详情Panel::鱼王iconObj);
    f.Field("卖鱼btn", &水族馆_鱼详情Panel::卖鱼btn);
    f.Field("关闭btn", &水族馆_鱼详情Panel::关闭btn);
}

void 水族馆_鱼详情Panel::Awake() {
    if (Button* b = 卖鱼btn.Get()) sellClicked_ = b->OnClick().AddListener(*this, [this] { 卖鱼按钮点击(); });
    if (Button* b = 关闭btn.Get()) closeClicked_ = b->OnClick().AddListener(*this, [this] { 关闭详情(); });
}

std::string 水族馆_鱼详情Panel::评级Sprite(int32_t grade) {
    // Grade 12 gives "钓鱼评级-9" and -3 gives "钓鱼评级-0", so the number stays within the stamps.
    return Str("钓鱼评级-", std::clamp(grade, 0, k评级Count - 1));
}

std::string 水族馆_鱼详情Panel::地点Str(int32_t ground) {
    std::string name;
    // The ground fills the last two digits of the text id: 7 gives 4100107. 100 would give 4100200
    // and leave that block, so it gets the bare prefix instead.
    if (ground >= 0 && ground <= 99)
        name = LocalizationManager::Instance().GetStrByIdNew(4100100 + ground);
    else
        Log::Warning(Str("水族馆_鱼详情Panel: ground ", ground, " has no name text"));
    return "地点:" + name;
}

void 水族馆_鱼详情Panel::设置信息(int32_t itemId, const 水族馆鱼信息类& info, 卖鱼Action callback) {
    ItemId = itemId;
    // Numbered before the loads start; a later filling raises filling_, and LandSprite drops
    // pictures that carry an older number.
    const uint64_t filling = ++filling_;
    const Table_鱼* row = Resources::Instance().GetFishTableFromFishId(info.鱼Id);
    if (!row) Log::Warning(Str("水族馆_鱼详情Panel: kept fish ", info.鱼Id, " has no fish row"));

    if (GameObject* g = 稀有iconObj.Get()) g->SetActive(row && row->是稀有鱼());
    if (GameObject* g = 鱼王iconObj.Get()) g->SetActive(row && row->是鱼王());
    SetText(鱼名txt, row ? row->名称 : std::string());
    SetText(地点txt, row ? 地点Str(row->渔场) : std::string("地点:"));
    SetText(金币txt, Str(info.售卖金币));
    if (Text* t = 钻石txt.Get()) {
        // The diamond icon is a child of the number: both go with a fish worth none.
        t->gameObject().SetActive(info.售卖钻石 > 0);
        t->SetText(info.售卖钻石 > 0 ? Str(info.售卖钻石) : std::string());
    }
    // Kept in grams, shown in kilograms: 2540 reads "2.5 kg".
    SetText(重量txt, OneDecimal(info.重量 / 1000.f, "kg", "weight"));
    SetText(长度txt, OneDecimal(info.长度, "cm", "length"));

    // On the panel's own task scope, not a routine: the screen fills the panel before it shows.
    Tasks().Run([this, row, grade = static_cast<int32_t>(info.评分等级), filling]() -> Task<> {
        return LoadSprites(row ? row->图标 : std::string(), 评级Sprite(grade), filling);
    }).Forget();
    当鱼被卖时执行 = std::move(callback);
}

Task<> 水族馆_鱼详情Panel::LoadSprites(std::string icon, std::string stamp, uint64_t filling) {
    // One after the other: the icon is requested only once the stamp's load has ended, whether or
    // not it succeeded. An empty icon, as from a fish without a row, is not requested.
    co_await LandSprite(评级img, std::move(stamp), filling);
    if (!icon.empty()) co_await LandSprite(鱼图标img, std::move(icon), filling);
}

Task<> 水族馆_鱼详情Panel::LandSprite(Ref<Image> image, std::string address, uint64_t filling) {
    auto handle = AA::LoadAssetAsync<SpriteAsset>(address);
    co_await handle->GetTask();
    if (!handle->Succeeded() || !handle->Result()) {
        Log::Warning(Str("水族馆_鱼详情Panel: sprite '", address, "' did not load"));
        co_return;
    }
    if (filling != filling_) co_return;
    if (Image* i = image.Get()) i->SetSprite(handle->Result()->name);
}

void 水族馆_鱼详情Panel::打开详情() {
    StopRoutine(closing_);  // a close still waiting must not hide this opening
    gameObject().SetActive(true);
    if (GameObject* body = 详情bgTrs.Get()) _doScale.PlayForward(*body);
}

void 水族馆_鱼详情Panel::卖鱼按钮点击() {
    // Taken before it runs: a second press while the panel scales out sells nothing more.
    if (auto sell = std::exchange(当鱼被卖时执行, nullptr)) sell(ItemId);
    关闭详情();
}

void 水族馆_鱼详情Panel::关闭详情() {
    // Nothing is visible to scale, so the hide and the camera reset happen right here without the
    // routine.
    if (!gameObject().ActiveInHierarchy()) {
        gameObject().SetActive(false);
        if (UICamera* camera = UICamera::Instance()) camera->SetAquariumFish(nullptr);
        return;
    }
    // A second close restarts the wait, so at most one hide is pending.
    StopRoutine(closing_);
    closing_ = StartRoutine([this] { return Closing(); });
}

Task<> 水族馆_鱼详情Panel::Closing() {
    _doScale.PlayBackwards();
    co_await Delay(PopScale::kCloseWaitMs);
    gameObject().SetActive(false);
    if (UICamera* camera = UICamera::Instance()) camera->SetAquariumFish(nullptr);
}
