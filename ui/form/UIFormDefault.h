#pragma once
// A ready-made form whose panel grows and slides in from one panel-width to the left when it
// opens (0.25 s), and slides back out (0.15 s) before it closes.
//
// Template field "frame": the panel that slides ("@Frame").
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRef.h"
#include "ui/anim/MiniAnim.h"
#include "ui/form/UIForm.h"

namespace MiniAnimation {
class MiniSequence;
}

class UIFormDefault : public engine::WithFields<UIFormDefault, UIForm> {
public:
    UIFormDefault() { SetTypeName("UIFormDefault"); }
    ~UIFormDefault() override;

    static void Declare(engine::FieldsOf<UIFormDefault>& f);

    engine::UiRef<engine::RectTransform> frame;
    engine::Vector3 defaultposition;  // the panel's anchored position at OnInit, z 0

protected:
    void OnInit() override;
    void OnOpen() override;
    engine::Task<> OnPreClose() override;
    void OnDestroy() override;

private:
    void KillAnimations();

    std::shared_ptr<MiniAnimation::MiniSequence> sequence;  // the running open animation
    MiniAnimation::MiniAnim anim;                           // the running close animation
};
