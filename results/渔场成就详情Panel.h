#pragma once
// One fishing ground's achievements as five photo cards, each under a cover until reached. The
// body slides up from 800 units below, then the cards rise in three groups 0.1 s apart. A card
// opens the single-achievement panel.
#include <array>
#include <cstdint>
#include <vector>

#include "data/TableRows.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "engine/ui/UiRef.h"
#include "results/成就进度.h"
#include "ui/anim/Tweening.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class 单成就详情Panel;

class 渔场成就详情Panel : public engine::WithFields<渔场成就详情Panel, engine::Behaviour> {
public:
    static constexpr float kSlide = 800;          // units below its place a body starts
    static constexpr float kBodySeconds = 0.2f;
    static constexpr float kGroupSeconds = 0.3f;
    static constexpr float kGroupStep = 0.1f;     // between one card group and the next

    渔场成就详情Panel() { SetTypeName("渔场成就详情Panel"); }

    engine::Ref<单成就详情Panel> 单成就详情Panel_;
    engine::Ref<engine::RectTransform> panelBgTrs;
    engine::Ref<engine::Image> 场景图img;
    engine::Ref<engine::Text> 渔场名称txt;
    engine::Ref<engine::Text> 战绩txt;
    std::vector<engine::UiRef<engine::Image>> 成就背景imgs;
    std::vector<engine::UiRef<engine::RectTransform>> 未解锁objs;  // one cover per achievement
    std::vector<engine::UiRef<engine::Image>> 成就相片imgs;        // one photo per achievement
    engine::Ref<engine::RectTransform> 组1Trs, 组2Trs, 组3Trs;
    std::vector<engine::UiRef<engine::Button>> 成就Btns;  // one per achievement

    void 打开渔场成就(const Table_Map& row, const std::array<成就进度, 成就::kCount>& progress);
    void 打开单成就详情(int32_t i);
    // Slides the body out and hides the panel 0.2 s later.
    engine::Task<> 关闭渔场成就();

    const std::array<成就进度, 成就::kCount>& 成就进度List() const { return 成就进度List_; }

    static void Declare(engine::FieldsOf<渔场成就详情Panel>& f);

protected:
    void Start() override;

private:
    std::array<engine::RectTransform*, 3> Groups() const;

    Tweening::Tween panelBgTween_;  // made on the first opening, kept paused between uses
    Tweening::Sequence cards_;      // the card groups' rise of the latest opening
    Table_Map 当前渔场table_;
    std::array<成就进度, 成就::kCount> 成就进度List_{};
    std::array<float, 3> groupRest_{};  // each group's resting local height
    bool groupRestKnown_ = false;
    uint64_t opening_ = 0;              // pictures and cards of an older opening never land
    std::vector<engine::Connection> cardClicks_;
};
