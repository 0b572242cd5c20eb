/*
 * Loads a sprite as a routine of the calling component and checks, after the wait, that the
 * picture is still wanted and its image still exists.
 */
#include "lobby/MapSprite.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "framework/assets/AA.h"

using namespace engine;

namespace {

// The parameters are taken by value so the coroutine keeps its own copies while it is suspended.
Task<> Load(Ref<Image> image, std::string address, std::function<bool()> wanted) {
    auto handle = AA::LoadAssetAsync<SpriteAsset>(address);
    co_await handle->GetTask();
    if (!handle->Succeeded() || !handle->Result()) {
        Log::Warning(Str("SelectMap: sprite '", address, "' did not load; the picture stays as it was"));
        co_return;
    }
    // An empty `wanted` counts as yes.
    if (wanted && !wanted()) co_return;
    if (Image* i = image.Get()) i->SetSprite(handle->Result()->name);
}

}  // namespace

void MapSprite::LoadInto(Behaviour& runner, Ref<Image> image, std::string address, std::function<bool()> wanted) {
    runner.StartRoutine([image, address = std::move(address), wanted = std::move(wanted)] {
        return Load(image, address, wanted);
    });
}
