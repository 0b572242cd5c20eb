#include "engine/device/NativeChannel.h"

#include "engine/base/Log.h"

namespace engine {

void NativeChannel::Call(const std::string& method, std::vector<std::string> args) {
    calls_.push_back({method, std::move(args)});
    if (!nativeSide_) {
        if (warnedMethods_.insert(method).second)
            Log::Warning(Str("native call without a native side: ", method));
        return;
    }
    // Copies: the native side may call again (growing calls_) or replace itself.
    NativeCall call = calls_.back();
    NativeSide side = nativeSide_;
    side(call);
}

void NativeChannel::SetNativeSide(NativeSide side) { nativeSide_ = std::move(side); }

void NativeChannel::SendMessage(std::string objectName, std::string methodName, std::string text) {
    queue_.push_back({std::move(objectName), std::move(methodName), std::move(text)});
}

void NativeChannel::Drain(const Deliver& deliver) {
    if (queue_.empty()) return;  // a deque allocates even when empty: keep idle frames free
    std::deque<NativeMessage> batch;
    batch.swap(queue_);
    for (const NativeMessage& message : batch) {
        if (deliver) deliver(message);
    }
}

}  // namespace engine

namespace engine {
std::string NativeChannel::CallForText(const std::string& method, std::vector<std::string> args) {
    NativeCall call{method, std::move(args)};
    calls_.push_back(call);
    if (!query_) return std::string();
    return query_(call);
}
}  // namespace engine
