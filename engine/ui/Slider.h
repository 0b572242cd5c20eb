#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle (anchored to the
// normalized value) and an optional handle. Setting the value clamps it (and rounds it with
// whole numbers) and notifies OnValueChanged only when it actually changed. A press or drag
// on the slider sets the value from the pointer's place along it.
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/core/Event.h"
#include "engine/ui/UiRef.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public WithFields<Slider, Selectable>, public IDragHandler {
public:
    Slider() { SetTypeName("Slider"); }

    // Range
    float MinValue() const { return min_; }
    void SetMinValue(float v);
    float MaxValue() const { return max_; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);

    // Value
    float Value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float n);
    Sink<float> OnValueChanged() { return onValueChanged_; }

    // Look
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection d);
    RectTransform* FillRect() const { return fill_.Get(*this); }
    void SetFillRect(RectTransform* r);
    RectTransform* HandleRect() const { return handle_.Get(*this); }
    void SetHandleRect(RectTransform* r);

    // Pointer events
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    // Engine callbacks
    void OnEnable() override { ShowValue(); }

    // Template fields
    static void Declare(FieldsOf<Slider>& f);
    void ApplyFields(const Json& fields, TemplateContext& ctx) override;

private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(Vector2 screenPoint);
    void ShowValue();

    float min_ = 0.f;
    float max_ = 1.f;
    float value_ = 0.f;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    UiRef<RectTransform> fill_;
    UiRef<RectTransform> handle_;
    Event<float> onValueChanged_;
};

}  // namespace engine
