/*
 * Keeps a tree of scope states whose coroutine frames are stopped together. Frames are held weakly
 * and child states strongly, so a scope does not keep a frame alive but does keep its children's
 * state. Canceling goes down the tree, own frames first, and destroying a TaskScope does it too.
 * Current() is a single slot for the whole program, which Enter guards swap and put back.
 */
#include "engine/tasks/TaskScope.h"

#include <algorithm>

#include "engine/tasks/Task.h"

namespace engine {
namespace detail {

void ScopeState::Add(const std::shared_ptr<FrameLife>& frame) {
    // Drop finished frames now and then so a long-lived scope does not grow without bound.
    if (frames.size() >= 32 && frames.size() == frames.capacity()) {
        // Runs just when push_back would have to reallocate, so the sweep stays rare. If nothing
        // has finished, the vector grows and the next sweep waits until the new capacity is full.
        frames.erase(std::remove_if(frames.begin(), frames.end(),
                                    [](const std::weak_ptr<FrameLife>& w) {
                                        auto f = w.lock();
                                        return !f || f->finished;
                                    }),
                     frames.end());
    }
    frames.push_back(frame);
}

void ScopeState::Cancel() {
    canceled = true;
    // Moving the list into a local keeps the loop valid if killing a frame leads back into Add or
    // Cancel on this state.
    auto list = std::move(frames);
    frames.clear();
    for (auto& weak : list)
        if (auto f = weak.lock()) KillFrame(f);
    auto kids = std::move(children);
    children.clear();
    for (auto& c : kids) c->Cancel();
}

bool ScopeState::HasLiveFrames() const {
    for (auto& weak : frames)
        if (auto f = weak.lock(); f && !f->finished) return true;
    for (auto& c : children)
        if (c->HasLiveFrames()) return true;
    return false;
}

}  // namespace detail

TaskScope::TaskScope() : state_(std::make_shared<detail::ScopeState>()) {}

TaskScope::~TaskScope() { CancelAll(); }

std::shared_ptr<detail::ScopeState> TaskScope::NewChild() {
    auto child = std::make_shared<detail::ScopeState>();
    // Cancel has already walked the children by now, so a late child has to start out canceled.
    if (state_->canceled) child->canceled = true;
    // Prune children whose routines have all ended.
    auto& kids = state_->children;
    if (kids.size() >= 16)
        kids.erase(std::remove_if(kids.begin(), kids.end(),
                                  [](const std::shared_ptr<detail::ScopeState>& c) {
                                      return c->canceled || !c->HasLiveFrames();
                                  }),
                   kids.end());
    kids.push_back(child);
    return child;
}

void TaskScope::CancelAll() { state_->Cancel(); }

std::shared_ptr<detail::ScopeState>& TaskScope::Current() {
    static std::shared_ptr<detail::ScopeState> current;
    return current;
}

}  // namespace engine
