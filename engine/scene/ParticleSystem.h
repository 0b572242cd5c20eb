#pragma once
// Particle system stand-in: no particles, only the playback state the game drives and reads.
// A non-looping system stops by itself once its duration has passed. The withChildren
// operations reach the particle systems on active objects below this one as well.
// Every request is counted so tests can check what an effect was asked to do.
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"

namespace engine {

class ParticleSystem : public WithFields<ParticleSystem, Behaviour> {
public:
    // Settings
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool Loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    bool UseUnscaledTime() const { return unscaledTime_; }
    void SetUseUnscaledTime(bool on) { unscaledTime_ = on; }

    // Playback. Play on a playing system keeps it going (a paused one resumes).
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count) { emitted_ += count > 0 ? count : 0; }
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    bool IsStopped() const { return !playing_; }
    // Playing or paused here, or (withChildren) in a child system.
    bool IsAlive(bool withChildren = true) const;
    float Time() const { return time_; }  // seconds since the last start

    // Records: calls of Play (including on awake and from a parent), Stop and Clear, and
    // particles asked for through Emit.
    int PlayCount() const { return plays_; }
    int StopCount() const { return stops_; }
    int ClearCount() const { return clears_; }
    int EmittedCount() const { return emitted_; }

    void Advance(float seconds);

    // Template fields (the table in the .cpp lists them)
    static void Declare(FieldsOf<ParticleSystem>& f);
    void ApplyFields(const Json& fields, TemplateContext& ctx) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class Fn>
    void ForEach(bool withChildren, Fn fn);
    void PlaySelf();

    float duration_ = 5;
    bool loop_ = true;
    bool playOnAwake_ = true;
    bool unscaledTime_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool awakePlayed_ = false;  // the on-enable start ran for the current activation
    bool awakeOnly_ = false;    // playing only because of that start; nothing asked since
    float time_ = 0;
    int plays_ = 0;
    int stops_ = 0;
    int clears_ = 0;
    int emitted_ = 0;
};

}  // namespace engine
