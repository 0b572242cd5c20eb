#pragma once
// One step of the tween engine's sequence machinery: an animation or one of the small node
// kinds of sequences. A node runs its own work and tells its listener when it has ended; its
// task says whether it finished (true) or was killed or failed (false). The nodes joined to a
// step run in parallel with it; the sequence runs them and counts them, so a step outlives
// the reuse of an animation that finished before its joined partners.
//
// Pooled nodes (animations) serve many uses. A NodeRef remembers the use it was taken from and
// goes empty once the node serves another, so a late Kill or Pause can never reach a stranger.
// Every use has a number that is never given again in the process.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/tasks/Task.h"
#include "ui/anim/CallbackList.h"

namespace MiniAnimation {

class SequenceNode;

enum class NodeEnd {
    Done,      // the work ended (an animation's task may still say false: it was killed)
    Canceled,  // the work was stopped before it ended (a killed interval)
    Failed,    // the work raised an error (already logged by the node)
};

class NodeListener {
public:
    // Called last by the ending node: the listener may let the node go.
    virtual void OnNodeEnded(SequenceNode& node, NodeEnd how) = 0;

protected:
    ~NodeListener() = default;
};

class NodeRef {
public:
    NodeRef() = default;
    explicit NodeRef(SequenceNode* node);

    SequenceNode* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const NodeRef&) const = default;

private:
    SequenceNode* node_ = nullptr;
    uint64_t use_ = 0;  // the use of the node this ref was taken from
};

class SequenceNode {
public:
    virtual ~SequenceNode() = default;
    SequenceNode(const SequenceNode&) = delete;
    SequenceNode& operator=(const SequenceNode&) = delete;

    // Completion
    // The task of this use: true when the node finished, false when it was killed or failed.
    // The completion source is made on first request, so nodes nobody awaits cost nothing.
    engine::Task<bool> Task();
    bool IsResolved() const { return result_ != Result::Pending; }
    bool ResolvedTrue() const { return result_ == Result::True; }
    // Raised after the node's run has ended (with its joined nodes), not when it was stopped
    // or failed; only while `owner` lives and the connection is kept.
    [[nodiscard]] engine::Connection AddOnCompleted(const engine::Owner& owner, std::function<void()> fn) {
        return Touch().onCompleted.Connect(owner, std::move(fn));
    }

    // Control (this node only, not its children)
    virtual void Pause() { isPause_ = true; }
    virtual void Resume() { isPause_ = false; }
    bool IsPaused() const { return isPause_; }
    // Marks the node killed, resolves its task with `complete`, stops its work, kills the children.
    virtual void Kill(bool complete);
    bool IsKilled() const { return isKilled_; }

    // Joined nodes run in parallel with this one.
    void AddSubChildren(NodeRef child) { Touch().children.push_back(child); }
    void ClearSubChildren() {
        if (coldUsed_) cold_->children.clear();
    }
    const std::vector<NodeRef>& Children() const { return cold_->children; }

    // Running
    // Resumes the node and starts its own work; `listener` hears when it has ended. With
    // `finishOnEnd` the node raises OnCompleted and resolves its task itself; a step with
    // joined nodes leaves that to FinishRun once all of them have ended.
    void Excute(NodeListener* listener, bool finishOnEnd = true);
    // OnCompleted, then the task true (no effect when already resolved).
    void FinishRun();
    bool IsRunning() const { return running_; }

    // The number of the node's current use.
    uint64_t Use() const { return use_; }

protected:
    SequenceNode() = default;

    // The node's own work; it reports its end through WorkEnded, at once or later.
    virtual void OnExcute() = 0;
    void WorkEnded(NodeEnd how);
    // For nodes whose work is to wait for their own task (animations).
    void AwaitOwnResult();
    // Resolves this use's task once; awaiters resume inside the call.
    void Resolve(bool result);
    // A pooled node starts a new use: old refs and tasks stay with the previous one.
    void BeginNewUse();

private:
    enum class Result : uint8_t { Pending, True, False };
    // Uses are numbered across runs, so a number never comes back.
    static inline uint64_t lastUseNumber_ = 0;
    static uint64_t NewUse() { return ++lastUseNumber_; }

    // What the driver does not read at each step lives apart, so the fields it does read (here
    // and in the derived animation) share the node's first cache lines.
    struct Cold {
        NodeListener* listener = nullptr;                    // of the running Excute
        std::optional<engine::CompletionSource<bool>> tcs;  // made on first Task()
        CallbackList onCompleted;
        std::vector<NodeRef> children;
    };

    uint64_t use_ = NewUse();
    bool isPause_ = false;
    bool isKilled_ = false;
    Result result_ = Result::Pending;
    // One run of Excute
    bool running_ = false;
    bool finishOnEnd_ = true;
    bool waitingOwnResult_ = false;
    bool coldUsed_ = false;  // this use wrote to cold_: a new use must clear it
    std::unique_ptr<Cold> cold_ = std::make_unique<Cold>();

    Cold& Touch() {
        coldUsed_ = true;
        return *cold_;
    }
};

}  // namespace MiniAnimation
