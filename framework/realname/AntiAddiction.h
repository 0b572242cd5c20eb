#pragma once
// Scene component of the real-name rules; the system state does the work, this does nothing.
#include "engine/core/Component.h"

class AntiAddiction : public engine::Behaviour {};
