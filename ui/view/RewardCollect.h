#pragma once
// Opens the reward-collect popup ("View_领取收益") from folders that cannot see its class: the
// lobby's offline and quick earnings. The results folder registers the opener at start; before
// that (or in a build without it) an open is one warning and nothing is granted.
#include <functional>

#include "engine/core/DateTime.h"

class IUserInfor;

namespace RewardCollect {

// 领取类型 of the popup.
constexpr int k展览收益 = 0;
constexpr int k离线收益 = 1;
constexpr int k获得物品 = 2;

using Opener = std::function<void(int 领取类型, IUserInfor* topBar, engine::TimeSpan offlineDuration, int coins,
                                  int experience, int energy, int diamonds, bool showDouble)>;

void SetOpener(Opener opener);
void Open(int 领取类型, IUserInfor* topBar, engine::TimeSpan offlineDuration, int coins, int experience, int energy,
          int diamonds, bool showDouble);

}  // namespace RewardCollect
