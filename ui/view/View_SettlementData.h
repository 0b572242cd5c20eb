#pragma once
// Open data of the score screen "View_Settlement": the fishing state fills it; the screen shows
// the photo and starts the count-up of the fish against its record when it opens.
#include <functional>
#include <memory>
#include <optional>

#include "data/PlayerRecords.h"
#include "engine/core/Object.h"

namespace engine {
class RenderTexture;
}
class Entity_Fish;

struct View_SettlementData {
    std::shared_ptr<engine::RenderTexture> photo;  // the catch; nullptr shows none
    engine::Ref<Entity_Fish> fish;                 // the landed fish; empty once it is gone
    std::optional<已钓的鱼信息类> record;           // the species' record; none for a first catch
    std::function<void()> onContinue;              // the tap to continue
};
