/*
 * Shows one pooled cell for each usable id and amount in the open data. OnInit obtains the pool,
 * registered with the scene if possible and private otherwise. OnOpen returns the cells of the
 * previous opening before it spawns and fills new ones, so cells stay out while the popup is
 * closed. OnDestroy takes down a pool that this popup registered.
 */
#include "results/View_Congratulate.h"

#include "data/LocalizationManager.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "framework/pool/MonoGamePoolObj.h"
#include "framework/pool/ObjectPoolCompoent.h"
#include "ui/widgets/MyBtn.h"
#include "ui/widgets/NumberTools.h"

using namespace engine;
using Common::Pool::MonoGamePoolObj;
using Common::Pool::ObjectPoolCompoent;

namespace {

struct RewardLook {
    int rewardId;
    const char* icon;
    int32_t nameId;
};

// Searched from the top by reward id. A new kind of reward needs a row here, or its cell shows an
// amount without icon and name.
constexpr RewardLook kLooks[] = {
    {10000, "icon_coin_hud", 44801},     {10001, "icon_diamond_hud", 44802}, {10002, "icon_energy_hud", 44803},
    {10003, "icon_exp_hud", 44804},      {11001, "icon_prop_coin", 44805},   {11002, "icon_prop_exp", 44806},
    {11003, "icon_prop_bigfish", 44807},
};

}  // namespace

void View_Congratulate::Declare(FieldsOf<View_Congratulate>& f) {
    f.Field("rewardItemTemplate", &View_Congratulate::rewardItemTemplate);
    f.Field("rewardItemParent", &View_Congratulate::rewardItemParent);
    f.Field("close", &View_Congratulate::close);
    f.Field("targetTrans", &View_Congratulate::targetTrans);
}

void View_Congratulate::OnInit() {
    RewardItem* cell = rewardItemTemplate.Get();
    if (cell) {
        cell->gameObject().SetActive(false);
        auto wrapped = std::make_shared<MonoGamePoolObj<RewardItem>>(cell);
        ObjectPoolCompoent* service = ObjectPoolCompoent::Instance();
        // Registers a pool only if the name is still free. With the name taken, or no registry in
        // the scene, rewardItemPool stays null and the fallback below creates a private one.
        if (service && !service->TryGetPool<RewardItem>(kPoolName)) {
            rewardItemPool = service->CreatPool<RewardItem>(wrapped, kPoolName);
            // Remembers who owns the registered name: OnDestroy must not destroy a pool that
            // somebody else put there.
            poolRegistered_ = rewardItemPool != nullptr;
        }
        if (!rewardItemPool) {
            Log::Info(Str("View_Congratulate: no pool \"", kPoolName, "\" in the scene's pool registry; the popup keeps its own"));
            rewardItemPool = CellPool::Creat(wrapped);
        }
    } else {
        Log::Error("View_Congratulate: no reward cell template (rewardItemTemplate); it shows no rewards");
    }
    if (MyBtn* b = close.Get()) closeClicked_ = b->onClick().AddListener(*this, [this] { Close(); });
}

void View_Congratulate::OnOpen() {
    if (GameObject* target = targetTrans.Get()) OpenAnim(target->GetTransform());
    // Without a cell template there is no pool, and the popup opens with its animation but no
    // rewards.
    if (!rewardItemPool) return;
    // The list holds this opening's cells only: returned ones are forgotten, or every opening
    // would return them again and the list would only grow.
    rewardItemPool->RecycleObjs(rewardItems);
    rewardItems.clear();

    const View_CongratulateData* data = myData();
    if (!data) return;
    GameObject* parent = rewardItemParent.Get();
    if (!parent) {
        Log::Error("View_Congratulate: no cell parent (rewardItemParent); it shows no rewards");
        return;
    }
    for (size_t i = 0; i < data->rewardList.size(); ++i) {
        const std::vector<int>& entry = data->rewardList[i];
        // {10000, 500} makes a cell, {10000} is skipped, and numbers after the second are ignored.
        // A bad entry does not stop the ones after it.
        if (entry.size() < 2) {
            Log::Warning(Str("View_Congratulate: reward entry ", i, " has ", entry.size(),
                             " number(s), needs an id and an amount; left out"));
            continue;
        }
        CellPool::Item item = rewardItemPool->SpawnObj();
        RewardItem* cell = item ? item->Target() : nullptr;
        if (!cell) break;  // the template is gone: no more cells can be made (logged by the pool)
        Transform& t = cell->transform();
        t.SetParent(&parent->GetTransform(), false);
        // A reused cell may still carry the scale and position of its last use, so both are reset
        // under the new parent.
        t.SetLocalScale(Vector3::one());
        t.SetLocalPosition(Vector3::zero());
        Fill(*cell, entry[0], entry[1]);
        // Keeping the item is what lets the next opening return the cell to the pool.
        rewardItems.push_back(std::move(item));
    }
}

void View_Congratulate::OnDestroy() {
    if (poolRegistered_)
        if (ObjectPoolCompoent* service = ObjectPoolCompoent::Instance()) service->DestoryPool<RewardItem>(kPoolName);
    rewardItemPool.reset();
    rewardItems.clear();
    // With the flag cleared, a repeated call does not destroy the named pool again.
    poolRegistered_ = false;
}

void View_Congratulate::Fill(RewardItem& cell, int rewardId, int amount) {
    for (const RewardLook& look : kLooks)
        if (look.rewardId == rewardId) {
            cell.SetInfor(look.icon, LocalizationManager::Instance().GetStrByIdNew(look.nameId),
                          NumberTools::FormatInt(amount));
            return;
        }
    Log::Warning(Str("View_Congratulate: reward id ", rewardId, " is unknown; only its amount is shown"));
    cell.SetInfor("", "", NumberTools::FormatInt(amount));
}
