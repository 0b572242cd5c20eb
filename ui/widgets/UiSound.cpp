/*
 * Passes clip ids to the sound manager and records them in the run's state; without run services a
 * request is dropped and not recorded.
 */
#include "ui/widgets/UiSound.h"

#include "framework/SoundManager.h"
#include "framework/singleton/RunServices.h"

namespace UiSound {
namespace {
struct RunState {
    std::vector<int> played;
};
}  // namespace

void PlayFX(int clipId) {
    if (!Common::Singleton::RunServices()) return;
    Common::Singleton::InRun<RunState>().played.push_back(clipId);
    SoundManager::OnFXSoundPlay(clipId);
}

// The reference is to the run's own list, so a later PlayFX changes what the caller sees.
const std::vector<int>& Played() {
    static const std::vector<int> none;
    RunState* r = Common::Singleton::FindInRun<RunState>();
    return r ? r->played : none;
}

}  // namespace UiSound
