#include "results/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "results/View_Landing.h"
#include "results/水族馆扩展格Panel.h"
#include "results/限时商店弹窗.h"
#include "results/限时商店按钮.h"

void RegisterResults(engine::Engine& engine) {
    engine::ComponentRegistry& r = engine.GetComponentRegistry();
    r.Add<View_Landing>();
    r.Add<限时商店按钮>();
    r.Add<限时商店弹窗>();
    r.Add<水族馆扩展格Panel>();
}
