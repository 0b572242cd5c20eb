#pragma once
// One-shot sounds of the widgets, by the sound table's clip id: handed to the game's one-shot
// shortcut (SoundManager::OnFXSoundPlay), and kept in the run, in order, for the widget tests.
#include <vector>

namespace UiSound {

void PlayFX(int clipId);
// Clip ids asked for in this run (empty without a running engine).
const std::vector<int>& Played();

}  // namespace UiSound
