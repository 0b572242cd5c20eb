#pragma once
// Trail renderer stand-in: only its settings and how often it was cleared.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class TrailRenderer : public WithFields<TrailRenderer, Component> {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool on) { emitting_ = on; }
    float Time() const { return time_; }  // seconds a trail point lives
    void SetTime(float seconds) { time_ = seconds; }
    float StartWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float EndWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    Color EndColor() const { return endColor_; }
    void SetEndColor(Color c) { endColor_ = c; }
    void Clear() { ++clears_; }
    int ClearCount() const { return clears_; }

    // Template fields (the table in the .cpp lists them)
    static void Declare(FieldsOf<TrailRenderer>& f);

private:
    bool enabled_ = true;
    bool emitting_ = true;
    float time_ = 5;
    float startWidth_ = 1;
    float endWidth_ = 1;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    int clears_ = 0;
};

}  // namespace engine
