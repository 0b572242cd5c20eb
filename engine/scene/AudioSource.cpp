/*
 * Tracks the playback of a sound source as a clock: a playhead in seconds plus playing and paused
 * flags. Play starts the clock, Update feeds it unscaled frame time through Advance, and Advance
 * wraps or ends it at the clip's length. Template data enters through the table in Declare, after
 * which ApplyFields runs the on-enable step again. A flag set by that step and cleared on disable
 * keeps it from starting the clip twice in one activation.
 */
#include "engine/scene/AudioSource.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSource::SetVolume(float v) { volume_ = Mathf::Clamp01(v); }

void AudioSource::Play() {
    if (!clip_.Valid()) {
        Log::Warning(Str("AudioSource on '", gameObject().Name(), "': Play without a clip"));
        return;
    }
    // Recorded only past the clip check, so a refused Play leaves the history and any running
    // playback as they were.
    played_.push_back(clip_.name);
    playing_ = true;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    // A stopped source ignores Pause, so paused_ is only ever set while playing_ is.
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::SetTime(float seconds) { time_ = Mathf::Clamp(seconds, 0.0f, clip_.length); }

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!clip.Valid()) {
        Log::Warning(Str("AudioSource on '", gameObject().Name(), "': PlayOneShot without a clip"));
        return;
    }
    oneShots_.push_back({clip, volumeScale, engine::Time::UnscaledTime()});
}

void AudioSource::ClearHistory() {
    played_.clear();
    oneShots_.clear();
}

// Audio runs on its own clock: a paused game (time scale 0) does not hold the sound.
void AudioSource::Update() { Advance(engine::Time::UnscaledDeltaTime()); }

void AudioSource::Advance(float seconds) {
    if (!playing_ || paused_) return;
    // The size of the pitch sets the speed and its sign is dropped: at pitch 2 or -2, 0.5 s moves
    // the playhead 1 s forward.
    time_ += seconds * Mathf::Abs(pitch_);
    if (time_ < clip_.length) return;
    if (loop_ && clip_.length > 0) {
        // Keeps the overshoot, so a 1.2 s loop that reaches 1.3 s goes on from 0.1 s. A clip of
        // length 0 takes the other branch and stops even when looping.
        time_ = Mathf::Repeat(time_, clip_.length);
    } else {
        playing_ = false;
        time_ = 0;
    }
}

void AudioSource::OnEnable() {
    // Without a valid clip the flag stays false, so the later call from ApplyFields can still
    // start the sound.
    if (playOnAwake_ && !awakePlayed_ && clip_.Valid()) {
        awakePlayed_ = true;
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    awakePlayed_ = false;
}

void AudioSource::Declare(FieldsOf<AudioSource>& f) {
    // {name, length}, or a name with its length in "clipLength".
    f.Custom(
        "clip",
        [](AudioSource& a, const Json& v, const FieldScope& s) {
            if (v.is_null()) return;
            if (v.is_string()) {
                auto length = ReadField(s.AllFields(), "clipLength", read::Float, s);
                a.clip_ = {v.get<std::string>(), length.value_or(0.f)};
                return;
            }
            auto name = Member(v, "name", read::Name, std::string());
            auto length = Member(v, "length", read::Float, 0.f);
            if (v.is_object() && name && length)
                a.clip_ = {*name, *length};
            else
                s.Mistyped("clip", "{name, length} or a clip name");
        },
        [](const AudioSource& from, AudioSource& to) { to.clip_ = from.clip_; },
        [](const AudioSource& a) { return Str(a.clip_.name, " ", read::ShowFloat(a.clip_.length)); });
    f.Field("loop", &AudioSource::loop_);
    f.Field("volume", &AudioSource::volume_).Set(&AudioSource::SetVolume);
    f.Field("pitch", &AudioSource::pitch_);
    f.Field("mute", &AudioSource::mute_);
    f.Field("playOnAwake", &AudioSource::playOnAwake_);
}

void AudioSource::ApplyFields(const Json& fields, TemplateContext& ctx) {
    Behaviour::ApplyFields(fields, ctx);
    if (IsActiveAndEnabled()) OnEnable();  // the data may arrive after the object was enabled
}

}  // namespace engine
