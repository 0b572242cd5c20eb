#pragma once
// One step of the tween engine's sequence machinery: an animation or one of the small node
// kinds of sequences. A node runs its own work together with the nodes joined to it and tells
// its listener once all of them have ended; its task says whether it finished (true) or was
// killed or failed (false).
//
// Pooled nodes (animations) serve many uses. A NodeRef remembers the use it was taken from and
// goes empty once the node serves another, so a late Kill or Pause can never reach a stranger.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/tasks/Task.h"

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
    uint32_t generation_ = 0;  // the use of the node this ref was taken from
};

class SequenceNode : private NodeListener {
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
    // Raised by Excute after the node's work has ended (not when it was stopped or failed).
    void AddOnCompleted(std::function<void()> fn) { onCompletedEvent_.push_back(std::move(fn)); }

    // Control (this node only, not its children)
    virtual void Pause() { isPause_ = true; }
    virtual void Resume() { isPause_ = false; }
    bool IsPaused() const { return isPause_; }
    // Marks the node killed, resolves its task with `complete`, stops its work, kills the children.
    virtual void Kill(bool complete);
    bool IsKilled() const { return isKilled_; }

    // Joined nodes run in parallel with this one.
    void AddSubChildren(NodeRef child) { children_.push_back(child); }
    void ClearSubChildren() { children_.clear(); }
    const std::vector<NodeRef>& Children() const { return children_; }

    // Running
    // Starts each child, then this node's own work; `listener` hears once all have ended.
    void Excute(NodeListener* listener);
    bool IsRunning() const { return running_; }

    uint32_t Generation() const { return generation_; }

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

    std::vector<NodeRef> children_;

private:
    enum class Result : uint8_t { Pending, True, False };

    void OnNodeEnded(SequenceNode& child, NodeEnd how) override;
    void PieceEnded(NodeEnd how);

    std::optional<engine::CompletionSource<bool>> tcs_;  // made on first Task()
    Result result_ = Result::Pending;
    std::vector<std::function<void()>> onCompletedEvent_;
    bool isPause_ = false;
    bool isKilled_ = false;
    uint32_t generation_ = 1;
    // One run of Excute
    NodeListener* listener_ = nullptr;
    int pending_ = 0;            // pieces (children and own work) still running
    NodeEnd worst_ = NodeEnd::Done;
    bool running_ = false;
    bool ownWorkEnded_ = false;
    bool waitingOwnResult_ = false;
};

}  // namespace MiniAnimation
