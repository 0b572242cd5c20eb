#include "engine/input/UiInput.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "engine/input/UiRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRoot.h"

namespace engine {

namespace {

// Components on `g` that want events of kind H: enabled behaviours, or plain components.
template <class H>
std::vector<H*> HandlersOn(const GameObject& g) {
    std::vector<H*> out;
    for (auto& c : g.Components()) {
        if (c->IsDestroyed()) continue;
        auto* h = FastCast<H>(c.get());
        if (!h) continue;
        if (auto* b = FastCast<Behaviour>(c.get()); b && !b->IsActiveAndEnabled()) continue;
        out.push_back(h);
    }
    return out;
}

// The nearest object, from `start` up through its parents, with a handler of kind H.
template <class H>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* g = start; g; g = g->ParentObject())
        if (!HandlersOn<H>(*g).empty()) return g;
    return nullptr;
}

// Calls every handler of kind H on `g`. A failing handler is logged and the others still run,
// so one broken widget cannot swallow the frame's input.
template <class H, class Fn>
void ExecuteOn(GameObject* g, Fn&& fn) {
    if (!g || g->IsDestroyed()) return;
    for (H* h : HandlersOn<H>(*g)) {
        if (auto* c = dynamic_cast<Component*>(h); c && c->IsDestroyed()) continue;
        try {
            fn(*h);
        } catch (const std::exception& e) {
            Log::Error(Str("UI event handler on '", g->Name(), "' failed: ", e.what()));
        }
    }
}

// Sends to the nearest object with a handler; returns that object.
template <class H, class Fn>
GameObject* ExecuteHierarchy(GameObject* start, Fn&& fn) {
    GameObject* g = FindHandler<H>(start);
    ExecuteOn<H>(g, fn);
    return g;
}

std::string PathOf(const GameObject& g) {
    std::string path = g.Name();
    for (const GameObject* p = g.ParentObject(); p; p = p->ParentObject()) path = p->Name() + "/" + path;
    return path;
}

}  // namespace

UiInput::UiInput() = default;
UiInput::~UiInput() = default;

UiInput* UiInput::Current() {
    Loop* loop = Loop::Current();
    return loop ? loop->Services().Find<UiInput>() : nullptr;
}

// --- queueing -------------------------------------------------------------------------------

void UiInput::PointerDown(Vector2 position, int pointerId) {
    queue_.push_back({QueuedEvent::Kind::Down, position, pointerId, {}});
}

void UiInput::PointerMove(Vector2 position, int pointerId) {
    queue_.push_back({QueuedEvent::Kind::Move, position, pointerId, {}});
}

void UiInput::PointerUp(Vector2 position, int pointerId) {
    queue_.push_back({QueuedEvent::Kind::Up, position, pointerId, {}});
}

void UiInput::Tap(Vector2 position, int pointerId) {
    PointerDown(position, pointerId);
    PointerUp(position, pointerId);
}

void UiInput::KeyDown(std::string key) { keyQueue_.push_back(std::move(key)); }

// --- the frame ------------------------------------------------------------------------------

void UiInput::Process() {
    keysThisFrame_.clear();
    for (auto& [id, p] : pointers_) p.wentDown = p.wentUp = false;

    for (auto& [id, p] : pointers_)
        if (p.down) CheckLongPress(p);
    StepGestures();

    // Input queued by handlers during delivery waits for the next frame.
    std::vector<QueuedEvent> events;
    events.swap(queue_);
    for (const QueuedEvent& e : events) {
        Pointer& p = GetPointer(e.pointerId);
        if (e.forced.Id()) p.forced = e.forced;
        switch (e.kind) {
            case QueuedEvent::Kind::Down: HandleDown(p, e.position); break;
            case QueuedEvent::Kind::Move: HandleMove(p, e.position); break;
            case QueuedEvent::Kind::Up: HandleUp(p, e.position); break;
        }
        // A scripted pointer is one press: it goes once lifted.
        if (e.kind == QueuedEvent::Kind::Up && IsScripted(e.pointerId)) pointers_.erase(e.pointerId);
    }

    std::vector<std::string> keys;
    keys.swap(keyQueue_);
    for (const std::string& key : keys) {
        keysThisFrame_.push_back(key);
        onKeyDown_.Invoke(key);
        if (key == "Escape" || key == "Back") onBack_.Invoke();
    }
}

UiInput::Pointer& UiInput::GetPointer(int id) {
    Pointer& p = pointers_[id];
    p.data.pointerId = id;
    return p;
}

GameObject* UiInput::TargetUnder(const Pointer& p, Vector2 position) const {
    if (p.forced.Id()) return p.forced.Get();
    return UiRaycaster::Raycast(position);
}

void UiInput::HandleDown(Pointer& p, Vector2 position) {
    if (p.down) HandleUp(p, p.data.position);  // a second down without an up ends the first press
    const double now = Time::UnscaledTime();
    PointerEventData& d = p.data;
    d.position = position;
    d.pressPosition = position;
    d.delta = Vector2::zero();
    d.pressTime = now;
    d.longPress = false;
    d.dragging = false;
    d.eligibleForClick = true;
    p.down = true;
    p.wentDown = true;
    p.pastThreshold = false;

    GameObject* over = TargetUnder(p, position);
    d.pointerCurrentRaycast = over;
    UpdateHover(p, over);

    GameObject* press =
        ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    GameObject* click = FindHandler<IPointerClickHandler>(over);
    if (!press) press = click;
    p.press = press;
    p.click = click;
    p.drag = FindHandler<IDragHandler>(over);
    p.longPress = FindHandler<ILongPressHandler>(over);
    d.pointerPress = press;
    d.pointerDrag = p.drag.Get();
}

void UiInput::HandleMove(Pointer& p, Vector2 position) {
    PointerEventData& d = p.data;
    d.delta = position - d.position;
    d.position = position;
    if (!p.down || d.delta == Vector2::zero()) return;

    GameObject* over = TargetUnder(p, position);
    d.pointerCurrentRaycast = over;
    UpdateHover(p, over);
    if (!p.pastThreshold && Vector2::Distance(position, d.pressPosition) >= dragThreshold_) p.pastThreshold = true;

    GameObject* drag = p.drag.Get();
    d.pointerDrag = drag;
    if (!drag) return;
    if (!d.dragging && p.pastThreshold) {
        // The first drag event covers the whole travel since the press, so the deltas of a
        // drag add up to the finger's movement.
        d.delta = position - d.pressPosition;
        ExecuteOn<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    if (!d.dragging) return;
    if (GameObject* press = p.press.Get(); press != drag) {
        // Another object took the press: it is let go, and this press can no longer click.
        if (press) ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        p.press = nullptr;
        d.pointerPress = nullptr;
    }
    ExecuteOn<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void UiInput::HandleUp(Pointer& p, Vector2 position) {
    if (!p.down) return;
    if (position != p.data.position) HandleMove(p, position);
    PointerEventData& d = p.data;
    GameObject* over = TargetUnder(p, position);
    d.pointerCurrentRaycast = over;

    if (GameObject* press = p.press.Get())
        ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });

    GameObject* click = p.click.Get();
    if (click && d.eligibleForClick && click == FindHandler<IPointerClickHandler>(over) &&
        CanvasGroup::AllowsInteraction(*click)) {
        const double now = Time::UnscaledTime();
        d.clickCount = d.clickCount > 0 && now - d.clickTime < kDoubleClickSeconds ? d.clickCount + 1 : 1;
        d.clickTime = now;
        ExecuteOn<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging)
        if (GameObject* drag = p.drag.Get())
            ExecuteOn<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });

    d.dragging = false;
    d.eligibleForClick = false;
    p.down = false;
    p.wentUp = true;
    UpdateHover(p, nullptr);  // a lifted finger is over nothing
    p.press = p.click = p.drag = p.longPress = nullptr;
    d.pointerPress = d.pointerDrag = nullptr;
}

void UiInput::CheckLongPress(Pointer& p) {
    PointerEventData& d = p.data;
    if (d.longPress || d.dragging || p.pastThreshold) return;
    if (Time::UnscaledTime() - d.pressTime < longPressSeconds_) return;
    d.longPress = true;
    if (GameObject* target = p.longPress.Get()) {
        ExecuteOn<ILongPressHandler>(target, [&](ILongPressHandler& h) { h.OnLongPress(d); });
        d.eligibleForClick = false;
    }
}

void UiInput::UpdateHover(Pointer& p, GameObject* over) {
    GameObject* old = p.enter.Get();
    if (old == over) return;
    auto chain = [](GameObject* g) {
        std::vector<GameObject*> out;
        for (; g; g = g->ParentObject()) out.push_back(g);
        return out;
    };
    std::vector<GameObject*> oldChain = chain(old), newChain = chain(over);
    auto inNew = [&](GameObject* g) { return std::find(newChain.begin(), newChain.end(), g) != newChain.end(); };
    auto inOld = [&](GameObject* g) { return std::find(oldChain.begin(), oldChain.end(), g) != oldChain.end(); };
    PointerEventData& d = p.data;
    for (GameObject* g : oldChain) {
        if (inNew(g)) break;
        ExecuteOn<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    }
    p.enter = over;
    d.pointerEnter = over;
    for (GameObject* g : newChain) {
        if (inOld(g)) break;
        ExecuteOn<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    }
}

// --- scripted input -------------------------------------------------------------------------

GameObject* UiInput::Resolve(std::string_view path) const {
    if (UiRoot* root = UiRoot::Current())
        if (GameObject* g = root->Find(path)) return g;
    World* w = World::Current();
    if (!w) return nullptr;
    GameObject* found = nullptr;
    w->ForEachObject(
        [&](GameObject& g) {
            if (found) return;
            auto* canvas = g.GetComponent<Canvas>();
            if (canvas && canvas->IsRootCanvas()) found = UiRoot::FindBelow(g, path);
        },
        true);
    if (found) return found;
    // A path from a scene root object.
    size_t slash = path.find('/');
    GameObject* top = GameObject::FindByName(path.substr(0, slash));
    if (!top || slash == std::string_view::npos) return top;
    return top->Find(path.substr(slash + 1));
}

std::string UiInput::WhyNotPressable(const GameObject& target, bool needsClickHandler) const {
    const std::string path = PathOf(target);
    if (!target.ActiveInHierarchy()) {
        const GameObject* hidden = &target;
        for (const GameObject* g = &target; g; g = g->ParentObject())
            if (!g->ActiveSelf()) hidden = g;
        return hidden == &target ? Str("'", path, "' is not active")
                                 : Str("'", path, "' is not active ('", hidden->Name(), "' is hidden)");
    }
    if (const CanvasGroup* g = CanvasGroup::BlockingRaycasts(target))
        return Str("'", path, "' is inside canvas group '", g->Name(), "', which blocks no touches");
    // A hold or a drag reaches a disabled button all the same (a list scrolls over it).
    if (!needsClickHandler) return {};
    GameObject* start = const_cast<GameObject*>(&target);
    GameObject* handler = FindHandler<IPointerClickHandler>(start);
    if (!handler) handler = FindHandler<IPointerDownHandler>(start);
    if (!handler) return Str("nothing at '", path, "' takes a press");
    for (auto* s : handler->GetComponents<Selectable>()) {
        if (!s->Interactable()) return Str("'", PathOf(*handler), "' is not interactable");
        if (!s->IsActiveAndEnabled())
            return Str("'", PathOf(*handler), "' has its ", s->TypeName(), " switched off");
    }
    if (const CanvasGroup* g = CanvasGroup::BlockingInteraction(target))
        return Str("'", path, "' is inside canvas group '", g->Name(), "', which is not interactable");
    return {};
}

UiPressResult UiInput::Refuse(std::string reason) const {
    Log::Warning(Str("UI press refused: ", reason));
    return {false, std::move(reason)};
}

Vector2 UiInput::CentreOf(const GameObject& g) {
    if (auto* rt = g.GetComponent<RectTransform>()) return rt->WorldRect().center();
    Vector3 p = g.GetTransform().Position();
    return {p.x, p.y};
}

std::string UiInput::CheckScripted(std::string_view path, bool needsClickHandler, GameObject*& target) const {
    target = Resolve(path);
    if (!target) return Str("no object at '", path, "'");
    return WhyNotPressable(*target, needsClickHandler);
}

void UiInput::QueueScripted(QueuedEvent::Kind kind, Vector2 position, int pointerId, Ref<GameObject> target) {
    queue_.push_back({kind, position, pointerId, target});
}

UiPressResult UiInput::Press(std::string_view path) {
    GameObject* target = nullptr;
    if (std::string why = CheckScripted(path, true, target); !why.empty()) return Refuse(why);
    int id = nextScriptedPointer_++;
    Vector2 at = CentreOf(*target);
    QueueScripted(QueuedEvent::Kind::Down, at, id, target);
    QueueScripted(QueuedEvent::Kind::Up, at, id, target);
    return {};
}

UiPressResult UiInput::StartGesture(std::string_view path, Vector2 offset, float seconds) {
    GameObject* target = nullptr;
    if (std::string why = CheckScripted(path, false, target); !why.empty()) return Refuse(why);
    QueueGesture(target, CentreOf(*target), offset, seconds);
    return {};
}

void UiInput::QueueGesture(Ref<GameObject> target, Vector2 start, Vector2 offset, float seconds) {
    Gesture g;
    g.pointerId = nextScriptedPointer_++;
    g.target = target;
    g.start = start;
    g.offset = offset;
    g.seconds = seconds < 0 ? 0 : seconds;
    QueueScripted(QueuedEvent::Kind::Down, g.start, g.pointerId, target);
    gestures_.push_back(g);
}

void UiInput::TapAt(Vector2 position) {
    const int id = nextScriptedPointer_++;
    QueueScripted(QueuedEvent::Kind::Down, position, id, {});
    QueueScripted(QueuedEvent::Kind::Up, position, id, {});
}

void UiInput::DragAt(Vector2 start, Vector2 offset, float seconds) { QueueGesture({}, start, offset, seconds); }

UiPressResult UiInput::Hold(std::string_view path, float seconds) { return StartGesture(path, {}, seconds); }

UiPressResult UiInput::Drag(std::string_view path, float dx, float dy, float seconds) {
    return StartGesture(path, {dx, dy}, seconds);
}

void UiInput::StepGestures() {
    // Runs before the queue is delivered: the moves and ups it queues land in this Process.
    const double now = Time::UnscaledTime();
    for (size_t i = 0; i < gestures_.size();) {
        Gesture& g = gestures_[i];
        if (!g.started) {
            // Its down is in the queue, delivered in this Process: time runs from here.
            g.started = true;
            g.startTime = now;
            ++i;
            continue;
        }
        double elapsed = now - g.startTime;
        if (elapsed + 1e-9 >= g.seconds) {
            QueueScripted(QueuedEvent::Kind::Up, g.start + g.offset, g.pointerId, g.target);
            gestures_.erase(gestures_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        float t = g.seconds > 0 ? static_cast<float>(elapsed / g.seconds) : 1.f;
        QueueScripted(QueuedEvent::Kind::Move, g.start + g.offset * t, g.pointerId, g.target);
        ++i;
    }
}

UiPressResult UiInput::EnterText(std::string_view path, std::string text) {
    GameObject* target = Resolve(path);
    if (!target) return Refuse(Str("no object at '", path, "'"));
    auto* field = target->GetComponent<InputField>();
    if (!field) return Refuse(Str("no input field at '", path, "'"));
    if (std::string why = WhyNotPressable(*target); !why.empty()) return Refuse(why);
    if (!field->EnterText(std::move(text))) return Refuse(Str("'", path, "' takes no text"));
    return {};
}

// --- polling --------------------------------------------------------------------------------

bool UiInput::GetKeyDown(std::string_view key) const {
    return std::find(keysThisFrame_.begin(), keysThisFrame_.end(), key) != keysThisFrame_.end();
}

bool UiInput::IsPointerDown(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.down;
}

int UiInput::PointersDown() const {
    int n = 0;
    for (auto& [id, p] : pointers_) n += p.down ? 1 : 0;
    return n;
}

Vector2 UiInput::PointerPosition(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() ? it->second.data.position : Vector2::zero();
}

bool UiInput::PointerWentDown(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.wentDown;
}

bool UiInput::PointerWentUp(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.wentUp;
}

bool UiInput::IsPointerOverUi(Vector2 position) const { return UiRaycaster::Raycast(position) != nullptr; }

}  // namespace engine
