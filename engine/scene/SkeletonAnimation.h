#pragma once
// 2D skeletal animation stand-in: tracks that play named animations of known lengths, with
// queued follow-ups and a Complete event each time an animation reaches its end (every loop
// for a looping one). No skeleton is posed; the tint colour is only kept.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"

namespace engine {

// One animation on a track. The entry stays valid for whoever holds it after it ends.
struct TrackEntry {
    int track = 0;
    std::string animation;
    float duration = 0;  // seconds of one pass at time scale 1
    bool loop = false;
    float timeScale = 1;
    float trackTime = 0;  // seconds since it started (negative while its start delay runs)
    float startAt = 0;    // queued: trackTime of the previous entry at which this one starts
    int completions = 0;

    // Completions of this entry only, raised before the animation's own listeners.
    Sink<TrackEntry&> OnComplete() { return onComplete_; }

private:
    friend class SkeletonAnimation;
    Event<TrackEntry&> onComplete_;
};

struct SkeletonCompletion {
    int track = 0;
    std::string animation;
    double time = 0;  // scaled time since start when it completed
};

class SkeletonAnimation : public WithFields<SkeletonAnimation, Behaviour> {
public:
    using CompleteListener = std::function<void(TrackEntry& entry)>;

    // Animation data
    void AddAnimationData(std::string name, float length);
    bool HasAnimation(std::string_view name) const { return lengths_.find(name) != lengths_.end(); }
    float AnimationLength(std::string_view name) const;  // 0 when unknown

    // Tracks. An unknown animation logs a warning and returns nullptr.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Plays after the track's last entry: `delay` > 0 is seconds after that entry started;
    // otherwise it starts when that entry's duration is over, plus `delay`. On an empty track
    // it starts after `delay`.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    // Look and speed
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    bool UnscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool on) { unscaledTime_ = on; }

    // Events. A listener is called until its connection is dropped or its owner dies.
    [[nodiscard]] Connection OnComplete(const Owner& owner, CompleteListener listener) {
        return complete_.AddListener(owner, std::move(listener));
    }
    int CompleteListenerCount() const { return complete_.ListenerCount(); }

    // Records
    const std::vector<std::string>& StartedAnimations() const { return started_; }  // "track:name"
    const std::vector<SkeletonCompletion>& Completions() const { return completions_; }

    void Advance(float seconds);

    // Template fields (the table in the .cpp lists them)
    static void Declare(FieldsOf<SkeletonAnimation>& f);
    void ApplyFields(const Json& fields, TemplateContext& ctx) override;

    void OnEnable() override;
    void Update() override;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };

    std::shared_ptr<TrackEntry> NewEntry(int track, std::string_view name, bool loop, const char* operation);
    void StartEntry(const std::shared_ptr<TrackEntry>& entry);
    // Raises Complete for every end passed between the two times; false if a handler
    // replaced the track's entry or destroyed the object.
    bool Completes(Track& t, float from, float to);
    void RaiseComplete(TrackEntry& entry);

    std::map<std::string, float, std::less<>> lengths_;
    std::map<int, Track> tracks_;
    std::string startAnimation_;  // played on track 0 when enabled, if set
    bool startLoop_ = true;
    Color color_ = Color::white();
    float timeScale_ = 1;
    bool unscaledTime_ = false;
    Event<TrackEntry&> complete_;
    std::vector<std::string> started_;
    std::vector<SkeletonCompletion> completions_;
};

}  // namespace engine
