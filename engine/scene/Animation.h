#pragma once
// Legacy clip player stand-in: named clips with lengths, each with its own time and speed.
// Play stops the other clips; a clip played forward from its end (or backward from its start)
// starts over from the other end, so a reversed Play after Stop runs from the clip's length.
// Nothing is sampled onto the model; the times are kept so callers can read them back.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"

namespace engine {

enum class WrapMode {
    Default,       // the player's wrap mode (Once when that is Default too)
    Once,          // stops at the end and rewinds
    Loop,
    PingPong,
    ClampForever,  // holds the last frame and keeps playing
};

class Animation : public WithFields<Animation, Behaviour> {
public:
    // Clips
    void AddClip(std::string name, float length, WrapMode wrap = WrapMode::Default);
    bool HasClip(std::string_view name) const { return Index(name) >= 0; }
    int ClipCount() const { return static_cast<int>(clips_.size()); }
    const std::string& DefaultClip() const { return defaultClip_; }
    void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }
    WrapMode GetWrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    bool PlayAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool on) { playAutomatically_ = on; }

    // Playback. Unknown names log a warning and return false.
    bool Play();  // the default clip
    bool Play(std::string_view name);
    // No blending here: plays the clip, recording the fade in the history.
    bool CrossFade(std::string_view name, float fadeSeconds = 0.3f);
    // Starts once nothing else plays (at once when nothing does).
    bool PlayQueued(std::string_view name);
    void Stop();  // every clip, rewound, queue emptied
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Per clip state (unknown names read as 0)
    float GetTime(std::string_view name) const;
    void SetTime(std::string_view name, float seconds);
    float GetSpeed(std::string_view name) const;
    void SetSpeed(std::string_view name, float speed);
    float GetLength(std::string_view name) const;
    float GetNormalizedTime(std::string_view name) const;

    // Record of every clip started, with "CrossFade:" or "Queued:" in front where it applies.
    const std::vector<std::string>& PlayHistory() const { return history_; }

    void Advance(float seconds);

    // Template fields (the table in the .cpp lists them)
    static void Declare(FieldsOf<Animation>& f);
    void ApplyFields(const Json& fields, TemplateContext& ctx) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct ClipState {
        std::string name;
        float length = 0;
        WrapMode wrap = WrapMode::Default;
        float time = 0;
        float speed = 1;
        bool playing = false;
    };

    int Index(std::string_view name) const;
    int Require(std::string_view name, const char* operation) const;
    void Start(int index);
    WrapMode Effective(const ClipState& c) const;

    std::vector<ClipState> clips_;
    std::deque<int> queue_;  // clips waiting for the others to finish
    std::string defaultClip_;
    WrapMode wrapMode_ = WrapMode::Default;
    bool playAutomatically_ = true;
    std::vector<std::string> history_;
};

}  // namespace engine
