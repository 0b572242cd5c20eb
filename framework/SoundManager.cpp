/*
 * Turns clip ids into sound on two audio sources. A request runs as a task of the manager: Play
 * waits until no other request is being handled, gets the clip through TakeClip (cached or loaded
 * by its address), then plays it once or as a loop. The clip table, the mute flag and the mute
 * setting sit in the run's services, so the static methods can work on them without a manager.
 * SoundConfig has to run before the first request, or no id finds a clip.
 */
#include "framework/SoundManager.h"

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/AudioSource.h"
#include "framework/assets/AA.h"
#include "framework/singleton/RunServices.h"

using namespace engine;

// Kept outside the component, so a mute chosen before a manager exists is still there when OnInit
// applies it.
struct SoundManager::RunState {
    std::map<int, std::string> clips;
    bool muted = false;
    MuteSetting setting;
};

namespace {
// Clears the busy field however a request ends (played, failed, or cancelled with the object).
struct BusyGuard {
    int32_t& field;
    // Runs when the coroutine frame is destroyed too; a field left at a non-zero id would keep
    // every later request waiting.
    ~BusyGuard() { field = 0; }
};
}  // namespace

void SoundManager::设置ClipId名映射(int32_t id, const std::string& 名) {
    auto& clips = Common::Singleton::InRun<RunState>().clips;
    // emplace keeps the first name of an id, so a second SoundConfig in one run changes nothing
    // and logs one error per id.
    if (!clips.emplace(id, 名).second) Log::Error(Str("SoundManager: clip id ", id, " is already mapped"));
}

void SoundManager::SoundConfig() {
    // Ids must not be 0, which marks an idle manager and a free source. Several ids may share one
    // clip, as 5 and 7 do; each of them is loaded and cached under its own id.
    static const std::pair<int32_t, const char*> table[] = {
        {1, "BGM_Lobby"},        {3, "BGM_Award"},          {4, "FX_UI_Button"},      {5, "FX_UI_Pop"},
        {6, "FX_Sea_Ripple"},    {7, "FX_UI_Pop"},          {8, "FX_UI_Reel_On"},     {9, "FX_Rod_Unwind"},
        {10, "FX_Water_Plop"},   {11, "FX_UI_Event"},       {12, "Voice_Cool"},       {13, "Voice_Perfect"},
        {14, "Voice_Hook"},      {15, "FX_Water_Jump"},     {16, "FX_Water_Splash"},  {17, "FX_Rod_Spool"},
        {18, "FX_Rod_Draw"},     {19, "FX_UI_Tension_Up"},  {20, "FX_SK_Push"},       {21, "FX_UI_Count"},
        {22, "FX_SK_Point"},     {23, "Voice_Strike_1"},    {24, "Voice_Strike_2"},   {25, "FX_Water_Jump"},
        {26, "FX_UI_Count"},     {27, "FX_Fish_Struggle"},  {28, "FX_UI_Firework"},   {29, "FX_UI_Mark"},
        {30, "FX_Rod_Throw"},    {31, "FX_Water_Jump"},     {32, "FX_Rod_Cut"},       {33, "FX_UI_Lvup"},
        {34, "FX_UI_Coin"},      {35, "FX_UI_Landing"},     {36, "BGM_Fishtank"},     {37, "FX_UI_Feed"},
        {38, "FX_UI_Touch"},     {39, "Voice_Crazy"},       {40, "FX_UI_Countdown"},  {41, "FX_UI_Counthorn"},
        {42, "FX_Fish_Whale"},   {43, "BGM_Multi_Success"}, {44, "BGM_Multi_Failure"}, {45, "BGM_Fighting"},
        {46, "BGM_Award"},       {47, "BGM_Fighting_Boss"}, {49, "FX_HUDItem"},       {50, "FX_Upgrade"},
        {51, "FX_Fight_Hit1"},   {52, "FX_Fight_Hit2"},     {53, "FX_Fight_Hit3"},    {54, "FX_Heart"},
        {55, "FX_JerkScu"},      {56, "FX_Screenshot"},     {57, "FX_涨分"},          {58, "FX_盖戳"}};
    for (const auto& [id, name] : table) 设置ClipId名映射(id, name);
}

const std::map<int, std::string>& SoundManager::Clips() {
    static const std::map<int, std::string> none;
    // Looks up without creating, so reading the table before SoundConfig gives the shared empty
    // map and leaves the run's services untouched.
    RunState* r = Common::Singleton::FindInRun<RunState>();
    return r ? r->clips : none;
}

void SoundManager::Declare(FieldsOf<SoundManager>& f) {
    f.Field("audioSource1", &SoundManager::audioSource1);
    f.Field("audioSource2", &SoundManager::audioSource2);
}

void SoundManager::OnInit() {
    // Made on demand without a scene object of its own: two looping sources of its own.
    for (Ref<AudioSource>* source : {&audioSource1, &audioSource2}) {
        // A source already assigned is kept with its own settings; only an empty reference gets a
        // new one.
        if (*source) continue;
        AudioSource* made = gameObject().AddComponent<AudioSource>();
        made->SetPlayOnAwake(false);
        made->SetLoop(true);
        *source = made;
    }
    // Brings both sources in line with the flag stored so far, which may have been set before this
    // manager was made.
    ApplyMute(IsMuted());
}

void SoundManager::OnFXSoundPlay(int32_t index) {
    if (SoundManager* s = Instance()) s->PlaySoundFX(index);
}
void SoundManager::OnLoopFXPlay(int32_t index) {
    if (SoundManager* s = Instance()) s->PlaySoundBG(index);
}
void SoundManager::OnLoopFXStop(int32_t index) {
    if (SoundManager* s = Instance()) s->StopSoundBG(index);
}

void SoundManager::PlaySoundFX(int32_t index) { Tasks().Run([this, index] { return Play(index, false); }).Forget(); }

void SoundManager::PlaySoundBG(int32_t index) { Tasks().Run([this, index] { return Play(index, true); }).Forget(); }

void SoundManager::StopSoundBG(int32_t index) {
    // Counted even when the loop is not playing. Example: a start of loop 45 noted 0, this makes
    // it 1, and Play sees the difference after its waits and gives up.
    ++stopSerial_[index];  // a start of this loop still waiting or loading is dropped
    auto stop = [index](Ref<AudioSource>& source, int32_t& playing) {
        if (playing != index) return;
        if (AudioSource* s = source.Get()) {
            s->Stop();
            s->SetClip({});
        }
        // Marks the source as free for the next loop, even when the source object itself is gone.
        playing = 0;
    };
    stop(audioSource1, source1播放index_);
    stop(audioSource2, source2播放index_);
}

Task<> SoundManager::Play(int32_t index, bool loop) {
    // Read before the first wait, so that a stop during the wait for a turn or during the load is
    // noticed.
    uint64_t stopsBefore = stopSerial_[index];
    while (_当前index != 0) co_await NextFrame();
    // No co_await lies between the last test of the loop above and this claim, so two waiters
    // resumed in the same frame cannot both get through.
    _当前index = index;
    BusyGuard busy{_当前index};
    AudioClip clip = co_await TakeClip(index);
    if (!clip.Valid()) co_return;
    if (!loop) {
        if (AudioSource* s = audioSource1.Get()) s->PlayOneShot(clip);
        co_return;
    }
    // One-shots have returned by now, so StopSoundBG drops only loop starts.
    if (stopSerial_[index] != stopsBefore) co_return;  // stopped while it waited
    // A source already playing this loop restarts it; only then a free one takes it.
    Ref<AudioSource>* source = nullptr;
    int32_t* playing = nullptr;
    // The order matters: with source 1 free and source 2 playing loop 45, a new request for 45
    // must restart source 2, or the loop would sound twice and occupy both sources.
    if (source1播放index_ == index) {
        source = &audioSource1, playing = &source1播放index_;
    } else if (source2播放index_ == index) {
        source = &audioSource2, playing = &source2播放index_;
    } else if (source1播放index_ == 0) {
        source = &audioSource1, playing = &source1播放index_;
    } else if (source2播放index_ == 0) {
        source = &audioSource2, playing = &source2播放index_;
    }
    AudioSource* s = source ? source->Get() : nullptr;
    if (!s) co_return;  // both sources busy with other loops
    s->SetClip(clip);
    s->Play();
    *playing = index;
}

Task<AudioClip> SoundManager::TakeClip(int32_t index) {
    // Only successful loads are cached, so an id that failed or timed out is tried again at its
    // next request.
    if (auto it = _audioClips.find(index); it != _audioClips.end()) co_return it->second;
    const auto& table = Clips();
    auto named = table.find(index);
    if (named == table.end()) {
        Log::Error(Str("SoundManager: no clip has the id ", index));
        co_return AudioClip{};
    }
    auto handle = AA::LoadAssetAsync<AudioClipAsset>(named->second);
    // Unscaled, so a paused or slowed game time does not stretch the limit. Other requests wait as
    // long as this load runs.
    double started = Time::UnscaledTime();
    while (!handle->IsDone()) {
        if (Time::UnscaledTime() - started >= kClipLoadTimeout) {
            Log::Error(Str("SoundManager: clip '", named->second, "' (id ", index, ") did not load within ",
                           kClipLoadTimeout, " s; the request is dropped"));
            co_return AudioClip{};
        }
        co_await NextFrame();
    }
    if (!handle->Succeeded() || !handle->Result()) {
        Log::Error(Str("SoundManager: clip '", named->second, "' (id ", index, ") failed to load: ", handle->Error()));
        co_return AudioClip{};
    }
    AudioClip clip{handle->Result()->name, handle->Result()->length};
    _audioClips[index] = clip;
    co_return clip;
}

void SoundManager::ApplyMute(bool mute) {
    // Stored before the sources are touched, so the choice holds even when neither source exists
    // yet.
    Common::Singleton::InRun<RunState>().muted = mute;
    for (Ref<AudioSource>* source : {&audioSource1, &audioSource2})
        if (AudioSource* s = source->Get()) s->SetMute(mute);
}

void SoundManager::SetMute(bool mute) {
    // The write callback is optional; without one the choice lives only in the run's flag.
    if (const auto& write = Common::Singleton::InRun<RunState>().setting.write) write(mute);
    ApplyMute(mute);
}

void SoundManager::初始Mute() {
    RunState& run = Common::Singleton::InRun<RunState>();
    // Without a read callback the flag keeps its present value. Nothing is written back here,
    // unlike in SetMute.
    bool mute = run.setting.read ? run.setting.read() : run.muted;
    if (SoundManager* manager = Instance())
        manager->ApplyMute(mute);
    else
        run.muted = mute;
}

void SoundManager::SetMuteSetting(engine::Engine& engine, MuteSetting setting) {
    // Uses the services of the engine passed in, not those of the current one, and replaces any
    // setting registered earlier.
    engine.Services().GetOrCreate<RunState>().setting = std::move(setting);
}

bool SoundManager::IsMuted() {
    RunState* r = Common::Singleton::FindInRun<RunState>();
    // With no state in this run yet, sound counts as not muted.
    return r && r->muted;
}
