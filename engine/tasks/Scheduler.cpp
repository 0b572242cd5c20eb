#include "engine/tasks/Scheduler.h"

#include <algorithm>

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
    DelayHeap& heap = delays_[static_cast<int>(type)];
    heap.push_back(DelayItem{due, order_++, entry});
    std::push_heap(heap.begin(), heap.end(), std::greater<DelayItem>());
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
        if (heap.empty()) continue;  // no clock read for a kind nobody waits on
        const double now = Now(static_cast<DelayType>(type));
        // Every delay due now is taken in one batch, in order, before any of them resumes: one
        // a resumed task schedules waits for the next phase, even when zero-length.
        due_.clear();
        const auto isDue = [now](const DelayItem& item) { return item.due <= now + 1e-9; };
        // A few due ones come off the heap; many are split off in one pass, sorted, and the
        // heap is rebuilt from the rest.
        constexpr int kPops = 8;
        int popped = 0;
        while (!heap.empty() && isDue(heap.front()) && popped++ < kPops) {
            std::pop_heap(heap.begin(), heap.end(), std::greater<DelayItem>());
            if (!heap.back().entry->done) due_.push_back(std::move(heap.back().entry));
            heap.pop_back();
        }
        if (!heap.empty() && isDue(heap.front())) {
            auto firstDue = std::partition(heap.begin(), heap.end(), [&](const DelayItem& item) { return !isDue(item); });
            std::sort(firstDue, heap.end(), [](const DelayItem& a, const DelayItem& b) { return b > a; });  // by due, then order
            for (auto it = firstDue; it != heap.end(); ++it)
                if (!it->entry->done) due_.push_back(std::move(it->entry));
            heap.erase(firstDue, heap.end());
            std::make_heap(heap.begin(), heap.end(), std::greater<DelayItem>());
        }
        for (size_t i = 0; i < due_.size(); ++i) detail::CompleteWait(due_[i], false);
        due_.clear();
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
