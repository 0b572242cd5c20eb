/*
 * Plays named animations on numbered tracks by advancing clocks and raising completion events.
 * SetAnimation and AddAnimation build entries from the known lengths; Update feeds frame time to
 * Advance, which moves each track's current entry, lets Completes raise the ends it passed and
 * then hands over to queued entries. Handlers run in the middle of this and may replace entries,
 * clear tracks or destroy the object, so the state is checked again after each of them. Animation
 * data must be added before a name can be played.
 */
#include "engine/scene/SkeletonAnimation.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"

namespace engine {

void SkeletonAnimation::AddAnimationData(std::string name, float length) {
    // A repeated name overwrites the earlier length, and a negative length becomes 0.
    lengths_[std::move(name)] = Mathf::Max(length, 0.0f);
}

float SkeletonAnimation::AnimationLength(std::string_view name) const {
    auto it = lengths_.find(name);
    return it == lengths_.end() ? 0.0f : it->second;
}

// --- tracks --------------------------------------------------------------------------------

std::shared_ptr<TrackEntry> SkeletonAnimation::NewEntry(int track, std::string_view name, bool loop,
                                                        const char* operation) {
    auto it = lengths_.find(name);
    if (it == lengths_.end()) {
        Log::Warning(Str("SkeletonAnimation on '", gameObject().Name(), "': ", operation, " '", name,
                         "': no such animation"));
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->track = track;
    e->animation = it->first;
    // Copied, so changing the animation's length later does not affect entries already made.
    e->duration = it->second;
    e->loop = loop;
    return e;
}

void SkeletonAnimation::StartEntry(const std::shared_ptr<TrackEntry>& entry) {
    started_.push_back(Str(entry->track, ":", entry->animation));
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    auto e = NewEntry(track, name, loop, "SetAnimation");
    // Leaves before tracks_[track] can create a track, so an unknown name changes nothing.
    if (!e) return nullptr;
    Track& t = tracks_[track];
    // Queued follow-ups go as well; their start times were relative to the entries being replaced.
    t.queue.clear();
    t.current = e;
    StartEntry(e);
    return e;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    auto e = NewEntry(track, name, loop, "AddAnimation");
    if (!e) return nullptr;
    Track& t = tracks_[track];
    const std::shared_ptr<TrackEntry>& last = t.queue.empty() ? t.current : t.queue.back();
    if (!last) {
        // A delay of 1 starts the clock at -1. The entry is current and recorded as started at
        // once, though its delay still runs.
        e->trackTime = -Mathf::Max(delay, 0.0f);
        t.current = e;
        StartEntry(e);
        return e;
    }
    // After an entry of 2 s, delay 0.5 gives 0.5, delay 0 gives 2, delay -0.5 gives 1.5 and delay
    // -3 is held at 0. `last` may refer into the queue, so it is read before push_back can move
    // the elements.
    e->startAt = Mathf::Max(delay > 0 ? delay : last->duration + delay, 0.0f);
    t.queue.push_back(e);
    return e;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current;
}

// Tracks are emptied, never erased, so a Track& held by Advance stays valid under handlers.
void SkeletonAnimation::ClearTrack(int track) {
    auto it = tracks_.find(track);
    if (it == tracks_.end()) return;
    it->second.current.reset();
    it->second.queue.clear();
}

void SkeletonAnimation::ClearTracks() {
    for (auto& [index, t] : tracks_) {
        t.current.reset();
        t.queue.clear();
    }
}

// --- time and events -----------------------------------------------------------------------

void SkeletonAnimation::Update() {
    Advance(unscaledTime_ ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void SkeletonAnimation::Advance(float seconds) {
    const float dt = seconds * timeScale_;
    // A zero or negative time scale holds every track still; clocks are not run backwards by it.
    if (dt <= 0) return;
    std::vector<int> indices;
    // The indices are fixed up front, so a track with a new index, added by a handler, first
    // advances on the next call.
    for (auto& [index, t] : tracks_) indices.push_back(index);
    for (int index : indices) {
        Track& t = tracks_[index];
        std::shared_ptr<TrackEntry> cur = t.current;
        if (!cur) continue;
        const float from = cur->trackTime;
        cur->trackTime += dt * cur->timeScale;
        // False means a handler changed this track or destroyed the object. A replacement entry
        // must not receive the old one's time, so the track is left until the next call.
        if (!Completes(t, from, cur->trackTime)) {
            if (IsDestroyed()) return;
            continue;
        }
        // Hand over to queued entries whose start has come, carrying the time left over.
        while (t.current && !t.queue.empty() && t.current->trackTime >= t.queue.front()->startAt) {
            std::shared_ptr<TrackEntry> next = t.queue.front();
            t.queue.erase(t.queue.begin());
            // If the current entry stands at 2.3 and the next starts at 2, the next begins at 0.3.
            const float overflow = t.current->trackTime - next->startAt;
            t.current = next;
            next->trackTime = overflow;
            StartEntry(next);
            // The time carried over may already finish the new entry, so several short ones can
            // pass in a single call.
            if (!Completes(t, 0, overflow)) break;
        }
        if (IsDestroyed()) return;
    }
}

bool SkeletonAnimation::Completes(Track& t, float from, float to) {
    std::shared_ptr<TrackEntry> entry = t.current;  // kept alive while handlers run
    if (to <= 0) return true;                       // its start delay is still running
    // Without this, a loop of 2 s going from -1 to 0.5 would go from pass -1 to pass 0 and report
    // an end that never happened.
    from = Mathf::Max(from, 0.0f);
    auto raise = [&] {
        RaiseComplete(*entry);
        // Handlers may have called SetAnimation or ClearTrack, so further ends of this entry are
        // no longer due.
        return t.current == entry && !IsDestroyed();
    };
    const float d = entry->duration;
    // A zero-length entry completes once, even when looping; this also keeps the divisions below
    // from dividing by zero.
    if (d <= 0) return entry->completions > 0 || raise();
    if (entry->loop) {
        // With d = 2, going from 1.5 to 6.1 moves from pass 0 to pass 3 and raises three
        // completions.
        const long passedBefore = static_cast<long>(std::floor(from / d));
        const long passedNow = static_cast<long>(std::floor(to / d));
        for (long k = passedBefore; k < passedNow; ++k)
            if (!raise()) return false;
        return true;
    }
    // True only in the step that crosses the end. The clock runs on afterwards, which lets a
    // queued entry with a later start still come due.
    if (from < d && to >= d) return raise();
    return true;
}

void SkeletonAnimation::RaiseComplete(TrackEntry& entry) {
    // Counted and recorded before any listener runs, so listeners see this completion included.
    ++entry.completions;
    completions_.push_back({entry.track, entry.animation, Time::TimeSinceStart()});
    entry.onComplete_.Invoke(entry);
    complete_.Invoke(entry);
}

void SkeletonAnimation::OnEnable() {
    // Runs on each enabling and again after template data; a track 0 that still holds an entry,
    // even a finished one, is not restarted.
    if (!startAnimation_.empty() && !GetCurrent(0)) SetAnimation(0, startAnimation_, startLoop_);
}

// --- template data -------------------------------------------------------------------------

void SkeletonAnimation::Declare(FieldsOf<SkeletonAnimation>& f) {
    // [{name, length}] or {name: length}.
    f.Custom(
        "animations",
        [](SkeletonAnimation& sk, const Json& v, const FieldScope& s) {
            if (v.is_null()) return;
            if (v.is_array()) {
                for (auto& a : v) {
                    auto name = Member(a, "name", read::Name, std::string());
                    if (!a.is_object() || !name || name->empty()) {
                        Log::Warning(Str(s.Where(), ": an animation has no name; left out"));
                        continue;
                    }
                    const FieldOwner animation(Str(s.Where(), ": animation '", *name, "'"));
                    // A list entry without a usable length gets 1 second, while the object form
                    // below leaves such an animation out.
                    sk.AddAnimationData(*name, ReadField(a, "length", read::Float, animation).value_or(1.f));
                }
            } else if (v.is_object()) {
                for (auto& [name, length] : v.items()) {
                    if (auto l = read::AsFloat(length))
                        sk.AddAnimationData(name, *l);
                    else
                        Log::Warning(Str(s.Where(), ": animation '", name, "' has no length; left out"));
                }
            } else {
                s.Mistyped("animations", "a list or an object of animations", "ignored");
            }
        },
        [](const SkeletonAnimation& from, SkeletonAnimation& to) { to.lengths_ = from.lengths_; },
        [](const SkeletonAnimation& sk) {
            std::string names;
            for (auto& [name, length] : sk.lengths_) names += (names.empty() ? "" : ",") + name;
            return names;
        });
    // Played on track 0 when enabled; one of the animations, or empty for none.
    f.Field("animationName", &SkeletonAnimation::startAnimation_, read::Name)
        .Set([](SkeletonAnimation& sk, const std::string& name) {
            // Checked against the animations known at this moment, so they must be in place before
            // the start name is set. An empty name turns the start animation off.
            if (name.empty() || sk.HasAnimation(name))
                sk.startAnimation_ = name;
            else
                Log::Warning(Str("SkeletonAnimation on '", sk.Name(), "': start animation '", name,
                                 "' is not one of its animations"));
        });
    f.Field("loop", &SkeletonAnimation::startLoop_);
    f.Field("timeScale", &SkeletonAnimation::timeScale_);
    f.Field("color", &SkeletonAnimation::color_);
    f.Field("unscaledTime", &SkeletonAnimation::unscaledTime_);
}

void SkeletonAnimation::ApplyFields(const Json& fields, TemplateContext& ctx) {
    // Goes first, so that OnEnable works with the new start animation and loop flag.
    Behaviour::ApplyFields(fields, ctx);
    if (IsActiveAndEnabled()) OnEnable();  // the data may arrive after the object was enabled
}

}  // namespace engine
