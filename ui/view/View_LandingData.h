#pragma once
// Open data of the landed-fish screen `View_Landing`: the fishing state fills it, and the
// screen's buttons call back into the state through it. Passed by value as the open's view
// data.
#include <cstdint>
#include <functional>

#include "data/Config.h"
#include "engine/core/Object.h"

class Entity_Fish;
class IScreenWaterEvent;
class View_Landing;

struct View_LandingData {
    IScreenWaterEvent* screenWsaterInvoker = nullptr;  // the running trip; it lives as long as the run
    engine::Ref<Entity_Fish> fish;                     // the landed fish; empty once it is gone
    bool 已拥有 = false;  // the aquarium hall in use already holds a fish of this fish id
    // The screen's call back into the fishing state, which records the catch.
    std::function<void(View_Landing* view, bool isShowRate, Entity_Fish* fish)> AnimaAction;
    std::function<void()> Aqua;       // keep the fish in the aquarium
    std::function<void()> GuideNext;  // go on with the newcomer guide
    std::function<void(int32_t multiplier)> Sale;
    std::function<void(ShopConfig::Product_Type_All)> openCoinShop;
};
