#include "results/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "results/Settlement_标签Item.h"
#include "results/Settlement_标签介绍.h"
#include "results/Settlement_鱼标签.h"
#include "results/View_Settlement.h"
#include "results/View_钓鱼失败.h"

void RegisterResults(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.GetComponentRegistry();
    registry.Add<Settlement_标签Item>();
    registry.Add<Settlement_标签介绍>();
    registry.Add<Settlement_鱼标签>();
    registry.Add<View_Settlement>();
    registry.Add<View_钓鱼失败>();
}
