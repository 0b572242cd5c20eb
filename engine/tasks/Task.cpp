/*
 * Carries the out-of-line half of the task runtime: the list of live frames, resuming and stopping
 * them, ending their waits, token callbacks and the hand-off to the current Scheduler. A suspended
 * frame and its wait entry refer to each other, the entry by a shared pointer and the frame by a
 * weak one, and FinishWait cuts both links before the frame resumes. The globals have no lock, so
 * calls belong on one thread.
 */
#include "engine/tasks/Task.h"

#include "engine/base/Log.h"
#include "engine/tasks/Scheduler.h"

namespace engine {
namespace detail {
namespace {
// The links are raw and own nothing, so a frame has to be unlinked before its FrameLife goes.
FrameLife* g_frames = nullptr;  // head of the list of live frames
int g_frameCount = 0;

// The frame is going: its wait must not hold it, nor call its predicate again.
void DropFrameWait(FrameLife& life) {
    if (auto wait = life.wait.lock()) DropWait(*wait);
    life.wait.reset();
}

// The finished flag is set first: destructors run by destroy() may kill or resume this same frame,
// and those calls then return at once.
void DestroyFrame(const FrameLifePtr& life) {
    if (life->finished) return;
    life->finished = true;
    life->running = false;
    UnlinkFrame(life.get());
    DropFrameWait(*life);
    // Copied because destroy() frees the promise and its references, while the state is still
    // needed to cancel the awaiters.
    auto state = life->state;
    auto handle = life->handle;
    handle.destroy();
    if (state) state->FinishCanceledDeferred();
}
}  // namespace

void LinkFrame(FrameLife* life) {
    life->next = g_frames;
    if (g_frames) g_frames->prev = life;
    g_frames = life;
    ++g_frameCount;
}

// Only the head has no prev, so a frame with neither is already out and the count is not lowered
// twice.
void UnlinkFrame(FrameLife* life) {
    if (life->prev)
        life->prev->next = life->next;
    else if (g_frames == life)
        g_frames = life->next;
    else
        return;  // not linked
    if (life->next) life->next->prev = life->prev;
    life->prev = life->next = nullptr;
    --g_frameCount;
}

void ResumeFrame(const FrameLifePtr& life) {
    if (life->finished || life->running) return;
    if (life->cancelRequested) {
        DestroyFrame(life);
        return;
    }
    // The frame may run to its end and free its promise inside resume(); this copy keeps the flags
    // readable afterwards.
    FrameLifePtr keep = life;
    TaskScope::Enter scope(keep->scope);
    keep->running = true;
    keep->handle.resume();
    // A kill that came while the frame ran only set the flag; it takes effect here, now that the
    // frame is suspended.
    if (!keep->finished && !keep->running && keep->cancelRequested) DestroyFrame(keep);
}

void KillFrame(const FrameLifePtr& life) {
    if (life->finished) return;
    life->cancelRequested = true;
    if (!life->running) DestroyFrame(life);
}

void Post(std::function<void()> fn) {
    if (Scheduler* s = Scheduler::Current())
        s->Post(std::move(fn));
    else
        fn();  // no loop: nothing would ever run it later
}

std::string DescribeError(const std::exception_ptr& error) {
    if (!error) return "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "non-standard exception";
    }
}

void LogTaskFailure(const std::exception_ptr& error, const char* context) {
    Log::Error(Str(context, ": ", DescribeError(error)));
}

// With no scheduler, only the awaiter inside the suspended frame keeps the entry, and the frame
// stays on the live list until it is killed.
void ScheduleDelay(double seconds, DelayType type, const WaitEntryPtr& entry) {
    if (Scheduler* s = Scheduler::Current())
        s->ScheduleDelay(seconds, type, entry);
    else
        Log::Error("delay awaited with no running engine; the task will never resume");
}

void ScheduleNextFrame(const WaitEntryPtr& entry) {
    if (Scheduler* s = Scheduler::Current())
        s->ScheduleNextFrame(entry);
    else
        Log::Error("next-frame wait with no running engine; the task will never resume");
}

void ScheduleNextFixedStep(const WaitEntryPtr& entry) {
    if (Scheduler* s = Scheduler::Current())
        s->ScheduleNextFixedStep(entry);
    else
        Log::Error("next-fixed-step wait with no running engine; the task will never resume");
}

void ScheduleWaitUntil(std::function<bool()> predicate, const WaitEntryPtr& entry) {
    if (Scheduler* s = Scheduler::Current())
        s->ScheduleWaitUntil(std::move(predicate), entry);
    else
        Log::Error("wait-until with no running engine; the task will never resume");
}

namespace {
FrameLifePtr FinishWait(WaitEntry& entry, bool canceled) {
    entry.done = true;
    entry.canceled = canceled;
    if (entry.tokenRegistration) entry.token.Unregister(entry.tokenRegistration);
    entry.tokenRegistration = 0;
    entry.predicate = nullptr;  // its captures go now, not when the scheduler next looks
    FrameLifePtr life = std::move(entry.life);
    if (life) life->wait.reset();
    return life;
}
}  // namespace

// A due delay and a posted token callback can both reach one entry: the first sets done, the
// second returns, so the frame resumes once.
void CompleteWait(const WaitEntryPtr& entry, bool canceled) {
    if (entry->done) return;
    FrameLifePtr life = FinishWait(*entry, canceled);
    if (life) ResumeFrame(life);
}

void DropWait(WaitEntry& entry) {
    if (entry.done) return;
    FinishWait(entry, true);
}

}  // namespace detail

int CancellationToken::Register(std::function<void()> fn) const {
    if (!state_) return 0;
    if (state_->canceled) {
        fn();
        return 0;
    }
    // Ids start at 1, which leaves 0 to mean that nothing was registered.
    int id = state_->nextId++;
    state_->callbacks.emplace_back(id, std::move(fn));
    return id;
}

void CancellationToken::Unregister(int id) const {
    if (!state_ || id == 0) return;
    auto& cbs = state_->callbacks;
    for (auto it = cbs.begin(); it != cbs.end(); ++it)
        if (it->first == id) {
            cbs.erase(it);
            return;
        }
}

void CancellationTokenSource::Cancel() {
    if (state_->canceled) return;
    state_->canceled = true;
    // Moved out so that a callback calling Unregister cannot change the list being walked; one
    // unregistered during the walk still runs.
    auto callbacks = std::move(state_->callbacks);
    state_->callbacks.clear();
    for (auto& [id, fn] : callbacks) fn();
}

// The tasks are already running, so awaiting them in turn costs no extra time: delays of 1, 3 and
// 2 seconds end after about 3. The error kept is the first by position, not by time.
Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

void KillAllTasks() {
    // Killing may start nothing new, but each kill changes the list: take the head each time.
    while (detail::g_frames) {
        detail::FrameLife* head = detail::g_frames;
        head->cancelRequested = true;
        head->running = false;
        head->finished = true;
        // Unlinking before destroy() moves the head on, so the loop advances even when destructors
        // kill other frames.
        detail::UnlinkFrame(head);
        detail::DropFrameWait(*head);
        auto state = head->state;
        auto handle = head->handle;  // head may be freed with the frame
        handle.destroy();
        // The status is set directly, not through Finish, so no awaiter is resumed or posted
        // during shutdown.
        if (state && !state->IsDone()) {
            state->status = TaskStatus::Canceled;
            state->continuations.clear();  // may hold the callable that owns this very state
        }
    }
}

int LiveTaskCount() { return detail::g_frameCount; }

}  // namespace engine
