/*
 * Shows the fish archive as ground tabs and, for the chosen ground, one entry per archive row.
 * OnOpen builds the tabs and selects one; the tabs' callback, OnSelectMap, then refills the
 * entries through ShowInfo. Claiming a reward updates its entry at once and rebuilds the list
 * after a short delay. The screen tracks the pooled tabs and entries it took and returns exactly
 * those.
 */
#include "results/View_FishArchive.h"

#include <algorithm>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/pool/ReuseableObjectManagers.h"
#include "results/ArchiveFish_Info.h"
#include "results/ArchiveFish_Map.h"
#include "ui/view/IUserInfor.h"
#include "ui/widgets/AnimationTemplete.h"

using namespace engine;

namespace {
constexpr int32_t k图鉴 = 43019;  // the top bar's subtitle
}

void View_FishArchive::Declare(FieldsOf<View_FishArchive>& f) {
    f.Field("userInfor", &View_FishArchive::userInfor);
    f.Field("canvasGroup", &View_FishArchive::canvasGroup);
    f.Field("targetTrans", &View_FishArchive::targetTrans);
    f.Field("button_Back", &View_FishArchive::button_Back);
    f.Field("archiveFish_Info", &View_FishArchive::archiveFish_Info);
    f.Field("archiveFish_Map", &View_FishArchive::archiveFish_Map);
    f.Field("scrollRect", &View_FishArchive::scrollRect);
    f.Field("detailTrans", &View_FishArchive::detailTrans);
    f.Field("awardTrans", &View_FishArchive::awardTrans);
}

void View_FishArchive::OnInit() {
    // Both templates stay hidden and serve as sources for copies; their parents later become the
    // parents of the tabs and entries.
    if (ArchiveFish_Info* entry = archiveFish_Info.Get()) entry->gameObject().SetActive(false);
    if (ArchiveFish_Map* tab = archiveFish_Map.Get()) tab->gameObject().SetActive(false);
    if (Button* b = button_Back.Get()) backClicked_ = b->OnClick().AddListener(*this, [this] { OnBack(); });
    if (RectTransform* detail = detailTrans.Get())
        if (Button* b = detail->gameObject().GetComponent<Button>())
            detailClicked_ = b->OnClick().AddListener(*this, [this] { HideDetail(); });
}

void View_FishArchive::OnOpen() {
    const View_FishArchiveData* data = OpenData<View_FishArchiveData>();
    // Without open data an empty record replaces the old one, so callbacks of an earlier opening
    // cannot run; OnBack then simply closes the screen.
    data_ = data ? *data : View_FishArchiveData{};
    if (IUserInfor* bar = userInfor.Get())
        bar->Init(*this, data_.openShop, [this] { OnBack(); }, LocalizationManager::Instance().GetStrByIdNew(k图鉴));

    AnimationTemplete::StartHorizontalExpansion(*this, targetTrans.Get(), canvasGroup.Get());

    RecycleEntries();
    // OnClose returns only the entries, so the tabs of the previous opening are returned here;
    // otherwise the new ones would be added beside them.
    RecycleTabs();
    ArchiveFish_Map* tabTemplate = archiveFish_Map.Get();
    Transform* tabParent = tabTemplate ? tabTemplate->transform().Parent() : nullptr;
    if (!tabParent) {
        Log::Error("View_FishArchive: the template has no ground tab; the archive opens empty");
        return;
    }
    auto& tabs = ReuseableObjectManagers<ArchiveFish_Map>::Instance();
    for (uint16_t ground : Resources::Instance().GetArchiveKeyMapsId()) {
        const Table_Map* row = Resources::Instance().GetMapTableFromId(ground);
        if (!row) {
            Log::Warning(Str("View_FishArchive: archive ground ", ground, " has no ground row; no tab"));
            continue;
        }
        ArchiveFish_Map* tab = tabs.Creat(tabTemplate, tabParent, Vector3::one(), -1);
        if (!tab) continue;
        tab->SetTable(*row, *this, [this](uint16_t id, ArchiveFish_Map* chosen) { OnSelectMap(id, chosen); });
        ArchiveFish_Maps_.emplace_back(tab);
    }
    if (ArchiveFish_Maps_.empty()) return;
    // The index survives from one opening to the next, so the last chosen tab is selected again.
    // If it no longer fits, say 5 with only 4 tabs, the first tab is taken.
    if (nowSelect_ < 0 || nowSelect_ >= static_cast<int32_t>(ArchiveFish_Maps_.size())) nowSelect_ = 0;
    if (ArchiveFish_Map* tab = ArchiveFish_Maps_[static_cast<size_t>(nowSelect_)].Get()) tab->Select();
}

// Makes the tabs exclusive: the chosen one's index is stored and any other selected tab is
// deselected before the list changes.
void View_FishArchive::OnSelectMap(uint16_t groundId, ArchiveFish_Map* tab) {
    for (size_t i = 0; i < ArchiveFish_Maps_.size(); ++i) {
        ArchiveFish_Map* other = ArchiveFish_Maps_[i].Get();
        if (other == tab)
            nowSelect_ = static_cast<int32_t>(i);
        else if (other && other->isSelect())
            other->Deselect();
    }
    // The list may have been scrolled for the previous ground, so its content goes back to the
    // origin.
    if (ScrollRect* list = scrollRect.Get())
        if (RectTransform* content = list->Content()) content->SetAnchoredPosition({0, 0});
    ShowInfo(groundId);
    // The delayed rebuild after a claim reads this to know which ground to show.
    tempSelect_ = groundId;
    HideDetail();
}

void View_FishArchive::ShowInfo(uint16_t groundId) {
    // Done before the checks, so a ground without rows shows an empty list and not the entries of
    // the ground before it.
    RecycleEntries();
    ArchiveFish_Info* entryTemplate = archiveFish_Info.Get();
    Transform* parent = entryTemplate ? entryTemplate->transform().Parent() : nullptr;
    const std::vector<Table_Archive>* rows = Resources::Instance().GetArchiveTableFromMapId(groundId);
    if (!parent || !rows) {
        Log::Warning(Str("View_FishArchive: ground ", groundId, parent ? " has no archive rows" : ": no entry template"));
        return;
    }
    auto& entries = ReuseableObjectManagers<ArchiveFish_Info>::Instance();
    UserData& user = UserData::Instance();
    for (size_t i = 0; i < rows->size(); ++i) {
        ArchiveFish_Info* entry = entries.Creat(entryTemplate, parent, Vector3::one(), -1);
        if (!entry) continue;
        entry->SetCallbacks(
            *this, [this](ArchiveFish_Info* e) { OnGetCoin(e); }, [](ArchiveFish_Info*) {},
            [](ArchiveFish_Info*) {});
        entry->SetTable((*rows)[i]);
        // The row's position is also the index into the player's book for this ground: row 2 is
        // paired with book record 2. Reordering or filtering the rows here would pair fish with
        // the wrong records.
        entry->SetInfo(user.GetFishBookInfoByMap(groundId, static_cast<int32_t>(i)));
        archiveFish_Infos_.emplace_back(entry);
    }
}

void View_FishArchive::OnGetCoin(ArchiveFish_Info* entry) {
    if (!entry || !entry->info()) return;
    UserData& user = UserData::Instance();
    // Read before the award is received, since that call can change the answer. It decides below
    // whether there is anything to save.
    const bool claimable = entry->Claimable();
    user.ReceiveAward(*entry->info());  // refuses, with its log line, what is not claimable
    user.GetFishBookReward(entry->info());
    // The advanced page is on the device at once; the reward it paid must be too (the save
    // logs its own failure).
    if (claimable) user.保存玩家本地数据();
    entry->RefreshClaim();
    // Two quick claims lead to one rebuild, timed from the second.
    StopRoutine(rebuild_);
    rebuild_ = StartRoutine([this]() -> Task<> {
        // ShowInfo recycles the entries, so running it at once would take away the one whose click
        // is still being handled. The ground is read after the wait, so a tab chosen meanwhile is
        // the one rebuilt.
        co_await Delay(kRebuildMs);
        ShowInfo(tempSelect_);
    });
}

void View_FishArchive::OnBack() {
    HideDetail();
    if (data_.back) {
        // When the opener supplied a way back, leaving is up to it and the screen does not close
        // itself here.
        data_.back();
        return;
    }
    Close();
}

void View_FishArchive::OnClose() {
    RecycleEntries();
    HideDetail();
    RunAction("OnClose");
}

void View_FishArchive::HideDetail() {
    if (RectTransform* detail = detailTrans.Get()) detail->gameObject().SetActive(false);
}

void View_FishArchive::RecycleTabs() {
    auto& tabs = ReuseableObjectManagers<ArchiveFish_Map>::Instance();
    for (const Ref<ArchiveFish_Map>& tab : ArchiveFish_Maps_)
        if (ArchiveFish_Map* t = tab.Get()) tabs.Recycle(t);
    ArchiveFish_Maps_.clear();
}

// Entries already destroyed come back null and are skipped. Clearing the list afterwards keeps a
// later call from returning the same entry twice.
void View_FishArchive::RecycleEntries() {
    auto& entries = ReuseableObjectManagers<ArchiveFish_Info>::Instance();
    for (const Ref<ArchiveFish_Info>& entry : archiveFish_Infos_)
        if (ArchiveFish_Info* e = entry.Get()) entries.Recycle(e);
    archiveFish_Infos_.clear();
}
