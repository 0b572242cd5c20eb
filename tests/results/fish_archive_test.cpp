// The fish archive: a tab per archive ground in the table's order, entries of one to three fish,
// the claim of an unlocked level (and the refusal of a locked one), the last level, and the tab
// kept across openings.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/base/Json.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceTypes.h"
#include "engine/input/UiInput.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "results/ArchiveFish_Info.h"
#include "results/ArchiveFish_Map.h"
#include "results/View_FishArchive.h"
#include "tests/results/ResultsFixture.h"

using namespace engine;

namespace {

// Works on the archive from both ends: a test prepares pages in the user data, opens the screen,
// presses claims and tabs, then compares the shown entries with the stored pages. Open has to come
// before Entry, since entries are looked up through the view it stores. A claim changes the page
// at once but rebuilds the entries only after a delay, so the tests run the engine on and fetch
// the entry again.
class FishArchiveTest : public test::ResultsTest {
protected:
    // Opened as the trip's archive opener does: over everything, with both actions.
    View_FishArchive* Open() {
        View_FishArchiveData data;
        // The screen does not close itself through the manager here; its back button runs this
        // action, which does.
        data.back = [this] { Views().CloseView(View_FishArchive::kKey); };
        data.openShop = [](ShopConfig::Product_Type_All) {};
        Views().OpenView<View_FishArchive>(
            View_FishArchive::kKey,
            [](View_FishArchive* v) {
                if (v) v->SetAction("OnClose", std::function<void()>([] {}));
            },
            ViewGroup::Overlay, std::move(data));
        if (!RunUntilOpen(View_FishArchive::kKey)) return nullptr;
        view_ = Opened<View_FishArchive>(View_FishArchive::kKey);
        // Lets the opening settle before entries are read or pressed.
        E().RunFor(0.4);
        return view_;
    }
    void Close() {
        Views().CloseView(View_FishArchive::kKey);
        ASSERT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView(View_FishArchive::kKey); }, 5));
    }
    // Looks the entry up on each call, so after a rebuild a new call gives the new entry. at()
    // throws on an index past the end.
    ArchiveFish_Info& Entry(size_t i) { return *view_->archiveFish_Infos().at(i).Get(); }
    // Page `index` of ground 1 at reward level `level`, unlocked or not, with all its fish caught.
    static UserData::FishBook Page(int32_t index, int32_t level, bool unlocked) {
        // The returned page is kept by the callers as a live handle: after a claim they read the
        // new level and flags through it.
        UserData::FishBook page = UserData::Instance().GetFishBookInfoByMap(1, index);
        page->nextRewardLevel = level;
        page->isUnLockReward = unlocked;
        for (ArchiveFishBookInfo& fish : page->archives) fish.bGet = true;
        UserData::Instance().ChangeFishBookInfo(*page);
        return page;
    }
    static std::string FishName(RectTransform& slot) {
        return slot.gameObject().Find("FishNameBg/FishName")->GetComponent<Text>()->GetText();
    }
    static Color IconColor(RectTransform& slot) {
        return slot.gameObject().Find("FishIcon")->GetComponent<Image>()->GetColor();
    }
    // The pulse is applied to the parent of the reward image, so the scale is read there and not
    // on the image.
    Vector3 PulseScale(ArchiveFish_Info& e) { return e.rewardImg()->transform().Parent()->LocalScale(); }

    View_FishArchive* view_ = nullptr;
};

TEST_F(FishArchiveTest, TabsFollowTheTableAndEntriesShowTheirFish) {
    // Pages are counted from 0, so page 1 of the ground is the second entry, Entry(1).
    UserData::FishBook kings = UserData::Instance().GetFishBookInfoByMap(1, 1);
    kings->archives[0].bGet = true;  // 青鱼王 caught, 黄金鲤王 not
    UserData::Instance().ChangeFishBookInfo(*kings);
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    EXPECT_EQ(view_->GetOrder(), 1);

    const std::vector<uint16_t> grounds = Resources::Instance().GetArchiveKeyMapsId();
    ASSERT_EQ(view_->ArchiveFish_Maps().size(), grounds.size());
    for (size_t i = 0; i < grounds.size(); ++i)
        EXPECT_EQ(view_->ArchiveFish_Maps()[i]->table().tableId, grounds[i]) << "tab " << i;
    ArchiveFish_Map& first = *view_->ArchiveFish_Maps()[0];
    EXPECT_TRUE(first.isSelect());
    EXPECT_TRUE(first.text_Name_Select()->gameObject().ActiveSelf());
    EXPECT_EQ(first.text_Name_Select()->GetText(), "青湖");
    EXPECT_FALSE(view_->ArchiveFish_Maps()[1]->isSelect());

    ASSERT_EQ(view_->archiveFish_Infos().size(), 5u) << "the five pages of the first ground";
    ArchiveFish_Info& two = Entry(1);
    EXPECT_EQ(two.text_Name()->GetText(), "青湖·鱼王");
    EXPECT_TRUE(two.fishTrans(0)->gameObject().ActiveSelf());
    EXPECT_TRUE(two.fishTrans(1)->gameObject().ActiveSelf());
    // The entry has three slots and hides those its page has no fish for.
    EXPECT_FALSE(two.fishTrans(2)->gameObject().ActiveSelf()) << "two fish, two slots";
    EXPECT_EQ(FishName(*two.fishTrans(0)), "青鱼王");
    EXPECT_EQ(IconColor(*two.fishTrans(0)), (Color{1, 1, 1, 1}));
    EXPECT_EQ(FishName(*two.fishTrans(1)), "???");
    EXPECT_EQ(IconColor(*two.fishTrans(1)), (Color{0, 0, 0, 1}));
    EXPECT_EQ(two.fishTrans(1)->gameObject().Find("FishIcon")->GetComponent<Image>()->SpriteName(), "fish_3101.png")
        << "the icon is there, in black";

    // Locked: no claim and no pulse; the first level is the one marked.
    EXPECT_FALSE(two.button_Get()->Interactable());
    EXPECT_TRUE(two.button_NoGet()->gameObject().ActiveSelf());
    // Runs on long enough for a pulse to show, so a scale of exactly 1 means that none was
    // started.
    E().RunFor(0.6);
    EXPECT_EQ(PulseScale(two), (Vector3{1, 1, 1}));
    // Reward objects are numbered from 1 to 7 like the levels, not from 0.
    for (size_t level = 1; level <= 7; ++level) EXPECT_EQ(two.rewardObj(level)->gameObject().ActiveSelf(), level == 1);
}

TEST_F(FishArchiveTest, AnUnlockedClaimPaysTheLevelAndMovesToTheNext) {
    UserData& user = UserData::Instance();
    UserData::FishBook page = Page(0, 1, true);
    const int64_t coins = user.CoinCount();
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    ArchiveFish_Info& entry = Entry(0);
    EXPECT_TRUE(entry.button_Get()->Interactable());
    EXPECT_FALSE(entry.button_NoGet()->gameObject().ActiveSelf());
    E().RunFor(0.5);
    EXPECT_LT(PulseScale(entry).x, 1.f) << "claimable: the reward pulses";

    Press(*view_, entry.button_Get()->gameObject());
    EXPECT_EQ(user.CoinCount(), coins + 200) << "level 1 of the row: 200 coins";
    // The page moves on at the press itself, before the entry is rebuilt, and the unlocked flag is
    // judged anew for the next level.
    EXPECT_EQ(page->nextRewardLevel, 2);
    EXPECT_FALSE(page->isUnLockReward) << "its fish are not graded for level 2";
    EXPECT_FALSE(entry.button_Get()->Interactable()) << "no second claim while the stamp lands";
    EXPECT_TRUE(entry.comImg()->gameObject().ActiveSelf());
    // The stamp shrinks onto the entry from a larger scale, so a value below 4 shows that it is
    // moving.
    E().RunFor(0.2);
    EXPECT_LT(entry.comImg()->transform().LocalScale().x, 4.f) << "the stamp comes down";

    // With the 0.2 s above this makes 1.3 s, just past the rebuild.
    E().RunFor(1.1);  // rebuilt 1.2 s after the claim
    // Fetched again because the list has been rebuilt; the earlier reference belongs to the entry
    // before it.
    ArchiveFish_Info& rebuilt = Entry(0);
    EXPECT_TRUE(rebuilt.rewardObj(2)->gameObject().ActiveSelf());
    EXPECT_FALSE(rebuilt.rewardObj(1)->gameObject().ActiveSelf());
    EXPECT_TRUE(rebuilt.button_NoGet()->gameObject().ActiveSelf());
    EXPECT_FALSE(rebuilt.comImg()->gameObject().ActiveSelf());
    EXPECT_EQ(PulseScale(rebuilt), (Vector3{1, 1, 1}));
}

// The page is stored at the claim: the reward it paid is stored with it, not at some later save.
TEST_F(FishArchiveTest, AClaimIsSavedOnTheDeviceWithItsPage) {
    E().GetDevice().SetProfile(BuildProfile::Android);  // the document goes to the settings store
    UserData& user = UserData::Instance();
    UserData::SetServiceAddress("");
    user.SetOpenId("player-7");
    Task<> load = user.加载玩家数据();
    ASSERT_TRUE(E().RunUntil([&] { return load.IsDone(); }, 10)) << log_.Dump();
    ASSERT_TRUE(load.Succeeded()) << load.ErrorText();
    // Prepared after the load has finished, so loading cannot replace the page.
    Page(0, 1, true);
    const int64_t coins = user.CoinCount();
    ASSERT_NE(Open(), nullptr) << log_.Dump();

    Press(*view_, Entry(0).button_Get()->gameObject());
    // The false turns parse exceptions off, so a broken document fails the check below instead of
    // throwing. An absent one reads as {}, whose CoinCount is null and differs from the expected
    // number.
    const Json saved = Json::parse(E().GetSettings().GetString(UserData::DocumentKey, "{}"), nullptr, false);
    ASSERT_TRUE(saved.is_object()) << "the document was saved";
    EXPECT_EQ(saved.value("CoinCount", Json()).dump(), Json(coins + 200).dump()) << saved.dump();
}

TEST_F(FishArchiveTest, ALockedClaimPaysNothingAndTheLastLevelEndsThePage) {
    UserData& user = UserData::Instance();
    UserData::FishBook locked = Page(1, 3, false);
    UserData::FishBook last = Page(2, 7, true);
    const int64_t coins = user.CoinCount(), diamonds = user.DiamondCount();
    ASSERT_NE(Open(), nullptr) << log_.Dump();

    // Cleared first, so the refusal found below was logged by this claim.
    log_.Clear();
    // Passes by the disabled button to show that the claim method itself refuses a locked page.
    view_->OnGetCoin(&Entry(1));
    EXPECT_TRUE(log_.Has("图鉴奖励没解锁")) << log_.Dump();
    EXPECT_EQ(user.CoinCount(), coins);
    EXPECT_EQ(user.DiamondCount(), diamonds);
    EXPECT_EQ(locked->nextRewardLevel, 3);

    Press(*view_, Entry(2).button_Get()->gameObject());
    EXPECT_EQ(user.DiamondCount(), diamonds + 10) << "level 7 of the row: 10 diamonds";
    // There is no level after 7, so the page is marked as fully received and stays without a claim
    // even after the rebuild.
    EXPECT_TRUE(last->isReceiveReward);
    E().RunFor(1.3);
    EXPECT_FALSE(Entry(2).button_Get()->Interactable());
    EXPECT_TRUE(Entry(2).button_NoGet()->gameObject().ActiveSelf());
    // The press takes a path from the view's root, so the button's place inside the rebuilt entry
    // is worked out first.
    const std::string claim = "View_FishArchive/" + *RelativePath(view_->gameObject(), Entry(2).button_Get()->gameObject());
    EXPECT_FALSE(UiInput::Current()->Press(claim).ok) << "all claimed: nothing more to press";
}

TEST_F(FishArchiveTest, ReopeningShowsTheTabChosenLast) {
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    ArchiveFish_Map& third = *view_->ArchiveFish_Maps()[2];
    Press(*view_, third.toggle_Select()->gameObject());
    EXPECT_EQ(view_->tempSelect(), third.table().tableId);
    EXPECT_FALSE(view_->ArchiveFish_Maps()[0]->isSelect()) << "one tab at a time";
    EXPECT_FALSE(view_->ArchiveFish_Maps()[0]->toggle_Select()->IsOn());
    // A toggle pressed while on would normally go off, which would leave no tab chosen.
    Press(*view_, third.toggle_Select()->gameObject());
    EXPECT_TRUE(third.isSelect()) << "pressing the chosen tab keeps it";
    EXPECT_TRUE(third.toggle_Select()->IsOn());

    Press(*view_, view_->button_Back->gameObject());
    ASSERT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView(View_FishArchive::kKey); }, 5));
    ASSERT_EQ(Open(), view_);
    // nowSelect is the tab's position, 2 for the third, while tempSelect above held the ground's
    // table id.
    EXPECT_EQ(view_->nowSelect(), 2);
    ArchiveFish_Map& again = *view_->ArchiveFish_Maps()[2];
    EXPECT_TRUE(again.isSelect());
    EXPECT_FALSE(view_->ArchiveFish_Maps()[0]->isSelect());
    ASSERT_FALSE(view_->archiveFish_Infos().empty());
    // The entries must follow the restored tab too, not only its highlight.
    EXPECT_EQ(Entry(0).table().mapId, again.table().tableId);
}

}  // namespace
