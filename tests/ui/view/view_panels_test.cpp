// The promotion popup, the upgrade and material panels, their templates and the list-cell bases.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/input/UiInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/ui/view/ViewFixture.h"
#include "trip/Entity_Fish.h"
#include "ui/view/AquariumFish.h"
#include "ui/view/BagEquipment.h"
#include "ui/view/IUserInfor.h"
#include "ui/view/View_Inten.h"
#include "ui/view/View_LandingData.h"
#include "ui/view/View_Material.h"
#include "ui/view/View_Popup_ToPromote.h"

using namespace engine;

namespace {

// --- promotion popup -------------------------------------------------------------------------

class PromoteTest : public test::ViewTest {
protected:
    // Serves both as the key to open and as the root of the paths given to Tap.
    static constexpr const char* kKey = "View_Popup_ToPromote";

    // Returns null when the popup does not open in time, so callers assert on it. A reopened popup
    // is the same object, which several tests check by comparing pointers.
    View_Popup_ToPromote* Open() {
        Views().OpenView<View_Popup_ToPromote>(kKey, nullptr, ViewGroup::Default);
        if (!RunUntilOpen(kKey)) return nullptr;
        return Opened<View_Popup_ToPromote>(kKey);
    }
    bool CloseShown(View_Popup_ToPromote& p) { return p.btn_Close->gameObject().ActiveSelf(); }
    // The device's running list of opened addresses. It is not reset between opens, so later
    // checks count everything since the test began.
    const std::vector<std::string>& Urls() { return E().GetDevice().OpenedUrls(); }
};

TEST_F(PromoteTest, AStrongPromotionHoldsTheCloseButtonBackFiveSecondsAndTheBackgroundPromotes) {
    ASSERT_TRUE(UserData::Instance().ToPromoteTotalCount()) << "no promotion shown yet: strong";
    View_Popup_ToPromote* p = Open();
    ASSERT_NE(p, nullptr) << log_.Dump();
    ASSERT_TRUE(p->btn_BGButton && p->btn_CloseChild) << "taken from the root and btn_Close's first child";
    EXPECT_FALSE(CloseShown(*p));
    // Stops just short of the 5 s wait; the second open below runs 5.1 s to land just past it.
    E().RunFor(4.9);
    EXPECT_FALSE(CloseShown(*p)) << "no way out for the first 5 s";

    Tap(kKey);  // the background
    EXPECT_EQ(Urls(), std::vector<std::string>{UserData::Instance().ToPromoteURL()});
    EXPECT_FALSE(p->gameObject().ActiveSelf()) << "the promotion hides the popup";
    EXPECT_FALSE(Views().IsOpenedView(kKey));

    // Opened again: the button shows after 5 s, and only its child closes.
    ASSERT_EQ(Open(), p);
    E().RunFor(5.1);
    ASSERT_TRUE(CloseShown(*p));
    // The button is visible but takes no press itself, so the way out is the child inside it.
    EXPECT_FALSE(p->btn_Close->Interactable());
    Tap(std::string(kKey) + "/Pad/btn_Close/btn_CloseChild");
    EXPECT_FALSE(p->gameObject().ActiveSelf());
    // The one entry is from the background tap in the first open.
    EXPECT_EQ(Urls().size(), 1u) << "closing promotes nothing";
}

TEST_F(PromoteTest, AnOrdinaryPromotionClosesAtOnceAndItsBackgroundDoesNothing) {
    // One above the limit makes the promotion an ordinary one. It is set before Open so that the
    // popup opens in that state.
    UserData::Instance().Set_toPromoteCount(UserData::toPromoteTotalCount + 1);
    View_Popup_ToPromote* p = Open();
    ASSERT_NE(p, nullptr) << log_.Dump();
    EXPECT_TRUE(CloseShown(*p));
    EXPECT_FALSE(p->btn_BGButton->Interactable());
    // Pressed directly instead of through Tap, because a refused press is the expected result
    // here.
    EXPECT_FALSE(UiInput::Current()->Press(kKey).ok) << "the background takes no tap";
    E().Step();
    EXPECT_TRUE(Urls().empty());
    EXPECT_TRUE(p->gameObject().ActiveSelf());

    Tap(std::string(kKey) + "/Pad/btn_ToPromote");
    EXPECT_EQ(Urls().size(), 1u);
    EXPECT_FALSE(p->gameObject().ActiveSelf());

    // The promote button hid the popup, so it has to be opened again before the close button can
    // be tried.
    ASSERT_EQ(Open(), p);
    Tap(std::string(kKey) + "/Pad/btn_Close");
    EXPECT_FALSE(p->gameObject().ActiveSelf());
}

TEST_F(PromoteTest, AnEarlierOpensWaitDoesNotShowTheCloseButtonEarly) {
    View_Popup_ToPromote* p = Open();
    ASSERT_NE(p, nullptr);
    // The first open's wait would end at 5 s, which is 2 s into the second open. At the first
    // check 6 s have passed since the first open, so a wait that outlived it would already have
    // shown the button.
    E().RunFor(3);
    Tap(std::string(kKey) + "/Pad/btn_ToPromote");
    ASSERT_EQ(Open(), p);
    E().RunFor(3);
    EXPECT_FALSE(CloseShown(*p)) << "3 s into this open";
    // Brings the second open to 5.1 s, past its own wait.
    E().RunFor(2.1);
    EXPECT_TRUE(CloseShown(*p));
}

TEST_F(PromoteTest, OnlyPlainHttpsAddressesAreOpened) {
    // One refused form each: plain http, three schemes that are not web addresses, and an https
    // address with a user part before the host.
    const char* addresses[] = {"http://promote.example.com/a", "javascript:alert(1)", "file:///etc/passwd",
                               "https://user@evil.example/", "intent://scan#Intent;end"};
    View_Popup_ToPromote* p = Open();
    ASSERT_NE(p, nullptr);
    for (const char* address : addresses) {
        UserData::Instance().SetToPromoteURL(address);
        // Each tap hides the popup, so every address needs an open of its own.
        ASSERT_EQ(Open(), p) << address;
        Tap(std::string(kKey) + "/Pad/btn_ToPromote");
        // The list is never cleared, so it being empty also covers the addresses tried before this
        // one.
        EXPECT_TRUE(Urls().empty()) << address;
        EXPECT_FALSE(p->gameObject().ActiveSelf()) << address << ": the popup still goes";
        EXPECT_FALSE(log_.Contains(address)) << "the address stays out of the log";
    }
    EXPECT_TRUE(log_.Contains("View_Popup_ToPromote: the address is not a plain https address; not opened"));
}

// --- upgrade and material panels -------------------------------------------------------------

// What the upgrade panel hands its top bar.
class FakeBar : public IUserInfor {
public:
    // Stores the callbacks instead of wiring them to buttons, so a test can call them directly and
    // see whether they lead back to the open data. The owner is not used.
    void Init(const engine::Owner&, OpenShop openShop, std::function<void()> back, const std::string& subTitle) override {
        shop = std::move(openShop);
        leave = std::move(back);
        title = subTitle;
        ++inits;
    }
    OpenShop shop;
    std::function<void()> leave;
    std::string title;
    // Tells a bar that was set up once from one that was never set up or was set up twice.
    int inits = 0;
};

class PanelTest : public test::ViewTest {
protected:
    // The panel tests compare localized texts, so the tables must be loaded first. A fatal failure
    // while loading ends the setup here.
    void SetUp() override {
        ViewTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadTables());
    }
    // Opens the upgrade panel with a fake top bar on its "UserInfor" child.
    View_Inten* OpenInten() {
        // Both callbacks only write to calls_, which lets a test check which one ran, in what
        // order and with which tab.
        ViewIntenData data;
        data.back = [this] { calls_.push_back("back"); };
        data.openCoinShop = [this](ShopConfig::Product_Type_All tab) {
            calls_.push_back("shop " + std::to_string(static_cast<int>(tab)));
        };
        // The template leaves userInfor empty, so it is filled here. The callback does nothing for
        // a null view, and on a reopen the bar from the first open stays in place, so bar_ keeps
        // pointing at it.
        Views().OpenView<View_Inten>("View_Inten", [this](View_Inten* v) {
            if (!v || v->userInfor) return;
            bar_ = v->gameObject().Find("UserInfor")->AddComponent<FakeBar>();
            v->userInfor = bar_;
        }, ViewGroup::Overlay, data);
        if (!RunUntilOpen("View_Inten")) return nullptr;
        return Opened<View_Inten>("View_Inten");
    }
    std::string TextAt(View& v, const std::string& path) {
        return v.gameObject().Find(path)->GetComponent<Text>()->GetText();
    }

    FakeBar* bar_ = nullptr;
    std::vector<std::string> calls_;
};

TEST_F(PanelTest, TheUpgradePanelSetsUpItsTopBarFromItsOpenData) {
    View_Inten* v = OpenInten();
    ASSERT_NE(v, nullptr) << log_.Dump();
    ASSERT_EQ(bar_->inits, 1);
    EXPECT_EQ(bar_->title, LocalizationManager::Instance().GetStrByIdNew(View_Inten::kSubTitleId));
    EXPECT_EQ(bar_->title, "渔具强化");
    // The tab passes through the panel unchanged: Diamond is 4 as an integer, which gives "shop 4"
    // below.
    bar_->shop(ShopConfig::Product_Type_All::Diamond);
    bar_->leave();
    EXPECT_EQ(calls_, (std::vector<std::string>{"shop 4", "back"}));
    EXPECT_EQ(v->GetOrder(), 3);
}

TEST_F(PanelTest, TheUpgradePanelWithoutOpenDataDoesNotOpen) {
    // The async form is used because its task keeps the failure and its text, which are checked
    // below.
    auto open = Views().OpenViewAsync<View_Inten>("View_Inten", ViewGroup::Overlay);
    ASSERT_TRUE(E().RunUntil([&] { return open.IsDone(); }, 5));
    EXPECT_TRUE(open.IsFaulted());
    EXPECT_FALSE(Views().IsOpenedView("View_Inten"));
    EXPECT_NE(open.ErrorText().find("View_Inten opens only with a ViewIntenData"), std::string::npos)
        << open.ErrorText();
}

TEST_F(PanelTest, TheNeedLineAndTheModeTabs) {
    View_Inten* v = OpenInten();
    ASSERT_NE(v, nullptr) << log_.Dump();
    v->UpdateNeed(1200);
    // The line is the localized text, a colon and the number. The second check pins the wording,
    // so a wrong id in the constant shows up too.
    EXPECT_EQ(v->textNeed->GetText(), LocalizationManager::Instance().GetStrByIdNew(View_Inten::kNeedTextId) + ":1200");
    EXPECT_EQ(v->textNeed->GetText(), "需要金币:1200");

    Tap("View_Inten/mainTrans/tabs/evoBtn");
    // Each tab must change the stored mode and switch both content roots, so that exactly one of
    // them is active.
    EXPECT_EQ(v->nowSelect, ShopConfig::Inten_Type::Evolution);
    EXPECT_FALSE(v->intenTrans->ActiveSelf());
    EXPECT_TRUE(v->evoTrans->ActiveSelf());
    Tap("View_Inten/mainTrans/tabs/intenBtn");
    EXPECT_EQ(v->nowSelect, ShopConfig::Inten_Type::Inten);
    EXPECT_TRUE(v->intenTrans->ActiveSelf());
    EXPECT_FALSE(v->evoTrans->ActiveSelf());
}

TEST_F(PanelTest, TheTypeListStartsAtItsTopOnEveryOpen) {
    View_Inten* v = OpenInten();
    ASSERT_NE(v, nullptr) << log_.Dump();
    RectTransform* content = v->scrollRect_Types->Content();
    ASSERT_NE(content, nullptr);
    // Moves the list away from its top, so the zero found after the reopen cannot be left over
    // from the first open.
    content->SetAnchoredPosition({0, 300});
    Views().CloseView("View_Inten");
    // Waits for the close to finish; the reopen below must be a new open of the same object.
    ASSERT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView("View_Inten"); }, 5));
    ASSERT_EQ(OpenInten(), v);
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{0, 0}));
}

// Both panels fill their content by paths below their root; a wrong path only warns.
TEST_F(PanelTest, ContentSettersAddressChildrenBelowTheRoot) {
    View_Inten* inten = OpenInten();
    ASSERT_NE(inten, nullptr) << log_.Dump();
    Views().OpenView<View_Material>("View_Material", nullptr, ViewGroup::Default);
    ASSERT_TRUE(RunUntilOpen("View_Material"));
    View_Material* material = Opened<View_Material>("View_Material");
    EXPECT_EQ(material->GetOrder(), 4);

    // Wraps the setters of both panels in the same three functions, so that one loop can check two
    // unrelated classes.
    struct Case {
        View* panel;
        std::function<void(const std::string& path)> setText, setColor, setImage;
        std::string text, image;
    };
    const Case cases[] = {
        {inten, [&](auto& p) { inten->SetText(p, "Lv.3"); }, [&](auto& p) { inten->SetTextColor(p, Color{1, 0, 0, 1}); },
         [&](auto& p) { inten->SetImage(p, "btn_ok"); }, "mainTrans/beforeTrans/beforeLevelText",
         "mainTrans/beforeTrans/beforeBg/beforeIcon"},
        {material, [&](auto& p) { material->SetText(p, "Lv.3"); },
         [&](auto& p) { material->SetTextColor(p, Color{1, 0, 0, 1}); }, [&](auto& p) { material->SetImage(p, "btn_ok"); },
         "totalBg/name_Text", "totalBg/bag_Product_Item"},
    };
    for (const Case& c : cases) {
        const std::string name = c.panel->gameObject().Name();
        c.setText(c.text);
        c.setColor(c.text);
        c.setImage(c.image);
        Text* t = c.panel->gameObject().Find(c.text)->GetComponent<Text>();
        EXPECT_EQ(t->GetText(), "Lv.3") << name;
        EXPECT_EQ(t->GetColor(), (Color{1, 0, 0, 1})) << name;
        EXPECT_EQ(c.panel->gameObject().Find(c.image)->GetComponent<Image>()->SpriteName(), "btn_ok") << name;

        // Drops the lines written so far, so the messages below can only come from the two bad
        // calls.
        log_.Clear();
        // Two different misses: a path that leads to no object, and an object that exists but
        // carries no Image.
        c.setText("Pad/nothing");
        c.setImage(c.text);  // a text, not an image
        EXPECT_TRUE(log_.Contains(name + ": 'Pad/nothing' is not in the panel; no text set")) << log_.Dump();
        EXPECT_TRUE(log_.Contains(name + ": '" + c.text + "' has no image set")) << log_.Dump();
    }
}

TEST_F(PanelTest, AButtonActionReplacesTheButtonsHandlers) {
    View_Inten* v = OpenInten();
    ASSERT_NE(v, nullptr) << log_.Dump();
    const std::string path = "mainTrans/evoTrans/materials/material1";
    // The button sits below evoTrans, which is inactive in the other mode, so the evolution tab
    // has to be selected before the tap.
    v->OnSelect(ShopConfig::Inten_Type::Evolution);
    v->SetButtonAction(path, [this] { calls_.push_back("first"); });
    v->SetButtonAction(path, [this] { calls_.push_back("second"); });
    Tap("View_Inten/" + path);
    // One entry shows that the second action replaced the first instead of being added to it.
    EXPECT_EQ(calls_, std::vector<std::string>{"second"});
    EXPECT_TRUE(log_.Has("button.name:material1")) << log_.Dump();

    // The tab's own handler goes too once an action replaces it.
    v->SetButtonAction("mainTrans/tabs/intenBtn", nullptr);
    // A null action leaves the button without a handler, so the tap changes nothing and the mode
    // stays at Evolution from the OnSelect call above.
    Tap("View_Inten/mainTrans/tabs/intenBtn");
    EXPECT_EQ(v->nowSelect, ShopConfig::Inten_Type::Evolution);
}

// Every template field of the panels points into the template; the top bar is wired by the
// lobby's widget.
TEST_F(PanelTest, TheTemplatesFillEveryField) {
    struct Panel {
        const char* key;
        // Names the fields that the template must leave empty. The check runs both ways, so a
        // listed field that turns out to be filled fails as well.
        std::vector<std::string> unwired;
    };
    const Panel panels[] = {{"View_Popup_ToPromote", {}}, {"View_Inten", {"userInfor"}}, {"View_Material", {}}};
    // The fields declared by View itself are skipped below; only those the panels add are checked.
    const std::vector<std::string> base = View::DeclaredFields().Names();
    for (const Panel& panel : panels) {
        log_.Clear();
        GameObject* g = E().GetAssets().Instantiate(panel.key);
        ASSERT_NE(g, nullptr) << panel.key << "\n" << log_.Dump();
        auto* view = g->GetComponent<View>();
        ASSERT_NE(view, nullptr) << panel.key;
        const auto* fields = dynamic_cast<const FieldList*>(view->Fields());
        ASSERT_NE(fields, nullptr);
        for (const std::string& name : fields->Names()) {
            if (std::find(base.begin(), base.end(), name) != base.end()) continue;
            const bool unwired =
                std::find(panel.unwired.begin(), panel.unwired.end(), name) != panel.unwired.end();
            // A reference that points nowhere reads "none" and an empty list reads "0 refs". A
            // field without a value text is treated as empty too.
            const std::string value = fields->ValueText(*view, name).value_or("none");
            EXPECT_EQ(value == "none" || value == "0 refs", unwired) << panel.key << "." << name << " = " << value;
        }
        // Building the template must be quiet as well, since a field can be filled while another
        // part of it logs a warning.
        EXPECT_EQ(log_.Count(LogLevel::Warning) + log_.Count(LogLevel::Error), 0) << panel.key << "\n" << log_.Dump();
        Destroy(g);
    }
}

// --- list-cell bases and the landing screen's open data --------------------------------------

struct FishCell : AquariumFish<FishCell> {};
// Each cell passes itself as the template argument, and the asserts below check at compile time
// that this type reaches AEntity through the base.
struct BagCell : BagEquipment<BagCell> {};
static_assert(std::is_base_of_v<AEntity<FishCell>, FishCell>);
static_assert(std::is_base_of_v<AEntity<BagCell>, BagCell>);
// Equal sizes mean that the base adds no data of its own to each cell in a list.
static_assert(sizeof(AquariumFish<FishCell>) == sizeof(AEntity<FishCell>), "the cell bases add no members");
static_assert(sizeof(BagEquipment<BagCell>) == sizeof(AEntity<BagCell>), "the cell bases add no members");

TEST(LandingData, StartsEmptyAndCarriesTheStatesCallbacks) {
    View_LandingData data;
    EXPECT_EQ(data.screenWsaterInvoker, nullptr);
    EXPECT_FALSE(data.fish);
    EXPECT_FALSE(data.已拥有);
    int sold = 0;
    // Captures sold by reference, so a copy of this callback still writes to the same variable.
    data.Sale = [&](int32_t multiplier) { sold = multiplier; };
    std::any open = data;  // how the state hands it to the screen
    // Casting to a reference reaches the object inside the std::any without another copy, and
    // throws if the type held is a different one. The 3 arriving in sold shows that the callback
    // survived being copied into it.
    std::any_cast<View_LandingData&>(open).Sale(3);
    EXPECT_EQ(sold, 3);
}

}  // namespace
