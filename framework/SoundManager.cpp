#include "framework/SoundManager.h"

#include "data/UserData.h"
#include "framework/singleton/RunServices.h"

struct SoundManager::RunState {
    std::map<int, std::string> clips;
    bool muted = false;
};

void SoundManager::SoundConfig() {
    Common::Singleton::InRun<RunState>().clips = {
        {6, "FX_Sea_Ripple"},     {10, "FX_Water_Plop"},     {12, "Voice_Cool"},
        {13, "Voice_Perfect"},    {14, "Voice_Hook"},        {15, "FX_Water_Jump"},
        {16, "FX_Water_Splash"},  {17, "FX_Rod_Spool"},      {27, "FX_Fish_Struggle"},
        {30, "FX_Rod_Throw"},     {32, "FX_Rod_Cut"},        {35, "FX_UI_Landing"},
        {36, "BGM_Fishtank"},     {37, "FX_UI_Feed"},        {38, "FX_UI_Touch"},
        {42, "FX_Fish_Whale"},    {45, "BGM_Fighting"},      {46, "BGM_Award"},
        {47, "BGM_Fighting_Boss"}, {50, "FX_Upgrade"},       {51, "FX_Fight_Hit1"},
        {52, "FX_Fight_Hit2"},    {53, "FX_Fight_Hit3"},     {55, "FX_JerkScu"},
        {56, "FX_Screenshot"}};
}

const std::map<int, std::string>& SoundManager::Clips() {
    static const std::map<int, std::string> none;
    RunState* r = Common::Singleton::FindInRun<RunState>();
    return r ? r->clips : none;
}

void SoundManager::初始Mute() {
    bool muted = UserData::Instance().Mute();
    Common::Singleton::InRun<RunState>().muted = muted;
}

bool SoundManager::IsMuted() {
    RunState* r = Common::Singleton::FindInRun<RunState>();
    return r && r->muted;
}
