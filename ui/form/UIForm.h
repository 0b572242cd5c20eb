#pragma once
// A form of the second UI system: a screen whose template carries a UIForm, opened by asset name
// through UIloader into a layer group of the loader's canvas, parked in a pool when closed and
// reused by the next open of its name. Subclasses animate their opening and closing in the
// awaitable pre-open and pre-close hooks.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "ui/view/OpenData.h"

// Layer groups of the loader's canvas, drawn in this order (a form parked under DeActive is
// inactive).
enum class UIGroup { Overlay = 0, Default = 1, Top = 2, DeActive = 3 };
// Closed -> PreOpening -> Opened -> PreClosing -> Closed.
enum class FormState { PreOpening = 0, Opened = 1, PreClosing = 2, Closed = 3 };

// What the loader calls on a form; only Close is part of a form's public face.
class IUIform {
public:
    virtual ~IUIform() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void InternalClose() = 0;
    virtual engine::Task<> PreOpen() = 0;
    virtual engine::Task<> PreClose() = 0;
};

class UIForm : public engine::WithFields<UIForm, engine::Behaviour>, public IUIform {
public:
    UIForm() { SetTypeName("UIForm"); }

    // Once, on the first open of this copy: OnInit runs before assetName is set.
    void Init(const std::string& assetName);
    // Asks the loader to close this form: raises closeEvent, which the loader listens to.
    void Close() override;
    engine::Sink<UIForm&> closeEvent() { return closeEvent_; }

    void SetFormData(std::any data) { formData_ = std::move(data); }
    bool Inited() const { return inited_; }

    ::FormState FormState = ::FormState::Closed;
    std::vector<std::string> Children;  // asset names of forms opened with this one as parent
    std::string assetName;  // the name the form was opened under

protected:
    // The data the opener passed, as the type this form opens with; nullptr when absent or of
    // another type. Another type is one error line naming the form and both types; so is absent
    // data, unless the form passes OpenDataAbsent::Allowed.
    template <class T>
    const T* FormData(OpenDataAbsent absent = OpenDataAbsent::Error) const {
        return OpenDataCheck::Get<T>(formData_, assetName.empty() ? TypeName() : assetName, absent);
    }

    // Hooks for subclasses; the awaitable ones run as tasks of this form, which end when it dies.
    virtual void OnInit() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual engine::Task<> OnPreOpen() { return engine::Task<>::Completed(); }
    virtual engine::Task<> OnPreClose() { return engine::Task<>::Completed(); }

private:
    // Reached through IUIform by the loader.
    void Open() override;
    void InternalClose() override;
    engine::Task<> PreOpen() override;
    engine::Task<> PreClose() override;

    std::any formData_;
    engine::Event<UIForm&> closeEvent_;
    bool inited_ = false;
};
