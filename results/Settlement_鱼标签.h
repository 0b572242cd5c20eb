#pragma once
// The row of a fish's ability tags, on the score and the landing screens: the new-species
// item first when it applies, then one slot per tag in the tags' declaration order, each with
// the picture "标签_<tag>". Items stamp in one after another; a tap on a tag opens its
// description, and a player's first row with a tag opens the invitation to tap one.
#include <cstdint>
#include <vector>

#include "data/TableTypes.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"

class Settlement_标签Item;
class Settlement_标签介绍;

class Settlement_鱼标签 : public engine::WithFields<Settlement_鱼标签, engine::Behaviour> {
public:
    static constexpr float kItemInterval = 0.15f;  // s between two items' stamps
    static constexpr const char* kSpriteFormat = "标签_";

    Settlement_鱼标签() { SetTypeName("Settlement_鱼标签"); }

    // Fills the row (hidden items, pictures loading); shows nothing yet. More tags than slots
    // fill every slot and log the rest.
    void 设置鱼标签信息(bool 新鱼种, 鱼标签 tags);
    // Shows the row and stamps its items in, 0.15 s apart.
    void 显示鱼标签动画();
    // The description of the tag in slot `index`; nothing for a slot without a tag.
    void 标签点击时打开介绍弹窗(int index);
    // Once per player, with at least one tag shown: the invitation on slot 0.
    void 显示首次标签介绍();

    const std::vector<鱼标签>& 标签s() const { return _标签s; }
    const std::vector<engine::Ref<Settlement_标签Item>>& 动画items() const { return 要做动画的items; }

    engine::AnimationCurve 盖章动画曲线 = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Ref<Settlement_标签Item> 新鱼种item;
    std::vector<engine::Ref<Settlement_标签Item>> 标签items;  // the slots in display order
    engine::Ref<Settlement_标签介绍> 标签介绍;

    static void Declare(engine::FieldsOf<Settlement_鱼标签>& f);

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<Settlement_标签Item>> 要做动画的items;
    std::vector<鱼标签> _标签s;  // parallel to the used slots
    uint64_t filled_ = 0;         // counts fillings: a picture lands only in the filling it was asked for
    std::vector<engine::Connection> slotClicks_;
};
