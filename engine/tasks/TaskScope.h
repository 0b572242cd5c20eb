#pragma once
// A scope groups coroutine frames so they can be stopped together: an object's tied tasks,
// one routine of a behaviour. Frames started while a scoped frame runs join the same scope.
#include <memory>
#include <vector>

namespace engine {
namespace detail {
struct FrameLife;
struct ScopeState {
    bool canceled = false;
    std::vector<std::weak_ptr<FrameLife>> frames;
    std::vector<std::shared_ptr<ScopeState>> children;
    void Add(const std::shared_ptr<FrameLife>& frame);
    void Cancel();
    bool HasLiveFrames() const;
};
}  // namespace detail

class TaskScope {
public:
    TaskScope();
    ~TaskScope();  // cancels what is left
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

    // Calls fn (a coroutine lambda) with this scope current: every task it starts is tied to
    // the scope. The callable is kept alive until its task ends, so lambda captures stay valid
    // across co_await. Defined in Task.h.
    template <class Fn>
    auto Run(Fn&& fn);

    // A child scope that is canceled with this one (one per behaviour routine).
    std::shared_ptr<detail::ScopeState> NewChild();

    void CancelAll();
    bool IsCanceled() const { return state_->canceled; }
    const std::shared_ptr<detail::ScopeState>& State() const { return state_; }

    // The scope new frames join; null when nothing scoped is running.
    static std::shared_ptr<detail::ScopeState>& Current();

    // Makes a scope current for the lifetime of the guard.
    class Enter {
    public:
        explicit Enter(std::shared_ptr<detail::ScopeState> scope) : previous_(Current()) {
            Current() = std::move(scope);
        }
        ~Enter() { Current() = std::move(previous_); }
        Enter(const Enter&) = delete;
        Enter& operator=(const Enter&) = delete;

    private:
        std::shared_ptr<detail::ScopeState> previous_;
    };

private:
    std::shared_ptr<detail::ScopeState> state_;
};

}  // namespace engine
