/*
 * Keeps a device id on disk, launches web links in a child process, and records vibrations and
 * screen choices in memory. The id is read or made on first request and then served from memory. A
 * link is recorded first, then has to pass the permission switch and the scheme check before a
 * launcher runs; child processes left by earlier launches are collected on the next link or at
 * destruction. The vibration calls bring their input into range and then pass through one
 * recording step, which stamps the time and limits the history.
 */
#include "engine/device/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <random>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"

// POSIX leaves this declaration to the program; it is handed to posix_spawnp so the launcher gets
// the game's environment.
extern char** environ;

namespace engine {
namespace {

constexpr size_t kIdLength = 32;
constexpr const char* kIdFileName = "device_id";

bool IsValidId(const std::string& id) {
    // Must accept exactly what NewId makes: uppercase hex fails here, and the stored id would then
    // be replaced.
    return id.size() == kIdLength && std::all_of(id.begin(), id.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

std::string NewId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::string id;
    while (id.size() < kIdLength) {
        // One 32-bit draw gives eight hex digits, lowest four bits first, so 32 digits take four
        // draws.
        unsigned value = device();
        for (int nibble = 0; nibble < 8 && id.size() < kIdLength; ++nibble, value >>= 4)
            id.push_back(kHex[value & 0xF]);
    }
    return id;
}

// The prefix is given in lowercase.
bool StartsWithIgnoringCase(const std::string& text, std::string_view prefix) {
    // The size test must come first: std::equal walks the whole prefix and would read past a
    // shorter text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char want, char got) {
               return std::tolower(static_cast<unsigned char>(got)) == want;
           });
}

}  // namespace

Device::Device(std::filesystem::path dataDir)
    : dataDir_(std::move(dataDir)), screen_(ScreenPresets().front()) {
    std::error_code error;
    std::filesystem::create_directories(dataDir_, error);
    if (error || !std::filesystem::is_directory(dataDir_, error))
        Log::Error(Str("data folder unavailable: ", dataDir_.string(),
                       error ? " (" + error.message() + ")" : std::string()));
}

// Does not wait for a launcher that is still running, so shutdown cannot hang on it.
Device::~Device() { ReapLaunchers(); }

const std::string& Device::DeviceUniqueId() {
    if (uniqueId_.empty()) uniqueId_ = LoadOrCreateId();
    return uniqueId_;
}

std::string Device::LoadOrCreateId() {
    std::filesystem::path path = dataDir_ / kIdFileName;
    FileText read = ReadFileText(path, 4096);
    if (read.status == FileText::Status::Refused) {
        // Neither read nor written: the id lives for this run only.
        Log::Warning(Str("device id file ", path.string(), " ", read.error, "; using an id for this run only"));
        return NewId();
    }
    // A missing file is the normal first run and gets no warning; unreadable or garbled content
    // warns, then falls through to be overwritten.
    if (read.status != FileText::Status::Absent) {
        std::string id = read.text;
        while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
        if (read.status == FileText::Status::Read && IsValidId(id)) return id;
        Log::Warning(Str("device id file ", read.status == FileText::Status::Read ? "garbled" : "unreadable",
                         ", making a new id: ", path.string()));
    }
    std::string id = NewId();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << id << '\n';
    // Closing flushes the buffer, so a write that fails only at that point still shows in the
    // stream state tested next.
    out.close();
    if (!out) Log::Warning(Str("could not save device id, it will change next run: ", path.string()));
    return id;
}

void Device::Quit() {
    if (!quitRequested_) Log::Info("quit requested");
    quitRequested_ = true;
}

void Device::OpenURL(const std::string& url) {
    openedUrls_.push_back(url);
    ReapLaunchers();
    if (!allowOpenUrl_) {
        Log::Info(Str("open url (not launched, opening is off): ", url));
        return;
    }
    if (!StartsWithIgnoringCase(url, "http://") && !StartsWithIgnoringCase(url, "https://")) {
        Log::Warning(Str("open url refused, only http and https are launched: ", url));
        return;
    }
    bool launched = opener_ ? opener_(url) : LaunchWithXdgOpen(url);
    if (!launched) Log::Warning(Str("open url failed: ", url));
}

bool Device::LaunchWithXdgOpen(const std::string& url) {
    // No shell: the URL is one argument, whatever characters it holds.
    std::string program = "xdg-open";
    // argv wants mutable char pointers, though the spawn call leaves the strings unchanged; both
    // strings outlive the call.
    std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // The error number is the return value, not errno. Success means the process started, not that
    // a page opened.
    int result = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (result != 0) {
        Log::Warning(Str("could not start xdg-open: ", std::strerror(result)));
        return false;
    }
    launchers_.push_back(pid);
    return true;
}

void Device::ReapLaunchers() {
    // xdg-open returns quickly; collecting it later without waiting avoids zombies.
    std::erase_if(launchers_, [](pid_t pid) {
        int status = 0;
        // Zero means still running, so the pid stays. A pid (exited) or -1 (no such child) drops
        // the entry.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

namespace {
// Clamps a length to [lo, kMaxVibrationMs], warning about what was asked.
int VibrationLength(int milliseconds, int lo, const char* what) {
    int ms = std::clamp(milliseconds, lo, Device::kMaxVibrationMs);
    if (ms != milliseconds) Log::Warning(Str("vibration ", what, " of ", milliseconds, " ms out of range, using ", ms));
    return ms;
}
}  // namespace

void Device::Vibrate(int milliseconds) {
    Vibration v;
    v.kind = VibrationKind::Buzz;
    v.durationMs = VibrationLength(milliseconds, 1, "length");
    Record(std::move(v));
}

void Device::VibratePattern(std::vector<int> onOffMilliseconds) {
    if (onOffMilliseconds.empty()) {
        Log::Warning("vibration pattern is empty, nothing to play");
        return;
    }
    // Cutting comes before clamping and summing, which is what bounds the total length.
    if (onOffMilliseconds.size() > kMaxPatternSteps) {
        Log::Warning(Str("vibration pattern of ", onOffMilliseconds.size(), " steps, keeping the first ", kMaxPatternSteps));
        onOffMilliseconds.resize(kMaxPatternSteps);
    }
    Vibration v;
    v.kind = VibrationKind::Pattern;
    for (int& step : onOffMilliseconds) {
        // Written back through the reference, so the record holds the clamped steps: {100, -5,
        // 20000} becomes {100, 0, 10000} and adds 10100 ms.
        step = VibrationLength(step, 0, "pattern step");
        v.durationMs += step;  // at most 64 * 10 s: no overflow
    }
    v.pattern = std::move(onOffMilliseconds);
    Record(std::move(v));
}

void Device::VibratePulse(int level) {
    Vibration v;
    v.kind = VibrationKind::Pulse;
    v.level = std::clamp(level, 1, 3);
    if (v.level != level) Log::Warning(Str("vibration pulse level ", level, " out of range, using ", v.level));
    v.durationMs = kPulseMs;
    // Decided at the time of the request; a later profile change leaves earlier records as they
    // were.
    v.played = profile_ != BuildProfile::Android && profile_ != BuildProfile::WebGL;
    Record(std::move(v));
}

void Device::Record(Vibration vibration) {
    vibration.time = Time::RealtimeSinceStartup();
    ++vibrationCount_;
    // With 256 records held, the next request drops the oldest, while the count goes on to 257.
    if (vibrations_.size() >= kMaxVibrationRecords) vibrations_.erase(vibrations_.begin());
    vibrations_.push_back(std::move(vibration));
}

void Device::ClearVibrations() {
    vibrations_.clear();
    vibrationCount_ = 0;
}

std::string Device::DescribeVibrations() const {
    std::string text;
    for (const Vibration& v : vibrations_) text += DescribeVibration(v) + '\n';
    return text;
}

bool Device::SetScreen(std::string_view presetName) {
    if (auto preset = FindScreenPreset(presetName)) {
        screen_ = *preset;
        return true;
    }
    Log::Warning(Str("unknown screen preset '", presetName, "', using phone"));
    // The screen changes even when false is returned: a custom profile set earlier is replaced by
    // the first preset, which is also the constructor's choice.
    screen_ = ScreenPresets().front();
    return false;
}

}  // namespace engine
