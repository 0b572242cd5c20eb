/*
 * Drives one area entry of the aquarium screen from the player's level and kept fish. 设置区域 comes
 * first, as it fixes the area and the callback that the rest relies on; 设置收集数 then redraws the
 * entry and, for an open area, listens to the toggle. A switch-on passes through 当Toggle点击时 to the
 * callback with the area's index.
 */
#include "results/水族馆切换toggle.h"

#include <algorithm>

#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "results/View_Aquarium.h"

using namespace engine;

void 水族馆切换toggle::Declare(FieldsOf<水族馆切换toggle>& f) {
    f.Field("toggle", &水族馆切换toggle::toggle);
    f.Field("反check", &水族馆切换toggle::反check);
    f.Field("名称txt", &水族馆切换toggle::名称txt);
    f.Field("已收集txt", &水族馆切换toggle::已收集txt);
    f.Field("解锁等级txt", &水族馆切换toggle::解锁等级txt);
    f.Field("未解锁obj", &水族馆切换toggle::未解锁obj);
    f.Field("已收集slider", &水族馆切换toggle::已收集slider);
    f.Field("当前区域", &水族馆切换toggle::当前区域);
}

std::string 水族馆切换toggle::解锁Str(int32_t level) {
    std::string text = LocalizationManager::Instance().GetStrByIdNew(k在级解锁);
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(level));
    return text;
}

void 水族馆切换toggle::设置区域(const Owner& host, int32_t area, std::function<void(int32_t)> callback) {
    当前区域 = std::clamp(area, 0, 渔场地图区域Count - 1);
    // The old link and callback go before the new one is connected, so an empty `callback` leaves
    // the entry with none.
    callbackLink_ = Connection();
    区域切换时回调.Reset();
    if (callback) callbackLink_ = 区域切换时回调.Connect(host, std::move(callback));
}

bool 水族馆切换toggle::Locked() const {
    // Reaching the exact unlock level opens the area.
    return UserData::Instance().Level() < UserData::水族箱解锁等级(static_cast<渔场地图区域>(当前区域));
}

void 水族馆切换toggle::设置收集数() {
    UserData& user = UserData::Instance();
    const auto area = static_cast<渔场地图区域>(当前区域);
    const bool locked = Locked();
    if (Text* t = 名称txt.Get()) t->SetText(View_Aquarium::区域名(当前区域));
    if (Text* t = 解锁等级txt.Get()) {
        t->gameObject().SetActive(locked);
        if (locked) t->SetText(解锁Str(UserData::水族箱解锁等级(area)));
    }
    if (GameObject* g = 未解锁obj.Get()) g->SetActive(locked);
    if (Slider* s = 已收集slider.Get()) s->gameObject().SetActive(!locked);
    if (Toggle* t = toggle.Get()) t->SetInteractable(!locked);
    if (locked) return;

    if (Toggle* t = toggle.Get()) {
        changed_ = t->OnValueChanged().AddListener(*this, [this](bool on) {
            // A radio group: the press on the toggle that is on keeps it on.
            if (!on) {
                // Set without notifying, or this listener would be called again with `on` true and
                // select the area a second time.
                if (Toggle* self = toggle.Get()) self->SetIsOnWithoutNotify(true);
                return;
            }
            当Toggle点击时(true);
        });
    }
    // 3 fish in 12 slots read "3/12" and put the slider at 0.25; 0 slots give 0 instead of a
    // division by zero.
    const int32_t kept = static_cast<int32_t>(user.GetAquariumFishInfos(area).size());
    const int32_t slots = user.获取水族箱最大鱼数(area);
    if (Text* t = 已收集txt.Get()) t->SetText(Str(kept, "/", slots));
    if (Slider* s = 已收集slider.Get()) s->SetValueWithoutNotify(slots > 0 ? static_cast<float>(kept) / static_cast<float>(slots) : 0.f);
}

void 水族馆切换toggle::当Toggle点击时(bool isOn) {
    if (GameObject* g = 反check.Get()) g->SetActive(!isOn);
    if (isOn) 区域切换时回调.Call(当前区域);
}
