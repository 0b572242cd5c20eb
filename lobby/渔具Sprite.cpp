/*
 * Loads sprites by address and hands on their names, which the images then take. LoadInto wraps
 * Load in a task that nobody waits for.
 */
#include "lobby/渔具Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/tasks/TaskScope.h"
#include "engine/ui/Image.h"
#include "framework/assets/AA.h"

using namespace engine;

Task<std::string> 渔具Sprite::Load(std::string address) {
    auto handle = AA::LoadAssetAsync<SpriteAsset>(address);
    co_await handle->GetTask();
    // A load may succeed and still carry no asset, so both are checked.
    if (handle->Succeeded() && handle->Result()) co_return handle->Result()->name;
    Log::Warning(Str("渔具: sprite '", address, "' did not load"));
    co_return std::string();
}

void 渔具Sprite::LoadInto(Object& owner, Ref<Image> image, std::string address, std::function<bool()> wanted) {
    owner.Tasks()
        .Run([image, address = std::move(address), wanted = std::move(wanted)]() -> Task<> {
            const std::string name = co_await Load(address);
            // `wanted` is asked after the wait, because the row may have been refilled meanwhile.
            // An empty `wanted` means no such check.
            if (name.empty() || (wanted && !wanted())) co_return;
            if (Image* i = image.Get()) i->SetSprite(name);
        })
        .Forget();
}
