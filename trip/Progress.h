#pragma once
// Two small fill widgets of the fight's bars. Progress fills an image between `min` and `max` of
// its fill (a round gauge only shows 21 % to 79 % of its image); Progress_Slider turns a needle
// from `最左角度` to `最右角度`. Both follow `progress` every frame and at once through
// ChangeProgress, so a hidden bar still shows the right value when it reappears.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRef.h"

class Progress : public engine::WithFields<Progress, engine::Behaviour> {
public:
    Progress() { SetTypeName("Progress"); }

    // Sets `progress` and the fill; a value that is not finite counts as 0 (logged once).
    void ChangeProgress(float p);
    float FillFor(float p) const { return min + (max - min) * p; }

    float min = 0.21f;
    float max = 0.79f;
    float progress = 0;
    engine::UiRef<engine::Image> image_Progress;

    static void Declare(engine::FieldsOf<Progress>& f);

protected:
    void Update() override;

private:
    bool warned_ = false;  // a value that is not finite was logged
};

class Progress_Slider : public engine::WithFields<Progress_Slider, engine::Behaviour> {
public:
    Progress_Slider() { SetTypeName("Progress_Slider"); }

    // Sets `progress` and turns the needle; the turn holds progress between 0 and 1.
    void ChangeProgress(float p);
    void ChangeProgressDrirectly(float p) { ChangeProgress(p); }
    float AngleFor(float p) const;

    float 最左角度 = 30;
    float 最右角度 = -30;
    float progress = 0;
    engine::UiRef<engine::RectTransform> image_Progress;  // the needle

    static void Declare(engine::FieldsOf<Progress_Slider>& f);

protected:
    void Update() override;

private:
    bool warned_ = false;
};
