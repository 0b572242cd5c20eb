/*
 * One fishing ground's card in the achievement list. 设置初始数据 binds it to a ground and must come
 * first, because 设置数据 compares the player's level with the unlock level stored there.
 */
#include "results/成就_渔场Item.h"

#include "data/LocalizationManager.h"
#include "engine/assets/Fields.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "results/成就图片.h"
#include "results/成就进度.h"

using namespace engine;

namespace {
constexpr int32_t k解锁 = 44753;
}

void 成就_渔场Item::Declare(FieldsOf<成就_渔场Item>& f) {
    f.Field("点击btn", &成就_渔场Item::点击btn_);
    f.Field("名称txt", &成就_渔场Item::名称txt_);
    f.Field("场景图img", &成就_渔场Item::场景图img_);
    f.Field("战绩txt", &成就_渔场Item::战绩txt_);
    f.Field("未解锁txt", &成就_渔场Item::未解锁txt_);
    f.Field("未解锁obj", &成就_渔场Item::未解锁obj_);
}

void 成就_渔场Item::设置初始数据(const Table_Map& row, const Owner& owner, std::function<void(int32_t)> callback) {
    // A scene picture requested for an earlier filling fails this comparison and is not put on the
    // card.
    const uint64_t filled = ++filled_;
    tableMap_ = row;
    id_ = row.tableId;
    解锁等级_ = row.level;
    if (Text* t = 名称txt()) t->SetText(LocalizationManager::Instance().GetStrByIdNew(row.name));
    Ref<成就_渔场Item> self(this);
    成就图片::LoadInto(*this, Ref<Image>(场景图img()), 成就图片::场景图(row), [self, filled] {
        成就_渔场Item* item = self.Get();
        return item && item->filled_ == filled;
    });
    // Cleared even when no callback follows, so a refilled card does not keep its former click.
    clicked_ = Connection();
    // The listener keeps its own copy of the id, independent of the row passed in.
    if (Button* b = 点击btn(); b && callback)
        clicked_ = b->OnClick().AddListener(owner, [callback = std::move(callback), id = id_] { callback(id); });
}

void 成就_渔场Item::设置数据(int32_t level, int32_t reached, int32_t total) {
    // Reaching the level is enough: a ground of level 5 opens at 5.
    const bool unlocked = level >= 解锁等级_;
    if (Button* b = 点击btn()) b->SetInteractable(unlocked);
    if (RectTransform* cover = 未解锁obj()) cover->gameObject().SetActive(!unlocked);
    if (Text* t = 未解锁txt()) t->SetText(Str("lv.", 解锁等级_, " ", LocalizationManager::Instance().GetStrByIdNew(k解锁)));
    if (Text* t = 战绩txt()) t->SetText(成就::战绩Str(reached, total));
}
