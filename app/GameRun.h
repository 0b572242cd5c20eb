#pragma once
// The game on one engine, composed from the command line's options as the executable runs it:
// the game's and the driver's components, the device's profile and screen, the stand-in native
// side and the first scene, with the driver on its script. Tests and benchmarks run the whole
// game in their own process through it.
#include <cstdio>
#include <memory>

#include "app/Driver.h"
#include "app/Options.h"

namespace engine {
class Engine;
}

namespace app {

class GameRun {
public:
    // Dumps go to `out`, messages to `err`.
    explicit GameRun(const Options& options, std::FILE* out = stdout, std::FILE* err = stderr);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Reads the script, makes the engine and loads the first scene: 0, else 2 with a message.
    int Start();
    // Runs the driver to its end: the process exit code; 2 when Start did not succeed.
    int Run();

    // The engine, from Start on; it lives on after Run, so a caller may step it further.
    engine::Engine& GetEngine() { return *engine_; }

private:
    Options options_;
    std::FILE* err_;
    Driver driver_;
    std::unique_ptr<engine::Engine> engine_;
    bool started_ = false;
};

}  // namespace app
