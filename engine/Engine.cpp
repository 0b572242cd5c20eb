/*
 * Builds a running engine around one Loop and takes it down again. The constructor makes itself
 * the current engine, adds the services to the loop and connects input, quit and inspectors to
 * them. Each frame's input phase then passes native messages to the components of the named
 * object. Engines can nest: each remembers the one that was current before it and restores it when
 * destroyed.
 */
#include "engine/Engine.h"

#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/Inspectors.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/UiInput.h"
#include "engine/net/WebClient.h"
#include "engine/render/Register.h"
#include "engine/scene/Register.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Register.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;

std::filesystem::path DataDirFor(const EngineConfig& config) {
    if (!config.dataDir.empty()) return config.dataDir;
    static int counter = 0;
    // Process id and counter keep runs apart: the first such engine of process 4321 gets
    // "fishing-run-4321-1", the next one ends in "-2".
    return std::filesystem::temp_directory_path() / Str("fishing-run-", ::getpid(), "-", ++counter);
}

LoopConfig LoopConfigOf(const EngineConfig& c) {
    return LoopConfig{c.clock, c.frameDelta, c.seed, c.wallClockStart, c.utcOffsetMinutes};
}
}  // namespace

// config_ is declared before loop_, so it is already filled when LoopConfigOf reads it. previous_
// takes the old current engine before the body replaces it.
Engine::Engine(EngineConfig config) : config_(std::move(config)), loop_(LoopConfigOf(config_)), previous_(g_engine) {
    g_engine = this;
    config_.dataDir = DataDirFor(config_);
    ServiceRegistry& s = loop_.Services();
    device_ = &s.Add(std::make_unique<Device>(config_.dataDir));
    // An empty path gives the store that lives in memory only.
    settings_ = &s.Add(config_.persistentSettings ? std::make_unique<SettingsStore>(config_.dataDir / "settings.db")
                                                  : std::make_unique<SettingsStore>(std::filesystem::path()));
    web_ = &s.Add(std::make_unique<WebClient>());
    components_ = &s.Add(std::make_unique<ComponentRegistry>());
    RegisterUiComponents(*components_);
    RegisterSceneComponents(*components_);
    RegisterRenderComponents(*components_);
    assets_ = &s.Add(std::make_unique<Assets>(config_.assetDir));
    input_ = &s.Add(std::make_unique<UiInput>());

    loop_.SetInputSource([this] {
        DeliverNativeMessages();
        web_->Poll();
        input_->Process();
    });
    // The game asks the device to quit (the application's quit call): end the run here.
    loop_.SetFrameEndCheck([this] {
        // A quit can start on either side: here the device's request ends the loop, and the quit
        // handler below tells the device about the loop's. The second test keeps an already ending
        // loop from being asked again.
        if (device_->QuitRequested() && !loop_.QuitRequested()) loop_.Quit();
    });
    loop_.SetQuitHandler([this] { device_->Quit(); });
    // What the device was asked to vibrate, for `dump haptics` and traces.
    hapticsInspector_ = s.GetOrCreate<Inspectors>().Register(inspectorOwner_, "haptics", [this] {
        const std::string text = device_->DescribeVibrations();
        return text.empty() ? std::string("no vibration") : text;
    });
    // The game's clock as scripts see it: `dump time`.
    timeInspector_ = s.GetOrCreate<Inspectors>().Register(inspectorOwner_, "time", [] {
        return Str("scale=", Time::TimeScale());
    });
}

Engine::~Engine() {
    // The loop shuts down while this engine is still current, so code that runs during the
    // shutdown can still reach it through Current().
    loop_.Shutdown();
    if (g_engine == this) g_engine = previous_;
}

Engine* Engine::Current() { return g_engine; }

void Engine::DeliverNativeMessages() {
    device_->Native().Drain([](const NativeMessage& m) {
        GameObject* target = GameObject::FindByName(m.objectName);
        if (!target) {
            Log::Warning(Str("native message '", m.methodName, "' for missing object '", m.objectName, "' dropped"));
            return;
        }
        bool handled = false;
        // Copy: a handler may add or remove components.
        std::vector<Ref<Component>> comps;
        for (auto& c : target->Components()) comps.emplace_back(c.get());
        // A component removed by an earlier handler gives a null Ref and is skipped.
        // ReceiveMessage stands before "|| handled", so one component's answer does not keep the
        // message from the others.
        for (auto& r : comps)
            if (Component* c = r.Get()) handled = c->ReceiveMessage(m.methodName, m.text) || handled;
        if (!handled) Log::Warning(Str("native message '", m.methodName, "' not handled by '", m.objectName, "'"));
    });
}

}  // namespace engine
