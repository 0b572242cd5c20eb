#pragma once
// Sprite loads of the tackle shop and the bag: a sprite that does not load is one warning line
// and an empty name, and one that arrives after its image moved on to another row is dropped.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/tasks/Task.h"

namespace engine {
class Image;
}  // namespace engine

namespace 渔具Sprite {

// The loaded sprite's name; empty (logged) when it does not load.
engine::Task<std::string> Load(std::string address);

// Loads `address` in `owner`'s task scope (it runs while the owner is hidden too) and sets it
// on `image` when it arrives and `wanted` still answers true.
void LoadInto(engine::Object& owner, engine::Ref<engine::Image> image, std::string address,
              std::function<bool()> wanted);

}  // namespace 渔具Sprite
