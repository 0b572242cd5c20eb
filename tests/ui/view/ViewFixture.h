#pragma once
// A game engine with the view manager, and the steps view tests share.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/UiInput.h"
#include "tests/common/GameFixture.h"
#include "ui/view/ViewManager.h"

namespace test {

class ViewTest : public GameTest {
protected:
    using ViewManager = wrn::Assets::Scripts::View::ViewManager;
    using View = wrn::Assets::Scripts::View::View;

    ViewManager& Views() {
        ViewManager* views = ViewManager::Instance();
        EXPECT_NE(views, nullptr);
        return *views;
    }
    // Frames until the key's view is open (false after `seconds` of the run's clock).
    bool RunUntilOpen(const std::string& key, double seconds = 5) {
        return E().RunUntil([&] { return Views().IsOpenedView(key); }, seconds);
    }
    template <class T>
    T* Opened(const std::string& key) {
        return dynamic_cast<T*>(Views().FindVisableView(key));
    }
    // A finger's tap on the object at the path, delivered in the next frame.
    void Tap(const std::string& path) {
        engine::UiPressResult pressed = engine::UiInput::Current()->Press(path);
        ASSERT_TRUE(pressed.ok) << path << ": " << pressed.reason;
        E().Step();
    }
};

}  // namespace test
