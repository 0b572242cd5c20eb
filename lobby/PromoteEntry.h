#pragma once
// The lobby's entry to the cross-promotion screen. It shows only on iOS and in the mini-game
// build, and only while both the play-time switch and the promotion switch are on; its picture
// is one of `promoteEntrySprites`, drawn once when it starts.
#include <string>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"

class MyBtn;

class PromoteEntry : public engine::WithFields<PromoteEntry, engine::Behaviour> {
public:
    PromoteEntry() { SetTypeName("PromoteEntry"); }

    engine::Ref<MyBtn> myBtn;
    std::vector<std::string> promoteEntrySprites;

    // Whether this build and its switches show the entry.
    static bool Available();
    // Opens the cross-promotion screen.
    void ToPromoteEntryClick();

    static void Declare(engine::FieldsOf<PromoteEntry>& f);

protected:
    void Start() override;

private:
    engine::Connection clicked_;
};
