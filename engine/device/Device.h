#pragma once
// Device and application services: build profile, data folder, language, ids, clipboard,
// vibration, screen and the native channel. The engine owns one. Everything that would
// reach the real phone is recorded instead, so tests can assert on what the game asked.
#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "engine/device/DeviceTypes.h"
#include "engine/device/NativeChannel.h"

namespace engine {

// How the device reaches the network. Nothing is probed on this machine: it is what was set.
enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Device {
public:
    // Launches a URL outside the game; returns false when it could not.
    using UrlOpener = std::function<bool(const std::string& url)>;

    // The data folder is created when missing; failing that is logged and the path kept,
    // so later writes fail softly one by one.
    explicit Device(std::filesystem::path dataDir);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Build and environment
    BuildProfile Profile() const { return profile_; }
    void SetProfile(BuildProfile profile) { profile_ = profile; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    engine::SystemLanguage SystemLanguage() const { return language_; }
    void SetSystemLanguage(engine::SystemLanguage language) { language_ = language; }
    // The application's version, as the store shows it.
    const std::string& AppVersion() const { return appVersion_; }
    void SetAppVersion(std::string version) { appVersion_ = std::move(version); }
    NetworkReachability Reachability() const { return reachability_; }
    void SetReachability(NetworkReachability reachability) { reachability_ = reachability; }
    const std::string& DeviceModel() const { return model_; }
    void SetDeviceModel(std::string model) { model_ = std::move(model); }

    // 32 lowercase hex characters, made once and kept in DataDir()/device_id so later
    // runs see the same id. A garbled file is replaced (with a warning).
    const std::string& DeviceUniqueId();

    // Application: the loop acts on the quit request; nothing here exits.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

    // Every URL is recorded. It is launched only when allowed (off by default, so tests
    // never open a browser) and only for http:// and https://.
    void OpenURL(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    void SetAllowOpenUrl(bool allow) { allowOpenUrl_ = allow; }
    bool AllowOpenUrl() const { return allowOpenUrl_; }
    // Replaces the default launcher (xdg-open); an empty function restores it.
    void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

    // Clipboard lives in memory.
    void SetClipboard(std::string text) { clipboard_ = std::move(text); }
    const std::string& Clipboard() const { return clipboard_; }

    // Vibration is recorded, never played: each request with the run's clock
    // (Time::RealtimeSinceStartup, unscaled and simulated in headless runs, so a replay records
    // the same times), its kind and its length. The build profile decides what would play: a
    // graded pulse exists on iOS, the mini-game and in the editor; on Android and WebGL it is
    // recorded as not played. Lengths out of range are clamped with a warning; the record keeps
    // the newest kMaxVibrationRecords while VibrationCount() counts every request.
    static constexpr int kDefaultBuzzMs = 400;    // the platforms' default vibration
    static constexpr int kPulseMs = 15;           // a graded tap
    static constexpr int kMaxVibrationMs = 10000;  // one buzz or one pattern step
    static constexpr size_t kMaxPatternSteps = 64;
    static constexpr size_t kMaxVibrationRecords = 256;
    void Vibrate() { Vibrate(kDefaultBuzzMs); }
    void Vibrate(int milliseconds);
    // On, off, on, ... milliseconds; an empty pattern plays nothing and is not recorded.
    void VibratePattern(std::vector<int> onOffMilliseconds);
    void VibratePulse(int level);  // 1 (light) to 3 (heavy)
    const std::vector<Vibration>& Vibrations() const { return vibrations_; }
    int VibrationCount() const { return vibrationCount_; }
    void ClearVibrations();
    // One DescribeVibration line per record, oldest first.
    std::string DescribeVibrations() const;

    // Screen the game lays out for. An unknown preset name logs a warning and falls
    // back to "phone"; returns whether the name was known.
    const ScreenProfile& Screen() const { return screen_; }
    bool SetScreen(std::string_view presetName);
    void SetScreen(ScreenProfile profile) { screen_ = std::move(profile); }

    NativeChannel& Native() { return native_; }

private:
    std::string LoadOrCreateId();
    bool LaunchWithXdgOpen(const std::string& url);
    void Record(Vibration vibration);
    void ReapLaunchers();

    std::filesystem::path dataDir_;
    BuildProfile profile_ = BuildProfile::Android;
    engine::SystemLanguage language_ = engine::SystemLanguage::ChineseSimplified;
    std::string model_ = "Desktop";
    std::string appVersion_ = "1.0.0";
    NetworkReachability reachability_ = NetworkReachability::ViaLocalAreaNetwork;
    std::string uniqueId_;  // empty until first asked for
    bool quitRequested_ = false;
    std::vector<std::string> openedUrls_;
    bool allowOpenUrl_ = false;
    UrlOpener opener_;             // empty: xdg-open
    std::vector<pid_t> launchers_;  // xdg-open children not yet reaped
    std::string clipboard_;
    std::vector<Vibration> vibrations_;  // the newest kMaxVibrationRecords
    int vibrationCount_ = 0;             // requests since the start or the last clear
    ScreenProfile screen_;
    NativeChannel native_;
};

}  // namespace engine
