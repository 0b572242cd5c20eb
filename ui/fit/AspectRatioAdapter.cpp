/*
 * Matches the screen's ratio to a configuration and hands the winner to the subclass. Start
 * measures the screen and calls SetRatio, which collects the subclass's configurations, has Choose
 * pick an index and passes that entry to OnConfigUsed. When no ratio is usable, OnConfigUsed is
 * not called and the layout stays as it is.
 */
#include "ui/fit/AspectRatioAdapter.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/ui/UiScreen.h"

using namespace engine;

float AspectRatioAdapter::Config::AspectRatio() const {
    // NaN fails the isfinite test in Choose, so an entry without a ratio keeps its index but
    // cannot win.
    return screenRatio ? screenRatio->AspectRatio() : std::numeric_limits<float>::quiet_NaN();
}

std::optional<size_t> AspectRatioAdapter::Choose(const std::vector<float>& ratios, float aspectRatio) {
    auto usable = [&](size_t i) { return std::isfinite(ratios[i]); };
    auto d = [&](size_t i) { return std::fabs(aspectRatio - ratios[i]); };
    std::optional<size_t> held;
    if (std::fabs(aspectRatio) < kNarrow) {
        // The first configuration stands unless a narrow one is strictly nearer, whatever the
        // first one's own ratio.
        for (size_t i = 0; i < ratios.size() && !held; ++i)
            if (usable(i)) held = i;
        if (!held) return std::nullopt;
        // With ratios {0.75, 0.5} and a 0.46 screen, 0.5 is narrow and nearer (0.04 against 0.29),
        // so index 1 wins; with {0.75, 0.6} index 0 stays, as 0.6 is not narrow.
        for (size_t i = 0; i < ratios.size(); ++i)
            if (usable(i) && ratios[i] < kNarrow && d(i) < d(*held)) held = i;
        return held;
    }
    // The strict comparison keeps the earlier entry on a tie.
    for (size_t i = 0; i < ratios.size(); ++i)
        if (usable(i) && (!held || d(i) < d(*held))) held = i;
    return held;
}

void AspectRatioAdapter::Start() {
    SetRatio(static_cast<float>(UiScreen::Width()) / static_cast<float>(UiScreen::Height()));
}

void AspectRatioAdapter::SetRatio(float aspectRatio) {
    // A zero screen height gives infinity or NaN here, and no distance to that could be compared.
    if (!std::isfinite(aspectRatio)) {
        Log::Warning(Str(TypeName(), " on '", Name(), "': screen ratio ", aspectRatio, " ignored"));
        return;
    }
    std::vector<const Config*> configs = Configs();
    std::vector<float> ratios;
    // One ratio per configuration, in the same order, so the chosen index fits both lists.
    for (const Config* c : configs) ratios.push_back(c->AspectRatio());
    if (std::optional<size_t> chosen = Choose(ratios, aspectRatio)) OnConfigUsed(*configs[*chosen]);
}

bool AspectRatioAdapter::ReadRatio(Config& config, const Json& record) {
    if (!record.is_object()) return false;
    auto address = Member(record, "screenRatio", read::Name, std::string());
    if (!address) return false;
    if (!address->empty()) config.screenRatio = ScreenRatio::Load(*address);
    return true;
}
