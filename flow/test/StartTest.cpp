/*
 * Logs device facts once on creation and then polls the keyboard each frame for the draw of three
 * numbers.
 */
#include "flow/test/StartTest.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/input/UiInput.h"
#include "ui/fit/DeviceFit.h"

using namespace engine;

std::array<int, 3> StartTest::PickThree() {
    // Only the clashing number is drawn again: 4, 4, 7 redraws b, and c is then compared with the
    // final b.
    int a = Random::UI().Range(0, 10), b = Random::UI().Range(0, 10), c = Random::UI().Range(0, 10);
    while (b == a) b = Random::UI().Range(0, 10);
    while (c == a || c == b) c = Random::UI().Range(0, 10);
    return {a, b, c};
}

void StartTest::Awake() {
    // Needs a running engine, as the pointer is dereferenced untested.
    Engine& e = *Engine::Current();
    Log::Info(Str("当前设备------", e.GetDevice().DeviceModel()));
    Log::Info(Str("机型枚举------", static_cast<int>(FitDeviceClass()), " ", e.GetWallClock().Now().Date().ToString()));
}

void StartTest::Update() {
    UiInput* input = UiInput::Current();
    if (!input || !input->GetKeyDown("Q")) return;
    auto [a, b, c] = PickThree();
    Log::Info(Str(a, ",", b, ",", c));
}
