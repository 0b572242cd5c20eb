#pragma once
// The material stand-in lives with the scene's drawers, below the render pipeline.
#include "engine/scene/Material.h"
