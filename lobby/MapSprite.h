#pragma once
// Sprite loads of the fishing-ground selection: a sprite that does not load leaves the image as
// it was, and one that arrives after its image moved on to another ground is dropped.
#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Behaviour;
class Image;
}  // namespace engine

namespace MapSprite {

// Loads `address` in `runner`'s scope and sets it on `image` when it loads and `wanted` still
// answers true; a failed load is one warning line.
void LoadInto(engine::Behaviour& runner, engine::Ref<engine::Image> image, std::string address,
              std::function<bool()> wanted);

}  // namespace MapSprite
