/*
 * Turns a UI tree into indented text, builds the root canvas object and finds objects by path
 * below it. A dump recurses from DumpTree through DumpNode, which asks Describe for the component
 * part of a line and appends everything to one string. Path lookups go through FindBelow, which
 * tries the exact path before it searches deeper.
 */
#include "engine/ui/UiRoot.h"

#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// --- dump -----------------------------------------------------------------------------------

namespace {

// The dump's parts of every component that describes itself, in component order.
std::string Describe(const GameObject& g) {
    std::string out;
    std::vector<ShownField> parts;
    for (auto& comp : g.Components()) {
        if (comp->IsDestroyed()) continue;
        const FieldTable* table = comp->Fields();
        // The list is reused from one component to the next, so it is emptied before the table
        // fills it.
        parts.clear();
        if (!table || !table->Describe(*comp, parts)) continue;
        const auto* b = dynamic_cast<const Behaviour*>(comp.get());
        out += " " + comp->TypeName() + (b && !b->Enabled() ? "(off)" : "");
        // A part without a name attaches to the type, as in " Type=value"; a named one gives "
        // sprite=btn_ok".
        for (const ShownField& p : parts) out += p.name.empty() ? "=" + p.value : " " + p.name + "=" + p.value;
    }
    return out;
}

void DumpNode(const GameObject& g, int depth, const DumpOptions& options, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += g.Name();
    if (depth == 0)
        out += g.ActiveSelf() ? " [active]" : " [inactive]";
    else if (!g.ActiveSelf())
        out += " [inactive]";
    out += Describe(g);
    out += '\n';
    // This holds for the root too: dumping an inactive root without includeInactive gives a single
    // line.
    if (!g.ActiveSelf() && !options.includeInactive) return;
    for (auto& child : g.Children())
        if (!child->IsDestroyed()) DumpNode(*child, depth + 1, options, out);
}

}  // namespace

std::string DumpTree(const GameObject& root, const DumpOptions& options) {
    std::string out;
    DumpNode(root, 0, options, out);
    return out;
}

// --- root -----------------------------------------------------------------------------------

UiRoot& UiRoot::Create(std::string name, Vector2 referenceResolution, float matchWidthOrHeight) {
    GameObject* g = GameObject::Create(std::move(name));
    RectTransform::Of(*g);
    auto* scaler = g->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(referenceResolution);
    scaler->SetMatchWidthOrHeight(matchWidthOrHeight);
    g->AddComponent<Canvas>();
    return *g->AddComponent<UiRoot>();
}

UiRoot* UiRoot::Current() {
    World* w = World::Current();
    if (!w) return nullptr;
    if (auto* r = w->FindObjectOfType<UiRoot>(false)) return r;
    return w->FindObjectOfType<UiRoot>(true);
}

GameObject* UiRoot::FindBelow(const GameObject& root, std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return const_cast<GameObject*>(&root);
    // A hit on the exact path is returned without a look at its active state.
    if (GameObject* direct = root.Find(path)) return direct;
    // "View_Login/panel/ok" splits into "View_Login" and "panel/ok"; without a slash the rest is
    // empty and the named child itself is the hit.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Breadth first, so the shallowest match wins; an inactive match only when no active one.
    GameObject* inactiveMatch = nullptr;
    std::deque<const GameObject*> queue{&root};
    while (!queue.empty()) {
        const GameObject* g = queue.front();
        queue.pop_front();
        for (auto& child : g->Children()) {
            if (child->IsDestroyed()) continue;
            if (child->Name() == first) {
                GameObject* hit = rest.empty() ? child.get() : child->Find(rest);
                if (hit) {
                    // The end of the path is tested, not its first name, so an inactive button in
                    // an active view is merely remembered.
                    if (hit->ActiveInHierarchy()) return hit;
                    if (!inactiveMatch) inactiveMatch = hit;
                }
            }
            // Children are queued even after a name match, because the rest of the path may fit
            // only under a deeper namesake.
            queue.push_back(child.get());
        }
    }
    return inactiveMatch;
}

GameObject* UiRoot::Find(std::string_view path) const { return FindBelow(gameObject(), path); }

}  // namespace engine
