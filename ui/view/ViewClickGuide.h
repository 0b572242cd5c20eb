#pragma once
// The click-guide overlay: a full-screen mask with a bouncing arrow that points at one control
// of another screen. Openers open it as "ViewClickGuide" in the Default group with a
// ViewClickGuideData and close it themselves, as a rule from the record's `close`; an opener
// that wants its target pressable lifts the target above the overlay itself.
//
// Template: `closeBtn` is a button over the whole mask; `arrow` is drawn pointing up, its
// parent is the pivot that is placed and turned, and the pivot's parent is the rectangle in
// which the target's place is computed.
#include <cstdint>
#include <functional>

#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "ui/view/View.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Vector2Int&) const = default;
};

struct ViewClickGuideData {
    std::function<void()> close;                    // run when the mask is pressed
    engine::Ref<engine::RectTransform> targetRect;  // the control to point at
    Vector2Int dir;                                 // where the arrow points: (0, -1) down, (1, 0) right
    bool clickMaskClose = true;                     // whether pressing the mask runs `close`
    float arrowScale = 1;
};

class ViewClickGuide : public engine::WithFields<ViewClickGuide, wrn::Assets::Scripts::View::View> {
public:
    static constexpr float kBobDistance = 30;   // the arrow starts this far behind the pivot
    static constexpr float kBobSeconds = 0.5f;  // one way, then back

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::RectTransform> arrow;

    // The open data as a click-guide record; nullptr (unreported) when it is something else.
    const ViewClickGuideData* dataGuideClick() const;

    // The pivot's turn, in degrees counter-clockwise, that makes an arrow drawn pointing up
    // point along `dir`; 0 for (0, 0).
    static float ArrowAngle(Vector2Int dir);

    // Template fields
    static void Declare(engine::FieldsOf<ViewClickGuide>& f);

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void Place(const ViewClickGuideData& data);

    engine::Connection maskClicked_;
};
