/*
 * Opens and closes views through one queue, one request at a time. Open queues a request and
 * waits; Process takes it, finds or builds the view and hands it back; OpenRoutine then runs the
 * caller's callback, PreOpen and InternalOpen outside the queue, so other requests may be handled
 * meanwhile. viewDic_ keeps built views for reuse, and closed ones wait under the DeActive root.
 * The serials in requests_ settle which of an overlapping open and close came last.
 */
#include "ui/view/ViewManager.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRoot.h"
#include "framework/assets/AA.h"
#include "framework/singleton/RunServices.h"

namespace wrn::Assets::Scripts::View {

using namespace engine;

namespace {
// BuildGroupRoots creates the roots in this order, which makes it their sibling order and so their
// draw order.
constexpr ViewGroup kGroups[] = {ViewGroup::Overlay, ViewGroup::Default, ViewGroup::Top, ViewGroup::DeActive};

// Kept in the engine's services rather than in the manager, so the camera can be set before a
// manager exists.
struct UiCameraHook {
    std::function<Transform*()> get;
};
}  // namespace

void ViewManager::SetUiCamera(Engine& engine, std::function<Transform*()> uiCamera) {
    engine.Services().GetOrCreate<UiCameraHook>().get = std::move(uiCamera);
}

Transform* ViewManager::UiCamera() {
    UiCameraHook* hook = Common::Singleton::FindInRun<UiCameraHook>();
    return hook && hook->get ? hook->get() : nullptr;
}

// --- set-up ----------------------------------------------------------------------------------

void ViewManager::OnInit() {
    GameObject& root = gameObject();
    root.SetLayer(Layers::UI);
    RectTransform::Of(root);
    // A manager made on demand has an object of its own: make it a root canvas like the scenes'.
    if (!root.GetComponent<CanvasScaler>()) {
        auto* scaler = root.AddComponent<CanvasScaler>();
        scaler->SetReferenceResolution({1080.f, 1920.f});
        scaler->SetMatchWidthOrHeight(0.5f);
    }
    if (!root.GetComponent<Canvas>()) root.AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
    if (!root.GetComponent<UiRoot>()) root.AddComponent<UiRoot>();
    BuildGroupRoots();
    UiCamera();  // screens expect it whenever UI shows
}

void ViewManager::BuildGroupRoots() {
    for (ViewGroup group : kGroups) {
        GameObject* g = GameObject::Create(ViewGroupName(group), &transform());
        g->SetLayer(Layers::UI);
        RectTransform& rt = RectTransform::Of(*g);
        rt.SetPivot({0.5f, 0.5f});
        rt.FillParent();
        g->GetTransform().SetLocalScale({1, 1, 1});
        g->GetTransform().SetLocalRotation(Quaternion::identity());
        rt.SetAnchoredPosition({0, 0});
        groupTable_[group] = g;
    }
}

// Null when the root was not built or has been destroyed; callers then leave the view where it is.
GameObject* ViewManager::GroupRoot(ViewGroup group) const {
    auto it = groupTable_.find(group);
    return it == groupTable_.end() ? nullptr : it->second.Get();
}

// --- questions -------------------------------------------------------------------------------

bool ViewManager::IsOpenedView(const std::string& key) const {
    auto it = viewDic_.find(key);
    if (it == viewDic_.end() || it->second.loading) return false;
    View* v = it->second.view.Get();
    return v && v->gameObject().ActiveSelf();
}

// True for a built view that is inactive: one that was closed, but also one still between its
// creation and InternalOpen.
bool ViewManager::HasAvailableView(const std::string& key) const {
    auto it = viewDic_.find(key);
    if (it == viewDic_.end() || it->second.loading) return false;
    View* v = it->second.view.Get();
    return v && !v->gameObject().ActiveSelf();
}

// Returns the view whether it is active or closed; null for an unknown key, while loading, or once
// the view is destroyed.
View* ViewManager::FindVisableView(const std::string& key) const {
    auto it = viewDic_.find(key);
    return it == viewDic_.end() ? nullptr : it->second.view.Get();
}

// Counts waiting requests only. The one being processed has already left the queue.
bool ViewManager::HasQueuedOpen(const std::string& key) const {
    return std::any_of(queue_.begin(), queue_.end(), [&](const OperateViewRequest& r) {
        return r.viewOperationType == ViewOperationType::Open && r.key == key;
    });
}

// --- requests --------------------------------------------------------------------------------

Task<Ref<View>> ViewManager::Open(std::string key, std::function<void(View*)> preOpenAction, ViewGroup viewGroup,
                                  std::any viewData, View* parentView) {
    // The parent may be destroyed while the view loads; the Ref then reads null and the view opens
    // without being linked.
    Ref<View> parent(parentView);
    return Tasks().Run([this, key = std::move(key), pre = std::move(preOpenAction), viewGroup,
                        data = std::move(viewData), parent]() mutable {
        return OpenRoutine(std::move(key), std::move(pre), viewGroup, std::move(data), parent);
    });
}

Task<Ref<View>> ViewManager::OpenRoutine(std::string key, std::function<void(View*)> preOpenAction,
                                         ViewGroup viewGroup, std::any viewData, Ref<View> parent) {
    OperateViewRequest request;
    request.key = key;
    request.viewGroup = viewGroup;
    // Copied, because the request's data goes to Init of a new view while PreOpen needs its own
    // afterwards.
    request.viewData = viewData;
    request.viewOperationType = ViewOperationType::Open;
    request.serial = ++serial_;
    requests_[key].lastOpen = request.serial;
    // Taken before the request moves into the queue, after which this local no longer owns the
    // completion source.
    Task<Ref<View>> handedOver = request.tcs.GetTask();
    queue_.push_back(std::move(request));
    TryNextView();

    Ref<View> ref = co_await handedOver;
    View* view = ref.Get();
    // Null stands for any failed open. The reason has been logged, and neither the callback nor
    // the hooks run.
    if (!view) co_return Ref<View>();
    // Linked before the pre-open wait, so a parent that closes during it also asks for this view's
    // close.
    if (View* p = parent.Get()) p->subViews.push_back(ref);
    if (preOpenAction) preOpenAction(view);
    co_await view->PreOpen(std::move(viewData));
    // Resolved again because the view may have been destroyed during the wait.
    view = ref.Get();
    if (!view) co_return Ref<View>();
    view->InternalOpen({});

    // A close asked for after this open, and already taken by the queue while the view was not
    // yet active, found nothing to close: close it now, in the queue's order.
    const KeyRequests& k = requests_[key];
    // Example: open is serial 5, close is 6. If the queue took 6 during pre-open, closeDone is 6
    // and the view is closed again here. If 6 is still queued, closeDone differs and the queue
    // will do it. A newer open with serial 7 makes lastClose the smaller, so the view stays open.
    if (k.lastClose > k.lastOpen && k.closeDone == k.lastClose) CloseView(key);
    co_return ref;
}

void ViewManager::CloseView(const std::string& key) {
    // A key whose open is still queued is not in ViewDic yet; its close must still count.
    if (!viewDic_.count(key) && !HasQueuedOpen(key)) return;
    OperateViewRequest request;
    request.key = key;
    request.viewOperationType = ViewOperationType::Close;
    request.serial = ++serial_;
    requests_[key].lastClose = request.serial;
    queue_.push_back(std::move(request));
    TryNextView();
}

// Starts the oldest request unless one is running. Process lowers the flag and calls this again,
// which keeps the queue moving.
void ViewManager::TryNextView() {
    if (isProcessingGetView_ || queue_.empty()) return;
    isProcessingGetView_ = true;
    OperateViewRequest request = std::move(queue_.front());
    queue_.pop_front();
    Tasks().Run([this, request = std::move(request)]() mutable { return Process(std::move(request)); }).Forget();
}

Task<> ViewManager::Process(OperateViewRequest request) {
    Ref<View> view;
    try {
        if (request.viewOperationType == ViewOperationType::Close)
            co_await ProcessClose(request);
        else
            view = co_await ProcessOpen(request);
    } catch (...) {
        // The queue must go on whatever one request did. (Were the manager gone, this frame
        // would have been stopped, not resumed.)
        Log::Error(Str("ViewManager: request for '", request.key, "' failed: ", detail::DescribeError(std::current_exception())));
        // An open that threw may leave its loading placeholder. Dropping it makes the key unknown
        // again, so CloseView ignores it until the next open.
        if (request.viewOperationType == ViewOperationType::Open) {
            auto it = viewDic_.find(request.key);
            if (it != viewDic_.end() && it->second.loading) viewDic_.erase(it);
        }
    }
    isProcessingGetView_ = false;
    // Completed after failures too, with a null view; otherwise OpenRoutine would wait forever.
    request.tcs.TrySetResult(view);
    TryNextView();
}

Task<> ViewManager::ProcessClose(const OperateViewRequest& request) {
    // Recorded before the early returns: a close that finds nothing active still has to count as
    // taken, since OpenRoutine compares this serial once its view is active.
    requests_[request.key].closeDone = request.serial;
    auto it = viewDic_.find(request.key);
    if (it == viewDic_.end()) co_return;
    View* view = it->second.view.Get();
    if (!view || !view->gameObject().ActiveSelf()) co_return;
    Ref<View> ref(view);
    view->InternalClose();
    // OnClose may destroy the view, so it is resolved again before it moves under the inactive
    // root.
    if (View* v = ref.Get())
        if (GameObject* deactive = GroupRoot(ViewGroup::DeActive))
            v->transform().SetParent(&deactive->GetTransform(), false);
    // Holds the queue for a frame, so the next request starts after the close has settled.
    co_await NextFrame();
}

// Reuses a built view when there is one, which skips Init: OnInit runs once per instance, while
// the hooks of each open run in OpenRoutine. Both new and reused views pass through Attach.
Task<Ref<View>> ViewManager::ProcessOpen(const OperateViewRequest& request) {
    Ref<View> ref;
    auto it = viewDic_.find(request.key);
    if (it != viewDic_.end() && !it->second.loading) {
        ref = it->second.view;
        if (!ref) {
            Log::Warning(Str("ViewManager: the view of '", request.key, "' was destroyed; loading it again"));
            viewDic_.erase(it);
        }
    }
    if (!ref) ref = co_await CreateView(request);
    if (View* view = ref.Get()) Attach(*view, request.viewGroup);
    co_return ref;
}

Task<Ref<View>> ViewManager::CreateView(const OperateViewRequest& request) {
    const std::string& key = request.key;
    // The placeholder makes the key known while it loads: IsOpenedView and HasAvailableView answer
    // false, yet CloseView accepts a close for it.
    viewDic_[key] = Entry{Ref<View>(), true};
    auto fail = [&](const std::string& why) {
        Log::Error(Str("ViewManager: cannot open '", key, "': ", why));
        viewDic_.erase(key);  // a later open tries again
        return Ref<View>();
    };

    auto handle = AA::LoadAssetAsync<ObjectTemplate>(key);
    co_await handle->GetTask();
    if (!handle->Succeeded()) co_return fail("its template could not be loaded");
    GameObject* made = AA::Loader().Instantiate(*handle->Result());
    if (!made) co_return fail("its template could not be built");
    made->SetActive(true);  // creation-time callbacks run while the instance is active
    // The instance can be destroyed during the frame waited for below, so only the Ref is used
    // across it.
    Ref<GameObject> instance(made);
    co_await NextFrame();

    GameObject* g = instance.Get();
    if (!g) co_return fail("its instance was destroyed in its first frame");
    // Hidden from here until InternalOpen activates it, so initialising and pre-open filling are
    // not seen.
    g->SetActive(false);
    std::vector<View*> views = g->GetComponents<View>();
    if (views.empty()) {
        Destroy(g);
        co_return fail("the root of its template carries no view");
    }
    if (views.size() > 1)
        Log::Warning(Str("ViewManager: the root of '", key, "' carries ", views.size(), " views; the first is used"));
    View* view = views.front();
    Ref<View> ref(view);

    if (GameObject* groupRoot = GroupRoot(request.viewGroup)) g->GetTransform().SetParent(&groupRoot->GetTransform(), false);
    Transform& t = g->GetTransform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(Quaternion::identity());
    t.SetLocalScale({1, 1, 1});
    RectTransform& rt = RectTransform::Of(*g);
    rt.SetOffsetMin({0, 0});
    rt.SetOffsetMax({1, 1});

    // The error is kept as text so that a throwing OnInit and one that destroyed its own view
    // share the cleanup below.
    std::string initError;
    try {
        view->Init(request.viewData);
    } catch (...) {
        initError = detail::DescribeError(std::current_exception());
    }
    view = ref.Get();
    if (!initError.empty() || !view) {
        if (GameObject* left = instance.Get()) Destroy(left);
        co_return fail(initError.empty() ? std::string("its view was destroyed in OnInit") : "its OnInit failed: " + initError);
    }
    // Set only after Init has succeeded, so OnInit cannot rely on the key.
    view->key = key;
    // The listener lasts while its connection is kept. A view rebuilt under the same key replaces
    // the old connection.
    closeListeners_[key] = view->closeEvent().AddListener(*this, [this](const std::string& k) { CloseView(k); });
    // Replaces the placeholder; from now on the view can be found and reused.
    viewDic_[key] = Entry{ref, false};
    if (Transform* camera = UiCamera()) camera->SetAsLastSibling();
    co_return ref;
}

// Also moves a reused view out of the DeActive root, or from the group of its last open into the
// one now asked for.
void ViewManager::Attach(View& view, ViewGroup group) {
    GameObject* root = GroupRoot(group);
    if (!root) {
        Log::Warning(Str("ViewManager: no group root ", ViewGroupName(group), " for '", view.key, "'; left in place"));
        return;
    }
    view.transform().SetParent(&root->GetTransform(), false);
    view.transform().SetAsLastSibling();  // above the views of the group opened before it
}

}  // namespace wrn::Assets::Scripts::View
