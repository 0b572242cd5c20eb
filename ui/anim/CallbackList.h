#pragma once
// The owned callbacks a tween or sequence calls when it ends. Each keeps its owner and hands
// its connection to the caller; the slots are kept across the uses of a pooled tween, so
// connecting allocates nothing once warm.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Connection.h"

namespace MiniAnimation {

class CallbackList {
public:
    template <class F>
    engine::Connection Connect(const engine::Owner& owner, F&& fn) {
        if (count_ > 0) {
            if (!more_) more_ = std::make_unique<std::vector<Callback>>();
            if (count_ - 1 == more_->size()) more_->emplace_back();
        }
        return Slot(count_++).Connect(owner, std::forward<F>(fn));
    }
    bool Empty() const { return count_ == 0; }

    // Calls the live callbacks in the order connected, ones connected meanwhile included, while
    // `going()` holds (a callback may end the use that runs them).
    template <class Going>
    void CallAll(Going going) {
        for (size_t i = 0; i < count_ && going(); ++i) Slot(i).Call();
    }

    // Disconnects everything and releases the captures.
    void Reset() {
        for (size_t i = 0; i < count_; ++i) Slot(i).Reset();
        count_ = 0;
    }

private:
    using Callback = engine::OwnedCallback<void()>;
    Callback& Slot(size_t i) { return i == 0 ? first_ : (*more_)[i - 1]; }

    // Most have one callback: it is kept in place, the others apart.
    Callback first_;
    uint32_t count_ = 0;  // slots in use; the rest wait for reuse
    std::unique_ptr<std::vector<Callback>> more_;
};

}  // namespace MiniAnimation
