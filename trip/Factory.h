#pragma once
// The water effects of the trip scene. The seven templates load once, at login, and stay for
// the run, keyed by each template's own index (its EffectType); the effects are handed out
// from their pools.
#include <cstdint>
#include <map>
#include <string_view>

#include "engine/assets/WithFields.h"
#include "engine/core/Object.h"
#include "framework/singleton/MonoSingleton.h"
#include "trip/TripParts.h"

class Entity_Effect;

class Factory : public engine::WithFields<Factory, Common::Singleton::MonoSingleton<Factory>>, public ITripEffects {
public:
    using EffectType = ITripEffects::EffectType;
    // The template address of a type; empty outside the table.
    static std::string_view AddressOf(EffectType type);

    // Starts the loads and returns at once; each template is kept as it arrives, and one that
    // fails to load is left out.
    void 加载特效();

    // A pooled copy of the type's template, for the caller to place; nullptr (with a log line)
    // while that template is not loaded.
    Entity_Effect* GetEntityEffect(EffectType effectType) override;
    // Back to its pool.
    void RecycleEffect(Entity_Effect* effect) override;

    const std::map<int, engine::Ref<Entity_Effect>>& Templates() const { return templates; }

private:
    void Keep(std::string_view address, engine::GameObject& made);

    std::map<int, engine::Ref<Entity_Effect>> templates;
    engine::Ref<engine::GameObject> holder_;  // inactive parent of the templates, so they never run
    bool loading_ = false;                    // loads already started in this run
};
