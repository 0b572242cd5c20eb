/*
 * Shows one achievement of a fishing ground in a panel that is switched on and off rather than
 * recreated. 显示成就详情 fills everything on each call, and opening_ numbers the calls so that pictures
 * still loading for an earlier one are dropped.
 */
#include "results/单成就详情Panel.h"

#include "data/LocalizationManager.h"
#include "engine/assets/Fields.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "results/成就图片.h"
#include "ui/anim/Tweening.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

namespace {
// Indexed by achievement, so the order must follow the achievement indices.
constexpr int32_t k描述[成就::kCount] = {44754, 44755, 44756, 44757, 44758};
constexpr int32_t k未知成就 = 44759;
constexpr float kScaleSeconds = 0.2f;
}  // namespace

void 单成就详情Panel::Declare(FieldsOf<单成就详情Panel>& f) {
    f.Field("bgTrs", &单成就详情Panel::bgTrs);
    f.Field("相片背景img", &单成就详情Panel::相片背景img);
    widgets::RefListField(f, "成就相片imgs", &单成就详情Panel::成就相片imgs);
    f.Field("成就描述txt", &单成就详情Panel::成就描述txt);
    f.Field("渔场图img", &单成就详情Panel::渔场图img);
    f.Field("渔场名txt", &单成就详情Panel::渔场名txt);
    f.Field("未达成obj", &单成就详情Panel::未达成obj);
    f.Field("成就进度txt", &单成就详情Panel::成就进度txt);
    f.Field("关闭btn", &单成就详情Panel::关闭btn);
}

void 单成就详情Panel::Awake() {
    if (Button* b = 关闭btn.Get())
        closeClicked_ = b->OnClick().AddListener(*this, [this] { gameObject().SetActive(false); });
}

std::string 单成就详情Panel::获取成就描述(int32_t i) {
    const int32_t id = i >= 0 && i < 成就::kCount ? k描述[i] : k未知成就;
    return LocalizationManager::Instance().GetStrByIdNew(id);
}

void 单成就详情Panel::显示成就详情(const Table_Map& row, int32_t index, const std::string& sprite, 成就进度 progress) {
    // The number is captured below; a load finishing after a newer call sees a different opening_.
    const uint64_t opening = ++opening_;
    gameObject().SetActive(true);
    if (GameObject* body = bgTrs.Get()) {
        Transform& t = body->GetTransform();
        Tweening::DOKill(t);
        // From() animates from 0 to the scale found now. Without this reset, an animation killed
        // at 0.4 would make 0.4 the final size.
        t.SetLocalScale(Vector3::one());
        Tweening::DOScale(t, 0.f, kScaleSeconds).From();
    }

    if (Text* t = 渔场名txt.Get()) t->SetText(LocalizationManager::Instance().GetStrByIdNew(row.name));
    Ref<单成就详情Panel> self(this);
    auto current = [self, opening] {
        单成就详情Panel* panel = self.Get();
        return panel && panel->opening_ == opening;
    };
    成就图片::LoadInto(*this, 渔场图img, 成就图片::渔场小图(row), current);
    成就图片::LoadInto(*this, 相片背景img, 成就图片::背景(row), current);

    if (Text* t = 成就描述txt.Get()) t->SetText(获取成就描述(index));
    for (size_t k = 0; k < 成就相片imgs.size(); ++k) {
        Image* photo = 成就相片imgs[k].Get(*this);
        if (!photo) continue;
        // Index 2 shows the third photo and hides the others; an index outside the list hides them
        // all.
        const bool shown = static_cast<int32_t>(k) == index;
        photo->gameObject().SetActive(shown);
        if (shown && index != 0) photo->SetSprite(sprite);
    }
    if (Text* t = 成就进度txt.Get()) t->SetText(Str(progress.achieved, "/", progress.needed));
    // The "not reached" mark disappears once the progress counts as achieved.
    if (GameObject* g = 未达成obj.Get()) g->SetActive(!progress.达成());
}
