/*
 * Holds one process-wide opener and forwards each open to it, so the caller needs no link to the
 * popup's class.
 */
#include "ui/view/RewardCollect.h"

#include "engine/base/Log.h"

namespace RewardCollect {
namespace {
// A local static is built on first use, so registration works even during static initialisation.
Opener& Slot() {
    static Opener opener;
    return opener;
}
}  // namespace

void SetOpener(Opener opener) { Slot() = std::move(opener); }

void Open(int 领取类型, IUserInfor* topBar, engine::TimeSpan offlineDuration, int coins, int experience, int energy,
          int diamonds, bool showDouble) {
    if (!Slot()) {
        engine::Log::Warning("View_领取收益: no opener registered; the reward is not shown");
        return;
    }
    Slot()(领取类型, topBar, offlineDuration, coins, experience, energy, diamonds, showDouble);
}

}  // namespace RewardCollect
