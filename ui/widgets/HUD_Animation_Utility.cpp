/*
 * Flies bursts of reward icons to a counter and launches fireworks in a loop. Each burst method
 * picks a template and a count for Fly, which starts one task per icon; the tasks share one Burst,
 * from which StartIcon takes the next waiting time as each icon becomes ready. The fireworks loop
 * is a routine while icons and single fireworks are tasks, so StopAllAnimation ends the loop and
 * leaves those already asked for alone.
 */
#include "ui/widgets/HUD_Animation_Utility.h"

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/Animator.h"
#include "framework/assets/AA.h"
#include "ui/anim/Tweening.h"
#include "ui/widgets/UiSound.h"

using namespace engine;

namespace {
// What the icons of one burst share.
struct Burst {
    Vector2 start;
    Vector2 end;
    // Starts one step below zero because StartIcon adds 0.2 before reading it: the first icon
    // ready waits 0, the second 0.2.
    float interval = -0.2f;  // the wait of the icon ready last
    std::function<void()> onLinkage;
    std::function<void()> onComplate;
    int count = 0;
};

void StartIcon(const std::shared_ptr<Burst>& burst, int index, GameObject& icon, const Owner& owner) {
    Transform& t = icon.GetTransform();
    t.SetPosition({burst->start.x, burst->start.y, 0});
    // The scatter point lies up to 0.7 to either side of the start and up to 0.3 above it, never
    // below.
    const Vector3 scatter{Random::UI().Range(burst->start.x - 0.7f, burst->start.x + 0.7f),
                          Random::UI().Range(burst->start.y, burst->start.y + 0.3f), 0};
    burst->interval += 0.2f;
    const float wait = burst->interval;

    Ref<GameObject> ref(&icon);
    // Owned by the utility and not by the icon, because the burst's callbacks come after the step
    // that destroys the icon.
    Tweening::Sequence s = Tweening::NewSequence(owner);
    // An icon takes 1.5 s plus its wait: the fifth one ready waits 0.8 s and arrives after 2.3 s.
    s.Append(Tweening::DOMove(t, scatter, 0.5f))
        .AppendInterval(wait)
        .Append(Tweening::DOMove(t, {burst->end.x, burst->end.y, 0}, 1))
        .AppendCallback([ref] {
            UiSound::PlayFX(HUD_Animation_Utility::kArrivalSound);
            if (GameObject* g = ref.Get()) Destroy(g);
        });
    // In a burst of one icon both tests hold, and onComplate runs before onLinkage.
    if (index == burst->count - 1 && burst->onComplate) s.AppendCallback(burst->onComplate);
    if (index == 0 && burst->onLinkage) s.AppendCallback(burst->onLinkage);
}
}  // namespace

// 3 gives 15 icons; unlike DiamondCount, this sets no upper limit.
int HUD_Animation_Utility::CoinCount(int 倍数) { return 倍数 <= 0 ? 0 : 倍数 * 5; }

// Never 0, so even an amount of 0 asks for one icon; 20 is cut to 15.
int HUD_Animation_Utility::DiamondCount(int 显示数) { return std::clamp(显示数, 1, 15); }

void HUD_Animation_Utility::CoinAnimation(Vector2 startPos, Vector2 endPos, std::function<void()> onLinkage, int 倍数) {
    Fly("Coin_HUD", CoinCount(倍数), startPos, endPos, std::move(onLinkage), {});
}

void HUD_Animation_Utility::DiamondAnimation(Vector2 startPos, Vector2 endPos, std::function<void()> onLinkage,
                                             int 显示数) {
    Fly("Diamond_HUD", DiamondCount(显示数), startPos, endPos, std::move(onLinkage), {});
}

void HUD_Animation_Utility::体力Animation(Vector2 startPos, Vector2 endPos, std::function<void()> onLinkage) {
    Fly("体力_HUD", 5, startPos, endPos, std::move(onLinkage), {});
}

void HUD_Animation_Utility::EXP_Animation(Vector2 startPos, Vector2 endPos, std::function<void(bool)> onLinkage,
                                          std::function<void()> onComplate, bool isLevel, int 倍数) {
    std::function<void()> linkage;
    // Fly takes a callback without arguments, so isLevel is bound here. An empty onLinkage must
    // stay empty: a wrapper around it would pass StartIcon's test and throw when called.
    if (onLinkage) linkage = [onLinkage = std::move(onLinkage), isLevel] { onLinkage(isLevel); };
    Fly("EXP_HUD", CoinCount(倍数), startPos, endPos, std::move(linkage), std::move(onComplate));
}

void HUD_Animation_Utility::Fly(const std::string& key, int count, Vector2 startPos, Vector2 endPos,
                                std::function<void()> onLinkage, std::function<void()> onComplate) {
    // With no icons there is nothing to carry the callbacks, so neither of them runs.
    if (count <= 0) return;
    // Shared by the tasks, which finish at different times; the last one to let go frees it.
    auto burst = std::make_shared<Burst>();
    burst->start = startPos;
    burst->end = endPos;
    burst->onLinkage = std::move(onLinkage);
    burst->onComplate = std::move(onComplate);
    burst->count = count;
    for (int i = 0; i < count; ++i) {
        InstantiateHandle handle = AA::InstantiateAsync(key, nullptr, false, true);
        // Tied to the utility, which lives for the run; the icons belong to no screen.
        Tasks()
            .Run([handle, burst, i, key, owner = Owner(*this)]() -> Task<> {
                GameObject* icon = nullptr;
                try {
                    icon = co_await AsyncOperationHandleExtensions::GetAwaiter(handle);
                } catch (const AssetLoadError&) {
                    Log::Error(Str("HUD: icon '", key, "' could not be made; the burst flies without it"));
                    co_return;
                }
                if (icon) StartIcon(burst, i, *icon, owner);
            })
            .Forget();
    }
}

void HUD_Animation_Utility::Fireworks_Animation() {
    // Each call adds a loop beside those already running, so two calls launch two fireworks every
    // half second.
    StartRoutine([this] { return FireworksLoop(); });
}

void HUD_Animation_Utility::StopAllAnimation() { StopAllRoutines(); }

Task<> HUD_Animation_Utility::FireworksLoop() {
    GameObject* canvas = GameObject::FindByName("Canvas");
    Ref<GameObject> left = canvas ? canvas->Find("Firework_Left") : nullptr;
    Ref<GameObject> right = canvas ? canvas->Find("Firework_Right") : nullptr;
    Ref<GameObject> top = canvas ? canvas->Find("Firework_Top") : nullptr;
    while (true) {
        // The anchors are looked up once but tested on each round, so the loop also ends when one
        // of them is destroyed during the wait.
        if (!left || !right || !top) {
            Log::Error("HUD: the firework anchors Canvas/Firework_Left, _Right and _Top are missing; no fireworks");
            co_return;
        }
        const float x = Random::UI().Range(left->GetTransform().Position().x, right->GetTransform().Position().x);
        const float y = Random::UI().Range(0.f, top->GetTransform().Position().y);
        LaunchFirework({x, y, 0});
        co_await Delay(500);
    }
}

void HUD_Animation_Utility::LaunchFirework(Vector3 position) {
    InstantiateHandle handle = AA::InstantiateAsync(kFireworksTemplate, nullptr, false, true);
    // Not part of the loop: a firework asked for before the loop stops still goes off and goes.
    Tasks()
        .Run([handle, position]() -> Task<> {
            GameObject* firework = nullptr;
            try {
                firework = co_await AsyncOperationHandleExtensions::GetAwaiter(handle);
            } catch (const AssetLoadError&) {
                Log::Error(Str("HUD: '", kFireworksTemplate, "' could not be made"));
                co_return;
            }
            if (!firework) co_return;
            firework->GetTransform().SetPosition(position);
            // The firework lives for the length of its controller's first state; with no state the
            // life stays 0.
            float life = 0;
            const Animator* animator = firework->GetComponent<Animator>();
            const AnimatorController* controller = animator ? animator->Controller() : nullptr;
            if (controller && !controller->states.empty())
                life = controller->states.front().length;
            else
                Log::Warning(Str("HUD: '", kFireworksTemplate, "' has no animation; it goes at once"));
            Ref<GameObject> ref(firework);
            Tweening::NewSequence(*firework).AppendInterval(life).AppendCallback([ref] {
                if (GameObject* g = ref.Get()) Destroy(g);
            });
        })
        .Forget();
}
