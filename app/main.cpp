// The game executable: builds the engine from the command line, loads the first scene and runs.
#include <cstdio>

#include "app/GameRun.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "fishing: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }
    app::GameRun run(*options);
    if (int code = run.Start(); code != 0) return code;
    return run.Run();
}
