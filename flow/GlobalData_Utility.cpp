// The timed callbacks, list helpers, colour tables and sound shortcuts of the global service.
#include "data/LocalizationManager.h"
#include "data/TackleNames.h"
#include "data/UserData.h"
#include "engine/Engine.h"
#include "fishing/LineColors.h"
#include "flow/GlobalData.h"
#include "framework/SoundManager.h"

using namespace engine;

void GlobalData::OnFXSoundPlay(int32_t index) { SoundManager::OnFXSoundPlay(index); }
void GlobalData::OnLoopFXPlay(int32_t index) { SoundManager::OnLoopFXPlay(index); }
void GlobalData::OnLoopFXStop(int32_t index) { SoundManager::OnLoopFXStop(index); }
void GlobalData::SoundConfig() { SoundManager::SoundConfig(); }

// Every schedule passes through here, because StopAllCoroutine can stop just the handles recorded
// in this list.
RoutineHandle GlobalData::Keep(RoutineHandle handle) {
    coroutines.push_back(handle);
    return handle;
}

RoutineHandle GlobalData::CreateTimeSchedule(std::function<void()> action, float time) {
    return Keep(StartRoutine([time, action = std::move(action)]() mutable { return Delay(time, std::move(action)); }));
}

// Runs the delay in a child of the owner's scope: cancelling the owner ends it, while stopping the
// returned handle leaves the owner's other work running. An owner already cancelled gets an empty
// handle and the action never runs.
RoutineHandle GlobalData::CreateTimeSchedule(TaskScope& owner, std::function<void()> action, float time) {
    if (owner.IsCanceled()) return {};
    auto scope = owner.NewChild();
    {
        // The delay must start while the child scope is entered, since that is what ties it to the
        // scope.
        TaskScope::Enter enter(scope);
        CallKeepingAlive([time, action = std::move(action)]() mutable { return Delay(time, std::move(action)); })
            .Forget();
    }
    return Keep(RoutineHandle(scope));
}

Task<> GlobalData::Delay(float time, std::function<void()> action) {
    co_await DelaySeconds(time);
    if (action) action();
    // Frees what the callback captured as soon as it has run.
    action = nullptr;
}

void GlobalData::StopAllCoroutine() {
    std::vector<RoutineHandle> stopping;
    // Swapping first means a schedule added while these are being stopped lands in the fresh list
    // and does not disturb the loop.
    stopping.swap(coroutines);
    for (const RoutineHandle& h : stopping) StopRoutine(h);
}

DateTime GlobalData::Unix时间戳转为时间(int64_t 戳) { return DateTime::FromUnixSeconds(戳, DateTimeKind::Utc); }

int64_t GlobalData::转为unix时间戳(DateTime 时间) {
    if (时间.Kind() != DateTimeKind::Utc) {
        Engine* engine = Engine::Current();
        int offset = engine ? engine->GetWallClock().UtcOffsetMinutes() : 0;
        // An offset minute is 600,000,000 ticks of 100 ns: local 08:00 at an offset of 480 becomes
        // 00:00 UTC.
        时间 = DateTime(时间.Ticks() - offset * 600'000'000LL, DateTimeKind::Utc);
    }
    return 时间.ToUnixSeconds();  // whole seconds, toward zero
}

std::string GlobalData::根据等级获取颜色(int32_t lv, 货币类型 t) { return TackleNames::根据等级获取颜色(lv, t); }

Color32 GlobalData::根据鱼线Id获取颜色(int32_t id) { return LineColors::根据鱼线Id获取颜色(id); }

float GlobalData::GetMapAdd() {
    if (isInGuide()) return 1;
    int32_t map = UserData::Instance().MapId();
    if (map < 3) return 2;
    if (map <= 4) return 1.8f;
    if (map <= 6) return 1.6f;
    return 1;
}

std::string GlobalData::GetQualityStr(int32_t quality) {
    if (quality < 1 || quality > 6) return "";
    // Qualities 1 to 6 use texts 43193 to 43198.
    return LocalizationManager::Instance().GetStrByIdNew(43192 + quality);
}

float GlobalData::CostCoeByQuality(int32_t quality) {
    static const float coe[] = {0.8f, 1.0f, 1.2f, 1.4f, 1.6f};
    // Quality 3 gives 1.2; anything outside 1 to 5 gives 0.
    return quality >= 1 && quality <= 5 ? coe[quality - 1] : 0.f;
}
