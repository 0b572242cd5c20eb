#pragma once
// Resumes waiting tasks once per frame, in the task phase of the main loop. A killed frame's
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

    void ScheduleDelay(double seconds, DelayType type, const detail::WaitEntryPtr& entry);
    void ScheduleNextFrame(const detail::WaitEntryPtr& entry) { nextFrame_.push_back(entry); }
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
    // A min-heap on (due, order), kept with the std heap functions so items move out whole.
    using DelayHeap = std::vector<DelayItem>;

    void RunWaitUntils();

    ClockFn clock_;
    DelayHeap delays_[3];  // by DelayType
    std::vector<detail::WaitEntryPtr> due_;  // the delays of this task phase, taken before any resumes
    uint64_t order_ = 0;
    std::vector<detail::WaitEntryPtr> nextFrame_;
    std::vector<detail::WaitEntryPtr> nextFrameRunning_;
    std::vector<detail::WaitEntryPtr> waitUntil_;  // in the order they began
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> postedRunning_;
    Scheduler* previous_;  // restores Current() when an engine nested in a test goes away
};

}  // namespace engine
