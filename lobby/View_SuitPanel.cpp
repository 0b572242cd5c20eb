/*
 * Shows one suit of items, sells it for diamonds and credits its contents. OnPreOpen fills suit_
 * from the asset, unless Declare already parsed a suit written in the template, and OnOpen then
 * rebuilds the whole panel from suit_. An empty suit_ is the single sign of failure: it turns the
 * buy button off and makes the other methods do nothing or return early. TackleOf decides which
 * row an item grants, both when crediting and when testing for sold out, so the two agree on what
 * counts.
 */
#include "lobby/View_SuitPanel.h"

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/TableRows.h"
#include "data/UserData.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/AA.h"
#include "ui/view/View_Popup.h"

using namespace engine;

namespace {

// Text ids for TextOf, used by the popups after a buy attempt.
constexpr int32_t k确定 = 43032, k钻石不足 = 43103, k购买成功 = 43127;
constexpr int kQualities = 5;
// Upper limit handed to ReadJson: 64 * 1024 = 65536 bytes for one suit's text.
constexpr size_t kMaxSuitBytes = 64 * 1024;

std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

// A missing child or Text component costs a warning, not the card: the remaining texts are still
// filled.
void SetChildText(GameObject& card, const char* path, std::string word) {
    GameObject* g = card.Find(path);
    Text* t = g ? g->GetComponent<Text>() : nullptr;
    if (t)
        t->SetText(std::move(word));
    else
        Log::Warning(Str("View_SuitPanel: the card has no text at '", path, "'"));
}

// The tackle kind a suit item stands for; none for the other item kinds.
std::optional<渔具类别> TackleKind(SuitItemType type) {
    switch (type) {
        case SuitItemType::Rod: return 渔具类别::鱼竿;
        case SuitItemType::Reel: return 渔具类别::渔轮;
        case SuitItemType::Lure: return 渔具类别::鱼饵;
        case SuitItemType::Line: return 渔具类别::鱼线;
        case SuitItemType::浮漂: return 渔具类别::浮漂;
        default: return std::nullopt;
    }
}

// The tackle row a suit item grants: its Id, when that is a piece of the item's kind.
const Table_渔具* TackleOf(const SuitItem& item) {
    const std::optional<渔具类别> kind = TackleKind(item.Type);
    if (!kind) return nullptr;
    for (const Table_渔具& row : Resources::Instance().渔具s())
        if (row.ID == item.Id) return row.类别 == *kind ? &row : nullptr;
    return nullptr;
}

}  // namespace

void View_SuitPanel::Declare(FieldsOf<View_SuitPanel>& f) {
    f.Field("btn_Close", &View_SuitPanel::btn_Close);
    f.Field("text_Dialog", &View_SuitPanel::text_Dialog);
    f.Field("trans_Content", &View_SuitPanel::trans_Content);
    f.Field("go_Template", &View_SuitPanel::go_Template);
    f.Field("btn_Buy", &View_SuitPanel::btn_Buy);
    f.Field("text_Title", &View_SuitPanel::text_Title);
    f.Field("go_SoldOut", &View_SuitPanel::go_SoldOut);
    // The suit's asset address, or the suit itself written in the template.
    f.Custom(
        "suitSingle_SO",
        [](View_SuitPanel& c, const Json& v, const FieldScope& s) {
            // An explicit null leaves the fields as they are.
            if (v.is_null()) return;
            if (v.is_string()) {
                c.suitSingle_SO = v.get<std::string>();
                // A new address makes the earlier suit stale; clearing readFrom_ makes OnPreOpen
                // load again.
                c.suit_.reset();
                c.readFrom_.reset();
            } else if (v.is_object()) {
                c.suitSingle_SO.clear();
                c.suit_ = ParseSuit(v.dump(), s.Where());
                // Matches the empty suitSingle_SO, so OnPreOpen returns at its first check. That
                // holds even when ParseSuit failed: the error is logged here and the panel opens
                // without a suit.
                c.readFrom_ = "";
            } else {
                s.Mistyped("suitSingle_SO", "an asset address or a suit");
            }
        },
        [](const View_SuitPanel& from, View_SuitPanel& to) {
            // All three travel together. Copying the address without readFrom_ would make an
            // inline suit look unread, and OnPreOpen would drop it.
            to.suitSingle_SO = from.suitSingle_SO;
            to.suit_ = from.suit_;
            to.readFrom_ = from.readFrom_;
        },
        [](const View_SuitPanel& c) { return c.suitSingle_SO; });
}

// Turns every failure it handles into one error line and nullopt, so callers need only test the
// result.
std::optional<SuitSingle_SO> View_SuitPanel::ParseSuit(const std::string& text, const std::string& name) {
    std::string why;
    Json suit = ReadJson(text, JsonLimits{JsonLimits::DefaultDepth, kMaxSuitBytes}, &why);
    if (suit.is_discarded() || !suit.is_object()) {
        Log::Error(Str("View_SuitPanel: the suit '", name, "' is not a JSON object", why.empty() ? "" : ": ", why));
        return std::nullopt;
    }
    // One suit reads as the only set of a suit list.
    Json list = Json::object();
    // Wrapping the object as {"Gifts": [suit]} lets SuitConfig_SO::Parse apply the same reading to
    // a single suit; the result is then taken from index 0.
    list["Gifts"] = Json::array({std::move(suit)});
    try {
        SuitConfig_SO config = SuitConfig_SO::Parse(list.dump(), name);
        SuitSingle_SO one = std::move(config.Gifts.at(0));
        // A negative price would pass the balance test in OnBtnBuyClick and pay the player: 10
        // diamonds minus -5 leaves 15.
        if (one.Diamond < 0) {
            Log::Error(Str("View_SuitPanel: the suit '", name, "' has a negative price"));
            return std::nullopt;
        }
        return one;
    } catch (const DataLoadError& e) {
        Log::Error(Str("View_SuitPanel: ", e.what()));
        return std::nullopt;
    }
}

Task<> View_SuitPanel::OnPreOpen() {
    if (readFrom_ && *readFrom_ == suitSingle_SO) co_return;  // read already (or written in the template)
    readFrom_ = suitSingle_SO;
    suit_.reset();
    // Reached only while readFrom_ is unset. It now holds the empty address, so later openings
    // return above and the error is not repeated.
    if (suitSingle_SO.empty()) {
        Log::Error("View_SuitPanel: the template names no suit");
        co_return;
    }
    auto handle = AA::LoadAssetAsync<TextAsset>(suitSingle_SO);
    co_await handle->GetTask();
    if (!handle->Succeeded() || !handle->Result()) {
        Log::Error(Str("View_SuitPanel: the suit asset '", suitSingle_SO, "' did not load"));
        readFrom_.reset();  // tried again at the next opening
        co_return;
    }
    // Text that loaded but does not parse keeps readFrom_ set, so it is not read again at the next
    // opening, unlike a failed load.
    suit_ = ParseSuit(handle->Result()->text, suitSingle_SO);
}

void View_SuitPanel::OnOpen() {
    closeClicked_ = Connection();
    buyClicked_ = Connection();
    // The template must be active while InitAllItem clones it, since nothing there switches the
    // copies on.
    if (GameObject* g = go_Template.Get()) g->SetActive(true);
    // Also undoes the switch-off left by an earlier buy attempt on this panel.
    if (Button* b = btn_Buy.Get()) b->SetInteractable(suit_.has_value());
    if (GameObject* g = go_SoldOut.Get()) g->SetActive(false);

    if (GameObject* content = trans_Content.Get()) {
        Transform& t = content->GetTransform();
        // Removes the previous opening's cards but keeps child 0, the template. With three cards i
        // runs 3, 2, 1; going down means a removal cannot shift an index still to be visited.
        for (int i = t.ChildCount() - 1; i >= 1; --i) Destroy(&t.GetChild(i).gameObject());
    }
    if (suit_) {
        std::string dialog = suit_->Panel_Dialog;
        // The data spells a line break as a backslash followed by n. Each pair becomes one newline
        // character, and the search resumes just after it.
        for (size_t at = dialog.find("\\n"); at != std::string::npos; at = dialog.find("\\n", at + 1))
            dialog.replace(at, 2, "\n");
        if (Text* t = text_Dialog.Get()) t->SetText(std::move(dialog));
        GameObject* label = gameObject().Find(kBuyLabel);
        if (Text* t = label ? label->GetComponent<Text>() : nullptr)
            t->SetText(Str("<sprite=5>", suit_->Diamond));
        else
            Log::Warning(Str("View_SuitPanel: no buy label at '", kBuyLabel, "'"));
    }
    // Called without a suit as well, because it is also what hides the template card.
    InitAllItem();
    // Has to follow the resets of the button and the sold-out mark above, which would otherwise
    // undo ShowSoldOut.
    if (TackleAllOwned()) ShowSoldOut();

    if (Button* b = btn_Close.Get()) closeClicked_ = b->OnClick().AddListener(*this, [this] { Close(); });
    if (Button* b = btn_Buy.Get()) buyClicked_ = b->OnClick().AddListener(*this, [this] { OnBtnBuyClick(); });
}

void View_SuitPanel::InitAllItem() {
    GameObject* card = go_Template.Get();
    GameObject* content = trans_Content.Get();
    if (suit_) {
        if (Text* t = text_Title.Get()) t->SetText(suit_->Cover_Title);
        for (const SuitItem& item : suit_->Items) {
            if (!card || !content) break;
            GameObject* copy = Instantiate(*card, &content->GetTransform());
            if (!copy) continue;
            if (GameObject* icon = copy->Find("EquipBg/Icon"))
                if (Image* image = icon->GetComponent<Image>()) image->SetSprite(item.Icon);
            SetChildText(*copy, "Name", item.Name);
            SetChildText(*copy, "Num", Str("x", item.Count));
            SetChildText(*copy, "DamaDes", item.DamaDes);
            if (GameObject* bg = copy->Find("EquipBg")) {
                Transform& frames = bg->GetTransform();
                // Quality counts from 1 and children from 0: quality 3 shows child 2 and hides the
                // other frames, while 0 or 6 shows none. Icon is a child of EquipBg too, so the
                // frames must be its first five children, or Icon would be switched along with
                // them.
                for (int k = 0; k < kQualities && k < frames.ChildCount(); ++k)
                    frames.GetChild(k).gameObject().SetActive(item.Quality == k + 1);
            }
        }
    }
    // Hidden only after the loop, so that the copies were made from an active card.
    if (card) card->SetActive(false);
}

// Counts the entries of the kind and ignores their Count: two Coin entries of 500 give 2, not
// 1000.
int32_t View_SuitPanel::GetItemCountInSuit(SuitItemType type) const {
    if (!suit_) return 0;
    int32_t n = 0;
    for (const SuitItem& item : suit_->Items)
        if (item.Type == type) ++n;
    return n;
}

void View_SuitPanel::OnBtnBuyClick() {
    if (!suit_) return;
    // Off at once: a second tap before the panel is gone buys nothing.
    if (Button* b = btn_Buy.Get()) b->SetInteractable(false);
    UserData& user = UserData::Instance();
    const int64_t price = suit_->Diamond;
    // A balance equal to the price is enough: 80 diamonds buy a suit of 80 and leave 0.
    if (user.DiamondCount() >= price) {
        user.SetDiamondCount(user.DiamondCount() - price);
        for (const SuitItem& item : suit_->Items) Credit(item);
        // Called once, after the price is taken and the last item credited, so the saved state
        // includes both.
        user.保存玩家远程数据();
        ShowSoldOut();
        View_Popup::OpenMessage("", TextOf(k购买成功), TextOf(k确定));
    } else {
        View_Popup::OpenMessage("", TextOf(k钻石不足), TextOf(k确定));
    }
    // Closes after a refusal as well. The button stays off until OnOpen enables it again, so a
    // player short of diamonds can retry by reopening the panel.
    Close();
}

void View_SuitPanel::Credit(const SuitItem& item) {
    UserData& user = UserData::Instance();
    if (item.Count < 0) {
        Log::Warning(Str("View_SuitPanel: item '", item.Name, "' has a negative count; not credited"));
        return;
    }
    // Kinds granted by amount return inside the switch, and None grants nothing without a warning.
    // The rest fall through to the tackle lookup, where Count plays no further part: a piece is
    // owned or not.
    switch (item.Type) {
        case SuitItemType::Coin: user.ReceiveAwardByRewardId(10000, item.Count); return;
        case SuitItemType::Hook: user.ReceiveAwardByRewardId(10002, item.Count); return;
        case SuitItemType::CoinProp: user.ReceiveAwardByRewardId(11001, item.Count); return;
        case SuitItemType::ExpProp: user.ReceiveAwardByRewardId(11002, item.Count); return;
        case SuitItemType::TimeProp: user.ReceiveAwardByRewardId(11003, item.Count); return;
        case SuitItemType::None: return;
        default: break;
    }
    const Table_渔具* row = TackleOf(item);
    if (!row) {
        Log::Warning(Str("View_SuitPanel: item '", item.Name, "' names no tackle of its kind (id ", item.Id, "); not credited"));
        return;
    }
    // Owned; a piece already equipped stays equipped.
    if (user.渔具状态(row->ID) == 0) user.设置渔具状态(row->ID, false);
}

// Only the pieces the suit can grant count: an item naming no tackle of its kind grants nothing.
bool View_SuitPanel::TackleAllOwned() const {
    if (!suit_) return false;
    UserData& user = UserData::Instance();
    // Stays false for a suit without grantable tackle, so one made only of coins or props can be
    // bought repeatedly. With tackle, a single piece in state 0 keeps the suit on sale.
    bool any = false;
    for (const SuitItem& item : suit_->Items) {
        const Table_渔具* row = TackleOf(item);
        if (!row) continue;
        any = true;
        if (user.渔具状态(row->ID) == 0) return false;
    }
    return any;
}

// Shared by a completed purchase and by OnOpen when the tackle is already owned.
void View_SuitPanel::ShowSoldOut() {
    if (GameObject* g = go_SoldOut.Get()) g->SetActive(true);
    if (Button* b = btn_Buy.Get()) b->SetInteractable(false);
}
