/*
 * Builds a back-to-front list of UI graphics and walks it backwards to find the objects under a
 * screen point. DrawOrder starts a group for each eligible root canvas, Collect fills it and may
 * open more groups, and the sorted groups are then flattened. Both raycasts run Hits over that
 * list, which is rebuilt on each call and not cached.
 */
#include "engine/input/UiRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct DrawGroup {
    int sortingOrder = 0;
    std::vector<Graphic*> graphics;
};

// `group` is an index because the push_back below can reallocate `groups` and would leave a
// reference dangling.
void Collect(GameObject& g, size_t group, std::vector<DrawGroup>& groups, bool isGroupRoot) {
    if (!g.ActiveInHierarchy()) return;
    if (auto* canvas = g.GetComponent<Canvas>()) {
        // A switched-off canvas draws nothing below it.
        if (!canvas->Enabled()) return;
        // DrawOrder has already pushed the root's group, so the flag stops the root from opening a
        // second one.
        if (!isGroupRoot && canvas->OverrideSorting()) {
            groups.push_back({canvas->SortingOrder(), {}});
            // Changes only this call's copy: descendants join the new group, while later siblings
            // stay in the caller's group.
            group = groups.size() - 1;
        }
    }
    for (auto* graphic : g.GetComponents<Graphic>())
        if (graphic->IsActiveAndEnabled()) groups[group].graphics.push_back(graphic);
    for (auto& child : g.Children())
        if (!child->IsDestroyed()) Collect(*child, group, groups, false);
}

}  // namespace

std::vector<Graphic*> UiRaycaster::DrawOrder() {
    std::vector<DrawGroup> groups;
    World* w = World::Current();
    if (!w) return {};
    w->ForEachObject([&](GameObject& g) {
        auto* canvas = g.GetComponent<Canvas>();
        // Nested canvases are reached through their root; starting from them as well would list
        // their graphics twice.
        if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) return;
        if (canvas->GetRenderMode() == RenderMode::WorldSpace) return;
        groups.push_back({canvas->SortingOrder(), {}});
        Collect(g, groups.size() - 1, groups, true);
    });
    // Stability keeps ties in the order the groups were opened: orders 0, 5, 0 become 0, 0, 5,
    // with the first 0 still drawn first.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const DrawGroup& a, const DrawGroup& b) { return a.sortingOrder < b.sortingOrder; });
    std::vector<Graphic*> out;
    for (auto& group : groups) out.insert(out.end(), group.graphics.begin(), group.graphics.end());
    return out;
}

bool UiRaycaster::Hits(const Graphic& graphic, Vector2 p) {
    if (!graphic.RaycastTarget() || !graphic.IsActiveAndEnabled()) return false;
    GameObject& g = graphic.gameObject();
    auto* rt = g.GetComponent<RectTransform>();
    if (!rt || !rt->ContainsScreenPoint(p)) return false;
    if (!CanvasGroup::AllowsRaycasts(g)) return false;
    // The walk starts at the graphic's own object, so a mask there clips it too. Masks intersect:
    // missing one enabled mask's rectangle is enough to fail.
    for (GameObject* a = &g; a; a = a->ParentObject())
        for (auto* mask : a->GetComponents<Mask>()) {
            if (!mask->IsActiveAndEnabled()) continue;
            auto* maskRect = a->GetComponent<RectTransform>();
            if (maskRect && !maskRect->ContainsScreenPoint(p)) return false;
        }
    return true;
}

std::vector<GameObject*> UiRaycaster::RaycastAll(Vector2 p) {
    std::vector<Graphic*> order = DrawOrder();
    std::vector<GameObject*> hits;
    for (auto i = order.rbegin(); i != order.rend(); ++i)
        if (Hits(**i, p)) {
            GameObject* g = &(*i)->gameObject();
            // An object with several hit graphics is reported once, at the position of its topmost
            // one.
            if (std::find(hits.begin(), hits.end(), g) == hits.end()) hits.push_back(g);
        }
    return hits;
}

GameObject* UiRaycaster::Raycast(Vector2 p) {
    std::vector<Graphic*> order = DrawOrder();
    for (auto i = order.rbegin(); i != order.rend(); ++i)
        if (Hits(**i, p)) return &(*i)->gameObject();
    return nullptr;
}

}  // namespace engine
