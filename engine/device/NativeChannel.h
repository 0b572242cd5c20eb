#pragma once
// Text channel between the game and the phone's native side (store, login, ads SDKs).
// The game calls native methods by name; the native side answers later by sending a
// message to a named object, which the main loop hands over once per frame via Drain.
// On this machine the native side is a stand-in registered by the platform layer or a test.
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct NativeCall {
    std::string method;
    std::vector<std::string> args;
};

struct NativeMessage {
    std::string objectName;  // who the loop delivers it to
    std::string methodName;
    std::string text;
};

class NativeChannel {
public:
    using NativeSide = std::function<void(const NativeCall&)>;
    using Deliver = std::function<void(const NativeMessage&)>;

    // Game to native. Every call is recorded, answered or not; the native side runs at
    // once and may answer right away through SendMessage.
    void Call(const std::string& method, std::vector<std::string> args = {});
    void SetNativeSide(NativeSide side);  // an empty function unregisters
    // Calls whose native method returns a text at once ("getNotchHeight"). Recorded like the
    // others; with no query side the answer is empty.
    using NativeQuery = std::function<std::string(const NativeCall&)>;
    std::string CallForText(const std::string& method, std::vector<std::string> args = {});
    void SetNativeQuery(NativeQuery query) { query_ = std::move(query); }
    bool HasNativeSide() const { return static_cast<bool>(nativeSide_); }

    // Native to game. Messages wait until the next Drain, in the order they were sent.
    void SendMessage(std::string objectName, std::string methodName, std::string text);
    // Hands over the messages queued so far; messages sent while delivering wait for
    // the next Drain, so an answer that triggers another answer cannot loop forever.
    void Drain(const Deliver& deliver);
    int PendingCount() const { return static_cast<int>(queue_.size()); }

    // Record of every call, for tests and diagnostics.
    const std::vector<NativeCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

private:
    NativeSide nativeSide_;
    NativeQuery query_;
    std::vector<NativeCall> calls_;
    std::deque<NativeMessage> queue_;
    std::set<std::string> warnedMethods_;  // unanswered methods already logged once
};

}  // namespace engine
