#pragma once
// The loader of the second UI system. It opens forms by asset name (a template in the built-in
// resource folder carrying a UIForm) into the layer groups of its canvas, serving open requests
// strictly one after another; it keeps one pool per name, so a closed form is parked under
// DeActive and the next open of its name reuses it; closing a form first closes the forms opened
// with it as parent.
//
// A failed template load, or a template without a UIForm, fails that open (its task faults with
// FormLoadError) and the loader goes on with the next request.
#include <any>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/PoolObject.h"
#include "framework/singleton/MonoSingleton.h"
#include "ui/form/UIForm.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

struct FormLoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class UIloader : public Common::Singleton::MonoSingleton<UIloader> {
public:
    using FormItem = std::shared_ptr<Common::Pool::PoolObject<UIForm>>;
    using FormPool = Common::Pool::ObjectPool<UIForm>;

    struct OpenViewRequest {
        std::string key;
        UIGroup uiGroup = UIGroup::Default;
        std::any viewData;
        engine::CompletionSource<FormItem> tcs;
    };

    UIloader() { SetTypeName("UIloader"); }

    // Opening and closing
    // Opens (or opens again) the form of that name in `uiGroup` and answers it as a T, or empty
    // when it is not one. With `parentForm` (open, not the form itself) the form closes with it.
    template <class T>
    engine::Task<engine::Ref<T>> Open(std::string assetName, UIGroup uiGroup, std::any formData = {},
                                      UIForm* parentForm = nullptr) {
        engine::Task<engine::Ref<UIForm>> opening =
            OpenForm(std::move(assetName), uiGroup, std::move(formData), engine::Ref<UIForm>(parentForm));
        engine::Ref<UIForm> form = co_await opening;
        co_return engine::Ref<T>(dynamic_cast<T*>(form.Get()));
    }
    // Closes the open form of that name after its children and its pre-close; nothing when it is
    // not open.
    engine::Task<> Close(std::string assetName);
    // Starts the close of `form` without waiting: every form's closeEvent.
    void Close(UIForm& form);

    // Lookups and parked copies
    UIForm* GetForm(const std::string& assetName) const;
    // Destroys the parked copies of one name, or of every name; open forms stay.
    void DeleteFormUnUsed(const std::string& assetName);
    void DeleteAllUnUsed();

    // Inspection (tests, developer tools)
    const FormPool* PoolOf(const std::string& assetName) const;
    bool IsProcessing() const { return isProcessingGetView; }
    size_t QueuedRequests() const { return openFormQueue.size(); }
    engine::Transform* GetParentByGroup(UIGroup group) const;

protected:
    void OnInit() override;

private:
    engine::Task<engine::Ref<UIForm>> OpenForm(std::string assetName, UIGroup uiGroup, std::any formData,
                                               engine::Ref<UIForm> parentForm);
    engine::Task<> CloseForm(std::string assetName);
    void ProcessQueue();
    engine::Task<> Serve(OpenViewRequest request);
    engine::Task<FormItem> Fetch(std::string key);

    std::map<UIGroup, engine::Ref<engine::GameObject>> groupTable;  // the root of each group
    std::map<std::string, FormItem> formInUsedTable;                 // open, opening or closing
    std::map<std::string, std::shared_ptr<FormPool>> formAssetPoolTable;
    std::deque<OpenViewRequest> openFormQueue;
    std::map<std::string, engine::Connection> closeListeners_;  // to the open copy of each name
    bool isProcessingGetView = false;  // a request is being served
};
