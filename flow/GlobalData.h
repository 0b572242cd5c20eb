#pragma once
// The global service component: owns the two state machines and ticks them in the game's tick
// of each fixed step (after physics, before every behaviour's FixedUpdate, whatever the enable
// order), reports focus changes, and carries what many parts share.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "data/TableTypes.h"
#include "framework/DeviceInfo.h"
#include "framework/RunFlags.h"
#include "framework/singleton/MonoSingleton.h"

class FSM_Main;
class FSM_System;
class View_Lobby;

class GlobalData : public Common::Singleton::MonoSingleton<GlobalData> {
public:
    enum class ShopReturnType { None = 0, Inten = 1 };

    GlobalData();
    ~GlobalData() override;

    // Start-up, once per run: device class, login stamp, device digest, game data, screen
    // templates, the machines, the sound table, screen size and safe area.
    engine::Task<> Init(std::function<void(float)> 进度callback);

    static bool ShowGift_ShowShop();
    // The editor or a development build: developer actions are offered only then.
    static bool CanDebug() { return RunFlags::CanDebug(); }
    void AppleDevice();
    void TriggerGoRate();

    // Shared by the whole run and gone with it: the machines (created by Init and never
    // replaced; nullptr before) and the device digest sent to the real-name service (empty
    // before Init).
    static FSM_Main* fSM_Main();
    static FSM_System* fSM_System();
    static const std::string& AntiAddiction_AI();

    // The run's flags (RunFlags), which the folders below read; forwarded here by name.
    DeviceInfo::DeviceType& iOS() { return RunFlags::Instance().iOS; }
    bool& isTest() { return RunFlags::Instance().isTest; }
    bool& isNewPlay() { return RunFlags::Instance().isNewPlay; }
    bool& Lobby开启每日福利() { return RunFlags::Instance().Lobby开启每日福利; }
    bool& Lobby开启渔场() { return RunFlags::Instance().Lobby开启渔场; }
    bool& Lobby开启水族馆() { return RunFlags::Instance().Lobby开启水族馆; }
    bool& Lobby鱼王现世() { return RunFlags::Instance().Lobby鱼王现世; }
    bool& isDangerous() { return RunFlags::Instance().isDangerous; }
    int& jerkScuCountOnce() { return RunFlags::Instance().jerkScuCountOnce; }
    float& jumpvGreen() { return RunFlags::Instance().jumpvGreen; }
    float& jumpvYellow() { return RunFlags::Instance().jumpvYellow; }
    float& jumpvRed() { return RunFlags::Instance().jumpvRed; }

    std::string LoginTimeStamp;
    bool isInited = false;
    float 屏幕宽 = 0;
    float 屏幕高 = 0;
    屏幕安全区数据 屏幕安全区;
    std::string sensitivityWordHttpAddress;
    engine::Event<> goRateEvent;
    float powerIncrease = 3;
    float tiredIncrease = 1;
    float rarityNum = 1;
    float mapNum = 1;
    int preReadyCnt = 0;
    // The newcomer guide's queries and actions, answered by the guide control.
    bool isInGuide() const;
    bool IsNeedGuide() const;
    bool CanEntryGuide(int32_t id) const;
    int32_t GetGuideCurrID() const;
    bool CanTriggerMainTask() const;
    bool IsHaveTensionMin() const;
    bool IsHaveTensionMax() const;
    bool IsJerkStop() const;
    bool IsShowPlayerGuideRewardUI() const;
    void TouristGameNew(int32_t id, std::function<void()> k);
    void PauseTime(bool pause);
    void ResetTaskComData();  // the task fields below
    void ShowPlayerGuideRewardUI();
    int fishId = 0, equipBuyId = 0, onEquipId = 0, equipIntId = 0, skillId = 0;
    int equipTypeId = 0;  // ShopConfig.Product_Type; Rod (0) by default
    bool isInten = false;
    ShopReturnType shopReturnType = ShopReturnType::None;
    std::vector<int> guideFishCoin;

    // Sound: every part of the game plays through these three.
    static void OnFXSoundPlay(int32_t index);
    static void OnLoopFXPlay(int32_t index);
    static void OnLoopFXStop(int32_t index);
    static void SoundConfig();

    // Timed callbacks: routines of this object that wait scaled game time (held while the
    // time scale is 0), then run once. StopAllCoroutine cancels every one still pending.
    engine::RoutineHandle CreateTimeSchedule(std::function<void()> action, float time);
    // The same owned by `owner` (a trip) instead of this object: it stops at once when that
    // scope is cancelled, and with StopAllCoroutine.
    engine::RoutineHandle CreateTimeSchedule(engine::TaskScope& owner, std::function<void()> action, float time);
    template <class T>
    engine::RoutineHandle CreateTimeSchedule(T value, std::function<void(T)> action, float time) {
        return Keep(StartRoutine([time, value, action = std::move(action)]() mutable {
            return Delay<T>(time, std::move(value), std::move(action));
        }));
    }
    static engine::Task<> Delay(float time, std::function<void()> action);
    template <class T>
    static engine::Task<> Delay(float time, T t, std::function<void(T)> action) {
        co_await engine::DelaySeconds(time);
        if (action) action(std::move(t));
        action = nullptr;
    }
    void StopAllCoroutine();
    const std::vector<engine::RoutineHandle>& Coroutines() const { return coroutines; }

    // List helpers, drawing from the play stream (the trip's while one runs). The list must not be empty.
    template <class T>
    static const T& 从列表中随机选一个元素(const std::vector<T>& 列表) {
        return 列表.at(static_cast<size_t>(engine::Random::Play().Range(0, static_cast<int>(列表.size()))));
    }
    // Uniform in place: every order is equally likely.
    template <class T>
    static void 列表洗牌(std::vector<T>& 列表) {
        for (int i = static_cast<int>(列表.size()) - 1; i > 0; --i) {
            int j = engine::Random::Play().Range(0, i + 1);
            std::swap(列表[static_cast<size_t>(i)], 列表[static_cast<size_t>(j)]);
        }
    }

    // Unix seconds to the UTC date-time and back; a date-time of unspecified kind counts as
    // local time of the run's wall clock.
    static engine::DateTime Unix时间戳转为时间(int64_t 戳);
    static int64_t 转为unix时间戳(engine::DateTime 时间);
    // The frame colour word of a tackle level ("绿", "蓝", ... "灰").
    static std::string 根据等级获取颜色(int32_t lv, 货币类型 t);
    static engine::Color32 根据鱼线Id获取颜色(int32_t id);
    float GetMapAdd();
    std::string GetQualityStr(int32_t quality);
    float CostCoeByQuality(int32_t quality);

    engine::Ref<View_Lobby> view_Lobby;  // set when the lobby screen opens

protected:
    void OnInit() override;
    void OnApplicationFocus(bool focus) override;
    void OnDestroy() override;

private:
    struct RunState;  // in the run's services

    engine::RoutineHandle Keep(engine::RoutineHandle handle);
    void TickMachines();
    std::vector<engine::RoutineHandle> coroutines;  // every schedule until StopAllCoroutine
    engine::Connection machineTick_;  // the fixed-tick hook, made on waking
};
