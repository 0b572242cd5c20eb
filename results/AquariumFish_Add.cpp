/*
 * Shows either the plus sign or the lock and hands a press to the callback of the latest filling.
 * Init connects the button, 设置信息 sets the state and the callback, and OnDestroyed clears both for
 * the pool.
 */
#include "results/AquariumFish_Add.h"

#include <utility>

#include "data/LocalizationManager.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

void AquariumFish_Add::Declare(FieldsOf<AquariumFish_Add>& f) {
    f.Field("选择btn", &AquariumFish_Add::选择btn);
    f.Field("加号obj", &AquariumFish_Add::加号obj);
    f.Field("锁obj", &AquariumFish_Add::锁obj);
    f.Field("解锁等级txt", &AquariumFish_Add::解锁等级txt);
}

void AquariumFish_Add::Init() {
    // Without the Connected test, a repeated Init would add a second listener and one press would
    // count twice.
    if (!clicked_.Connected())
        if (Button* b = 选择btn.Get(*this)) clicked_ = b->OnClick().AddListener(*this, [this] { 选择(); });
}

void AquariumFish_Add::OnDestroyed() {
    callbackLink_ = Connection();
    当item点击时执行.Reset();
    usable_ = false;
    AquariumFish<AquariumFish_Add>::OnDestroyed();
}

std::string AquariumFish_Add::解锁Str(int32_t slots) {
    std::string text = LocalizationManager::Instance().GetStrByIdNew(k级解锁);
    // Replaces the three characters of the first "{0}": with 5 slots, "lv.{0}解锁" becomes "lv.5解锁".
    // A text without it stays unchanged.
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(slots));
    return text;
}

void AquariumFish_Add::设置信息(const Owner& host, int32_t level, int32_t slots, std::function<void()> callback) {
    usable_ = level >= slots;
    if (Button* b = 选择btn.Get(*this)) b->SetInteractable(usable_);
    if (RectTransform* g = 加号obj.Get(*this)) g->gameObject().SetActive(usable_);
    if (RectTransform* g = 锁obj.Get(*this)) g->gameObject().SetActive(!usable_);
    if (Text* t = 解锁等级txt.Get(*this)) t->SetText(解锁Str(slots));
    // The old link goes first, so a reused cell cannot call an earlier owner.
    callbackLink_ = Connection();
    当item点击时执行.Reset();
    if (callback) callbackLink_ = 当item点击时执行.Connect(host, std::move(callback));
}

void AquariumFish_Add::选择() {
    // Tested again because this method is public and can be called without the button.
    if (usable_) 当item点击时执行.Call();
}
