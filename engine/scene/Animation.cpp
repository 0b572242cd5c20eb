/*
 * Plays named clips as plain clocks: each has a time, a speed and a playing flag, and no pose is
 * computed here. Play and CrossFade drop the queue and start a clip at once, while PlayQueued
 * waits if something is playing. Update feeds the frame's time to Advance, which wraps or ends the
 * running clip and then starts the next in the queue. Starting a clip stops the others, and
 * history_ notes the starts in order.
 */
#include "engine/scene/Animation.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// In the enum's order.
const std::vector<std::string>& WrapModeNames() {
    // ParseWrap turns a position in this list into the enum value, so the two orders must stay
    // equal: "Loop" at index 2 becomes the value 2.
    static const std::vector<std::string> names{"Default", "Once", "Loop", "PingPong", "ClampForever"};
    return names;
}

// On an unknown name, out keeps what the caller put in it.
bool ParseWrap(const std::string& text, WrapMode& out) {
    const auto& names = WrapModeNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) {
            out = static_cast<WrapMode>(i);
            return true;
        }
    return false;
}
}  // namespace

void Animation::AddClip(std::string name, float length, WrapMode wrap) {
    // Looked up before name is moved from below. A clip of the same name is replaced in its slot,
    // so names stay unique and indices already queued still fit.
    const int i = Index(name);
    ClipState c;
    c.name = std::move(name);
    // A negative length becomes 0.
    c.length = Mathf::Max(length, 0.0f);
    c.wrap = wrap;
    if (i >= 0) clips_[i] = std::move(c);
    else clips_.push_back(std::move(c));
    if (defaultClip_.empty()) defaultClip_ = clips_.back().name;
}

int Animation::Index(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The lookup for operations that need the clip: it warns when there is none, where plain Index
// stays silent for queries.
int Animation::Require(std::string_view name, const char* operation) const {
    const int i = Index(name);
    if (i < 0) Log::Warning(Str("Animation on '", gameObject().Name(), "': ", operation, " '", name, "': no such clip"));
    return i;
}

// Falls back twice: a clip on Default takes the component's mode, and if that is Default too, the
// clip plays Once. Default is therefore never returned, which Advance relies on.
WrapMode Animation::Effective(const ClipState& c) const {
    WrapMode m = c.wrap == WrapMode::Default ? wrapMode_ : c.wrap;
    return m == WrapMode::Default ? WrapMode::Once : m;
}

// --- playback ------------------------------------------------------------------------------

void Animation::Start(int index) {
    // The other clips are stopped and rewound; the chosen one is skipped, so starting a clip that
    // already plays lets it run on.
    for (size_t i = 0; i < clips_.size(); ++i)
        if (static_cast<int>(i) != index && clips_[i].playing) {
            clips_[i].playing = false;
            clips_[i].time = 0;
        }
    ClipState& c = clips_[index];
    // A stopped clip resumes from its stored time unless it stands at the end it is heading for.
    // With length 2, time 2 at speed 1 goes back to 0, and time 0 at speed -1 goes to 2; otherwise
    // a Once clip would end on its first step.
    if (!c.playing) {
        if (c.speed >= 0 && c.time >= c.length) c.time = 0;
        if (c.speed < 0 && c.time <= 0) c.time = c.length;
    }
    c.playing = true;
}

bool Animation::Play() {
    if (defaultClip_.empty()) {
        Log::Warning(Str("Animation on '", gameObject().Name(), "': Play without a default clip"));
        return false;
    }
    return Play(defaultClip_);
}

bool Animation::Play(std::string_view name) {
    const int i = Require(name, "Play");
    if (i < 0) return false;
    queue_.clear();
    history_.emplace_back(name);
    Start(i);
    return true;
}

// Switches at once whatever the fade time; only the history entry and the wording of the warning
// differ from Play.
bool Animation::CrossFade(std::string_view name, float fadeSeconds) {
    (void)fadeSeconds;
    const int i = Require(name, "CrossFade");
    if (i < 0) return false;
    queue_.clear();
    history_.push_back(Str("CrossFade:", name));
    Start(i);
    return true;
}

// True means started or queued. A queued clip enters the history when it starts, not here.
bool Animation::PlayQueued(std::string_view name) {
    const int i = Require(name, "PlayQueued");
    if (i < 0) return false;
    if (!IsPlaying()) {
        history_.push_back(Str("Queued:", name));
        Start(i);
    } else {
        // Stored as an index, which holds because AddClip replaces in place or appends.
        queue_.push_back(i);
    }
    return true;
}

void Animation::Stop() {
    for (auto& c : clips_) {
        c.playing = false;
        c.time = 0;
    }
    queue_.clear();
}

// An unknown name is ignored without a warning, and the queue is left as it is.
void Animation::Stop(std::string_view name) {
    const int i = Index(name);
    if (i < 0) return;
    clips_[i].playing = false;
    clips_[i].time = 0;
}

bool Animation::IsPlaying() const {
    for (auto& c : clips_)
        if (c.playing) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    const int i = Index(name);
    return i >= 0 && clips_[i].playing;
}

// Zero also stands for an unknown clip, so callers that must tell the two apart need HasClip.
float Animation::GetTime(std::string_view name) const {
    const int i = Index(name);
    return i >= 0 ? clips_[i].time : 0.0f;
}

// Stored without clamping; the next Advance applies the wrap mode to it.
void Animation::SetTime(std::string_view name, float seconds) {
    if (int i = Require(name, "SetTime"); i >= 0) clips_[i].time = seconds;
}

float Animation::GetSpeed(std::string_view name) const {
    const int i = Index(name);
    return i >= 0 ? clips_[i].speed : 0.0f;
}

void Animation::SetSpeed(std::string_view name, float speed) {
    if (int i = Require(name, "SetSpeed"); i >= 0) clips_[i].speed = speed;
}

float Animation::GetLength(std::string_view name) const {
    const int i = Index(name);
    return i >= 0 ? clips_[i].length : 0.0f;
}

// A clip without length answers 0 instead of dividing by zero. PingPong time is not folded back,
// so time 5 of length 2 gives 2.5.
float Animation::GetNormalizedTime(std::string_view name) const {
    const int i = Index(name);
    return i >= 0 && clips_[i].length > 0 ? clips_[i].time / clips_[i].length : 0.0f;
}

// --- time ----------------------------------------------------------------------------------

void Animation::Update() { Advance(Time::DeltaTime()); }

void Animation::Advance(float seconds) {
    bool finished = false;
    for (auto& c : clips_) {
        if (!c.playing) continue;
        // A negative speed runs the clip backwards.
        c.time += seconds * c.speed;
        switch (Effective(c)) {
            // With length 2, time 1.9 plus 0.3 wraps to about 0.2. A clip without length stays at
            // 0 and keeps playing.
            case WrapMode::Loop: c.time = c.length > 0 ? Mathf::Repeat(c.time, c.length) : 0.0f; break;
            // Holds at the end but still counts as playing, so the queue does not move on.
            case WrapMode::ClampForever: c.time = Mathf::Clamp(c.time, 0.0f, c.length); break;
            case WrapMode::PingPong: break;  // time keeps growing; the pose bounces
            default:
                // Once clips end here, at the end that matches their direction; at speed 0 neither
                // test holds and the clip stays where it is.
                if ((c.speed > 0 && c.time >= c.length) || (c.speed < 0 && c.time <= 0)) {
                    c.playing = false;
                    c.time = 0;
                    finished = true;
                }
        }
    }
    // Done after the loop, so the new clip is not advanced in the same call and time left over
    // from the old one is dropped. The queue moves only in a call in which a clip ended.
    if (finished && !IsPlaying() && !queue_.empty()) {
        const int next = queue_.front();
        queue_.pop_front();
        history_.push_back(Str("Queued:", clips_[next].name));
        Start(next);
    }
}

// A clip that already plays is not restarted, which matters because ApplyFields can call this
// again. Checking HasClip first avoids the warning from Play.
void Animation::OnEnable() {
    if (playAutomatically_ && HasClip(defaultClip_) && !IsPlaying()) Play();
}

// Unlike Stop, this keeps each clip's time, so a later Play resumes there.
void Animation::OnDisable() {
    for (auto& c : clips_) c.playing = false;
    queue_.clear();
}

// --- template data -------------------------------------------------------------------------

void Animation::Declare(FieldsOf<Animation>& f) {
    // [{name, length, wrapMode, speed}]; a copy's clips start rewound and stopped.
    f.Custom(
        "clips",
        [](Animation& a, const Json& v, const FieldScope& s) {
            // Null leaves the clips as they are.
            if (v.is_null()) return;
            if (!v.is_array()) {
                s.Mistyped("clips", "a list of clips", "ignored");
                return;
            }
            for (auto& c : v) {
                auto name = Member(c, "name", read::Name, std::string());
                if (!c.is_object() || !name || name->empty()) {
                    Log::Warning(Str(s.Where(), ": a clip has no name; left out"));
                    continue;
                }
                const FieldOwner clip(Str(s.Where(), ": clip '", *name, "'"));
                // An unknown mode is reported and stays Default, so the clip follows the
                // component's mode.
                WrapMode wrap = WrapMode::Default;
                if (auto w = ReadField(c, "wrapMode", read::Name, clip); w && !w->empty() && !ParseWrap(*w, wrap))
                    Log::Warning(Str(s.Where(), ": clip '", *name, "' has unknown wrapMode '", *w, "'"));
                // A length that is missing or cannot be read becomes 1 second.
                a.AddClip(*name, ReadField(c, "length", read::Float, clip).value_or(1.f), wrap);
                if (auto speed = ReadField(c, "speed", read::Float, clip)) a.clips_.back().speed = *speed;
            }
        },
        [](const Animation& from, Animation& to) {
            // The target's own clips are replaced, not added to.
            to.clips_.clear();
            for (const ClipState& c : from.clips_) {
                ClipState copy = c;
                copy.time = 0;
                copy.playing = false;
                to.clips_.push_back(std::move(copy));
            }
        },
        [](const Animation& a) {
            std::string names;
            for (auto& c : a.clips_) names += (names.empty() ? "" : ",") + c.name;
            return names;
        });
    // The default clip: one of the clips.
    f.Field("clip", &Animation::defaultClip_, read::Name).Set([](Animation& a, const std::string& name) {
        // The clips must be in place before this is set; an unknown name is reported and the
        // earlier default stays.
        if (a.HasClip(name))
            a.defaultClip_ = name;
        else
            Log::Warning(Str("Animation on '", a.Name(), "': default clip '", name, "' is not one of its clips"));
    });
    f.Enum("wrapMode", &Animation::wrapMode_, WrapModeNames());
    f.Field("playAutomatically", &Animation::playAutomatically_);
}

// The fields go in first, so that OnEnable finds the clips, the default and the automatic start
// already set.
void Animation::ApplyFields(const Json& fields, TemplateContext& ctx) {
    Behaviour::ApplyFields(fields, ctx);
    // The object may already be enabled when its data arrives.
    if (IsActiveAndEnabled()) OnEnable();
}

}  // namespace engine
