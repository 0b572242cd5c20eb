/*
 * Loads a width-to-height ratio from a JSON text asset, giving either a fully checked object or a
 * warning and nullptr.
 */
#include "ui/fit/ScreenRatio.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"

using namespace engine;

std::shared_ptr<const ScreenRatio> ScreenRatio::Load(const std::string& address) {
    Assets* assets = Assets::Current();
    std::optional<std::string> text = assets ? assets->ReadText(address) : std::nullopt;
    if (!text) {
        Log::Warning(Str("ScreenRatio: no asset '", address, "'"));
        return nullptr;
    }
    Json json = ReadJson(*text);
    auto width = Member(json, "aspectWidth", read::Int, 1);
    auto height = Member(json, "aspectHeight", read::Int, 1);
    // Zero is refused as well as negatives: AspectRatio divides by the height, so only pairs such
    // as 9 and 16 (0.5625) may reach the object built below.
    if (!json.is_object() || !width || !height || *width <= 0 || *height <= 0) {
        Log::Warning(Str("ScreenRatio: asset '", address, "' needs two positive whole numbers aspectWidth, aspectHeight"));
        return nullptr;
    }
    auto ratio = std::make_shared<ScreenRatio>();
    ratio->name = address;
    ratio->aspectWidth = *width;
    ratio->aspectHeight = *height;
    return ratio;
}
