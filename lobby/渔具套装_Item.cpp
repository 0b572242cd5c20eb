/*
 * Fills one row of the tackle shop with the two sets of a level and keeps its owned counts
 * current. Filling sorts the table rows into a coin and a diamond map, starts the picture loads,
 * and then either locks each card or counts its pieces. A click hands the matching map to the
 * details panel together with a callback, through which a purchase comes back to refresh the
 * count. Rows are pooled, so the fill number and the level are what tell late results whether they
 * still apply.
 */
#include "lobby/渔具套装_Item.h"

#include <string>

#include "data/LocalizationManager.h"
#include "data/TackleNames.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lobby/渔具Sprite.h"
#include "lobby/渔具套装详情.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

namespace {

constexpr int32_t k解锁 = 45153;  // "lv.{0}解锁"

void SetShown(const UiRef<RectTransform>& mark, const Component& owner, bool on) {
    if (RectTransform* r = mark.Get(owner)) r->gameObject().SetActive(on);
}

}  // namespace

void 套装Item数据Ui::Declare(FieldsOf<套装Item数据Ui>& f) {
    f.Field("套装图img", &套装Item数据Ui::套装图img);
    f.Field("套装名txt", &套装Item数据Ui::套装名txt);
    f.Field("收集数txt", &套装Item数据Ui::收集数txt);
    f.Field("解锁等级txt", &套装Item数据Ui::解锁等级txt);
    f.Field("锁定maskObj", &套装Item数据Ui::锁定maskObj);
    f.Field("锁定obj", &套装Item数据Ui::锁定obj);
    f.Field("已收集slider", &套装Item数据Ui::已收集slider);
    f.Field("全收集obj", &套装Item数据Ui::全收集obj);
    widgets::RefListField(f, "渔具底imgs", &套装Item数据Ui::渔具底imgs);
    widgets::RefListField(f, "渔具imgs", &套装Item数据Ui::渔具imgs);
    widgets::RefListField(f, "鱼竿已锁objs", &套装Item数据Ui::鱼竿已锁objs);
    f.Field("卡片btn", &套装Item数据Ui::卡片btn);
}

void 渔具套装_Item::Declare(FieldsOf<渔具套装_Item>& f) {
    f.Field("等级txt", &渔具套装_Item::等级txt);
    f.Field("金币套装ui", &渔具套装_Item::金币套装ui);
    f.Field("钻石套装ui", &渔具套装_Item::钻石套装ui);
}

// The currencies are told apart by one test for diamonds, here and in Dic, so any other currency
// value lands on the coin card.
套装Item数据Ui* 渔具套装_Item::Card(货币类型 t) const {
    return (t == 货币类型::钻石 ? 钻石套装ui : 金币套装ui).Get(*this);
}

void 渔具套装_Item::设置数据(渔具套装详情* 详情, int32_t lv, int32_t 解锁lv, const std::vector<const Table_渔具*>& rows) {
    // The new number makes every picture load of an earlier filling fail its `wanted` test.
    const uint64_t filled = ++filled_;
    套装详情_ = 详情;
    等级_ = lv;
    // Both maps must be emptied first: emplace does not overwrite, so the previous level's pieces
    // would stay.
    金币套装数据dic_.clear();
    钻石套装数据dic_.clear();
    if (Text* t = 等级txt.Get(*this)) t->SetText(std::to_string(解锁lv));

    // Rows are copied into the maps. If two rows share currency and kind, the first one is kept.
    for (const Table_渔具* row : rows)
        if (row) Dic(row->花费类型).emplace(row->类别, *row);

    Ref<渔具套装_Item> self(this);
    // The reference is tested first, so `filled_` is read only while the row still exists.
    auto wanted = [self, filled] { return self.Get() && self->filled_ == filled; };
    // Reaching the unlock level exactly is enough: a set for level 10 is open at level 10.
    const bool locked = UserData::Instance().Level() < 解锁lv;
    for (货币类型 t : {货币类型::金币, 货币类型::钻石}) {
        套装Item数据Ui* card = Card(t);
        const 套装数据& dic = Dic(t);
        if (!card || dic.empty()) continue;
        const std::string currency(TackleNames::货币名(t));
        渔具Sprite::LoadInto(*this, Ref<Image>(card->套装图img.Get(*card)), Str(lv, "级", currency, "-渔具-小"), wanted);
        // The map is ordered by kind, so the name comes from the piece with the lowest kind.
        if (Text* name = card->套装名txt.Get(*card)) name->SetText(dic.begin()->second.套装名);
        for (const UiRef<Image>& frame : card->渔具底imgs)
            渔具Sprite::LoadInto(*this, Ref<Image>(frame.Get(*card)), TackleNames::底板Sprite(lv, t), wanted);
        for (const auto& [kind, row] : dic) {
            const size_t at = static_cast<size_t>(kind);
            // A kind beyond the card's picture list is skipped, so a template with fewer images
            // still works.
            if (at < card->渔具imgs.size())
                渔具Sprite::LoadInto(*this, Ref<Image>(card->渔具imgs[at].Get(*card)), TackleNames::图片Sprite(lv, t, kind),
                                     wanted);
        }

        if (locked) {
            if (Text* text = card->解锁等级txt.Get(*card)) {
                std::string word = LocalizationManager::Instance().GetStrByIdNew(k解锁);
                // With unlock level 12, "lv.{0}解锁" becomes "lv.12解锁"; a text without the marker is
                // shown as it is.
                if (size_t p = word.find("{0}"); p != std::string::npos) word.replace(p, 3, std::to_string(解锁lv));
                text->SetText(word);
            }
            SetShown(card->锁定maskObj, *card, true);
            SetShown(card->锁定obj, *card, true);
            // One lock covers the whole card, so the locks on single pieces, the progress bar and
            // the complete mark are hidden.
            for (const UiRef<RectTransform>& mark : card->鱼竿已锁objs)
                if (RectTransform* m = mark.Get(*card)) m->gameObject().SetActive(false);
            if (Slider* s = card->已收集slider.Get(*card)) s->gameObject().SetActive(false);
            SetShown(card->全收集obj, *card, false);
        } else {
            // A pooled row may have been locked in its last use, so the lock is switched off
            // explicitly.
            SetShown(card->锁定maskObj, *card, false);
            SetShown(card->锁定obj, *card, false);
            刷新收集数(t);
        }

        Connection& clicked = t == 货币类型::钻石 ? diamondClicked_ : coinClicked_;
        // The row can be filled many times. Without dropping the old connection and listeners, one
        // click would open the details once per filling.
        clicked = Connection();
        if (Button* b = card->卡片btn.Get(*card)) {
            b->RemoveAllClickListeners();
            const int32_t which = static_cast<int32_t>(t);
            clicked = b->OnClick().AddListener(*this, [this, which] { 打开套装详情(which); });
        }
    }
}

// Reads ownership afresh from the player data, so it serves both the first filling and the refresh
// after a purchase.
void 渔具套装_Item::刷新收集数(货币类型 tt) {
    套装Item数据Ui* card = Card(tt);
    const 套装数据& dic = Dic(tt);
    if (!card) return;
    UserData& user = UserData::Instance();
    int owned = 0;
    for (const auto& [kind, row] : dic) {
        // Every state above 0 counts as owned, so a piece that is in use (state 2) counts as well.
        const bool has = user.渔具状态(row.ID) > 0;
        owned += has ? 1 : 0;
        const size_t at = static_cast<size_t>(kind);
        if (at < card->鱼竿已锁objs.size())
            if (RectTransform* m = card->鱼竿已锁objs[at].Get(*card)) m->gameObject().SetActive(!has);
    }
    const int count = static_cast<int>(dic.size());
    if (Slider* s = card->已收集slider.Get(*card)) {
        // With 3 of 6 pieces the bar stands at 0.5. At 6 of 6 the bar is hidden and the complete
        // mark takes its place.
        s->SetValue(count > 0 ? static_cast<float>(owned) / static_cast<float>(count) : 0.f);
        s->gameObject().SetActive(owned != count);
    }
    if (Text* t = card->收集数txt.Get(*card)) t->SetText(Str(owned, "/", count));
    SetShown(card->全收集obj, *card, owned == count);
}

void 渔具套装_Item::打开套装详情(int32_t t) {
    渔具套装详情* 详情 = 套装详情_.Get();
    if (!详情) return;
    // The click passes the card's currency cast to a number, so this relies on 钻石 being 1; any
    // other number opens the coin set.
    const 货币类型 currency = t == 1 ? 货币类型::钻石 : 货币类型::金币;
    Ref<渔具套装_Item> self(this);
    const int32_t lv = 等级_;
    // The panel receives its own copy of the set, so refilling this row does not change what an
    // open panel shows.
    详情->设置数据(*this,
                   [self, lv](货币类型 bought) {
                       // A pooled row may show another level by now.
                       if (渔具套装_Item* row = self.Get(); row && row->等级_ == lv) row->刷新收集数(bought);
                   },
                   currency, 等级_, Dic(currency));
}
