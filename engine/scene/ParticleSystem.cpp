#include "engine/scene/ParticleSystem.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    // This system comes first: it is the first one found in its own subtree.
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>()) fn(*p);
    if (!gameObject().ActiveInHierarchy()) fn(*this);  // inactive: the search above found nothing
}

void ParticleSystem::PlaySelf() {
    ++plays_;
    if (!gameObject().ActiveInHierarchy()) return;  // counted, but an inactive effect cannot run
    if (!playing_) time_ = 0;
    playing_ = true;
    paused_ = false;
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.awakeOnly_ = false;
        p.PlaySelf();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        ++p.stops_;
        p.awakeOnly_ = false;
        p.playing_ = false;
        p.paused_ = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.playing_) p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) { ++p.clears_; });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing_) return true;
    if (!withChildren) return false;
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>())
        if (p->playing_) return true;
    return false;
}

void ParticleSystem::Update() {
    Advance(unscaledTime_ ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime());
}

void ParticleSystem::Advance(float seconds) {
    if (!playing_ || paused_) return;
    time_ += seconds;
    if (!loop_ && time_ >= duration_) playing_ = false;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake_ && !awakePlayed_) {
        awakePlayed_ = true;
        awakeOnly_ = true;
        PlaySelf();
    }
}

// Deactivation ends the effect at once, as pooled effects expect when they are reused.
void ParticleSystem::OnDisable() {
    playing_ = false;
    paused_ = false;
    awakePlayed_ = false;
    awakeOnly_ = false;
}

void ParticleSystem::Declare(FieldsOf<ParticleSystem>& f) {
    f.Field("duration", &ParticleSystem::duration_);
    f.Field("loop", &ParticleSystem::loop_);
    f.Field("playOnAwake", &ParticleSystem::playOnAwake_);
    f.Field("useUnscaledTime", &ParticleSystem::unscaledTime_);
}

void ParticleSystem::ApplyFields(const Json& fields, TemplateContext& ctx) {
    Behaviour::ApplyFields(fields, ctx);
    // The data may arrive after the object was enabled: make the on-enable start agree with it.
    if (awakeOnly_ && !playOnAwake_) {
        playing_ = false;
        awakeOnly_ = false;
        --plays_;
    }
    if (IsActiveAndEnabled()) OnEnable();
}

}  // namespace engine
