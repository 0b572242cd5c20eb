/*
 * Opens the bubble over a slot and closes it again with one reused tween, played forward and then
 * backwards. Between calls layer_ remembers which slot is raised, so that closing or moving to
 * another slot can lower it. closing_ holds the delayed hide, which a new opening cancels.
 */
#include "results/Settlement_标签介绍.h"

#include <stdexcept>

#include "data/LocalizationManager.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

using namespace engine;

void Settlement_标签介绍::Declare(FieldsOf<Settlement_标签介绍>& f) {
    f.Field("气泡Trs", &Settlement_标签介绍::气泡Trs);
    f.Field("标签sizeTxt", &Settlement_标签介绍::标签sizeTxt);
    f.Field("标签介绍txt", &Settlement_标签介绍::标签介绍txt);
    f.Field("_按钮cav", &Settlement_标签介绍::_按钮cav);
    f.Field("关闭Btn", &Settlement_标签介绍::关闭Btn);
}

void Settlement_标签介绍::Awake() {
    if (Button* b = 关闭Btn.Get()) closeClicked_ = b->OnClick().AddListener(*this, [this] { 关闭弹窗(); });
}

std::string Settlement_标签介绍::标签介绍文本(鱼标签 tag) {
    const auto bits = static_cast<uint32_t>(tag);
    int32_t id = k介绍文本Id;
    if (bits != 0) {
        // One member only, and one the enumeration has (2 up to 鱼王).
        if ((bits & (bits - 1)) != 0 || 鱼标签Name(tag).empty()) throw std::out_of_range("bb");
        // Exactly one bit is set here, so the loop ends. Tag 8 (1 << 3) stops at bit 3 and gives
        // id 44663; 6 was refused above, because 6 & 5 is 4.
        int bit = 0;
        while ((bits >> bit) != 1u) ++bit;
        id += bit;
    }
    return LocalizationManager::Instance().GetStrByIdNew(id);
}

void Settlement_标签介绍::打开弹窗(Canvas* layer, 鱼标签 tag) {
    std::string text;
    try {
        // Resolved before anything changes, so a refused tag leaves an open bubble as it was.
        text = 标签介绍文本(tag);
    } catch (const std::out_of_range&) {
        Log::Error(Str("Settlement_标签介绍: tag ", static_cast<int32_t>(tag), " is no single tag; no description"));
        return;
    }
    StopRoutine(closing_);  // a close still waiting must not hide this opening
    if (layer_.Get() != layer) Raise(layer_.Get(), false);
    layer_ = layer;
    Raise(layer, true);
    Raise(_按钮cav.Get(), true);
    gameObject().SetActive(true);
    GameObject* bubble = 气泡Trs.Get();
    if (!bubble) return;
    if (layer) bubble->GetTransform().SetPosition(layer->transform().Position());
    bubble->SetActive(true);
    for (Text* t : {标签sizeTxt.Get(), 标签介绍txt.Get()})
        if (t) t->SetText(text);
    if (!_气泡tween.IsActive()) {
        Transform& t = bubble->GetTransform();
        // From() makes 0 the start and the present width the end, so the tween is made while the
        // bubble has its full width.
        _气泡tween = Tweening::DOScaleX(t, 0.f, kPopSeconds).From().SetAutoKill(false).Pause();
    }
    _气泡tween.PlayForward();
}

void Settlement_标签介绍::关闭弹窗() {
    Raise(layer_.Get(), false);
    layer_.Reset();
    Raise(_按钮cav.Get(), false);
    // With nothing visible to animate, the object is switched off at once.
    if (!gameObject().ActiveInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    StopRoutine(closing_);
    closing_ = StartRoutine([this] { return Closing(); });
}

Task<> Settlement_标签介绍::Closing() {
    if (_气泡tween.IsActive()) _气泡tween.PlayBackwards();
    // As long as the 0.2 s pop, so the bubble has shrunk before it is hidden.
    co_await Delay(kCloseWaitMs);
    gameObject().SetActive(false);
}

void Settlement_标签介绍::Raise(Canvas* canvas, bool on) {
    if (!canvas) return;
    canvas->SetOverrideSorting(on);
    // The close control gets 200 and the slot 201, which keeps the slot above the control that
    // covers the screen.
    if (on) canvas->SetSortingOrder(kRaisedOrder + (canvas == _按钮cav.Get() ? 0 : 1));
}
