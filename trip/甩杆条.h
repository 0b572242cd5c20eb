#pragma once
// The timing game of the throw on the fishing screen: a cursor sweeps back and forth along an
// arc and a target zone sits at a random place on it. The throw stops the cursor; the angle
// between cursor and zone grades the cast (angles in degrees, about the pivots' z axes).
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "trip/FightWidgets.h"

namespace engine {
class GameObject;
}

class 甩杆条 : public engine::WithFields<甩杆条, engine::Behaviour>, public ICastingBar {
public:
    static constexpr float kHideSeconds = 1.5f;  // after the throw

    甩杆条() { SetTypeName("甩杆条"); }

    // The cast
    void 随机初始中心区位置() override;  // shows the bar, places the zone, starts the cursor at its top end
    int 确定游标位置() override;         // stops the cursor; the bar hides 1.5 s later
    int 游标状态() const override;

    // Angles, clamped to their ranges; setting one turns its pivot.
    float 中心位置() const { return _中心位置; }
    void Set中心位置(float angle);
    float 游标位置() const { return _游标位置; }
    void Set游标位置(float angle);
    // The grade of a cursor-to-zone distance: 1 perfect, 2 good, 3 normal, 4 miss.
    int GradeOf(float distance) const;

    engine::Ref<engine::GameObject> 中心区圆心;  // pivot of the zone
    engine::Ref<engine::GameObject> 游标圆心;    // pivot of the cursor
    float 中心区角度范围 = 34;
    float 游标角度范围 = 40;
    float 完美区距中心点距离 = 1.5f;
    float 好区距中心点距离 = 6;
    float 普通区距中心点距离 = 20;
    float 游标移动速度 = 60;  // degrees per second
    bool _游标滑动中 = false;
    float _中心位置 = 0;
    float _游标位置 = 0;
    bool 正向移动 = true;  // toward negative angles; carried over from one cast to the next

    static void Declare(engine::FieldsOf<甩杆条>& f);

protected:
    void Update() override;

private:
    engine::RoutineHandle hide_;  // the pending hide of the last throw
};
