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

    if (!waitUntil_.empty()) {
        std::vector<UntilItem> items;
        items.swap(waitUntil_);
        std::vector<UntilItem> keep;
        for (auto& item : items) {
            if (item.entry->done) continue;
            if (item.predicate())
                detail::CompleteWait(item.entry, false);
            else
                keep.push_back(std::move(item));
        }
        // Waits added while predicates ran go after the ones kept.
        for (auto& item : waitUntil_) keep.push_back(std::move(item));
        waitUntil_.swap(keep);
    }
}

}  // namespace engine
