#pragma once
// Sound source stand-in: nothing is heard. A played clip counts as playing for its length
// (until stopped when looping), timed on unscaled time like real audio, and every request
// (plays, one-shots with their volume) is recorded for tests.
#include <string>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/scene/AudioClip.h"

namespace engine {

struct PlayedOneShot {
    AudioClip clip;
    float volumeScale = 1;
    double time = 0;  // unscaled seconds since start when it was asked for
};

class AudioSource : public WithFields<AudioSource, Behaviour> {
public:
    // Settings
    const AudioClip& Clip() const { return clip_; }
    void SetClip(AudioClip clip) { clip_ = std::move(clip); }
    bool Loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    float Volume() const { return volume_; }
    void SetVolume(float v);  // clamped to 0..1
    float Pitch() const { return pitch_; }
    void SetPitch(float p) { pitch_ = p; }
    bool Mute() const { return mute_; }
    void SetMute(bool on) { mute_ = on; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Playback. Play restarts the clip from the beginning; without a clip it logs a warning.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return playing_ && !paused_; }
    float Time() const { return time_; }
    void SetTime(float seconds);
    // Fire and forget over whatever plays; recorded, not timed.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);

    // Records
    int PlayCount() const { return static_cast<int>(played_.size()); }
    const std::vector<std::string>& PlayedClips() const { return played_; }  // clip names, per Play
    const std::vector<PlayedOneShot>& OneShots() const { return oneShots_; }
    void ClearHistory();

    void Advance(float seconds);

    // Template fields (the table in the .cpp lists them)
    static void Declare(FieldsOf<AudioSource>& f);
    void ApplyFields(const Json& fields, TemplateContext& ctx) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    AudioClip clip_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool awakePlayed_ = false;  // the on-enable play ran for the current activation
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    std::vector<std::string> played_;
    std::vector<PlayedOneShot> oneShots_;
};

}  // namespace engine
