/*
 * Loads the water effects' templates by address, keeps them by index, and hands out effects
 * through the shared pool. 加载特效 starts one task per address, and each task builds its template
 * under a common holder and passes it to Keep. GetEntityEffect depends on that having finished:
 * until a template is kept, a request for it logs a warning and yields nullptr. Effects obtained
 * there go back through RecycleEffect.
 */
#include "trip/Factory.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/assets/AA.h"
#include "framework/pool/ReuseableObjectManagers.h"
#include "trip/Entity_Effect.h"

using namespace engine;

std::string_view Factory::AddressOf(EffectType type) {
    switch (type) {
        case EffectType::WaterFoam: return "Water_Foam";
        case EffectType::WaterJump: return "Water_Jumping";
        case EffectType::WaterMove: return "Water_Move";
        case EffectType::Water_LurePlop: return "Water_LurePlop";
        case EffectType::WaterFishPlop: return "WaterFishPlop";
        case EffectType::WhaleWaterJump: return "whale_Water_Jumping";
        case EffectType::WhaleWaterSplash: return "Whale_Water_Splash";
    }
    // Reached by a value with no case above; GetEntityEffect then logs the number in place of the
    // address.
    return {};
}

void Factory::加载特效() {
    Log::Info("下载一些东西：");
    const double started = Time::RealtimeSinceStartup();
    // Loaded once: a second login entry finds them loading or kept.
    if (!loading_) {
        // Set before any load finishes, so a second call in the meantime starts nothing. It stays
        // set when a load fails, so calling again does not retry that effect.
        loading_ = true;
        static const char* const names[] = {"Water_Move", "Water_Jumping",       "Water_LurePlop",    "WaterFishPlop",
                                            "Water_Foam", "whale_Water_Jumping", "Whale_Water_Splash"};
        for (const char* name : names) {
            auto handle = AA::LoadAssetAsync<ObjectTemplate>(name);
            Tasks()
                .Run([this, handle, address = std::string(name)]() -> Task<> {
                    co_await handle->GetTask();
                    if (!handle->Succeeded() || !handle->Result()) {
                        Log::Error(Str("Factory: effect '", address, "' did not load"));
                        co_return;
                    }
                    // Whichever load finishes first makes the holder; the later ones share it. It
                    // is switched off before a template is built under it.
                    if (!holder_) {
                        GameObject* holder = GameObject::Create("Effect templates", &transform());
                        holder->SetActive(false);
                        holder_ = holder;
                    }
                    if (GameObject* made = AA::Loader().Instantiate(*handle->Result(), &holder_->GetTransform()))
                        Keep(address, *made);
                    else
                        Log::Error(Str("Factory: effect '", address, "' could not be built"));
                })
                .Forget();
        }
    }
    // The loads are not awaited, so this is the time taken to start them, not to finish them.
    Log::Info(Str("4時間：", Time::RealtimeSinceStartup() - started));
}

void Factory::Keep(std::string_view address, GameObject& made) {
    Entity_Effect* effect = made.GetComponent<Entity_Effect>();
    if (!effect) {
        Log::Error(Str("Factory: effect '", address, "' has no Entity_Effect; left out"));
        Destroy(&made);
        return;
    }
    // The key comes from the component, not the address, so it must equal the EffectType value
    // that GetEntityEffect looks up. If two templates carry index 3, the first kept stays and the
    // second is destroyed; an entry whose template is gone is refilled.
    auto [slot, added] = templates.try_emplace(effect->GetIndex(), effect);
    if (!added && slot->second) {
        Log::Error(Str("Factory: effect '", address, "' has the index ", effect->GetIndex(), " of '",
                       slot->second->gameObject().Name(), "'; left out"));
        Destroy(&made);
        return;
    }
    slot->second = effect;
}

Entity_Effect* Factory::GetEntityEffect(EffectType effectType) {
    auto it = templates.find(static_cast<int>(effectType));
    // A missing entry and one whose template no longer exists both end as nullptr here.
    Entity_Effect* original = it != templates.end() ? it->second.Get() : nullptr;
    if (!original) {
        const std::string_view address = AddressOf(effectType);
        Log::Warning(Str("Factory: effect ", address.empty() ? std::to_string(static_cast<int>(effectType)) : std::string(address),
                         " is not loaded; skipped"));
        return nullptr;
    }
    return ReuseableObjectManagers<Entity_Effect>::Instance().Creat(original);
}

void Factory::RecycleEffect(Entity_Effect* effect) { ReuseableObjectManagers<Entity_Effect>::Instance().Recycle(effect); }
