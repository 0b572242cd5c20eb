#include "framework/singleton/EngineRun.h"

#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace Common::Singleton {
namespace {
// Lives inside a hook of its engine, so it dies with the engine: an engine at a reused address
// can never pass for the one before it.
struct RunToken {
    engine::Engine* engine;
    uint64_t run;
};

std::vector<std::weak_ptr<RunToken>>& Tokens() {
    static std::vector<std::weak_ptr<RunToken>> tokens;
    return tokens;
}
}  // namespace

uint64_t CurrentEngineRun() {
    engine::Engine* current = engine::Engine::Current();
    if (!current) return 0;
    auto& tokens = Tokens();
    std::erase_if(tokens, [](const std::weak_ptr<RunToken>& t) { return t.expired(); });
    for (auto& weak : tokens)
        if (auto token = weak.lock(); token->engine == current) return token->run;

    static uint64_t lastRun = 0;
    auto token = std::make_shared<RunToken>(RunToken{current, ++lastRun});
    current->AddHook(engine::FramePhase::EndOfFrame, [token] {});
    tokens.push_back(token);
    return token->run;
}

}  // namespace Common::Singleton
