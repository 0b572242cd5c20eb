#pragma once
// Hit testing of screen points against the UI of every loaded scene.
//
// Draw order: root canvases and nested canvases with override sorting form draw groups,
// drawn by ascending sorting order (ties in scene order); inside a group objects draw depth
// first in sibling order, so later siblings and deeper children come on top. The topmost
// target is the last drawn graphic that is active and enabled, has raycastTarget on, contains
// the point, is not under a canvas group that stops raycasts, and is not clipped by a mask.
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class GameObject;
class Graphic;

class UiRaycaster {
public:
    // The graphics that can be drawn, first drawn first.
    static std::vector<Graphic*> DrawOrder();
    // Every target under the point, topmost first.
    static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
    // The topmost target under the point, or nullptr.
    static GameObject* Raycast(Vector2 screenPoint);
    // Whether a pointer at the point could reach `object` at all (its rectangle, masks and
    // canvas groups), ignoring what lies on top of it.
    static bool Hits(const Graphic& graphic, Vector2 screenPoint);
};

}  // namespace engine
