#pragma once
// Turns the clip events of a model or camera ("TriggerEvent" with a key) into string keys for
// the code: the hooked fish and the scene camera listen to animationEvent.
#include <string>
#include <string_view>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class AnimationEventTrigger : public engine::WithFields<AnimationEventTrigger, engine::Behaviour> {
public:
    AnimationEventTrigger() { SetTypeName("AnimationEventTrigger"); }

    // Called by clip events.
    void TriggerEvent(const std::string& key) { animationEvent.Invoke(key); }

    engine::Event<const std::string&> animationEvent;

    // The animator on this object sends its clip events here by function name.
    bool ReceiveMessage(std::string_view method, const std::string& argument) override;
};
