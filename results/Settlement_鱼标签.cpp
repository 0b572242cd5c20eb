/*
 * Turns a set of tags into a row of slots. Filling hides the items, gives each set bit the next
 * slot and starts its sprite load; showing then walks the list that filling built, so filling has
 * to come first. Entry i of _标签s belongs to slot i of 标签items, and both the tap and the first-time
 * invitation rely on that.
 */
#include "results/Settlement_鱼标签.h"

#include <memory>
#include <string>

#include "data/UserData.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/assets/AA.h"
#include "results/Settlement_标签Item.h"
#include "results/Settlement_标签介绍.h"

using namespace engine;

namespace {

// Each tag bit from 大型 (2) to 鱼王 (2^20), in declaration order.
constexpr int kFirstTagBit = 1, kLastTagBit = 20;

}  // namespace

void Settlement_鱼标签::Declare(FieldsOf<Settlement_鱼标签>& f) {
    f.Custom(
        "盖章动画曲线",
        [](Settlement_鱼标签& row, const Json& v, const FieldScope&) {
            // A null keeps the straight 0 to 1 curve the row starts with.
            if (!v.is_null()) row.盖章动画曲线 = AnimationCurve::FromJson(v);
        },
        [](const Settlement_鱼标签& from, Settlement_鱼标签& to) { to.盖章动画曲线 = from.盖章动画曲线; });
    f.Field("新鱼种item", &Settlement_鱼标签::新鱼种item);
    f.Custom(
        "标签items",
        [](Settlement_鱼标签& row, const Json& v, const FieldScope& scope) {
            if (!v.is_array()) {
                scope.Mistyped("标签items", "a list of references", "no slots");
                return;
            }
            row.标签items.clear();
            for (const Json& ref : v) row.标签items.emplace_back(scope.Context().Find<Settlement_标签Item>(ref));
        },
        [](const Settlement_鱼标签& from, Settlement_鱼标签& to) { to.标签items = from.标签items; });
    f.Field("标签介绍", &Settlement_鱼标签::标签介绍);
}

void Settlement_鱼标签::Awake() {
    for (size_t i = 0; i < 标签items.size(); ++i) {
        Settlement_标签Item* slot = 标签items[i].Get();
        Button* button = slot ? slot->gameObject().GetComponent<Button>() : nullptr;
        if (!button) continue;
        const int index = static_cast<int>(i);
        // Bound to the slot's position and not to a tag, so one listener per slot serves each
        // later filling.
        slotClicks_.push_back(button->OnClick().AddListener(*this, [this, index] { 标签点击时打开介绍弹窗(index); }));
    }
}

void Settlement_鱼标签::设置鱼标签信息(bool 新鱼种, 鱼标签 tags) {
    // Slots are reused, so without a new number a slow load from the former filling could put its
    // old picture on a slot that now shows another tag.
    ++filled_;
    要做动画的items.clear();
    if (Settlement_标签Item* item = 新鱼种item.Get()) {
        // Queued before the tags, so it stamps at delay 0. It is hidden in either case until its
        // own show switches it on.
        if (新鱼种) 要做动画的items.emplace_back(item);
        item->gameObject().SetActive(false);
    }
    for (const Ref<Settlement_标签Item>& slot : 标签items)
        if (Settlement_标签Item* s = slot.Get()) s->gameObject().SetActive(false);
    _标签s.clear();

    size_t next = 0;
    // Bits are read from low to high: tags 2 and 16 together (bits 1 and 4) take slots 0 and 1,
    // and _标签s becomes {2, 16}.
    for (int bit = kFirstTagBit; bit <= kLastTagBit; ++bit) {
        const auto tag = static_cast<鱼标签>(int32_t{1} << bit);
        if ((tags & tag) == 鱼标签::无) continue;
        if (next >= 标签items.size() || !标签items[next]) {
            Log::Warning(Str("Settlement_鱼标签: no slot for tag ", 鱼标签Name(tag), "; left out"));
            continue;
        }
        _标签s.push_back(tag);
        // `next` moves only when a slot is taken, which keeps the slots and _标签s in step.
        Ref<Settlement_标签Item> slot = 标签items[next++];
        要做动画的items.push_back(slot);

        auto handle = AA::LoadAssetAsync<SpriteAsset>(Str(kSpriteFormat, 鱼标签Name(tag)));
        Ref<Settlement_鱼标签> self(this);
        // Weak: the load holds its handle until it ends, and a strong one here would keep the
        // handle and this callback alive for each other when the run ends first.
        std::weak_ptr<AssetOperation<SpriteAsset>> weak = handle;
        handle->GetTask().ContinueWith([self, slot, weak, filled = filled_](const Task<bool>&) {
            Settlement_鱼标签* row = self.Get();
            Settlement_标签Item* item = slot.Get();
            auto handle = weak.lock();
            // The load can end after the row or slot is gone, or after another filling; its result
            // is then dropped silently.
            if (!row || !item || !handle || row->filled_ != filled) return;
            if (handle->Succeeded() && handle->Result())
                item->设置标签Sprite(handle->Result()->name);
            else
                Log::Warning(Str("Settlement_鱼标签: sprite '", handle->Address(), "' did not load"));
        });
    }
}

void Settlement_鱼标签::显示鱼标签动画() {
    gameObject().SetActive(true);
    float delay = 0;
    for (const Ref<Settlement_标签Item>& item : 要做动画的items) {
        if (Settlement_标签Item* i = item.Get()) i->播放显示动画(delay, 盖章动画曲线);
        // Grows for a missing item too, so the others keep their times: three items start at 0,
        // 0.15 and 0.3 s.
        delay += kItemInterval;
    }
}

void Settlement_鱼标签::标签点击时打开介绍弹窗(int index) {
    // Checked against the tags and not the slots, since slots past the last tag have nothing to
    // describe. There are at most as many tags as slots, so the index fits both lists.
    if (index < 0 || static_cast<size_t>(index) >= _标签s.size()) return;
    Settlement_标签介绍* bubble = 标签介绍.Get();
    Settlement_标签Item* slot = 标签items[static_cast<size_t>(index)].Get();
    if (!bubble || !slot) return;
    bubble->打开弹窗(slot->cav.Get(), _标签s[static_cast<size_t>(index)]);
}

void Settlement_鱼标签::显示首次标签介绍() {
    UserData& user = UserData::Instance();
    if (user.弹出过首次标签介绍() || _标签s.empty()) return;
    Settlement_标签介绍* bubble = 标签介绍.Get();
    Settlement_标签Item* slot = 标签items.empty() ? nullptr : 标签items[0].Get();
    if (!bubble || !slot) return;
    bubble->打开弹窗(slot->cav.Get(), 鱼标签::无);
    // Set only after the bubble was asked to open, so a row without a bubble or a first slot
    // leaves the invitation for a later one.
    user.Set弹出过首次标签介绍(true);
}
