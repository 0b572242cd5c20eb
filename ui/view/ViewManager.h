#pragma once
// The only place where views are created, opened and closed. Its object is the UI root: under
// it one root per ViewGroup, siblings in the groups' order, so later groups draw on top.
//
// Views are made from templates addressed by key ("View_Login", "View_Popup_Single"), one
// instance per key for the whole run, kept and reused when closed. Every open and close goes
// through one queue, one request at a time in request order: loading, creating, re-parenting
// and closing never overlap. A frame passes after each newly created view and after each
// close. An open request is done once the view is created (or found) and placed in its
// group; the caller then runs its pre-open callback, PreOpen and the activation, and the
// queue meanwhile goes on with the next request.
//
// A close asked for after an open leaves the view closed once that open has finished, even
// when the open was still queued or the view was still in its OnPreOpen when the close was
// taken. A key whose template cannot be loaded, or whose root has no view, completes its
// request without a view (logged with the key) and can be asked for again.
#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Connection.h"
#include "engine/tasks/Task.h"
#include "framework/singleton/MonoSingleton.h"
#include "ui/view/View.h"
#include "ui/view/ViewGroup.h"

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace wrn::Assets::Scripts::View {

// One queued request.
struct OperateViewRequest {
    std::string key;
    ViewGroup viewGroup = ViewGroup::Overlay;  // Overlay (0) for closes
    std::any viewData;                         // empty for closes
    ViewOperationType viewOperationType = ViewOperationType::Open;
    engine::CompletionSource<engine::Ref<View>> tcs;  // the view, or nothing, once processed
    uint64_t serial = 0;                              // place among all requests of the run
};

class ViewManager : public Common::Singleton::MonoSingleton<ViewManager> {
public:
    // What the manager knows of a key: a view, or the placeholder of one still loading.
    struct Entry {
        engine::Ref<View> view;
        bool loading = false;
    };

    static constexpr int kSortingOrder = 100;  // a canvas of its own draws above the scene's

    // Opening and closing (none of them waits)
    template <class T>
    void OpenView(const std::string& key, PreOpenAction<T> preOpenAction = nullptr,
                  ViewGroup viewGroup = ViewGroup::Default, std::any viewData = {}, View* parentView = nullptr) {
        std::function<void(View*)> before;
        if (preOpenAction) before = [preOpenAction](View* v) { preOpenAction(dynamic_cast<T*>(v)); };
        Open(key, std::move(before), viewGroup, std::move(viewData), parentView).Forget();
    }
    // Completes after the view's OnOpen, with the view, or nothing when the key has no view of
    // class T. A failure of its OnPreOpen reaches the awaiter.
    template <class T>
    engine::Task<engine::Ref<T>> OpenViewAsync(std::string key, ViewGroup viewGroup = ViewGroup::Default,
                                               std::any viewData = {}, View* parentView = nullptr) {
        engine::Ref<View> view = co_await Open(std::move(key), nullptr, viewGroup, std::move(viewData), parentView);
        co_return engine::Ref<T>(dynamic_cast<T*>(view.Get()));
    }
    // Closes only this key's view (not its sub-views). Ignored for a key never asked for.
    void CloseView(const std::string& key);

    // Questions
    // Created (not loading) and active.
    bool IsOpenedView(const std::string& key) const;
    // Created and inactive: a closed view ready to open again.
    bool HasAvailableView(const std::string& key) const;
    // The view of the key, open or closed; nullptr while loading or for an unknown key.
    View* FindVisableView(const std::string& key) const;
    const std::map<std::string, Entry>& ViewDic() const { return viewDic_; }
    const std::deque<OperateViewRequest>& operateViewRequest() const { return queue_; }
    engine::GameObject* GroupRoot(ViewGroup group) const;

    // The camera that renders the UI belongs to the trip displays, above this folder: they
    // register for the run how to have it (RegisterTrip), its object's transform or nullptr.
    // The manager makes sure of it when it starts and keeps it after every view it creates.
    static void SetUiCamera(engine::Engine& engine, std::function<engine::Transform*()> uiCamera);

protected:
    void OnInit() override;

private:
    // Per key: the serials of its latest open and close requests, and of the latest close the
    // queue has processed.
    struct KeyRequests {
        uint64_t lastOpen = 0;
        uint64_t lastClose = 0;
        uint64_t closeDone = 0;
    };

    engine::Task<engine::Ref<View>> Open(std::string key, std::function<void(View*)> preOpenAction,
                                         ViewGroup viewGroup, std::any viewData, View* parentView);
    engine::Task<engine::Ref<View>> OpenRoutine(std::string key, std::function<void(View*)> preOpenAction,
                                                ViewGroup viewGroup, std::any viewData, engine::Ref<View> parent);
    void TryNextView();
    engine::Task<> Process(OperateViewRequest request);
    engine::Task<engine::Ref<View>> ProcessOpen(const OperateViewRequest& request);
    engine::Task<> ProcessClose(const OperateViewRequest& request);
    engine::Task<engine::Ref<View>> CreateView(const OperateViewRequest& request);
    void Attach(View& view, ViewGroup group);
    bool HasQueuedOpen(const std::string& key) const;
    void BuildGroupRoots();
    static engine::Transform* UiCamera();  // nullptr without a registered camera

    std::map<ViewGroup, engine::Ref<engine::GameObject>> groupTable_;
    std::map<std::string, Entry> viewDic_;
    std::deque<OperateViewRequest> queue_;
    bool isProcessingGetView_ = false;
    uint64_t serial_ = 0;
    std::map<std::string, KeyRequests> requests_;
    std::map<std::string, engine::Connection> closeListeners_;  // one per created view
};

}  // namespace wrn::Assets::Scripts::View
