/*
 * Turns open requests into shown forms and closes them back into pooled copies. OpenForm queues a
 * request and waits for its item; ProcessQueue lets one Serve run at a time, and Serve has Fetch
 * find the form in use or spawn one from the pool of its name. Placing, pre-open and open then
 * happen in the opener's task, outside the queue. CloseForm runs the pre-close, parks the form and
 * drops it from formInUsedTable. Since other work can run at each wait, forms are held by Ref and
 * checked again afterwards.
 */
#include "ui/form/UIloader.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/AA.h"
#include "framework/pool/MonoGamePoolObj.h"

using namespace engine;

namespace {

const char* GroupName(UIGroup group) {
    switch (group) {
        case UIGroup::Overlay: return "Overlay";
        case UIGroup::Default: return "Default";
        case UIGroup::Top: return "Top";
        case UIGroup::DeActive: return "DeActive";
    }
    return "Default";
}

// Pools forms by building each copy from the loaded template, so a form needs nothing beyond
// its template fields to be copied.
class FormPoolObj : public Common::Pool::MonoGamePoolObj<UIForm> {
public:
    FormPoolObj(UIForm* target, std::shared_ptr<const ObjectTemplate> tmpl)
        : MonoGamePoolObj(target), template_(std::move(tmpl)) {}

    // nullptr when the copy has no UIForm (the copy is destroyed again).
    std::shared_ptr<PoolObject<UIForm>> Clone() override {
        Assets* assets = Assets::Current();
        GameObject* copy = assets && template_ ? assets->Instantiate(*template_, nullptr) : nullptr;
        if (!copy) return nullptr;
        copy->GetTransform().SetPosition(Vector3::zero());
        UIForm* form = copy->GetComponent<UIForm>();
        if (!form) {
            Destroy(copy);
            return nullptr;
        }
        // The copy shares the template, so it can be cloned in its turn.
        return std::make_shared<FormPoolObj>(form, template_);
    }

private:
    std::shared_ptr<const ObjectTemplate> template_;
};

}  // namespace

void UIloader::OnInit() {
    MonoSingleton::OnInit();
    GameObject& self = gameObject();
    RectTransform::Of(self);
    // A canvas already on the object is kept and only reconfigured.
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas) canvas = self.AddComponent<Canvas>();
    canvas->SetSortingOrder(1);
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    // Created in drawing order, so Top comes after Default and covers it.
    for (UIGroup group : {UIGroup::Overlay, UIGroup::Default, UIGroup::Top, UIGroup::DeActive}) {
        GameObject* root = GameObject::Create(GroupName(group), &self.GetTransform());
        RectTransform& rt = RectTransform::Of(*root);
        rt.transform().SetLocalScale(Vector3::one());
        rt.transform().SetLocalPosition(Vector3::zero());
        rt.transform().SetLocalRotation(Quaternion::identity());
        rt.SetPivot({0.5f, 0.5f});
        // Anchors at opposite corners with zero offsets stretch the root over its whole parent:
        // under a 1080 by 1920 canvas it measures 1080 by 1920.
        rt.SetAnchors({0, 0}, {1, 1});
        rt.SetOffsetMin(Vector2::zero());
        rt.SetOffsetMax(Vector2::zero());
        groupTable[group] = root;
    }
}

// Falls back to the loader's own transform when the group's root is unknown or destroyed, so a
// form still gets a parent.
Transform* UIloader::GetParentByGroup(UIGroup group) const {
    auto it = groupTable.find(group);
    GameObject* root = it == groupTable.end() ? nullptr : it->second.Get();
    return root ? &root->GetTransform() : &transform();
}

// --- opening ---------------------------------------------------------------------------------

Task<Ref<UIForm>> UIloader::OpenForm(std::string assetName, UIGroup uiGroup, std::any formData,
                                     Ref<UIForm> parentForm) {
    // A task of the loader: it ends with it, and the opener then sees a cancellation.
    auto open = [this, assetName, uiGroup, formData = std::move(formData), parentForm]() mutable -> Task<Ref<UIForm>> {
        // The task is taken before the source moves into the queue; Serve later completes it
        // through the request.
        CompletionSource<FormItem> source;
        Task<FormItem> served = source.GetTask();
        openFormQueue.push_back(OpenViewRequest{assetName, uiGroup, formData, std::move(source)});
        ProcessQueue();
        FormItem item = co_await served;

        UIForm* form = item ? item->Target() : nullptr;
        if (!form) throw FormLoadError(Str("UIloader: form '", assetName, "' was destroyed while it opened"));
        Ref<UIForm> ref = form;
        // Set before Init and PreOpen, so the hooks of this open can already read the data. A
        // reused form gets the new data in place of the old.
        form->SetFormData(std::move(formData));
        // One listener per name: only one copy of a name is open at a time.
        closeListeners_[assetName] = form->closeEvent().AddListener(*this, [this](UIForm& f) { Close(f); });
        // First open of this copy only: it is placed with scale one and zero offsets before OnInit
        // runs, so OnInit can measure the form in its final parent. A reused copy skips this and
        // is only moved to its group below.
        if (!form->Inited()) {
            form->gameObject().SetActive(false);
            RectTransform& rt = RectTransform::Of(form->gameObject());
            rt.transform().SetParent(GetParentByGroup(uiGroup), false);
            rt.transform().SetLocalScale(Vector3::one());
            rt.transform().SetLocalPosition(Vector3::zero());
            rt.SetOffsetMin(Vector2::zero());
            rt.SetOffsetMax(Vector2::zero());
            form->Init(assetName);
        }
        UIForm* parent = parentForm.Get();
        // A closed parent is not given children, and a name is listed once however often it is
        // opened: opening "A" twice under the same parent leaves a single "A" in Children.
        if (parent && parent != form && parent->FormState != FormState::Closed &&
            std::find(parent->Children.begin(), parent->Children.end(), assetName) == parent->Children.end())
            parent->Children.push_back(assetName);
        // The form stays inactive through the whole pre-open and is shown just before Open.
        form->gameObject().SetActive(false);
        form->transform().SetParent(GetParentByGroup(uiGroup), true);

        // UIForm keeps these overrides private, so the loader reaches them through the interface.
        Task<> preOpen = static_cast<IUIform&>(*form).PreOpen();
        co_await preOpen;
        form = ref.Get();
        if (!form) throw FormLoadError(Str("UIloader: form '", assetName, "' was destroyed while it opened"));
        form->gameObject().SetActive(true);
        static_cast<IUIform&>(*form).Open();
        co_return ref;
    };
    return Tasks().Run(std::move(open));
}

// Starts the oldest request unless one is being served. It is called after each push and at the
// end of each Serve, which keeps the queue moving.
void UIloader::ProcessQueue() {
    if (isProcessingGetView || openFormQueue.empty()) return;
    isProcessingGetView = true;
    auto serve = [this, request = std::move(openFormQueue.front())]() mutable { return Serve(std::move(request)); };
    openFormQueue.pop_front();
    Tasks().Run(std::move(serve)).Forget();
}

// An exception from Fetch is kept and handled after the catch, so success and failure both reset
// the flag and go on to the next request. Without that, one failed load would block the opens
// behind it.
Task<> UIloader::Serve(OpenViewRequest request) {
    FormItem item;
    std::exception_ptr error;
    try {
        item = co_await Fetch(request.key);
    } catch (...) {
        error = std::current_exception();
    }
    // The queue is free again before the opener resumes, so whatever it opens next is served.
    isProcessingGetView = false;
    if (error) {
        Log::Error(Str("UIloader: open of '", request.key, "' failed: ", detail::DescribeError(error)));
        request.tcs.TrySetException(error);
    } else {
        request.tcs.TrySetResult(item);
    }
    ProcessQueue();
}

// Finds or makes the form for a name. A name in use gives back its present item, even one that is
// closing, and OpenForm then runs the pre-open on it again. Otherwise a copy comes from the name's
// pool, which the first open creates from the loaded template. As Serve runs one at a time, two
// loads of one name cannot both create a pool.
Task<UIloader::FormItem> UIloader::Fetch(std::string key) {
    if (auto it = formInUsedTable.find(key); it != formInUsedTable.end()) {
        if (it->second->IsAlive()) co_return it->second;  // the same form again, not a second copy
        formInUsedTable.erase(it);                        // destroyed from outside: make a new one
    }
    std::shared_ptr<FormPool> pool;
    if (auto it = formAssetPoolTable.find(key); it != formAssetPoolTable.end()) {
        pool = it->second;
    } else {
        Task<std::shared_ptr<const ObjectTemplate>> loading = ResourcesTool::LoadAssetAsync<ObjectTemplate>(key);
        std::shared_ptr<const ObjectTemplate> tmpl = co_await loading;
        if (!tmpl) throw FormLoadError(Str("UIloader: no form template '", key, "'"));
        // The pool's prototype has no form of its own, because Clone needs only the template.
        pool = FormPool::Creat(std::make_shared<FormPoolObj>(nullptr, tmpl));
        formAssetPoolTable[key] = pool;
    }
    FormItem item = pool->SpawnObj();
    if (!item || !item->Target()) {
        pool->Destory();
        formAssetPoolTable.erase(key);  // a later open loads the template again
        throw FormLoadError("formm obj not has a UIForm Compoent");
    }
    // Listed before the opener has even placed it, so a close during the pre-open already finds
    // the form.
    formInUsedTable[key] = item;
    co_return item;
}

// --- closing ---------------------------------------------------------------------------------

Task<> UIloader::Close(std::string assetName) {
    auto close = [this, assetName = std::move(assetName)]() -> Task<> {
        Task<> closing = CloseForm(assetName);
        co_await closing;
    };
    return Tasks().Run(std::move(close));
}

void UIloader::Close(UIForm& form) { Close(form.assetName).Forget(); }

// Closes children first, without waiting for them, then the form itself. A name not in use, or a
// form already destroyed, ends the close quietly.
Task<> UIloader::CloseForm(std::string assetName) {
    auto it = formInUsedTable.find(assetName);
    if (it == formInUsedTable.end()) co_return;
    FormItem item = it->second;
    UIForm* form = item->Target();
    if (!form) {
        formInUsedTable.erase(it);
        co_return;
    }
    Ref<UIForm> ref = form;
    // Each child's close starts now and runs on its own.
    std::vector<std::string> children = form->Children;
    // Walks a copy, as Close runs listeners that could change the form's own list. Names no longer
    // in use are passed over.
    for (const std::string& child : children)
        if (auto c = formInUsedTable.find(child); c != formInUsedTable.end())
            if (UIForm* childForm = c->second->Target()) childForm->Close();
    if ((form = ref.Get())) form->Children.clear();
    if (!form) co_return;

    Task<> preClose = static_cast<IUIform&>(*form).PreClose();
    co_await preClose;
    form = ref.Get();
    // An open of this name during the pre-close made the form opening again: it stays.
    if (!form || form->FormState != FormState::PreClosing) co_return;
    // Parked before InternalClose, so OnClose runs with the form already under DeActive.
    form->transform().SetParent(GetParentByGroup(UIGroup::DeActive), true);
    static_cast<IUIform&>(*form).InternalClose();
    if (auto pool = formAssetPoolTable.find(assetName); pool != formAssetPoolTable.end()) pool->second->RecycleObj(item);
    // Looked up again because the iterator from before the pre-close may be stale, and compared
    // with item so that a newer copy under this name keeps its entry.
    if (auto cur = formInUsedTable.find(assetName); cur != formInUsedTable.end() && cur->second == item)
        formInUsedTable.erase(cur);
}

// --- lookups and parked copies ---------------------------------------------------------------

UIForm* UIloader::GetForm(const std::string& assetName) const {
    // Also finds forms still opening or closing; nullptr for an unknown name or a destroyed form.
    auto it = formInUsedTable.find(assetName);
    return it == formInUsedTable.end() ? nullptr : it->second->Target();
}

void UIloader::DeleteFormUnUsed(const std::string& assetName) {
    if (auto it = formAssetPoolTable.find(assetName); it != formAssetPoolTable.end()) it->second->ReleaseUnUsed();
}

void UIloader::DeleteAllUnUsed() {
    for (auto& [name, pool] : formAssetPoolTable) pool->ReleaseUnUsed();
}

// The loader owns the pool and Fetch can drop it after a failed spawn, so callers should not keep
// the pointer.
const UIloader::FormPool* UIloader::PoolOf(const std::string& assetName) const {
    auto it = formAssetPoolTable.find(assetName);
    return it == formAssetPoolTable.end() ? nullptr : it->second.get();
}
