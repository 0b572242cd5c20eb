#pragma once
// The last cell of the aquarium screen's slot list: one more slot. The slot after the n-th
// needs player level n; below it the cell shows the lock and does nothing. Pooled.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRef.h"
#include "ui/view/AquariumFish.h"

class AquariumFish_Add : public engine::WithFields<AquariumFish_Add, AquariumFish<AquariumFish_Add>> {
public:
    static constexpr int32_t k级解锁 = 45202;  // "lv.{0}解锁"

    AquariumFish_Add() { SetTypeName("AquariumFish_Add"); }

    void Init() override;
    void OnDestroyed() override;

    // Usable, with the plus sign, at `level` ≥ `slots`; else the lock. A press calls
    // `callback` while `host` lives.
    void 设置信息(const engine::Owner& host, int32_t level, int32_t slots, std::function<void()> callback);
    void 选择();

    bool Usable() const { return usable_; }
    static std::string 解锁Str(int32_t slots);

    // Parts of the cell: a pooled copy finds them in its own tree.
    engine::UiRef<engine::Button> 选择btn;
    engine::UiRef<engine::RectTransform> 加号obj;  // plus sign
    engine::UiRef<engine::RectTransform> 锁obj;    // lock
    engine::UiRef<engine::Text> 解锁等级txt;

    static void Declare(engine::FieldsOf<AquariumFish_Add>& f);

private:
    engine::OwnedCallback<void()> 当item点击时执行;
    engine::Connection callbackLink_, clicked_;
    bool usable_ = false;
};
