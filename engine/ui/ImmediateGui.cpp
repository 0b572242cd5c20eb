/*
 * Runs one drawing pass at the end of each frame and keeps the labels it produced. Enabling a
 * GuiBehaviour creates the service, whose constructor hooks RunPass into the loop. During a pass
 * each live drawer's OnGUI calls the static Label, which finds the service again through the
 * current loop and appends to its list.
 */
#include "engine/ui/ImmediateGui.h"

#include "engine/base/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"

namespace engine {

ImmediateGui::ImmediateGui(Loop& loop) : loop_(loop) {
    hook_ = loop_.AddHook(FramePhase::EndOfFrame, hookOwner_, [this] { RunPass(); });
}

ImmediateGui::~ImmediateGui() = default;

ImmediateGui* ImmediateGui::Current() {
    Loop* loop = Loop::Current();
    return loop ? loop->Services().Find<ImmediateGui>() : nullptr;
}

ImmediateGui& ImmediateGui::Ensure() {
    Loop& loop = *Loop::Current();
    return loop.Services().GetOrCreate<ImmediateGui>([&loop] { return std::make_unique<ImmediateGui>(loop); });
}

void ImmediateGui::Label(Rect position, std::string text, const GuiStyle& style) {
    ImmediateGui* gui = Current();
    if (!gui || !gui->inPass_) {
        Log::Warning("ImmediateGui: a label drawn outside OnGUI is dropped");
        return;
    }
    gui->labels_.push_back(GuiLabel{position, std::move(text), style, gui->drawing_});
}

void ImmediateGui::RunPass() {
    World* world = loop_.WorldOrNull();
    if (!world) return;
    // Cleared only once a world is found; without one, the previous labels and pass count stay.
    labels_.clear();
    ++passes_;
    // Refs: an OnGUI may destroy another drawer (or itself) during the walk.
    std::vector<Ref<GuiBehaviour>> drawers;
    for (GuiBehaviour* b : world->FindObjectsOfType<GuiBehaviour>()) drawers.emplace_back(b);
    inPass_ = true;
    for (const Ref<GuiBehaviour>& ref : drawers) {
        GuiBehaviour* b = ref.Get();
        // Tested at each drawer's turn, so one disabled by an earlier OnGUI in this pass is
        // skipped.
        if (!b || !b->IsActiveAndEnabled()) continue;
        drawing_ = b->Name();
        b->OnGUI();
    }
    inPass_ = false;
    drawing_.clear();
}

void GuiBehaviour::OnEnable() { ImmediateGui::Ensure(); }

}  // namespace engine
