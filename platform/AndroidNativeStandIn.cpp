#include "platform/AndroidNativeStandIn.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"

using namespace engine;

AndroidNativeStandIn::LoginAnswer AndroidNativeStandIn::ParseLoginAnswer(const std::string& text) {
    if (text == "fail") return LoginAnswer::Fail;
    if (text == "never") return LoginAnswer::Never;
    if (text == "late") return LoginAnswer::Late;
    return LoginAnswer::Success;
}

void AndroidNativeStandIn::Install(Engine& engine, Settings settings) {
    NativeChannel& channel = engine.GetDevice().Native();
    channel.SetNativeSide([settings, &channel](const NativeCall& call) {
        auto answerTo = [&](size_t objectArg, size_t methodArg, std::string text) {
            if (call.args.size() <= std::max(objectArg, methodArg)) return;
            channel.SendMessage(call.args[objectArg], call.args[methodArg], std::move(text));
        };
        if (call.method == "GetPackType") {
            answerTo(0, 1, settings.packType);
        } else if (call.method == "Login") {
            std::string ok = Str(R"({"success":1,"userId":")", settings.userId, R"("})");
            switch (settings.login) {
                case LoginAnswer::Success: answerTo(0, 1, ok); break;
                case LoginAnswer::Fail: answerTo(0, 1, R"({"success":0})"); break;
                case LoginAnswer::Never: break;
                case LoginAnswer::Late:
                    if (call.args.size() >= 2)
                        [](NativeChannel& ch, std::string object, std::string method, std::string text,
                           double delay) -> Task<> {
                            co_await DelaySeconds(delay, DelayType::Realtime);
                            ch.SendMessage(object, method, text);
                        }(channel, call.args[0], call.args[1], ok, settings.lateSeconds)
                                                                      .Forget();
                    break;
            }
        }
    });
    std::string notch = settings.notchHeight;
    channel.SetNativeQuery([notch, &engine](const NativeCall& call) -> std::string {
        if (call.method != "getNotchHeight") return "";
        if (!notch.empty()) return notch;
        return std::to_string(engine.GetDevice().Screen().safeInsets.top);
    });
}
