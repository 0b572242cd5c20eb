#pragma once
// Coroutine tasks on the main loop.
//
// A Task<T> starts running as soon as its coroutine is called and runs synchronously up to its
// first co_await. Its states are Pending, Succeeded, Faulted and Canceled:
// - Succeeded: awaiters resume synchronously with the value.
// - Faulted: awaiters resume synchronously and the exception is rethrown in them; a task whose
//   failure nobody observed logs it when its last handle goes away; Forget() logs it at once.
// - Canceled: the frame was stopped (its scope ended, its owner was destroyed), it threw
//   TaskCanceled, or the last CompletionSource of an unresolved task went away. A stopped frame
//   is destroyed without resuming and its engine wait ends with it; its awaiters resume in the
//   next task phase and see TaskCanceled.
// Nothing here uses threads.
//
// g++ 12 destroys twice a closure or aggregate temporary with non-trivial members that is built
// inside a co_await expression (`co_await WaitUntil([ptr] {...})`, `co_await F(Args{s})`): name
// such a lambda or struct in a local first, then co_await. Captures by reference and ordinary
// constructor calls are not affected.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/tasks/SizePool.h"
#include "engine/tasks/TaskScope.h"

namespace engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

struct TaskCanceled : std::runtime_error {
    TaskCanceled() : std::runtime_error("task canceled") {}
};

template <class T = void>
class Task;

namespace detail {

struct TaskStateBase;
struct WaitEntry;

// Shared by the promise and every registration that may resume the frame.
struct FrameLife {
    std::coroutine_handle<> handle;
    std::shared_ptr<TaskStateBase> state;
    std::shared_ptr<ScopeState> scope;
    std::weak_ptr<WaitEntry> wait;  // the engine wait the frame is suspended in, if any
    bool running = false;           // between resume and the next suspension
    bool finished = false;          // the frame is gone
    bool cancelRequested = false;   // destroy at the next suspension
    FrameLife* prev = nullptr;      // intrusive list of every live frame
    FrameLife* next = nullptr;
};
using FrameLifePtr = std::shared_ptr<FrameLife>;

void LinkFrame(FrameLife* life);
void UnlinkFrame(FrameLife* life);
// Resumes a suspended frame; a finished frame is left alone, a stopped one is destroyed.
void ResumeFrame(const FrameLifePtr& life);
// Stops a frame: destroyed now when suspended, at its next suspension when running. The wait it
// is suspended in ends with it, so the scheduler never calls its predicate again.
void KillFrame(const FrameLifePtr& life);
// Queues a callback for the scheduler's next task phase.
void Post(std::function<void()> fn);
void LogTaskFailure(const std::exception_ptr& error, const char* context);
std::string DescribeError(const std::exception_ptr& error);

using Continuation = std::variant<FrameLifePtr, std::function<void()>>;

struct TaskStateBase {
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    bool observed = false;
    int sources = 0;  // CompletionSource handles that may still resolve it
    std::vector<Continuation> continuations;

    virtual ~TaskStateBase() {
        if (status == TaskStatus::Faulted && !observed) LogTaskFailure(error, "unobserved task failure");
    }
    bool IsDone() const { return status != TaskStatus::Pending; }

    // Resumes every awaiter synchronously.
    void Finish(TaskStatus final) {
        if (IsDone()) return;
        status = final;
        auto pending = std::move(continuations);
        continuations.clear();
        for (auto& c : pending) RunContinuation(c);
    }
    // Canceled by a stopped frame: awaiters resume in the next task phase, not inside Destroy().
    void FinishCanceledDeferred() {
        if (IsDone()) return;
        status = TaskStatus::Canceled;
        auto pending = std::move(continuations);
        continuations.clear();
        for (auto& c : pending) Post([c] { RunContinuation(c); });
    }
    void OnDone(Continuation c) {
        if (IsDone())
            RunContinuation(c);
        else
            continuations.push_back(std::move(c));
    }
    static void RunContinuation(const Continuation& c) {
        if (auto* life = std::get_if<FrameLifePtr>(&c))
            ResumeFrame(*life);
        else
            std::get<std::function<void()>>(c)();
    }
    void Rethrow() {
        observed = true;
        if (status == TaskStatus::Faulted) std::rethrow_exception(error);
        if (status == TaskStatus::Canceled) throw TaskCanceled();
    }
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

// Marks the frame suspended before the inner awaiter's await_suspend runs, so an awaiter that
// completes synchronously inside await_suspend can resume the frame at once.
// Holds the awaitable by reference: a temporary awaitable lives until the end of its co_await
// expression, so there is nothing to move.
template <class A>
struct MarkSuspend {
    A&& inner;
    FrameLife* life;
    bool await_ready() { return inner.await_ready(); }
    template <class P>
    auto await_suspend(std::coroutine_handle<P> h) {
        FrameLife* l = life;  // the awaiter may be gone once the inner call returns
        l->running = false;
        using R = decltype(inner.await_suspend(h));
        if constexpr (std::is_same_v<R, bool>) {
            bool suspended = inner.await_suspend(h);
            if (!suspended) l->running = true;
            return suspended;
        } else {
            return inner.await_suspend(h);
        }
    }
    decltype(auto) await_resume() { return std::forward<A>(inner).await_resume(); }
};

struct PromiseBase {
    FrameLifePtr life = std::allocate_shared<FrameLife>(PoolAllocator<FrameLife>{});

    // Frames come from the size pools: a task that ends gives its memory to the next one.
    static void* operator new(std::size_t size) { return PoolAllocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { PoolFree(p, size); }

    struct EagerStart {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            FrameLifePtr life = h.promise().life;  // the awaiter lives in the frame: copy first
            ResumeFrame(life);
        }
        void await_resume() noexcept {}
    };
    EagerStart initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            FrameLifePtr life = h.promise().life;
            std::shared_ptr<TaskStateBase> state = life->state;
            TaskStatus final = h.promise().finalStatus;
            life->finished = true;
            life->running = false;
            UnlinkFrame(life.get());
            h.destroy();
            state->Finish(final);
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() {
        auto& state = *life->state;
        try {
            throw;
        } catch (const TaskCanceled&) {
            finalStatus = TaskStatus::Canceled;
        } catch (...) {
            state.error = std::current_exception();
            finalStatus = TaskStatus::Faulted;
        }
    }

    template <class A>
    MarkSuspend<A> await_transform(A&& awaitable) {
        return MarkSuspend<A>{std::forward<A>(awaitable), life.get()};
    }

    void Attach(std::coroutine_handle<> h, std::shared_ptr<TaskStateBase> state) {
        life->handle = h;
        life->state = std::move(state);
        LinkFrame(life.get());
        if (auto& scope = TaskScope::Current()) {
            life->scope = scope;
            scope->Add(life);
            if (scope->canceled) life->cancelRequested = true;
        }
    }

    TaskStatus finalStatus = TaskStatus::Succeeded;
};

template <class T>
struct TaskPromise : PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::allocate_shared<TaskState<T>>(PoolAllocator<TaskState<T>>{});
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& v) {
        state->value.emplace(std::forward<U>(v));
    }
};

template <>
struct TaskPromise<void> : PromiseBase {
    std::shared_ptr<TaskState<void>> state = std::allocate_shared<TaskState<void>>(PoolAllocator<TaskState<void>>{});
    Task<void> get_return_object();
    void return_void() {}
};

}  // namespace detail

template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using value_type = T;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    TaskStatus Status() const { return state_ ? state_->status : TaskStatus::Canceled; }
    bool IsValid() const { return state_ != nullptr; }
    bool IsDone() const { return !state_ || state_->IsDone(); }
    bool Succeeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    std::string ErrorText() const {
        return state_ && state_->error ? detail::DescribeError(state_->error) : std::string();
    }

    // The value of a succeeded task (tests and synchronous callers); throws otherwise.
    decltype(auto) Result() const {
        if (!state_) throw TaskCanceled();
        if (state_->status == TaskStatus::Pending) throw std::logic_error("task not finished");
        state_->Rethrow();
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*state_->value);
    }

    // Fire and forget: a failure is logged, a cancellation is quiet.
    void Forget() const {
        if (!state_) return;
        auto state = state_;
        state_->OnDone(std::function<void()>([state] {
            if (state->status == TaskStatus::Faulted) {
                state->observed = true;
                detail::LogTaskFailure(state->error, "task failed");
            }
        }));
    }

    // Runs fn(task) once the task has finished (at once when it already has).
    void ContinueWith(std::function<void(const Task&)> fn) const {
        if (!state_) return;
        Task self = *this;
        state_->OnDone(std::function<void()>([self, fn = std::move(fn)] { fn(self); }));
    }

    // Awaiting a task
    bool await_ready() const noexcept { return !state_ || state_->IsDone(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const {
        state_->OnDone(h.promise().life);
    }
    decltype(auto) await_resume() const {
        if (!state_) throw TaskCanceled();
        state_->Rethrow();
        if constexpr (std::is_void_v<T>)
            return;
        else if constexpr (std::is_copy_constructible_v<T>)
            return T(*state_->value);  // several awaiters may share one task
        else
            return std::move(*state_->value);
    }

    const std::shared_ptr<detail::TaskState<T>>& State() const { return state_; }

    // A finished task, for functions that sometimes have nothing to wait for.
    template <class U = T>
    static Task FromResult(U value) requires(!std::is_void_v<T>) {
        auto s = std::make_shared<detail::TaskState<T>>();
        s->value.emplace(std::move(value));
        s->status = TaskStatus::Succeeded;
        return Task(s);
    }
    static Task Completed() requires(std::is_void_v<T>) {
        auto s = std::make_shared<detail::TaskState<T>>();
        s->status = TaskStatus::Succeeded;
        return Task(s);
    }
    static Task Canceled() {
        auto s = std::make_shared<detail::TaskState<T>>();
        s->status = TaskStatus::Canceled;
        return Task(s);
    }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    Attach(std::coroutine_handle<TaskPromise<T>>::from_promise(*this), state);
    return Task<T>(state);
}
inline Task<void> TaskPromise<void>::get_return_object() {
    Attach(std::coroutine_handle<TaskPromise<void>>::from_promise(*this), state);
    return Task<void>(state);
}
}  // namespace detail

// A task settable from outside; awaiters resume synchronously inside TrySet*.
//
// Whoever holds a source is the one who resolves it. Copies share one task. When the last copy
// of a source that was never resolved goes away (its owner was destroyed, the operation was
// dropped), the task ends Canceled and its awaiters resume in the next task phase with
// TaskCanceled: nothing waits for good on a promise nobody can keep. A moved-from source is
// empty: it resolves nothing and its task is Canceled.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) { state_->sources = 1; }
    CompletionSource(const CompletionSource& other) : state_(other.state_) {
        if (state_) ++state_->sources;
    }
    CompletionSource(CompletionSource&& other) noexcept : state_(std::move(other.state_)) {}
    CompletionSource& operator=(CompletionSource other) noexcept {
        state_.swap(other.state_);  // `other` releases what this held
        return *this;
    }
    ~CompletionSource() {
        if (state_ && --state_->sources == 0) state_->FinishCanceledDeferred();
    }

    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsDone() const { return !state_ || state_->IsDone(); }

    template <class U = T>
    bool TrySetResult(U&& value) requires(!std::is_void_v<T>) {
        if (IsDone()) return false;
        state_->value.emplace(std::forward<U>(value));
        state_->Finish(TaskStatus::Succeeded);
        return true;
    }
    bool TrySetResult() requires(std::is_void_v<T>) {
        if (IsDone()) return false;
        state_->Finish(TaskStatus::Succeeded);
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (IsDone()) return false;
        state_->error = std::move(error);
        state_->Finish(TaskStatus::Faulted);
        return true;
    }
    bool TrySetCanceled() {
        if (IsDone()) return false;
        state_->Finish(TaskStatus::Canceled);
        return true;
    }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

// Cancellation: a source cancels its tokens; waits that take a token end with TaskCanceled.
namespace detail {
struct CancelState {
    bool canceled = false;
    int nextId = 1;
    std::vector<std::pair<int, std::function<void()>>> callbacks;
};
}  // namespace detail

class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : state_(std::move(s)) {}
    bool IsCancellationRequested() const { return state_ && state_->canceled; }
    bool CanBeCanceled() const { return state_ != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw TaskCanceled();
    }
    // Runs fn when canceled (at once if it already is). Returns an id for Unregister.
    int Register(std::function<void()> fn) const;
    void Unregister(int id) const;
    static CancellationToken None() { return {}; }

private:
    std::shared_ptr<detail::CancelState> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}
    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_->canceled; }
    void Cancel();

private:
    std::shared_ptr<detail::CancelState> state_;
};

// --- waits -----------------------------------------------------------------------------------

enum class DelayType {
    Scaled,    // game time: stands still while the time scale is 0, so a wait keeps the time it has left
    Unscaled,  // frame time without the time scale
    Realtime,  // the clock of the run (simulated in headless runs)
};

namespace detail {
// One suspension in an engine wait. The scheduler may keep it after it is done (a delay stays in
// its heap until due); a done entry is skipped and holds neither the frame nor the predicate.
struct WaitEntry {
    FrameLifePtr life;
    std::function<bool()> predicate;  // wait-until only
    std::exception_ptr error;         // the predicate threw: rethrown in the waiting frame
    bool done = false;
    bool canceled = false;
    CancellationToken token;
    int tokenRegistration = 0;
};
using WaitEntryPtr = std::shared_ptr<WaitEntry>;

void ScheduleDelay(double seconds, DelayType type, const WaitEntryPtr& entry);
void ScheduleNextFrame(const WaitEntryPtr& entry);
void ScheduleNextFixedStep(const WaitEntryPtr& entry);
void ScheduleWaitUntil(std::function<bool()> predicate, const WaitEntryPtr& entry);
// Ends the wait and resumes its frame (a finished frame is left alone).
void CompleteWait(const WaitEntryPtr& entry, bool canceled);
// Ends the wait without resuming: its frame was killed.
void DropWait(WaitEntry& entry);

// The common shape of every engine wait: schedule on suspend, resume once, honour the token.
template <class Schedule>
struct WaitAwaiter {
    Schedule schedule;
    CancellationToken token;
    WaitEntryPtr entry;

    bool await_ready() const { return token.IsCancellationRequested(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        entry = std::allocate_shared<WaitEntry>(PoolAllocator<WaitEntry>{});
        entry->life = h.promise().life;
        entry->life->wait = entry;
        entry->token = token;
        if (token.CanBeCanceled()) {
            std::weak_ptr<WaitEntry> weak = entry;
            entry->tokenRegistration = token.Register([weak] {
                if (auto e = weak.lock()) Post([e] { CompleteWait(e, true); });
            });
        }
        schedule(entry);
    }
    void await_resume() const {
        if (entry && entry->error) std::rethrow_exception(entry->error);
        if (token.IsCancellationRequested() || (entry && entry->canceled)) throw TaskCanceled();
    }
};
template <class S>
WaitAwaiter<S> MakeWait(S schedule, CancellationToken token) {
    return WaitAwaiter<S>{std::move(schedule), std::move(token), nullptr};
}
}  // namespace detail

inline auto Delay(int milliseconds, DelayType type = DelayType::Scaled, CancellationToken token = {}) {
    double seconds = milliseconds / 1000.0;
    return detail::MakeWait([seconds, type](const detail::WaitEntryPtr& e) { detail::ScheduleDelay(seconds, type, e); },
                            std::move(token));
}
inline auto Delay(int milliseconds, CancellationToken token) {
    return Delay(milliseconds, DelayType::Scaled, std::move(token));
}
inline auto DelaySeconds(double seconds, DelayType type = DelayType::Scaled, CancellationToken token = {}) {
    return detail::MakeWait([seconds, type](const detail::WaitEntryPtr& e) { detail::ScheduleDelay(seconds, type, e); },
                            std::move(token));
}
// Resumes in the next frame's task phase.
inline auto NextFrame(CancellationToken token = {}) {
    return detail::MakeWait([](const detail::WaitEntryPtr& e) { detail::ScheduleNextFrame(e); }, std::move(token));
}
inline auto Yield(CancellationToken token = {}) { return NextFrame(std::move(token)); }
// Resumes in the next fixed step, after its physics and before the game's tick and FixedUpdate
// (Time::DeltaTime() answers the fixed step there). Awaited again from there, it resumes in the
// step after, even within one frame. Held while no fixed steps run: a time scale of 0, a
// fixed step of 0.
inline auto NextFixedStep(CancellationToken token = {}) {
    return detail::MakeWait([](const detail::WaitEntryPtr& e) { detail::ScheduleNextFixedStep(e); }, std::move(token));
}
// Checks the predicate once per task phase, starting with the next one, while the frame lives.
// A predicate that throws faults the waiting task with its exception.
inline auto WaitUntil(std::function<bool()> predicate, CancellationToken token = {}) {
    return detail::MakeWait(
        [p = std::move(predicate)](const detail::WaitEntryPtr& e) mutable { detail::ScheduleWaitUntil(std::move(p), e); },
        std::move(token));
}
inline auto WaitWhile(std::function<bool()> predicate, CancellationToken token = {}) {
    return WaitUntil([p = std::move(predicate)] { return !p(); }, std::move(token));
}

// Completes when every task has; the first failure is rethrown after all have finished.
Task<> WhenAll(std::vector<Task<>> tasks);
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr first;
    std::vector<T> results;
    for (auto& t : tasks) {
        try {
            results.push_back(co_await t);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    co_return results;
}

// Calls a coroutine callable and keeps the callable alive until its task ends: a lambda's
// captures live in the closure, which would otherwise die at the end of the call expression.
template <class Fn>
auto CallKeepingAlive(Fn&& fn) {
    auto holder = std::make_shared<std::decay_t<Fn>>(std::forward<Fn>(fn));
    auto task = (*holder)();
    if (auto& state = task.State()) state->OnDone(std::function<void()>([holder] {}));
    return task;
}

template <class Fn>
auto TaskScope::Run(Fn&& fn) {
    Enter enter(state_);
    return CallKeepingAlive(std::forward<Fn>(fn));
}

// Stops every live frame (engine shutdown).
void KillAllTasks();
// How many frames are alive (tests, leak checks).
int LiveTaskCount();

}  // namespace engine
