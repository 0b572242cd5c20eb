#pragma once
// The lifetime of one fishing trip. Whatever the trip starts goes through it: routines, delays,
// timers, tweens, listeners and named actions take the trip as their owner, so ending the trip
// (or destroying it) stops them all at once and no callback of an old trip ever runs.
//
//   trip.Keep(rod.onLurePlop.AddListener(trip, [this] { ... }));
//   Tweening::To(trip, getter, setter, 1.f, 0.3f);
//   GlobalData::Instance()->CreateTimeSchedule(trip, [] { ... }, 2.f);
//   trip.Keep(machine.SetFSMAction(trip, "name", [] { ... }));
//
// The trip has its own random stream, seeded from the run's seed and the trip's number only:
// trip N of a seed draws the same whatever the UI or earlier trips drew. While the trip runs it
// is the engine's play stream (engine::Random::Play()).
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Random.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScope.h"

class TripScope {
public:
    static constexpr std::string_view kStreamKey = "trip";  // of the run's numbered trip streams

    // Trip number `generation` of the running engine (1 for the run's first trip).
    explicit TripScope(uint64_t generation);
    ~TripScope();  // ends the trip
    TripScope(const TripScope&) = delete;
    TripScope& operator=(const TripScope&) = delete;

    uint64_t Generation() const { return generation_; }
    bool IsEnded() const { return ended_; }
    // Stops everything the trip started and gives the play stream back to the run. Idempotent.
    void End();

    // The trip's random stream; still readable after the trip ended.
    engine::RandomSource& Random() { return *random_; }

    // Owning: the trip stands wherever an owner or a task scope is asked for. Both go dead
    // when the trip ends.
    engine::TaskScope& Tasks() { return tasks_; }
    operator engine::TaskScope&() { return tasks_; }
    operator engine::Owner() { return engine::Owner(tasks_); }
    // Holds a connection until the trip ends (a listener or action registration of the trip).
    void Keep(engine::Connection connection);

    // Routines and delays. A routine is a coroutine callable; each can be stopped on its own
    // through its handle. Nothing starts once the trip has ended.
    engine::RoutineHandle StartRoutine(std::function<engine::Task<>()> routine);
    // Calls `action` once after `seconds` of the given clock (scaled game time by default).
    engine::RoutineHandle Delay(double seconds, std::function<void()> action,
                                engine::DelayType type = engine::DelayType::Scaled);

private:
    uint64_t generation_;
    bool ended_ = false;
    engine::TaskScope tasks_;
    std::shared_ptr<engine::RandomSource> random_;  // shared: the engine's streams watch it weakly
    std::vector<engine::Connection> kept_;
};
