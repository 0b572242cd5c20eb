#include "trip/TripScope.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/RandomStreams.h"

TripScope::TripScope(uint64_t generation)
    : generation_(generation),
      random_(std::make_shared<engine::RandomSource>(engine::Random::Streams().Derive(kStreamKey, generation))) {
    engine::Random::Streams().SetPlayStandIn(random_);
}

TripScope::~TripScope() { End(); }

void TripScope::End() {
    if (ended_) return;
    ended_ = true;
    // Found, not made: a run that is shutting down may have destroyed its streams already.
    if (engine::Loop* loop = engine::Loop::Current())
        if (auto* streams = loop->Services().Find<engine::RandomStreams>()) streams->ClearPlayStandIn(random_.get());
    tasks_.CancelAll();
    std::vector<engine::Connection> kept = std::move(kept_);
    kept_.clear();
}

void TripScope::Keep(engine::Connection connection) {
    if (ended_) return;  // dropped here: it disconnects at once
    // Drop what has gone dead (a listener of a destroyed rod) so a long trip does not pile up.
    if (kept_.size() >= 16 && kept_.size() == kept_.capacity())
        std::erase_if(kept_, [](const engine::Connection& c) { return !c.Connected(); });
    kept_.push_back(std::move(connection));
}

engine::RoutineHandle TripScope::StartRoutine(std::function<engine::Task<>()> routine) {
    if (ended_ || !routine) {
        if (ended_) engine::Log::Warning(engine::Str("trip ", generation_, ": a routine started after the trip ended"));
        return {};
    }
    auto scope = tasks_.NewChild();
    {
        engine::TaskScope::Enter enter(scope);
        engine::CallKeepingAlive(std::move(routine)).Forget();
    }
    return engine::RoutineHandle(scope);
}

engine::RoutineHandle TripScope::Delay(double seconds, std::function<void()> action, engine::DelayType type) {
    return StartRoutine([seconds, type, action = std::move(action)]() -> engine::Task<> {
        co_await engine::DelaySeconds(seconds, type);
        if (action) action();
    });
}
