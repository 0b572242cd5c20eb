#pragma once
// Adapters that pick, once when they start, the configuration whose screen ratio suits the
// screen's width-to-height ratio, and apply it. Screens narrower than 9:16 only trade the first
// configuration for a narrow one that is strictly nearer.
//
// Template field "configs": a list of records, each with "screenRatio" (the address of a
// ScreenRatio asset) and the subclass's own values. A record without a usable ratio is kept
// but never chosen.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "ui/fit/ScreenRatio.h"

class AspectRatioAdapter : public engine::Behaviour {
public:
    // Below this a screen counts as narrower than 9:16 (0.5625 itself does not).
    static constexpr float kNarrow = 0.562f;

    struct Config {
        std::shared_ptr<const ScreenRatio> screenRatio;
        // Width over height; NaN without a ratio.
        float AspectRatio() const;
    };

    // The index of the configuration to use for `aspectRatio` among configurations of these
    // ratios (NaN: unusable); nullopt when none can be used.
    static std::optional<size_t> Choose(const std::vector<float>& ratios, float aspectRatio);

    // Chooses for the screen (pixels, width over height).
    void Start() override;
    virtual void SetRatio(float aspectRatio);

protected:
    virtual std::vector<const Config*> Configs() const = 0;
    virtual void OnConfigUsed(const Config& config) = 0;

    // Reads "configs" into `out`: the base's ratio, then `more` for the subclass's values (false
    // when one has the wrong shape; the record is then left out with a warning).
    template <class C>
    static void ReadConfigs(std::vector<C>& out, const engine::Json& v, const engine::FieldScope& s,
                            bool (*more)(C& config, const engine::Json& record)) {
        if (v.is_null()) return;
        if (!v.is_array()) {
            s.Mistyped("configs", "a list of configurations");
            return;
        }
        out.clear();
        for (size_t i = 0; i < v.size(); ++i) {
            C config;
            if (!ReadRatio(config, v[i]) || !more(config, v[i])) {
                engine::Log::Warning(engine::Str(s.Where(), ": configuration ", i, " is malformed; left out"));
                continue;
            }
            out.push_back(std::move(config));
        }
    }
    static std::string ShowConfigs(size_t count) { return engine::Str(count, " configs"); }
    template <class C>
    static std::vector<const Config*> ConfigPointers(const std::vector<C>& configs) {
        std::vector<const Config*> out;
        for (const C& c : configs) out.push_back(&c);
        return out;
    }

private:
    static bool ReadRatio(Config& config, const engine::Json& record);
};
