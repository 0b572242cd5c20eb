#pragma once
// First-in first-out queue over the ring buffer. Peek and Tail answer the empty value on an
// empty queue where Dequeue throws.
#include <string>

#include "ui/anim/LoopingArray.h"

namespace MiniAnimation {

template <class E>
class LoopingQueue {
public:
    LoopingQueue() = default;
    explicit LoopingQueue(int capacity) : array_(capacity) {}

    int Count() const { return array_.Count(); }
    bool isEmpty() const { return array_.IsEmpty(); }
    int Capacity() const { return array_.Capacity(); }

    void Enqueue(E e) { array_.AddLast(std::move(e)); }
    E Dequeue() { return array_.RemoveFirst(); }
    E Peek() const { return isEmpty() ? E{} : array_.GetFirst(); }
    // The newest element: the step a Join attaches to.
    E Tail() const { return isEmpty() ? E{} : array_.GetAt(Count() - 1); }

    const LoopingArray<E>& Array() const { return array_; }
    std::string ToString() const { return "Queue:font" + array_.ToString() + "Trail"; }

private:
    LoopingArray<E> array_;
};

}  // namespace MiniAnimation
