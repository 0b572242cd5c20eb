#include "engine/tasks/Scheduler.h"

namespace engine {
namespace {
Scheduler* g_current = nullptr;
}

Scheduler::Scheduler() : previous_(g_current) { g_current = this; }

Scheduler::~Scheduler() {
    if (g_current == this) g_current = previous_;
}

Scheduler* Scheduler::Current() { return g_current; }

void Scheduler::ScheduleDelay(double seconds, DelayType type, const detail::WaitEntryPtr& entry) {
    double due = Now(type) + (seconds > 0 ? seconds : 0.0);
    delays_[static_cast<int>(type)].push(DelayItem{due, order_++, entry});
}

size_t Scheduler::PendingDelays() const {
    return delays_[0].size() + delays_[1].size() + delays_[2].size();
}

void Scheduler::RunTaskPhase() {
    // Callbacks posted by earlier phases; those posted now wait for the next frame.
    postedRunning_.swap(posted_);
    for (auto& fn : postedRunning_) fn();
    postedRunning_.clear();

    nextFrameRunning_.swap(nextFrame_);
    for (auto& e : nextFrameRunning_) detail::CompleteWait(e, false);
    nextFrameRunning_.clear();

    for (int type = 0; type < 3; ++type) {
        DelayHeap& heap = delays_[type];
        double now = Now(static_cast<DelayType>(type));
        // A delay scheduled by a resumed task is due no earlier than now + its length, so this
        // loop ends even when tasks keep scheduling zero-length delays... unless they are due now:
        // those are limited to the items present when the phase began.
        size_t budget = heap.size();
        while (!heap.empty() && budget-- > 0 && heap.top().due <= now + 1e-9) {
            detail::WaitEntryPtr e = heap.top().entry;
            heap.pop();
            detail::CompleteWait(e, false);
        }
    }

    RunWaitUntils();
}

void Scheduler::RunWaitUntils() {
    // Kept waits are packed to the front in place; waits added while predicates run (or while
    // resumed frames run) are appended after the ones present now, and wait for the next phase.
    const size_t n = waitUntil_.size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        detail::WaitEntryPtr e = waitUntil_[i];  // a copy: the list may grow while this runs
        bool ready = false;
        if (!e->done) {
            try {
                ready = e->predicate();
            } catch (...) {
                e->error = std::current_exception();
                ready = true;
            }
        }
        if (e->done) continue;  // killed, or canceled by its token, while it was checked
        if (ready) {
            detail::CompleteWait(e, false);
            continue;
        }
        waitUntil_[kept++] = std::move(e);
    }
    waitUntil_.erase(waitUntil_.begin() + static_cast<std::ptrdiff_t>(kept),
                     waitUntil_.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace engine
