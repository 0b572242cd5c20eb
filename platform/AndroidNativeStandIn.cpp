/*
 * Plays the native half of the channel, so that the bridge's requests get answers without an
 * Android activity. Install puts two handlers on the engine's native channel. One takes posted
 * calls and sends messages back to the object and method named in the call, the other returns text
 * at once. The Settings given to Install pick the answer for each kind of request, and a late
 * answer goes through a delayed task instead of being sent inside the call.
 */
#include "platform/AndroidNativeStandIn.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"

using namespace engine;

AndroidNativeStandIn::Answer AndroidNativeStandIn::ParseAnswer(const std::string& text) {
    if (text == "fail") return Answer::Fail;
    if (text == "novideo") return Answer::NoVideo;
    if (text == "never") return Answer::Never;
    if (text == "twice") return Answer::Twice;
    if (text == "late") return Answer::Late;
    if (text == "malformed") return Answer::Malformed;
    return Answer::Success;
}

namespace {
// The strings are taken by value because the task outlives the call whose arguments they came
// from. The channel is a reference and must still exist when the delay ends.
Task<> SendLater(NativeChannel& channel, std::string object, std::string method, std::string text, double delay) {
    co_await DelaySeconds(delay, DelayType::Realtime);
    channel.SendMessage(object, method, text);
}
}  // namespace

void AndroidNativeStandIn::Install(Engine& engine, Settings settings) {
    NativeChannel& channel = engine.GetDevice().Native();
    channel.SetNativeSide([settings, &channel](const NativeCall& call) {
        // The bridge names its object and the answer's method as the call's first two arguments.
        if (call.args.size() < 2) return;
        const std::string& object = call.args[0];
        const std::string& method = call.args[1];
        auto answer = [&](Answer how, const std::string& ok) {
            switch (how) {
                case Answer::Success: channel.SendMessage(object, method, ok); break;
                case Answer::Fail: channel.SendMessage(object, method, R"({"success":0})"); break;
                case Answer::NoVideo:
                    if (call.method == "ShowVideo")
                        channel.SendMessage(object, "NoVideo", "");
                    else
                        channel.SendMessage(object, method, R"({"success":0})");
                    break;
                case Answer::Never: break;
                // For a login or a video the bridge takes the first message and ignores the second
                // as stray, unless a new request began in between.
                case Answer::Twice:
                    channel.SendMessage(object, method, ok);
                    channel.SendMessage(object, method, ok);
                    break;
                case Answer::Late: SendLater(channel, object, method, ok, settings.lateSeconds).Forget(); break;
                // Cut off after the comma, so the bridge reads it as an empty object and counts it
                // as a failure despite the 1.
                case Answer::Malformed: channel.SendMessage(object, method, R"({"success":1,)"); break;
            }
        };
        if (call.method == "GetPackType") {
            channel.SendMessage(object, method, settings.packType);
        } else if (call.method == "InitParams") {
            if (!settings.onlineParams.empty()) channel.SendMessage(object, method, settings.onlineParams);
        } else if (call.method == "Login") {
            answer(settings.login, Str(R"({"success":1,"userId":")", settings.userId, R"("})"));
        } else if (call.method == "ShowVideo") {
            answer(settings.video, R"({"success":1})");
        } else if (call.method == "GoRate") {
            // The bridge ignores the text of a rating answer, so even the failure body counts as a
            // rating there.
            answer(settings.rate, "1");
        }
    });
    std::string notch = settings.notchHeight;
    channel.SetNativeQuery([notch, &engine](const NativeCall& call) -> std::string {
        if (call.method != "getNotchHeight") return "";
        if (!notch.empty()) return notch;
        // Read at each query, not at Install, so a later change of the insets shows.
        return std::to_string(engine.GetDevice().Screen().safeInsets.top);
    });
}
