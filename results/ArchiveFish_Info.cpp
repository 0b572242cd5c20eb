/*
 * Fills one pooled archive entry from a table row and a page of fish data, and plays its claim
 * animations. SetTable supplies the title and the table id used in warnings, so it belongs before
 * SetInfo. SetInfo resets what the previous page left on screen, fills the fish slots, starts the
 * icon loads and ends in RefreshClaim. RefreshClaim derives the button, the no-claim mark and the
 * pulse from info_, so it can be run again whenever the page's flags change. A press goes through
 * OnGet to the screen's callback and then to the stamp.
 */
#include "results/ArchiveFish_Info.h"

#include "data/Resources.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/assets/AA.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

namespace {
constexpr const char* kUnknown = "???";
// Both colours have full alpha, so the icon of an uncaught fish stays visible and only its colour
// differs.
const Color kCaught{1, 1, 1, 1};
const Color kUncaught{0, 0, 0, 1};

// Gives null both when the path is missing under the slot and when the object there has no T, so
// callers need a single test.
template <class T>
T* ChildOf(RectTransform& slot, std::string_view path) {
    GameObject* g = slot.gameObject().Find(path);
    return g ? g->GetComponent<T>() : nullptr;
}
}  // namespace

void ArchiveFish_Info::Declare(FieldsOf<ArchiveFish_Info>& f) {
    f.Field("text_Name", &ArchiveFish_Info::text_Name_);
    f.Field("button_Get", &ArchiveFish_Info::button_Get_);
    f.Field("button_NoGet", &ArchiveFish_Info::button_NoGet_);
    f.Field("button_Detail", &ArchiveFish_Info::button_Detail_);
    f.Field("RewardObj", &ArchiveFish_Info::RewardObj_);
    f.Field("rewardImg", &ArchiveFish_Info::rewardImg_);
    f.Field("comImg", &ArchiveFish_Info::comImg_);
    widgets::RefListField(f, "fishTransList", &ArchiveFish_Info::fishTransList_);
    widgets::RefListField(f, "rewardObjList", &ArchiveFish_Info::rewardObjList_);
}

RectTransform* ArchiveFish_Info::fishTrans(size_t i) const {
    return i < fishTransList_.size() ? fishTransList_[i].Get(*this) : nullptr;
}

// Levels count from 1 while the list counts from 0: level 7 reads index 6. Level 0 fails the first
// test, which also keeps level - 1 from wrapping around.
RectTransform* ArchiveFish_Info::rewardObj(size_t level) const {
    return level >= 1 && level <= rewardObjList_.size() ? rewardObjList_[level - 1].Get(*this) : nullptr;
}

void ArchiveFish_Info::Init() {
    // Init can run again on a pooled entry. Without this test a second listener would be added and
    // one press would claim twice.
    if (!getClicked_.Connected())
        if (Button* b = button_Get()) getClicked_ = b->OnClick().AddListener(*this, [this] { OnGet(); });
    // The reward detail it would open is not part of the game yet.
    if (Button* b = button_Detail()) b->gameObject().SetActive(false);
    if (Image* stamp = comImg()) stamp->gameObject().SetActive(false);
}

void ArchiveFish_Info::OnDestroyed() {
    StopPulse();
    if (Image* stamp = comImg()) Tweening::DOKill(stamp->transform());
    info_.reset();
    AEntity<ArchiveFish_Info>::OnDestroyed();
}

void ArchiveFish_Info::SetCallbacks(const Owner& owner, EntryAction onGetCoin, EntryAction onOpenFishInfo,
                                    EntryAction onDetail) {
    // The old links and slots are dropped first, so a repeated call replaces the callbacks. An
    // empty action leaves its slot unconnected.
    callbackLinks_.clear();
    for (auto* slot : {&onGetCoin_, &onOpenFishInfo_, &onDetail_}) slot->Reset();
    if (onGetCoin) callbackLinks_.push_back(onGetCoin_.Connect(owner, std::move(onGetCoin)));
    if (onOpenFishInfo) callbackLinks_.push_back(onOpenFishInfo_.Connect(owner, std::move(onOpenFishInfo)));
    if (onDetail) callbackLinks_.push_back(onDetail_.Connect(owner, std::move(onDetail)));
}

void ArchiveFish_Info::SetTable(const Table_Archive& row) {
    table_ = row;
    if (Text* t = text_Name()) t->SetText(row.title);
}

// Accepts a null page: the slots and level markers are then switched off and the claim is
// disabled.
void ArchiveFish_Info::SetInfo(std::shared_ptr<FishBookInfo> page) {
    info_ = std::move(page);
    // Capped at the slots on the entry: a page with five ids fills three, a page with one id fills
    // one and hides the others.
    const size_t fishCount = info_ ? std::min(info_->fishIds.size(), kFishSlots) : 0;
    for (size_t i = 0; i < fishTransList_.size(); ++i)
        if (RectTransform* slot = fishTrans(i)) slot->gameObject().SetActive(i < fishCount);

    // A stamp still playing for the previous page would otherwise show on the new one.
    if (Image* stamp = comImg()) {
        Tweening::DOKill(stamp->transform());
        stamp->gameObject().SetActive(false);
    }
    // Zero matches no marker because the loop starts at level 1, so an entry without a page marks
    // nothing.
    const int32_t next = info_ ? info_->nextRewardLevel : 0;
    for (size_t level = 1; level <= rewardObjList_.size(); ++level)
        if (RectTransform* mark = rewardObj(level)) mark->gameObject().SetActive(static_cast<int32_t>(level) == next);

    std::vector<std::pair<size_t, std::string>> icons;
    for (size_t i = 0; i < fishCount; ++i) {
        RectTransform* slot = fishTrans(i);
        if (!slot) continue;
        // info_ needs no test here: fishCount is zero without a page, so the loop body is not
        // reached.
        const int32_t id = info_->fishIds[i];
        const Table_鱼* fish = Resources::Instance().GetFishTableFromFishId(id);
        if (!fish) Log::Warning(Str("图鉴: archive row ", table_.tableId, " names fish ", id, ", which has no row"));
        // Caught needs an archive record at the same index, its bGet flag and a table row. With
        // three ids and two records, the third fish shows as uncaught.
        const bool caught = i < info_->archives.size() && info_->archives[i].bGet && fish;
        if (Text* name = ChildOf<Text>(*slot, "FishNameBg/FishName")) name->SetText(caught ? fish->名称 : kUnknown);
        if (Image* icon = ChildOf<Image>(*slot, "FishIcon")) icon->SetColor(caught ? kCaught : kUncaught);
        if (GameObject* grade = slot->gameObject().Find("Grade"))
            for (const auto& child : grade->Children()) child->SetActive(false);
        // An uncaught fish gets its picture loaded too, since its icon is shown in black.
        if (fish) icons.emplace_back(i, fish->图标);
    }
    if (!info_) Log::Warning(Str("图鉴: entry '", table_.title, "' has no page; nothing to claim"));
    // Stops loads begun for the previous page, which could otherwise put their sprites into the
    // new page's slots. An inactive entry starts no new loads from this call.
    StopRoutine(icons_);
    if (gameObject().ActiveInHierarchy() && !icons.empty())
        icons_ = StartRoutine([this, icons = std::move(icons)] { return LoadIcons(icons); });
    RefreshClaim();
}

// The list is taken by value so that the coroutine keeps its own copy across the waits.
Task<> ArchiveFish_Info::LoadIcons(std::vector<std::pair<size_t, std::string>> icons) {
    // One after another, as the pictures stream in.
    for (const auto& [slotIndex, address] : icons) {
        auto handle = AA::LoadAssetAsync<SpriteAsset>(address);
        co_await handle->GetTask();
        // A failed picture is skipped and the remaining ones still load.
        if (!handle->Succeeded() || !handle->Result()) {
            Log::Warning(Str("图鉴: fish icon '", address, "' did not load"));
            continue;
        }
        // The slot is looked up again after the wait instead of holding a pointer across it.
        if (RectTransform* slot = fishTrans(slotIndex))
            if (Image* icon = ChildOf<Image>(*slot, "FishIcon")) icon->SetSprite(handle->Result()->name);
    }
}

bool ArchiveFish_Info::Claimable() const { return info_ && info_->isUnLockReward && !info_->isReceiveReward; }

void ArchiveFish_Info::RefreshClaim() {
    const bool claimable = Claimable();
    if (Button* b = button_Get()) b->SetInteractable(claimable);
    if (RectTransform* mark = button_NoGet()) mark->gameObject().SetActive(!claimable);
    Image* reward = rewardImg();
    Transform* pulse = reward ? reward->transform().Parent() : nullptr;
    if (!pulse) return;
    // Stopping first keeps repeated refreshes from stacking pulses, and it also ends the pulse
    // once the reward is no longer claimable.
    StopPulse();
    if (!claimable) return;
    // The pulse acts on the parent of the reward image, shrinking to 0.9 in one second and growing
    // to 1.1 in the next, repeated until StopPulse.
    Tweening::Sequence beat = Tweening::NewSequence(pulse->gameObject());
    beat.Append(Tweening::DOScale(*pulse, 0.9f, 1.f).SetEase(Tweening::Ease::InOutQuad));
    beat.Append(Tweening::DOScale(*pulse, 1.1f, 1.f).SetEase(Tweening::Ease::InOutQuad));
    beat.SetLoops(-1);
}

void ArchiveFish_Info::StopPulse() {
    Image* reward = rewardImg();
    Transform* pulse = reward ? reward->transform().Parent() : nullptr;
    if (!pulse) return;
    Tweening::DOKill(*pulse);
    // A pulse killed midway leaves a scale between 0.9 and 1.1, so the scale is put back to one.
    pulse->SetLocalScale(Vector3::one());
}

// The callback runs before the stamp because SetInfo hides the stamp: a callback that refills this
// entry would wipe one started earlier.
void ArchiveFish_Info::OnGet() {
    onGetCoin_.Call(this);
    Stamp();
}

// Drops from scale 4 to 0.5 in 0.5 s, settles at 1 in 0.4 s, then bounces three times at 0.2 s
// each, so it hides after about 1.5 s. A second press restarts it from 4.
void ArchiveFish_Info::Stamp() {
    Image* stamp = comImg();
    if (!stamp) return;
    Transform& t = stamp->transform();
    Tweening::DOKill(t);
    t.SetLocalScale(Vector3{4, 4, 4});
    stamp->gameObject().SetActive(true);
    Tweening::Sequence s = Tweening::NewSequence(stamp->gameObject());
    s.Append(Tweening::DOScale(t, 0.5f, 0.5f).SetEase(Tweening::Ease::InOutQuad));
    s.Append(Tweening::DOScale(t, 1.f, 0.4f));
    for (int i = 0; i < 3; ++i) {
        s.Append(Tweening::DOScale(t, 1.2f, 0.1f).SetEase(Tweening::Ease::OutQuad));
        s.Append(Tweening::DOScale(t, 1.f, 0.1f).SetEase(Tweening::Ease::OutQuad));
    }
    // The callback holds a Ref and tests it, as the stamp may be gone by the time the sequence
    // ends.
    Ref<GameObject> shown(&stamp->gameObject());
    s.AppendCallback([shown] {
        if (GameObject* g = shown.Get()) g->SetActive(false);
    });
}
