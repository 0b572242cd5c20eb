#pragma once
// The game on a fresh engine with a UI root whose canvas units are screen pixels, for the
// widget tests.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/UiInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRoot.h"
#include "tests/common/GameFixture.h"

namespace test {

class WidgetTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        root_ = &engine::UiRoot::Create("UIRoot", {1080, 1920}, 0);
    }

    // A UI node under `parent` (the root by default), centred, of the given size.
    engine::GameObject* Node(const std::string& name, engine::Vector2 size = {100, 100},
                             engine::GameObject* parent = nullptr) {
        engine::GameObject* g =
            engine::GameObject::Create(name, &(parent ? *parent : root_->gameObject()).GetTransform());
        engine::RectTransform::Of(*g).SetSizeDelta(size);
        return g;
    }
    engine::UiInput& Input() { return E().GetInput(); }
    // Runs until `seconds` of game time have passed since the call.
    void Wait(double seconds) { E().RunFor(seconds); }

    engine::UiRoot* root_ = nullptr;
};

}  // namespace test
