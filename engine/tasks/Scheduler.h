#pragma once
// Resumes waiting tasks once per frame, in the task phase of the main loop, and the waits for
// the next fixed step in each fixed step (after physics, before the game's tick). A killed frame's
// wait entry is done at once: it lets go of the frame and its predicate, and the scheduler skips
// it without calling anything of the game.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {

class Scheduler {
public:
    // Clocks of the three delay kinds, in seconds since start.
    using ClockFn = std::function<double(DelayType)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The scheduler the waits use; one exists per engine.
    static Scheduler* Current();

    void SetClock(ClockFn clock) { clock_ = std::move(clock); }
    double Now(DelayType type) const { return clock_ ? clock_(type) : 0.0; }

    // Runs posted callbacks, next-frame waits, due delays and wait-until predicates.
    void RunTaskPhase();
    // Resumes the waits for the next fixed step; ones begun while they run wait for the next.
    void RunFixedStepWaits() {
        if (!nextFixedStep_.empty()) RunFixedStepList();
    }

    void ScheduleDelay(double seconds, DelayType type, const detail::WaitEntryPtr& entry);
    void ScheduleNextFrame(const detail::WaitEntryPtr& entry) { nextFrame_.push_back(entry); }
    void ScheduleNextFixedStep(const detail::WaitEntryPtr& entry) { nextFixedStep_.push_back(entry); }
    void ScheduleWaitUntil(std::function<bool()> predicate, const detail::WaitEntryPtr& entry) {
        entry->predicate = std::move(predicate);
        waitUntil_.push_back(entry);
    }
    void Post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

    size_t PendingDelays() const;

private:
    struct DelayItem {
        double due;
        uint64_t order;  // equal due times resume in the order they were scheduled
        detail::WaitEntryPtr entry;
        bool operator>(const DelayItem& o) const { return due != o.due ? due > o.due : order > o.order; }
    };
    // The pending delays of one kind. Delays mostly arrive in the order they fall due (the same
    // wait started many times, or growing waits): while they do, `items` from `head` on is a
    // sorted run and the due ones are taken off its front. The first one out of order turns it
    // into a min-heap on (due, order), kept with the std heap functions so items move out whole;
    // once empty it is a run again.
    struct DelayQueue {
        std::vector<DelayItem> items;
        size_t head = 0;     // a run: items before it have been taken
        bool sorted = true;  // a run; else a heap over all of `items`
        size_t Size() const { return items.size() - head; }
        bool Empty() const { return Size() == 0; }
        static bool IsDue(const DelayItem& item, double now) { return item.due <= now + 1e-9; }
        // The earliest pending delay is due (a run's first, a heap's top): false when none is.
        bool FirstDue(double now) const { return !Empty() && IsDue(items[head], now); }
        void Push(DelayItem item);
        // Appends the entries of the items due at `now`, in (due, order) order, to `out`.
        void TakeDue(double now, std::vector<detail::WaitEntryPtr>& out);
    };

    void RunWaitUntils();
    void RunFixedStepList();

    ClockFn clock_;
    DelayQueue delays_[3];  // by DelayType
    std::vector<detail::WaitEntryPtr> due_;  // the delays of this task phase, taken before any resumes
    uint64_t order_ = 0;
    std::vector<detail::WaitEntryPtr> nextFrame_;
    std::vector<detail::WaitEntryPtr> nextFrameRunning_;
    std::vector<detail::WaitEntryPtr> nextFixedStep_;
    std::vector<detail::WaitEntryPtr> nextFixedStepRunning_;
    std::vector<detail::WaitEntryPtr> waitUntil_;  // in the order they began
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> postedRunning_;
    Scheduler* previous_;  // restores Current() when an engine nested in a test goes away
};

}  // namespace engine
