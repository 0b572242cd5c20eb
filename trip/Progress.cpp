/*
 * Draws a progress value as an image fill or as a needle's angle. Both widgets work alike:
 * ChangeProgress replaces a value that is not finite, stores the result and applies it. Update
 * passes the stored value through again each frame, so a direct write to the field is also checked
 * and shown.
 */
#include "trip/Progress.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using namespace engine;

namespace {
// A ratio of the fight can be 0/0 for a tick; the bar shows 0 then rather than nothing at all.
float Finite(float p, bool& warned, const Component& who) {
    if (std::isfinite(p)) return p;
    // The flag belongs to the widget and is not cleared here, so a ratio that stays bad does not
    // log every frame.
    if (!warned) {
        Log::Warning(Str(who.TypeName(), " '", who.gameObject().Name(), "': progress is not a finite number; shown as 0"));
        warned = true;
    }
    return 0;
}
}  // namespace

// --- Progress --------------------------------------------------------------------------------

void Progress::ChangeProgress(float p) {
    progress = Finite(p, warned_, *this);
    // With the default limits 0.25 fills 0.21 + 0.58 * 0.25 = 0.355 of the image.
    if (Image* image = image_Progress.Get(*this)) image->SetFillAmount(FillFor(progress));
}

void Progress::Update() { ChangeProgress(progress); }

void Progress::Declare(FieldsOf<Progress>& f) {
    f.Field("min", &Progress::min);
    f.Field("max", &Progress::max);
    f.Field("progress", &Progress::progress);
    f.Field("image_Progress", &Progress::image_Progress);
}

// --- Progress_Slider -------------------------------------------------------------------------

float Progress_Slider::AngleFor(float p) const { return 最左角度 + Mathf::Clamp01(p) * (最右角度 - 最左角度); }

void Progress_Slider::ChangeProgress(float p) {
    // Stored unclamped; only AngleFor clamps. With the default angles 0.25 turns to 30 - 15 = 15
    // degrees and 1.5 stops at -30.
    progress = Finite(p, warned_, *this);
    if (RectTransform* needle = image_Progress.Get(*this))
        needle->gameObject().GetTransform().SetLocalRotation(Quaternion::AngleAxis(AngleFor(progress), Vector3::forward()));
}

void Progress_Slider::Update() { ChangeProgress(progress); }

void Progress_Slider::Declare(FieldsOf<Progress_Slider>& f) {
    f.Field("最左角度", &Progress_Slider::最左角度);
    f.Field("最右角度", &Progress_Slider::最右角度);
    f.Field("progress", &Progress_Slider::progress);
    f.Field("image_Progress", &Progress_Slider::image_Progress);
}
