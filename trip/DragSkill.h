#pragma once
// The drag arrows of the fight: the arrow of the side the fish can be dragged to, and the
// success mark when the drag lands.
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "trip/FightWidgets.h"

class DragSkill : public engine::WithFields<DragSkill, engine::Behaviour>, public IDragSkill {
public:
    static constexpr int kGoodMarkMs = 1000;

    DragSkill() { SetTypeName("DragSkill"); }

    void ResetDrag() override;  // both arrows hidden
    void ShowDragDir(bool left) override;
    // Each call starts the mark's 1 s anew: a second success within it is not cut short.
    void ShowGoodMark() override;

    engine::Ref<engine::GameObject> goodMark;
    engine::Ref<engine::GameObject> 左箭头;
    engine::Ref<engine::GameObject> 右箭头;
    std::shared_ptr<engine::CancellationTokenSource> goodMarkCts;  // of the mark's pending hide

    static void Declare(engine::FieldsOf<DragSkill>& f);

protected:
    void Awake() override { ResetDrag(); }
    void OnDestroy() override;
};
