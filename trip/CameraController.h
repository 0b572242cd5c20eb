#pragma once
// The camera of a fishing ground's scene. Its moves for the cast, the strike, the fight and
// the landing grow here; the trip controller keeps it once the ground has loaded.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"

class CameraController : public engine::WithFields<CameraController, engine::Behaviour> {};
