/*
 * Sweeps a cursor to and fro over a randomly placed zone and grades where it stops. 随机初始中心区位置
 * starts a cast, Update moves the cursor while _游标滑动中 is set, and 确定游标位置 stops it and returns the
 * grade. Grading uses the stored angles, so a missing pivot affects only the display.
 */
#include "trip/甩杆条.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using namespace engine;

namespace {
void Turn(GameObject* pivot, float angle) {
    if (pivot) pivot->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, angle));
}
}  // namespace

void 甩杆条::Set中心位置(float angle) {
    // Clamping would not remove a NaN, so the last good angle stays.
    if (!std::isfinite(angle)) return;
    _中心位置 = Mathf::Clamp(angle, -中心区角度范围, 中心区角度范围);
    Turn(中心区圆心.Get(), _中心位置);
}

void 甩杆条::Set游标位置(float angle) {
    if (!std::isfinite(angle)) return;
    _游标位置 = Mathf::Clamp(angle, -游标角度范围, 游标角度范围);
    Turn(游标圆心.Get(), _游标位置);
}

// The limits must ascend for each grade to be reachable; a distance equal to a limit falls to the
// next grade.
int 甩杆条::GradeOf(float distance) const {
    if (distance < 完美区距中心点距离) return 1;
    if (distance < 好区距中心点距离) return 2;
    if (distance < 普通区距中心点距离) return 3;
    return 4;
}

int 甩杆条::游标状态() const {
    if (_游标滑动中) return 0;
    return GradeOf(std::fabs(_游标位置 - _中心位置));
}

void 甩杆条::随机初始中心区位置() {
    // A hide still pending from the last throw would take this cast's bar away.
    StopRoutine(hide_);
    hide_ = {};
    gameObject().SetActive(true);
    // Where the zone lies decides the grade: a play draw.
    Set中心位置(Random::Play().Range(-中心区角度范围, 中心区角度范围));
    Set游标位置(游标角度范围);
    _游标滑动中 = true;
}

int 甩杆条::确定游标位置() {
    // Cleared first, because 游标状态 returns 0 while the cursor slides.
    _游标滑动中 = false;
    if (IsActiveAndEnabled()) {
        StopRoutine(hide_);
        hide_ = StartRoutine([this]() -> Task<> {
            co_await DelaySeconds(kHideSeconds);
            gameObject().SetActive(false);
        });
    }
    return 游标状态();
}

void 甩杆条::Update() {
    if (!_游标滑动中) return;
    const float step = 游标移动速度 * Time::DeltaTime();
    if (正向移动) {
        Set游标位置(_游标位置 - step);
        // The setter clamps, so an overshoot lands exactly on the limit and turns the cursor: with
        // a range of 30, a step of 4 from -28 stops at -30.
        if (_游标位置 <= -游标角度范围) 正向移动 = false;
    } else {
        Set游标位置(_游标位置 + step);
        if (_游标位置 >= 游标角度范围) 正向移动 = true;
    }
}

void 甩杆条::Declare(FieldsOf<甩杆条>& f) {
    f.Field("中心区圆心", &甩杆条::中心区圆心);
    f.Field("游标圆心", &甩杆条::游标圆心);
    f.Field("中心区角度范围", &甩杆条::中心区角度范围);
    f.Field("游标角度范围", &甩杆条::游标角度范围);
    f.Field("完美区距中心点距离", &甩杆条::完美区距中心点距离);
    f.Field("好区距中心点距离", &甩杆条::好区距中心点距离);
    f.Field("普通区距中心点距离", &甩杆条::普通区距中心点距离);
    f.Field("游标移动速度", &甩杆条::游标移动速度);
    f.Field("正向移动", &甩杆条::正向移动);
}
