#pragma once
// Analytics facade. No analytics SDK is attached, so nothing leaves the machine: each report is
// only kept, with what it was asked, in the run's sink (Reports()), where tests and a developer
// tool can read it. The sink keeps the newest kMaxReports.
//
// The event names and property keys below are the vocabulary every caller uses; an analytics
// SDK put behind the facade later reads the same names.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/singleton/Singleton.h"

class AnalyzeManager : public Common::Singleton::Singleton<AnalyzeManager> {
public:
    // Property values are whole numbers (32 or 64 bits) or texts.
    using Value = std::variant<int32_t, int64_t, std::string>;
    using Properties = std::map<std::string, Value>;

    // Event names.
    struct EventName {
        static constexpr const char* main_click_once = "main_click_once";
        static constexpr const char* ad_push = "ad_push";
        static constexpr const char* user_agreement = "user_agreement";
        static constexpr const char* Game_Start = "Game_Start";
        static constexpr const char* StartGame = "StartGame";  // a trip starts
        static constexpr const char* real_name = "real_name";
        static constexpr const char* new_gamer_guide = "new_gamer_guide";
        static constexpr const char* fishing_failed = "fishing_failed";
        static constexpr const char* fishing_settlement = "fishing_settlement";
        static constexpr const char* currency_recharge = "currency_recharge";
    };
    // Property keys. Flags carry the value 1.
    struct Property {
        static constexpr const char* main_fishing_ground = "main_fishing_ground";
        static constexpr const char* main_information = "main_information";
        static constexpr const char* main_handbook = "main_handbook";
        static constexpr const char* main_aquarium = "main_aquarium";
        static constexpr const char* main_knapsack = "main_knapsack";
        static constexpr const char* special_gift = "special_gift";
        static constexpr const char* agreement_check = "agreement_check";
        static constexpr const char* agreement_prompt = "agreement_prompt";
        static constexpr const char* button_start = "button_start";
        static constexpr const char* set_off_fishing = "set_off_fishing";  // the fishing-ground id
        static constexpr const char* real_name_now = "real_name_now";
        static constexpr const char* real_name_success = "real_name_success";
        static constexpr const char* real_name_result = "real_name_result";  // why it did not pass
        static constexpr const char* guide_phase = "guide_phase";            // 1, 2 or 3
        static constexpr const char* guide_skip = "guide_skip";              // the guide step plus 1
        static constexpr const char* guide_reward = "guide_reward";
        static constexpr const char* guide_fishing_ground = "guide_fishing_ground";
        static constexpr const char* fishing_result_fail = "fishing_result_fail";
        static constexpr const char* throw_rod_result = "throw_rod_result";
        static constexpr const char* drag_fishing_appear = "drag_fishing_appear";
        static constexpr const char* drag_fishing_success = "drag_fishing_success";
        static constexpr const char* button_sell = "button_sell";
        static constexpr const char* button_aquarium = "button_aquarium";
        static constexpr const char* recharge_success = "recharge_success";
        static constexpr const char* currency_recharge_number = "currency_recharge_number";  // "hook:" + count
    };
    // The second argument of 微信事件上报.
    static constexpr int PlacementShown = 1;
    static constexpr int PlacementClicked = 2;

    enum class ReportKind { Event, UserLogin, UserOut, Placement };
    // What one call was asked. An event keeps its name and properties; a login keeps
    // "userId"; a leave keeps "userId", "reason" and "duration" (whole seconds); a placement
    // report keeps "id", "type" and "count".
    struct Report {
        ReportKind kind;
        std::string eventName;  // empty but for events
        Properties properties;
    };
    static constexpr size_t kMaxReports = 1000;

    // Whether reports are sent anywhere: never here.
    static bool canAnalyze() { return false; }
    // Would start the analytics SDK; there is none.
    static void TryInitAnalyze() {}

    // Reports do nothing without a running engine.
    static void ReportEvent(const std::string& eventName, const Properties& args = {});
    static void ReportUserLogin(const std::string& userId);
    static void ReportUserOut(const std::string& userId, const std::string& reasion, int duration);
    // An advertisement placement was shown (PlacementShown) or pressed (PlacementClicked).
    static void 微信事件上报(const std::string& id, int type, int count = 1);

    // The run's reports, oldest first (empty without a running engine).
    static const std::deque<Report>& Reports();

    bool inited = false;  // analytics were started; stays false

private:
    friend class Common::Singleton::Singleton<AnalyzeManager>;
    AnalyzeManager() = default;
    static void Keep(Report report);

    std::deque<Report> reports_;
};

// What an analytics SDK asks of the game for the properties it attaches to every event: a new
// list each time, in the order the keys are to be added.
class IDynamicSuperProperties {
public:
    using Properties = std::vector<std::pair<std::string, AnalyzeManager::Value>>;
    virtual ~IDynamicSuperProperties() = default;
    virtual Properties GetDynamicSuperProperties() = 0;
};
