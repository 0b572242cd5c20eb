#pragma once
// The timing game of the strike, beside the point where the line enters the water. The float
// first bobs a number of times (the fish nibbling); once it stops the fish bites and the bar's
// value runs down from 0.9 to 0 within the strike window. The nearer the value is to 0.5 when
// the player strikes, the better the strike.
#include <array>
#include <functional>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "trip/FightWidgets.h"
#include "ui/anim/Tweening.h"

namespace engine {
class Slider;
}

class 浮漂条 : public engine::WithFields<浮漂条, engine::Behaviour>, public IFloatBar {
public:
    // Percent a draw must pass to add a bob, by the bobs so far.
    static constexpr std::array<float, 16> kBobThresholds = {0,    50,   60,   70,   80,   90,   99.1f, 99.2f,
                                                             99.3f, 99.4f, 99.5f, 99.6f, 99.7f, 99.8f, 99.9f, 100};
    static constexpr int kNewPlayerCasts = 6;        // casts before the bobbing follows the draws
    static constexpr float kHideAfterStrike = 0.6f;  // seconds
    static constexpr float kBobLow = 0.9f;           // the value a bob dips to; the run-down starts here

    浮漂条() { SetTypeName("浮漂条"); }

    // The widget
    void 重置() override;
    bool 预起竿完成() const override { return _预起竿完成; }
    bool 起竿了() const override { return _起竿了; }
    void 预起竿阶段初始化(engine::Vector3 position, bool shortTempered, bool cautious) override;
    void 反应阶段初始化(float sensitivity, float agility) override;
    void 起竿() override;
    int 游标状态() const override;
    float 鱼钩伤害比例() const override;

    // The rules, apart from the widget
    // Bobs for a sequence of draws from 0 to 100 (`draw` is called once per draw).
    static int 摆动次数(const std::function<float()>& draw, bool cautious);
    // The strike window in seconds of a float's sensitivity against a fish's agility.
    float 反应时长(float sensitivity, float agility, bool shortTempered) const;
    static int GradeOf(float value);        // 1 perfect … 4 miss
    static float DamageRatioOf(float value);  // 1, 0.7, 0.5 or 0

    float Value() const { return value_; }
    void SetValue(float value);

    engine::Ref<engine::Slider> slider;  // 0 to 1
    float 反应最大时长 = 2.5f;
    float 反应最小时长 = 0.5f;
    float _反应时长 = 0;
    bool _预起竿完成 = false;
    bool _起竿了 = false;
    Tweening::Sequence _摆动seq;
    Tweening::Tween _起竿反应Tweener;
    bool _暴躁 = false;  // the fish is short-tempered: half the window

    static void Declare(engine::FieldsOf<浮漂条>& f);

private:
    void PlaceAt(engine::Vector3 position);
    void Hide();
    void StopBobbing();
    void StopRunDown();

    float value_ = 1;                // the slider shows it
    engine::Connection bobbed_;      // the end of the bobbing
    engine::Connection ranDown_;     // the end of the strike window
    engine::RoutineHandle hide_;     // the hide after a strike
};
