#pragma once
// One-shot sounds of the widgets, by the sound table's clip id. The sound player is not part of
// the game yet: until it is, the clips asked for are kept in the run, in order, and nothing
// plays. When it comes, PlayFX hands the id to it (the game's one-shot shortcut).
#include <vector>

namespace UiSound {

void PlayFX(int clipId);
// Clip ids asked for in this run (empty without a running engine).
const std::vector<int>& Played();

}  // namespace UiSound
