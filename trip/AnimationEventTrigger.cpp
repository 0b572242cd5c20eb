/*
 * Relays "TriggerEvent" messages to animationEvent and returns false for other names.
 */
#include "trip/AnimationEventTrigger.h"

bool AnimationEventTrigger::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (method != "TriggerEvent") return false;
    TriggerEvent(argument);
    return true;
}
