#pragma once
// Sets a render layer on an object and, depth first, on all its descendants. A missing
// argument does nothing.
#include "engine/core/GameObject.h"

class LayerUtil {
public:
    static void SetLayerRecursively(engine::GameObject* o, int nLayer);
    static void SetLayerRecursively(engine::Component* c, int nLayer);
    static void SetLayerRecursively(engine::Transform* tmObj, int nLayer);
};
