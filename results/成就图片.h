#pragma once
// Addresses of the achievement pictures and their loading. Pictures that carry a ground's name
// carry its simplified-Chinese name whatever the language, so one set of pictures serves all.
#include <functional>
#include <string>

#include "data/TableRows.h"
#include "engine/core/Object.h"

namespace engine {
class Behaviour;
class Image;
}  // namespace engine

namespace 成就图片 {

std::string 简体名(const Table_Map& row);    // the row's text id when no simplified text exists
std::string 场景图(const Table_Map& row);    // "map{id}.png"
std::string 渔场小图(const Table_Map& row);  // "IM_map_{id}"
std::string 背景(const Table_Map& row);      // "成就背景_{id}{name}"
std::string 相片(int32_t k, const Table_Map& row);  // photo k (0-based): "成就{k+1}相片_{name}"

// Loads the sprite at `address` and puts it on `image` when it arrives, if `current` (may be
// empty) still holds then; the load belongs to `owner`. A failed load logs and leaves the image.
void LoadInto(engine::Behaviour& owner, engine::Ref<engine::Image> image, std::string address,
              std::function<bool()> current);

}  // namespace 成就图片
