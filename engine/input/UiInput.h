#pragma once
// The UI's event system. Input is queued at any time and delivered by Process(), which the
// engine loop calls once per frame in its input phase (before any Update), so handlers run at
// one known point of the frame.
//
// Pointer events go to the topmost raycast target under the point (UiRaycaster) and bubble
// to the nearest object with a handler for each kind. A press sends down (and enter); moving
// past the drag threshold begins a drag, taken by the nearest drag handler, which cancels the
// click when another object took the press; release sends up, the click (when released over
// the same click handler, not dragged away, and not inside a non-interactable canvas group),
// end of drag and exit. A press held for the long-press time without moving past the
// threshold reports a long press; a long-press handler that takes it cancels the click.
//
// Scripted input for tests and the headless driver addresses objects by path below the UI
// root and presses them without a ray, but otherwise as a finger would: its events join the
// same queue as real pointer events, in call order, and are delivered by the next Process.
// Press is a down and an up in that frame; Hold and Drag press in that frame and move and
// let go over the following ones. They refuse at once, and say why, what a player could not
// press; what changes before the delivery is the event system's to judge, as for a finger.
// TapAt and DragAt are scripted fingers by position instead: they go through the ray like a
// real pointer, on pointers of their own.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/core/Event.h"

namespace engine {

class GameObject;

// Outcome of a scripted press: ok (queued), or the reason it was refused.
struct UiPressResult {
    bool ok = true;
    std::string reason;
    explicit operator bool() const { return ok; }
};

class UiInput {
public:
    static constexpr float kDefaultDragThreshold = 10.f;   // pixels
    static constexpr float kDefaultLongPressSeconds = 0.5f;
    static constexpr double kDoubleClickSeconds = 0.3;
    static constexpr int kScriptedPointerBase = 1000;      // ids of scripted pointers

    // The input service of the running engine.
    UiInput();
    ~UiInput();
    UiInput(const UiInput&) = delete;
    UiInput& operator=(const UiInput&) = delete;
    static UiInput* Current();

    // The frame's delivery: long presses, scripted gestures, queued pointer events, keys.
    void Process();

    // Queued pointer input (screen pixels, bottom-left origin), delivered by the next Process.
    void PointerDown(Vector2 position, int pointerId = 0);
    void PointerMove(Vector2 position, int pointerId = 0);
    void PointerUp(Vector2 position, int pointerId = 0);
    // Down and up at one point in the same frame.
    void Tap(Vector2 position, int pointerId = 0);

    // Scripted presses by path below the UI root ("View_Login/loginBtn")
    // Down and up on the object (a click) in the next Process.
    UiPressResult Press(std::string_view path);
    // Down in the next Process, up once `seconds` have passed since.
    UiPressResult Hold(std::string_view path, float seconds);
    // Down at the object's centre, then moves by (dx, dy) pixels evenly over `seconds`, then up.
    UiPressResult Drag(std::string_view path, float dx, float dy, float seconds);
    // Types a whole entry into the input field at the path (focus, text, end of edit).
    UiPressResult EnterText(std::string_view path, std::string text);
    // Scripted fingers by screen position: no object is named, so each delivery hits what a
    // finger there would (the topmost raycast target). Each is a pointer of its own.
    // Down and up at the point in the next Process.
    void TapAt(Vector2 position);
    // Down at `start` in the next Process, then moves by `offset` evenly over `seconds`, then up.
    void DragAt(Vector2 start, Vector2 offset, float seconds);
    // Where a scripted press lands on the object: the centre of its rectangle on screen.
    static Vector2 CentreOf(const GameObject& g);
    bool GesturesPending() const { return !gestures_.empty(); }
    // The object a path names, or nullptr: below the UI root, else below any root canvas.
    GameObject* Resolve(std::string_view path) const;
    // Why a player could not press the object now; empty when they could. Without
    // needsClickHandler (holds, drags) only whether a touch could reach it at all.
    std::string WhyNotPressable(const GameObject& target, bool needsClickHandler = true) const;

    // Keys ("Escape" and "Back" are the back key)
    void KeyDown(std::string key);
    Event<>& OnBack() { return onBack_; }
    Event<const std::string&>& OnKeyDown() { return onKeyDown_; }
    bool GetKeyDown(std::string_view key) const;  // delivered in this frame's Process

    // Polling, for game code that reads the finger directly
    bool IsPointerDown(int pointerId = 0) const;
    // Pointers held down now, whatever their id (fingers, the mouse's primary button, scripted).
    int PointersDown() const;
    Vector2 PointerPosition(int pointerId = 0) const;
    bool PointerWentDown(int pointerId = 0) const;  // this frame
    bool PointerWentUp(int pointerId = 0) const;    // this frame
    // Whether a UI target lies under the point (touches there are the UI's, not the scene's).
    bool IsPointerOverUi(Vector2 position) const;

    // Settings
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }
    float LongPressSeconds() const { return longPressSeconds_; }
    void SetLongPressSeconds(float seconds) { longPressSeconds_ = seconds; }

private:
    struct QueuedEvent {
        enum class Kind { Down, Move, Up } kind;
        Vector2 position;
        int pointerId;
        Ref<GameObject> forced;  // scripted: the object pressed, instead of a ray
    };
    struct Pointer {
        PointerEventData data;
        bool down = false;
        bool wentDown = false;          // this frame
        bool wentUp = false;            // this frame
        bool pastThreshold = false;     // moved beyond the drag threshold since the press
        Ref<GameObject> forced;         // scripted: the object pressed, instead of a ray
        Ref<GameObject> press;          // took the down (gets the up)
        Ref<GameObject> click;          // click handler found at the press
        Ref<GameObject> drag;           // drag handler found at the press
        Ref<GameObject> longPress;      // long-press handler found at the press
        Ref<GameObject> enter;          // the object the pointer is over
    };
    struct Gesture {
        int pointerId = 0;
        Ref<GameObject> target;  // empty: by ray, as a finger
        Vector2 start;
        Vector2 offset;
        float seconds = 0;
        double startTime = 0;
        bool started = false;  // its down has been delivered
    };

    Pointer& GetPointer(int id);
    static bool IsScripted(int pointerId) { return pointerId >= kScriptedPointerBase; }
    GameObject* TargetUnder(const Pointer& p, Vector2 position) const;
    void HandleDown(Pointer& p, Vector2 position);
    void HandleMove(Pointer& p, Vector2 position);
    void HandleUp(Pointer& p, Vector2 position);
    void CheckLongPress(Pointer& p);
    void UpdateHover(Pointer& p, GameObject* over);
    void StepGestures();
    UiPressResult StartGesture(std::string_view path, Vector2 offset, float seconds);
    // A gesture on `target`, or by ray where it is empty.
    void QueueGesture(Ref<GameObject> target, Vector2 start, Vector2 offset, float seconds);
    // Why a scripted press of the path cannot start; empty with `target` set when it can.
    std::string CheckScripted(std::string_view path, bool needsClickHandler, GameObject*& target) const;
    void QueueScripted(QueuedEvent::Kind kind, Vector2 position, int pointerId, Ref<GameObject> target);
    UiPressResult Refuse(std::string reason) const;

    std::map<int, Pointer> pointers_;
    std::vector<QueuedEvent> queue_;
    std::vector<Gesture> gestures_;
    std::vector<std::string> keyQueue_;
    std::vector<std::string> keysThisFrame_;
    Event<> onBack_;
    Event<const std::string&> onKeyDown_;
    float dragThreshold_ = kDefaultDragThreshold;
    float longPressSeconds_ = kDefaultLongPressSeconds;
    int nextScriptedPointer_ = kScriptedPointerBase;
};

}  // namespace engine
