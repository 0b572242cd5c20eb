#pragma once
// Base of every screen: a component on the root object of a view template. The view manager
// creates, opens and closes views; a screen closes itself with Close(), and talks to whoever
// opened it only through its open data and its named actions.
//
// Hooks, in the order the manager runs them: OnInit once, after the view is created; then
// on every open the caller's pre-open callback, OnPreOpen (awaited), activation and OnOpen;
// on every close deactivation and OnClose.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "framework/util/ActionArgument.h"
#include "ui/view/OpenData.h"
#include "ui/view/ViewGroup.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace wrn::Assets::Scripts::View {

class ViewManager;

// What only the manager calls.
class IView {
public:
    virtual ~IView() = default;
    virtual void InternalClose() = 0;
    virtual void InternalOpen(const std::any& viewData) = 0;
};

// Runs before the view opens, with the view as the caller's class (nullptr when the view
// behind the key is of another class); callers fill texts, images and buttons in it.
template <class T>
using PreOpenAction = std::function<void(T* view)>;

class View : public engine::WithFields<View, engine::Behaviour>, public IView {
public:
    std::vector<engine::Ref<View>> subViews;  // opened with this view as parent; closed with it
    std::string key;                          // set by the manager after OnInit

    // Closing and opening
    // Raises closeEvent (the manager closes this view's key), then closes every sub-view in
    // list order and forgets them.
    void Close();
    // Raises openEvent with the key. The manager's open does not call it.
    void Open(const std::any& data);
    // Keeps the open data and calls OnInit.
    void Init(std::any data);
    // Keeps the open data, then waits for OnPreOpen. Runs in this view's scope: it ends with the view.
    engine::Task<> PreOpen(std::any data);

    // Open data of the current (or last) open, as the type this view opens with; nullptr when
    // absent or of another type. Another type is one error line naming this view and both
    // types; so is absent data, unless the view passes OpenDataAbsent::Allowed.
    template <class T>
    const T* OpenData(OpenDataAbsent absent = OpenDataAbsent::Error) const {
        return OpenDataCheck::Get<T>(viewData_, ScreenName(), absent);
    }
    bool HasOpenData() const { return viewData_.has_value(); }
    // For views that take one of several kinds: an exact type test that reports nothing.
    template <class T>
    bool OpenDataIs() const {
        return viewData_.type() == typeid(T);
    }
    // The error line of OpenData, for such views when the data is none of their kinds.
    void ReportOpenData(std::string_view expected) const;
    // The class, and the key it was opened under when that differs: "View_VidoeShop (View_VideoShop)".
    std::string ScreenName() const;
    engine::Sink<const std::string&> closeEvent() { return closeEvent_; }
    engine::Sink<const std::string&> openEvent() { return openEvent_; }

    // Named actions: callbacks of 0 to 3 arguments that the owner registers by name and the
    // view runs when the player acts. A run finds the action only with exactly the argument
    // types it was registered with (after removing references and const); an argument that is
    // a callable counts as the std::function type it converts to.
    template <class... Args>
    void SetAction(const std::string& name, std::type_identity_t<std::function<void(Args...)>> action) {
        static_assert(sizeof...(Args) <= 3, "a named action takes at most three arguments");
        NamedAction named;
        named.types = {&typeid(std::decay_t<Args>)...};
        if (action)
            named.call = [action = std::move(action)](std::any* args) {
                Unpack<std::decay_t<Args>...>(action, args, std::index_sequence_for<Args...>{});
            };
        delegates_[name] = std::move(named);
    }
    template <class... Args>
    void RunAction(const std::string& name, Args&&... args) {
        auto it = delegates_.find(name);
        if (it == delegates_.end() || !it->second.call || it->second.types.size() != sizeof...(Args)) {
            WarnNoAction(name);
            return;
        }
        const std::vector<const std::type_info*>& types = it->second.types;
        [[maybe_unused]] size_t at = 0;
        std::any boxed[sizeof...(Args) + 1] = {ActionArgument::As(*types[at++], std::forward<Args>(args))...};
        for (size_t i = 0; i < sizeof...(Args); ++i)
            if (!boxed[i].has_value()) {
                WarnNoAction(name);
                return;
            }
        auto action = it->second.call;  // it may replace or remove itself while it runs
        action(boxed);
    }
    void RemoveAction(const std::string& name);
    void ClearAction() { delegates_.clear(); }
    bool HasAction(const std::string& name) const { return delegates_.count(name) != 0; }

    // IView: only the manager calls these.
    void InternalOpen(const std::any& viewData) override;
    void InternalClose() override;

    virtual int GetOrder() { return 0; }

protected:
    virtual void OnInit() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual engine::Task<> OnPreOpen() { return engine::Task<>::Completed(); }

    // The standard pop-in of a panel (AnimationTemplete::NormalFormProp), not waited for:
    // `target` grows from 70 % to full size while the view's group opacity fades in.
    void OpenAnim(engine::Transform& target);
    engine::CanvasGroup* canvasGroup() const;

private:
    friend class ViewManager;
    static void WarnNoAction(const std::string& name);

    std::any viewData_;  // of the current or last open; empty for none
    engine::Event<const std::string&> closeEvent_;
    engine::Event<const std::string&> openEvent_;
    struct NamedAction {
        std::vector<const std::type_info*> types;  // of the registered arguments, decayed
        std::function<void(std::any* args)> call;  // null for an empty callable
    };
    template <class... A, class Fn, size_t... I>
    static void Unpack(const Fn& action, std::any* args, std::index_sequence<I...>) {
        action(std::any_cast<A&>(args[I])...);
    }
    std::map<std::string, NamedAction> delegates_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;  // found or added by the first OpenAnim
};

}  // namespace wrn::Assets::Scripts::View
