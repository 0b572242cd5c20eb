#pragma once
// A general congratulation popup: one reward cell per entry of its open data's reward list,
// taken from a pool and given back at the next opening; the close button closes it. It shows
// rewards only; whoever opens it credits them.
//
//   views.OpenView<View_Congratulate>("View_Congratulate", nullptr, ViewGroup::Default,
//                                     View_CongratulateData{{{10000, 500}, {10001, 5}}});
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "framework/pool/ObjectPool.h"
#include "ui/view/View.h"
#include "ui/widgets/RewardItem.h"

class MyBtn;
namespace engine {
class GameObject;
}

struct View_CongratulateData {
    // One entry per cell: the reward id (10000 coins, 10001 diamonds, 10002 energy, 10003
    // experience, 11001 coin props, 11002 experience props, 11003 big-fish props) and the amount.
    std::vector<std::vector<int>> rewardList;
};

class View_Congratulate : public engine::WithFields<View_Congratulate, wrn::Assets::Scripts::View::View> {
public:
    using CellPool = Common::Pool::ObjectPool<RewardItem>;
    static constexpr const char* kPoolName = "rewardItemPoolInCongratulate";
    static constexpr int32_t kTitleId = 44800;

    engine::Ref<RewardItem> rewardItemTemplate;       // hidden; cells are its copies
    engine::Ref<engine::GameObject> rewardItemParent;  // where shown cells sit
    engine::Ref<MyBtn> close;
    engine::Ref<engine::GameObject> targetTrans;  // the part that pops in
    std::shared_ptr<CellPool> rewardItemPool;
    std::vector<CellPool::Item> rewardItems;  // the cells shown by this opening

    // The open data of this opening; nullptr when it is absent or of another type (reported).
    const View_CongratulateData* myData() const { return OpenData<View_CongratulateData>(); }

    static void Declare(engine::FieldsOf<View_Congratulate>& f);

protected:
    void OnInit() override;
    void OnOpen() override;
    void OnDestroy() override;

private:
    static void Fill(RewardItem& cell, int rewardId, int amount);

    engine::Connection closeClicked_;
    bool poolRegistered_ = false;  // rewardItemPool sits in the scene's pool registry
};
