#include "framework/SoundManager.h"

#include "data/UserData.h"

namespace {
std::map<int, std::string>& Table() {
    static std::map<int, std::string> table;
    return table;
}
bool g_muted = false;
}  // namespace

void SoundManager::SoundConfig() {
    Table() = {{6, "FX_Sea_Ripple"},     {10, "FX_Water_Plop"},     {12, "Voice_Cool"},
               {13, "Voice_Perfect"},    {14, "Voice_Hook"},        {15, "FX_Water_Jump"},
               {16, "FX_Water_Splash"},  {17, "FX_Rod_Spool"},      {27, "FX_Fish_Struggle"},
               {30, "FX_Rod_Throw"},     {32, "FX_Rod_Cut"},        {35, "FX_UI_Landing"},
               {36, "BGM_Fishtank"},     {37, "FX_UI_Feed"},        {38, "FX_UI_Touch"},
               {42, "FX_Fish_Whale"},    {45, "BGM_Fighting"},      {46, "BGM_Award"},
               {47, "BGM_Fighting_Boss"}, {50, "FX_Upgrade"},       {51, "FX_Fight_Hit1"},
               {52, "FX_Fight_Hit2"},    {53, "FX_Fight_Hit3"},     {55, "FX_JerkScu"},
               {56, "FX_Screenshot"}};
}

const std::map<int, std::string>& SoundManager::Clips() { return Table(); }

void SoundManager::初始Mute() { g_muted = UserData::Instance().Mute(); }

bool SoundManager::IsMuted() { return g_muted; }
