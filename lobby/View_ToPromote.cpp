/*
 * Builds a row of promoted apps and pays a reward when the player comes back from one. OnInit
 * clones a card per table row and wires the clicks. From then on a tap leads through OnCardClick
 * to the overlay and the mask, and pressing the mask leads through OnCloseAppSqure to a random
 * draw and TryReward. The waiting time lives in the screen object (first, lastRewardTime), so it
 * carries over from one opening to the next.
 */
#include "lobby/View_ToPromote.h"

#include <string>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "lobby/ToPromoteCard.h"
#include "platform/PlatformUtility.h"
#include "platform/SDKManager.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Popup.h"
#include "ui/widgets/AnimationTemplete.h"
#include "ui/widgets/MyBtn.h"

using namespace engine;
using wrn::Assets::Scripts::View::View;
using wrn::Assets::Scripts::View::ViewManager;

void View_ToPromote::Declare(FieldsOf<View_ToPromote>& f) {
    f.Field("cd", &View_ToPromote::cd);
    f.Field("close", &View_ToPromote::close);
    f.Field("cardTemplate", &View_ToPromote::cardTemplate);
    f.Field("Frame", &View_ToPromote::Frame);
    f.Field("btnMask", &View_ToPromote::btnMask);
}

const std::vector<Table_PromoteReward>& View_ToPromote::table_PromoteRewards() {
    return Resources::Instance().table_PromoteRewards();
}

void View_ToPromote::OnInit() {
    ToPromoteCard* cardProto = cardTemplate.Get();
    // Hidden before cloning, which is why each copy is activated explicitly below.
    if (cardProto) cardProto->gameObject().SetActive(false);
    // The mask and close button are wired before the early return below, so the screen can be
    // closed even when no cards can be built.
    if (Button* mask = btnMask.Get()) clicks_.push_back(mask->OnClick().AddListener(*this, [this] { OnCloseAppSqure(); }));
    if (MyBtn* b = close.Get()) clicks_.push_back(b->onClick().AddListener(*this, [this] { Close(); }));

    table_PromoteApps = Resources::Instance().table_PromoteApps();
    Transform* parent = cardProto ? cardProto->transform().Parent() : nullptr;
    // Past this check a non-empty table implies a parent, and so a cardProto that the loop can
    // dereference. With an empty table the loop does not run.
    if (!table_PromoteApps.empty() && !parent) {
        Log::Warning("View_ToPromote: no card template; the promoted apps are not shown");
        return;
    }
    for (const Table_PromoteApp& app : table_PromoteApps) {
        GameObject* made = Instantiate(cardProto->gameObject(), parent);
        if (!made) continue;
        made->SetName(Str("card_", app.tableId));  // tapped by name, apart from the template
        made->GetTransform().SetLocalScale({1, 1, 1});
        made->SetActive(true);
        ToPromoteCard* card = made->GetComponent<ToPromoteCard>();
        if (!card) continue;
        cards_.emplace_back(card);
        // The screen is not active yet while it initialises: a task of the card, not a routine.
        card->Tasks().Run([card, app] { return card->InitInfor(app); }).Forget();
        // The handler captures its own copy of app, as it runs long after the loop variable is
        // gone.
        if (MyBtn* b = card->Btn()) clicks_.push_back(b->onClick().AddListener(*this, [this, app] { OnCardClick(app); }));
    }
}

void View_ToPromote::OnOpen() {
    // Done before the early returns, so a mask left up from the last opening cannot cover the
    // cards.
    ShowMask(false);
    ViewManager* views = ViewManager::Instance();
    // While View_Pause is open the screen appears without the expansion animation.
    if (views && views->IsOpenedView("View_Pause")) return;
    RectTransform* frame = Frame.Get();
    if (!frame) return;
    CanvasGroup* group = gameObject().GetComponent<CanvasGroup>();
    // Added at the first animated opening if the template has none; later openings find it.
    if (!group) group = gameObject().AddComponent<CanvasGroup>();
    AnimationTemplete::StartHorizontalExpansion(*this, frame, group);
}

void View_ToPromote::ShowMask(bool show) {
    if (Button* mask = btnMask.Get()) mask->gameObject().SetActive(show);
}

void View_ToPromote::OnCardClick(const Table_PromoteApp& app) {
    // The overlay shows the promoted app of the platform the game runs on.
    SDKManager::DisplaySKOverlay(PlatformUtility::isWX() ? app.wxAppId : app.iosAppId);
    UserData::Instance().ClickPromoteCard(app.tableId);
    // The mask is the way back: pressing it runs OnCloseAppSqure, which takes the overlay down.
    ShowMask(true);
}

void View_ToPromote::OnCloseAppSqure() {
    // Mask and overlay go first, so the player gets the cards back even when the reward list is
    // empty or the waiting time refuses the reward.
    ShowMask(false);
    SDKManager::DismissSKOverlay();
    const std::vector<Table_PromoteReward>& rewards = table_PromoteRewards();
    if (rewards.empty()) {
        Log::Warning("View_ToPromote: the promote reward list is empty; nothing is granted");
        return;
    }
    // A reward, outside any trip: the play stream, as the other reward draws.
    const Table_PromoteReward& conf = rewards[Random::Play().Range(0, static_cast<int>(rewards.size()))];
    Log::Info(Str("点击了推广卡片", conf.desc1));
    TryReward(conf);
}

bool View_ToPromote::TryReward(const Table_PromoteReward& conf) {
    const float now = static_cast<float>(Time::TimeSinceStart());
    // With cd at 30 and the last reward at 100 s, 129 s is refused and 130 s is granted. The first
    // flag is needed because lastRewardTime starts at 0: a first try 10 s after the start would
    // otherwise be refused.
    if (!first && now - lastRewardTime < cd) return false;
    lastRewardTime = now;
    first = false;
    // Granted before any popup is attempted, so a missing ViewManager or popup does not cost the
    // player the reward. The result is true in those cases too.
    UserData::Instance().ReceiveAwardByRewardId(conf.itemId, conf.param);

    ViewManager* views = ViewManager::Instance();
    if (!views) return true;
    // The popup's button may be pressed after this screen is gone, so the callbacks hold a Ref and
    // test it instead of using this. The text is copied for the same reason, as conf is only a
    // reference.
    Ref<View_ToPromote> self(this);
    const std::string word = conf.desc1;
    views->OpenView<View_Popup>("View_Popup_Single", [self, word](View_Popup* popup) {
        if (!popup) return;
        popup->SetText("text_Title", kRewardTitle);
        popup->SetText("text_Word", word);
        popup->SetText("button_Middle/text", LocalizationManager::Instance().GetStrByIdNew(kConfirm));
        Ref<View_Popup> shown(popup);
        popup->SetButtonAction("button_Middle", [self, shown] {
            if (View_Popup* p = shown.Get()) p->Close();
            if (View_ToPromote* v = self.Get()) v->ShowMask(false);
        });
    }, ViewGroup::Default);
    return true;
}
