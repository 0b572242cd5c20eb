#pragma once
// Pointer events of the UI and the interfaces that components implement to receive them.
// The input system sends each event to the nearest object, from the one under the pointer up
// through its parents, that has an enabled component implementing the interface, and to every
// such component on that object. So a label inside a button lets the button take the click.
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

// One pointer's state as an event sees it. Object pointers are valid during the call only.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;           // screen pixels, bottom-left origin
    Vector2 delta;              // movement since the previous event of this pointer
    Vector2 pressPosition;      // where the press began
    double pressTime = 0;       // unscaled time of the press
    double clickTime = 0;       // unscaled time of the last click of this pointer
    int clickCount = 0;         // clicks in quick succession, 1 for a single click
    bool longPress = false;     // held past the long-press time without dragging
    bool dragging = false;
    bool eligibleForClick = false;
    GameObject* pointerCurrentRaycast = nullptr;  // the topmost target under the pointer
    GameObject* pointerPress = nullptr;           // the object that took the press
    GameObject* pointerDrag = nullptr;            // the object that takes the drag
    GameObject* pointerEnter = nullptr;           // the object the pointer is over
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

// Down and up on the same object, once per press; not after the press turned into a drag
// taken by another object, nor after a long press that a handler took.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// A touch enters at the press, leaves when the finger slides off or lifts.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

// A drag begins once the pointer has moved past the drag threshold from the press. The delta
// of the first drag event covers the whole travel since the press, so a drag's deltas add up
// to the finger's movement.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// Held past the long-press time without leaving the drag threshold. Taking it cancels the
// click of that press.
class ILongPressHandler {
public:
    virtual ~ILongPressHandler() = default;
    virtual void OnLongPress(PointerEventData& data) = 0;
};

}  // namespace engine
