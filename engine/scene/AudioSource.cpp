#include "engine/scene/AudioSource.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneFields.h"

namespace engine {

void AudioSource::SetVolume(float v) { volume_ = Mathf::Clamp01(v); }

void AudioSource::Play() {
    if (!clip_.Valid()) {
        Log::Warning(Str("AudioSource on '", gameObject().Name(), "': Play without a clip"));
        return;
    }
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
    time_ += seconds * Mathf::Abs(pitch_);
    if (time_ < clip_.length) return;
    if (loop_ && clip_.length > 0) {
        time_ = Mathf::Repeat(time_, clip_.length);
    } else {
        playing_ = false;
        time_ = 0;
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && !awakePlayed_ && clip_.Valid()) {
        awakePlayed_ = true;
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    awakePlayed_ = false;
}

void AudioSource::ApplyFields(const Json& fields, TemplateContext& ctx) {
    (void)ctx;
    using namespace scenefields;
    const std::string where = Where("AudioSource", gameObject().Name());
    if (auto it = fields.find("clip"); it != fields.end()) {
        if (it->is_object()) {
            clip_ = {TemplateContext::String(*it, "name"), TemplateContext::Float(*it, "length", 0)};
        } else if (it->is_string()) {
            clip_ = {it->get<std::string>(), TemplateContext::Float(fields, "clipLength", 0)};
        } else if (!it->is_null()) {
            Log::Warning(Str(where, ": field 'clip' is neither {name, length} nor a name; ignored"));
        }
    }
    if (auto v = ReadBool(fields, "loop", where)) loop_ = *v;
    if (auto v = ReadFloat(fields, "volume", where)) SetVolume(*v);
    if (auto v = ReadFloat(fields, "pitch", where)) pitch_ = *v;
    if (auto v = ReadBool(fields, "mute", where)) mute_ = *v;
    if (auto v = ReadBool(fields, "playOnAwake", where)) playOnAwake_ = *v;
    if (auto v = ReadBool(fields, "enabled", where)) SetEnabled(*v);
    if (IsActiveAndEnabled()) OnEnable();  // the data may arrive after the object was enabled
}

std::unique_ptr<Component> AudioSource::Clone() const {
    auto a = std::make_unique<AudioSource>();
    a->clip_ = clip_;
    a->loop_ = loop_;
    a->volume_ = volume_;
    a->pitch_ = pitch_;
    a->mute_ = mute_;
    a->playOnAwake_ = playOnAwake_;
    a->SetEnabled(Enabled());
    return a;
}

}  // namespace engine
