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
    delays_[static_cast<int>(type)].Push(DelayItem{due, order_++, entry});
}

size_t Scheduler::PendingDelays() const { return delays_[0].Size() + delays_[1].Size() + delays_[2].Size(); }

void Scheduler::DelayQueue::Push(DelayItem item) {
    if (sorted && (Empty() || !(items.back() > item))) {
        items.push_back(std::move(item));
        return;
    }
    if (sorted) {  // out of order: from now on a heap (a sorted run is one already)
        items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
        head = 0;
        sorted = false;
    }
    items.push_back(std::move(item));
    std::push_heap(items.begin(), items.end(), std::greater<DelayItem>());
}

void Scheduler::DelayQueue::TakeDue(double now, std::vector<detail::WaitEntryPtr>& out) {
    const auto isDue = [now](const DelayItem& item) { return IsDue(item, now); };
    if (sorted) {
        for (; head < items.size() && isDue(items[head]); ++head) {
            if (!items[head].entry->done) out.push_back(std::move(items[head].entry));
            items[head].entry.reset();
        }
        // Taken items are dropped once they are half the vector, so a long run costs no shifts
        // per frame.
        if (head == items.size()) {
            items.clear();
            head = 0;
        } else if (head > 64 && head * 2 > items.size()) {
            items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
            head = 0;
        }
        return;
    }
    // A few due ones come off the heap; many are split off in one pass, sorted, and the heap is
    // rebuilt from the rest.
    constexpr int kPops = 8;
    int popped = 0;
    while (!items.empty() && isDue(items.front()) && popped++ < kPops) {
        std::pop_heap(items.begin(), items.end(), std::greater<DelayItem>());
        if (!items.back().entry->done) out.push_back(std::move(items.back().entry));
        items.pop_back();
    }
    if (!items.empty() && isDue(items.front())) {
        auto firstDue = std::partition(items.begin(), items.end(), [&](const DelayItem& item) { return !isDue(item); });
        std::sort(firstDue, items.end(), [](const DelayItem& a, const DelayItem& b) { return b > a; });  // by due, then order
        for (auto it = firstDue; it != items.end(); ++it)
            if (!it->entry->done) out.push_back(std::move(it->entry));
        items.erase(firstDue, items.end());
        std::make_heap(items.begin(), items.end(), std::greater<DelayItem>());
    }
    if (items.empty()) sorted = true;
}

void Scheduler::RunTaskPhase() {
    // Callbacks posted by earlier phases; those posted now wait for the next frame.
    // Each list is looked at only when it holds something: most frames most of them are empty.
    if (!posted_.empty()) {
        postedRunning_.swap(posted_);
        for (auto& fn : postedRunning_) fn();
        postedRunning_.clear();
    }

    if (!nextFrame_.empty()) {
        nextFrameRunning_.swap(nextFrame_);
        for (auto& e : nextFrameRunning_) detail::CompleteWait(e, false);
        nextFrameRunning_.clear();
    }

    for (int type = 0; type < 3; ++type) {
        DelayQueue& queue = delays_[type];
        if (queue.Empty()) continue;  // no clock read for a kind nobody waits on
        const double now = Now(static_cast<DelayType>(type));
        if (!queue.FirstDue(now)) continue;
        // Every delay due now is taken in one batch, in order, before any of them resumes: one
        // a resumed task schedules waits for the next phase, even when zero-length.
        due_.clear();
        queue.TakeDue(now, due_);
        for (size_t i = 0; i < due_.size(); ++i) detail::CompleteWait(due_[i], false);
        due_.clear();
    }

    if (!waitUntil_.empty()) RunWaitUntils();
}

void Scheduler::RunFixedStepList() {
    // A resumed task that waits again goes into the fresh list: it resumes one step later.
    nextFixedStepRunning_.swap(nextFixedStep_);
    for (auto& e : nextFixedStepRunning_) detail::CompleteWait(e, false);
    nextFixedStepRunning_.clear();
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
