#include "results/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "results/View_新手福利.h"
#include "results/View_每日福利.h"
#include "results/View_潮汐秘宝抽奖.h"
#include "results/View_领取收益.h"

void RegisterResults(engine::Engine& engine) {
    engine.GetComponentRegistry().Add<View_领取收益>();
    engine.GetComponentRegistry().Add<View_每日福利>();
    engine.GetComponentRegistry().Add<View_新手福利>();
    engine.GetComponentRegistry().Add<View_潮汐秘宝抽奖>();
}
