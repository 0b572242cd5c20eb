#include "engine/ui/UiRoot.h"

#include <cstdio>
#include <deque>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// --- dump -----------------------------------------------------------------------------------

namespace {

std::string Fixed2(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"')
            out += "\\\"";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out + "\"";
}

const char* Flag(bool b) { return b ? "true" : "false"; }

// The state of the widgets a test cares about, in component order.
std::string Describe(const GameObject& g) {
    std::string out;
    for (auto& comp : g.Components()) {
        if (comp->IsDestroyed()) continue;
        const Component* c = comp.get();
        const auto* b = dynamic_cast<const Behaviour*>(c);
        std::string off = b && !b->Enabled() ? "(off)" : "";
        if (auto* t = dynamic_cast<const Text*>(c)) {
            out += " Text" + off + "=" + Quoted(t->GetText());
        } else if (auto* i = dynamic_cast<const Image*>(c)) {
            out += " Image" + off;
            if (!i->SpriteName().empty()) out += " sprite=" + i->SpriteName();
            if (i->Type() == ImageType::Filled) out += " fill=" + Fixed2(i->FillAmount());
        } else if (auto* btn = dynamic_cast<const Button*>(c)) {
            out += " Button" + off + " interactable=" + Flag(btn->Interactable());
        } else if (auto* tg = dynamic_cast<const Toggle*>(c)) {
            out += " Toggle" + off + " isOn=" + Flag(tg->IsOn());
            if (!tg->Interactable()) out += " interactable=false";
        } else if (auto* s = dynamic_cast<const Slider*>(c)) {
            out += " Slider" + off + " value=" + Fixed2(s->Value());
            if (!s->Interactable()) out += " interactable=false";
        } else if (auto* f = dynamic_cast<const InputField*>(c)) {
            out += " InputField" + off + " text=" + Quoted(f->GetText());
            if (!f->Interactable()) out += " interactable=false";
        } else if (auto* cg = dynamic_cast<const CanvasGroup*>(c)) {
            if (cg->Alpha() != 1 || !cg->Interactable() || !cg->BlocksRaycasts()) {
                out += " CanvasGroup alpha=" + Fixed2(cg->Alpha());
                if (!cg->Interactable()) out += " interactable=false";
                if (!cg->BlocksRaycasts()) out += " blocksRaycasts=false";
            }
        } else if (auto* sr = dynamic_cast<const ScrollRect*>(c)) {
            Vector2 n = sr->NormalizedPosition();
            out += " ScrollRect" + off + " position=(" + Fixed2(n.x) + "," + Fixed2(n.y) + ")";
        }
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
    if (GameObject* direct = root.Find(path)) return direct;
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
                    if (hit->ActiveInHierarchy()) return hit;
                    if (!inactiveMatch) inactiveMatch = hit;
                }
            }
            queue.push_back(child.get());
        }
    }
    return inactiveMatch;
}

GameObject* UiRoot::Find(std::string_view path) const { return FindBelow(gameObject(), path); }

}  // namespace engine
