/*
 * Shows one of two drag arrows and a success mark that hides itself after kGoodMarkMs. Starting a
 * prompt also writes two flags shared through InGameInfo. The mark's hide is a delayed routine
 * that checks its own cancellation token.
 */
#include "trip/DragSkill.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "trip/InGameInfo.h"

using namespace engine;

namespace {
void Show(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

void DragSkill::ResetDrag() {
    Show(左箭头.Get(), false);
    Show(右箭头.Get(), false);
}

void DragSkill::ShowDragDir(bool left) {
    // The widget itself may be inactive, and its arrows would then stay invisible.
    gameObject().SetActive(true);
    InGameInfo::m_bStartJerk() = false;
    InGameInfo::m_bRodJerkTime() = true;
    Show(左箭头.Get(), left);
    Show(右箭头.Get(), !left);
}

void DragSkill::ShowGoodMark() {
    GameObject* mark = goodMark.Get();
    if (!mark) return;
    // Hidden with the widget, the mark would show up stale at the next prompt.
    if (!IsActiveAndEnabled()) return;
    // The earlier hide must not cut this mark short.
    if (goodMarkCts) goodMarkCts->Cancel();
    auto cts = std::make_shared<CancellationTokenSource>();
    // The routine captures this token by value, so it still tests its own after a later call
    // replaces goodMarkCts.
    goodMarkCts = cts;
    mark->SetActive(true);
    StartRoutine([this, cts]() -> Task<> {
        co_await Delay(kGoodMarkMs);
        if (cts->IsCancellationRequested()) co_return;
        if (GameObject* g = goodMark.Get()) g->SetActive(false);
    });
}

void DragSkill::OnDestroy() {
    if (goodMarkCts) goodMarkCts->Cancel();
}

void DragSkill::Declare(FieldsOf<DragSkill>& f) {
    f.Field("goodMark", &DragSkill::goodMark);
    f.Field("左箭头", &DragSkill::左箭头);
    f.Field("右箭头", &DragSkill::右箭头);
}
