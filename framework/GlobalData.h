#pragma once
// The global service component: owns the two state machines and ticks them from its fixed
// step, reports focus changes, and carries what many parts share.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/core/Event.h"
#include "framework/DeviceInfo.h"
#include "framework/singleton/MonoSingleton.h"
#include "platform/PlatformUtility.h"

class FSM_Main;
class FSM_System;

class GlobalData : public Common::Singleton::MonoSingleton<GlobalData> {
public:
    enum class ShopReturnType { None = 0, Inten = 1 };

    GlobalData();
    ~GlobalData() override;

    // Start-up, once per run: device class, login stamp, device digest, game data, screen
    // templates, the machines, the sound table, screen size and safe area.
    engine::Task<> Init(std::function<void(float)> 进度callback);

    static bool ShowGift_ShowShop();
    // The editor or a development build: developer actions are offered only then. Inline, so
    // the developer-action registry needs only the build flags.
    static bool CanDebug() { return PlatformUtility::IsEditor() || PlatformUtility::IsDevelopmentBuild(); }
    void AppleDevice();
    void TriggerGoRate();

    // Shared by the whole run and gone with it: the machines (created by Init and never
    // replaced; nullptr before) and the device digest sent to the real-name service (empty
    // before Init).
    static FSM_Main* fSM_Main();
    static FSM_System* fSM_System();
    static const std::string& AntiAddiction_AI();

    std::string LoginTimeStamp;
    DeviceInfo::DeviceType iOS = DeviceInfo::DeviceType::IPHONE;
    bool isInited = false;
    float 屏幕宽 = 0;
    float 屏幕高 = 0;
    屏幕安全区数据 屏幕安全区;
    std::string sensitivityWordHttpAddress;
    engine::Event<> goRateEvent;
    bool isTest = true;
    float powerIncrease = 3;
    float tiredIncrease = 1;
    float rarityNum = 1;
    float mapNum = 1;
    bool isDangerous = false;
    int preReadyCnt = 0;
    int jerkScuCountOnce = 0;
    bool isNewPlay = false;
    bool isInGuide = false;  // a newcomer-guide step is showing
    int fishId = 0, equipBuyId = 0, onEquipId = 0, equipIntId = 0, skillId = 0;
    int equipTypeId = 0;  // ShopConfig.Product_Type; Rod (0) by default
    bool isInten = false;
    ShopReturnType shopReturnType = ShopReturnType::None;
    std::vector<int> guideFishCoin;

protected:
    void OnInit() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool focus) override;
    void OnDestroy() override;

private:
    struct RunState;  // in the run's services
};
