// Feeds any bytes to the template and scene parser as a template file and as a scene file, and
// builds what it accepts. Fixed templates beside it let the input nest, repeat and include
// itself. A crash, a sanitizer report or a hang is a finding; refusals are expected.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace {

void Write(const std::filesystem::path& file, const char* data, size_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(data, static_cast<std::streamsize>(size));
}

void Write(const std::filesystem::path& file, const std::string& text) { Write(file, text.data(), text.size()); }

// One engine for the whole run, over an asset folder of its own.
struct Harness {
    std::filesystem::path root;
    std::unique_ptr<engine::Engine> engine;

    Harness() {
        engine::Log::SetConsoleEnabled(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "fishing-fuzz-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        const std::filesystem::path a = root / "assets";
        Write(a / "Fuzz.prefab.json", "{}");
        Write(a / "scenes/FuzzScene.scene.json", "{}");
        Write(a / "scenes/Empty.scene.json", "{}");
        Write(a / "Leaf.prefab.json", R"({"name": "leaf", "components": [{"type": "Image", "sprite": "a"}]})");
        Write(a / "Pair.prefab.json", R"({"name": "pair", "children": [{"template": "Leaf"}, {"template": "Leaf"}]})");
        Write(a / "Ten.prefab.json", R"({"name": "ten", "children": [{"template": "Pair"}, {"template": "Pair"},
            {"template": "Pair"}, {"template": "Pair"}, {"template": "Pair"}]})");
        Write(a / "Loop.prefab.json", R"({"name": "loop", "children": [{"template": "Loop"}]})");
        Write(a / "Calls.prefab.json", R"({"name": "calls", "children": [{"template": "Fuzz"}]})");
        Write(a / "ui.sprites.json", R"({"a": [10, 10]})");
        engine::EngineConfig c;
        c.assetDir = a;
        c.dataDir = root / "data";
        c.persistentSettings = false;
        c.clock = engine::ClockMode::Simulated;
        c.seed = 1;
        c.wallClockStart = engine::DateTime(2026, 12, 30, 8, 0, 0, engine::DateTimeKind::Utc);
        engine = std::make_unique<engine::Engine>(c);
    }
    ~Harness() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

Harness& Get() {
    static Harness h;
    return h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 64 * 1024) return 0;
    Harness& h = Get();
    engine::Engine& e = *h.engine;
    engine::Assets& assets = e.GetAssets();
    const char* text = reinterpret_cast<const char*>(data);
    Write(h.root / "assets/Fuzz.prefab.json", text, size);
    Write(h.root / "assets/scenes/FuzzScene.scene.json", text, size);

    assets.Release("Fuzz");
    if (engine::GameObject* g = assets.Instantiate("Fuzz")) engine::Destroy(g);
    assets.Release("Fuzz");
    if (engine::GameObject* g = assets.Instantiate("Calls")) engine::Destroy(g);
    e.GetWorld().LoadScene("FuzzScene");
    e.Step();
    e.GetWorld().LoadScene("Empty");
    e.Step();
    return 0;
}
