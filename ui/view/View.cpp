/*
 * Base behaviour of a screen. Init and PreOpen store the open data before their hooks run, so
 * OnInit, OnPreOpen and OnOpen can read it from the view. InternalOpen and InternalClose only
 * switch the object and call the hook; queueing and layering are the manager's work, reached
 * through closeEvent.
 */
#include "ui/view/View.h"

#include "engine/base/ClassName.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/widgets/AnimationTemplete.h"

namespace wrn::Assets::Scripts::View {

using namespace engine;

void View::Close() {
    closeEvent_.Invoke(key);
    // A sub-view's close may change this list (it closes its own sub-views): walk a copy.
    std::vector<Ref<View>> children = std::move(subViews);
    subViews.clear();
    // A sub-view destroyed in the meantime resolves to null and is skipped.
    for (const Ref<View>& child : children)
        if (View* v = child.Get()) v->Close();
}

void View::Open(const std::any&) {
    if (openEvent_.ListenerCount() > 0) openEvent_.Invoke(key);
}

void View::Init(std::any data) {
    viewData_ = std::move(data);
    OnInit();
}

Task<> View::PreOpen(std::any data) {
    // The data moves into the task, which stores it before OnPreOpen starts; InternalOpen
    // therefore ignores its own argument.
    return Tasks().Run([this, data = std::move(data)]() mutable -> Task<> {
        viewData_ = std::move(data);
        co_await OnPreOpen();
    });
}

void View::InternalOpen(const std::any&) {
    gameObject().SetActive(true);
    OnOpen();
}

void View::InternalClose() {
    // Deactivated first, so OnClose already sees an inactive object.
    gameObject().SetActive(false);
    OnClose();
}

void View::ReportOpenData(std::string_view expected) const {
    OpenDataCheck::Report(viewData_, ScreenName(), expected);
}

std::string View::ScreenName() const {
    std::string name = ClassName(typeid(*this));
    // The key is still empty during OnInit, and then the class name stands alone.
    if (!key.empty() && key != name) name += Str(" (", key, ")");
    return name;
}

void View::RemoveAction(const std::string& name) {
    if (delegates_.erase(name) == 0) WarnNoAction(name);
}

void View::WarnNoAction(const std::string& name) { Log::Warning(Str("没有key为{", name, "}的回调")); }

CanvasGroup* View::canvasGroup() const { return canvasGroup_.Get(); }

void View::OpenAnim(Transform& target) {
    CanvasGroup* group = canvasGroup_.Get();
    // Looked up again if the cached group is gone, and added if the object has none.
    if (!group) {
        group = gameObject().GetComponent<CanvasGroup>();
        if (!group) group = gameObject().AddComponent<CanvasGroup>();
        canvasGroup_ = group;
    }
    Tasks().Run([&target, group] { return AnimationTemplete::NormalFormProp(target, *group, 1); }).Forget();
}

}  // namespace wrn::Assets::Scripts::View

const char* ViewGroupName(ViewGroup group) {
    switch (group) {
        case ViewGroup::Overlay: return "Overlay";
        case ViewGroup::Default: return "Default";
        case ViewGroup::Top: return "Top";
        case ViewGroup::DeActive: return "DeActive";
    }
    // Reached only by a number cast to ViewGroup that matches no enumerator.
    return "?";
}
