#pragma once
// Sound effects and music by clip id. For now the clip table and the saved mute switch; the
// players come with the sound work. Both belong to the running engine.
#include <map>
#include <string>

class SoundManager {
public:
    // Fills the clip table (clip id to clip name); needs a running engine.
    static void SoundConfig();
    // Empty before SoundConfig in this run.
    static const std::map<int, std::string>& Clips();
    // Applies the saved mute setting (UserData.Mute).
    static void 初始Mute();
    static bool IsMuted();

private:
    struct RunState;  // in the run's services
};
