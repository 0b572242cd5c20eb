#pragma once
// The water effects of the trip scene: their templates load once, at login, and stay for the
// run. Handing out pooled instances by effect type grows here with the trip.
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "framework/singleton/MonoSingleton.h"

class Factory : public Common::Singleton::MonoSingleton<Factory> {
public:
    // Starts the loads and returns at once; each template is kept as it arrives.
    void 加载特效();

    const std::map<std::string, std::shared_ptr<const engine::ObjectTemplate>>& Templates() const { return templates_; }

private:
    std::map<std::string, std::shared_ptr<const engine::ObjectTemplate>> templates_;
    bool loading_ = false;  // loads already started in this run
};
