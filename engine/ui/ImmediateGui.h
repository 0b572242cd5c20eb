#pragma once
// Immediate-mode labels for developer overlays. Behaviours derived from GuiBehaviour draw in
// OnGUI, which the run's GUI pass calls once per frame in the end-of-frame phase (after
// LateUpdate). Nothing is shown on this machine: the labels of the last pass are kept so tests
// and tools can read what would be on screen. GUI coordinates are pixels from the top left of
// the screen, as immediate-mode GUIs count them.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Text.h"

namespace engine {

class Loop;

struct GuiStyle {
    int fontSize = 0;  // 0: the default size
    Color textColor = Color::white();
    TextAlignment alignment = TextAlignment::UpperLeft;
};

struct GuiLabel {
    Rect position;  // from the top left of the screen
    std::string text;
    GuiStyle style;
    std::string owner;  // name of the object whose OnGUI drew it
};

class ImmediateGui {
public:
    explicit ImmediateGui(Loop& loop);
    ~ImmediateGui();
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;

    // The run's GUI, or nullptr when nothing asked for one in this run.
    static ImmediateGui* Current();
    // The run's GUI, made (and hooked into the frame) on first use; needs a running engine.
    static ImmediateGui& Ensure();

    // Drawing, from OnGUI only: anything drawn outside a pass is dropped with a warning.
    static void Label(Rect position, std::string text, const GuiStyle& style);

    // What the last pass drew, in drawing order.
    const std::vector<GuiLabel>& Labels() const { return labels_; }
    int PassCount() const { return passes_; }

private:
    void RunPass();

    Loop& loop_;
    TaskScope hookOwner_;  // what the frame hook belongs to: lives as long as this
    Connection hook_;
    bool inPass_ = false;
    std::string drawing_;  // object of the OnGUI that runs
    std::vector<GuiLabel> labels_;
    int passes_ = 0;
};

// A behaviour that draws with the immediate-mode GUI while it is active and enabled.
class GuiBehaviour : public Behaviour {
public:
    // Makes sure the run has a GUI pass; an override calls the base.
    void OnEnable() override;
    virtual void OnGUI() {}
};

}  // namespace engine
