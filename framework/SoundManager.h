#pragma once
// Every sound of the game by clip id: one-shots on the first source, loops on the first free
// of two sources. Clips load on first use and stay cached for the run. One request is handled
// at a time (`_当前index`), so at most one clip load is in flight. Game code plays sound only
// through the three shortcuts OnFXSoundPlay, OnLoopFXPlay and OnLoopFXStop (GlobalData's
// shortcuts of the same names forward to them).
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Object.h"
#include "engine/scene/AudioClip.h"
#include "engine/tasks/Task.h"
#include "framework/singleton/MonoSingleton.h"

namespace engine {
class AudioSource;
class Engine;
}  // namespace engine

class SoundManager : public engine::WithFields<SoundManager, Common::Singleton::MonoSingleton<SoundManager>> {
public:
    // A clip load that has not ended by then is given up, so one stuck load cannot silence
    // every later sound (unscaled seconds).
    static constexpr double kClipLoadTimeout = 5.0;

    engine::Ref<engine::AudioSource> audioSource1;  // one-shots and the first loop
    engine::Ref<engine::AudioSource> audioSource2;  // a second loop at the same time

    // The clip table (clip id to asset address), filled once per run by SoundConfig.
    static void SoundConfig();
    // Adds one pair; an id already present is refused with an error line.
    static void 设置ClipId名映射(int32_t id, const std::string& 名);
    // Empty before SoundConfig in this run.
    static const std::map<int, std::string>& Clips();

    // The shortcuts: the manager's PlaySoundFX, PlaySoundBG and StopSoundBG; nothing once the
    // manager is gone.
    static void OnFXSoundPlay(int32_t index);
    static void OnLoopFXPlay(int32_t index);
    static void OnLoopFXStop(int32_t index);

    // Fire and forget: callers never wait for a sound.
    void PlaySoundFX(int32_t index);
    void PlaySoundBG(int32_t index);
    // Stops the loop on whichever source plays it, and any start of it still waiting.
    void StopSoundBG(int32_t index);

    void SetMute(bool mute);  // saved as the player's setting
    static void 初始Mute();   // the saved setting, applied to both sources
    static bool IsMuted();
    // The player's setting belongs to the save data, above this folder: it registers how the
    // setting is read and written for the run (RegisterData). Without it a mute lasts the run.
    struct MuteSetting {
        std::function<bool()> read;
        std::function<void(bool)> write;
    };
    static void SetMuteSetting(engine::Engine& engine, MuteSetting setting);

    int32_t source1播放index() const { return source1播放index_; }
    int32_t source2播放index() const { return source2播放index_; }
    int32_t 当前index() const { return _当前index; }
    bool HasCachedClip(int32_t index) const { return _audioClips.count(index) != 0; }

    static void Declare(engine::FieldsOf<SoundManager>& f);

protected:
    void OnInit() override;

private:
    struct RunState;  // the clip table, the mute flag and its setting, in the run's services

    engine::Task<> Play(int32_t index, bool loop);
    // The cached clip, else loads it; an invalid clip when it cannot be had.
    engine::Task<engine::AudioClip> TakeClip(int32_t index);
    void ApplyMute(bool mute);

    std::map<int32_t, engine::AudioClip> _audioClips;  // never emptied
    std::map<int32_t, uint64_t> stopSerial_;            // per loop id: stops asked for so far
    int32_t source1播放index_ = 0;
    int32_t source2播放index_ = 0;
    int32_t _当前index = 0;  // the request being handled; 0 when idle
};
