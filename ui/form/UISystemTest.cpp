/*
 * Registers developer actions that drive the form loader by hand. Start wraps each action so that
 * it finds this component through a ref and passes its work to Run, which starts it as a task
 * nobody waits for. The work itself then calls the loader, or closes the stored form directly.
 */
#include "ui/form/UISystemTest.h"

#include "framework/DebugAction.h"
#include "ui/form/UIloader.h"

using namespace engine;

namespace {
Task<> OpenChild(const char* name) {
    UIloader* loader = UIloader::Instance();
    if (!loader) co_return;
    // The parent is looked up at this moment: if "UIFormTest" is not in use, GetForm gives nullptr
    // and the child opens without a parent, so closing that form later leaves it open.
    Task<Ref<UIFormDefault>> opening =
        loader->Open<UIFormDefault>(name, UIGroup::Default, {}, loader->GetForm("UIFormTest"));
    co_await opening;
}
Task<> CloseByName(const char* name) {
    UIloader* loader = UIloader::Instance();
    if (!loader) co_return;
    Task<> closing = loader->Close(name);
    co_await closing;
}
}  // namespace

void UISystemTest::Run(std::function<Task<>(UISystemTest&)> work) {
    auto task = [self = Ref<UISystemTest>(this), work = std::move(work)]() -> Task<> {
        if (UISystemTest* t = self.Get()) {
            Task<> running = work(*t);
            co_await running;
        }
    };
    Tasks().Run(std::move(task)).Forget();
}

void UISystemTest::Start() {
    // Each action reaches this component through a ref: after it is gone they do nothing.
    Ref<UISystemTest> self = this;
    auto action = [self](std::function<Task<>(UISystemTest&)> work) {
        return [self, work] {
            if (UISystemTest* t = self.Get()) t->Run(work);
        };
    };
    DebugAction::AddAction("open0", action([](UISystemTest& t) -> Task<> {
        UIloader* loader = UIloader::Instance();
        if (!loader) co_return;
        // The component can be destroyed while the open is awaited, so t must not be used after
        // it; the ref is asked again instead.
        Ref<UISystemTest> keep = &t;
        Task<Ref<UIFormDefault>> opening = loader->Open<UIFormDefault>("UIFormTest", UIGroup::Default);
        Ref<UIFormDefault> opened = co_await opening;
        if (UISystemTest* alive = keep.Get()) alive->form = opened;
        Task<> mask = CloseByName("GlabolMask");
        co_await mask;
    }));
    DebugAction::AddAction("close0", action([](UISystemTest& t) -> Task<> {
        // Goes through the form's own close event, whereas "close1" and "close2" ask the loader by
        // name.
        if (UIFormDefault* f = t.form.Get()) f->Close();
        co_return;
    }));
    DebugAction::AddAction("open1", action([](UISystemTest&) { return OpenChild("UIFormTest1"); }));
    DebugAction::AddAction("close1", action([](UISystemTest&) { return CloseByName("UIFormTest1"); }));
    DebugAction::AddAction("open2", action([](UISystemTest&) { return OpenChild("UIFormTest2"); }));
    DebugAction::AddAction("close2", action([](UISystemTest&) { return CloseByName("UIFormTest2"); }));
    DebugAction::AddAction("deleteAllUnUse", action([](UISystemTest&) -> Task<> {
        if (UIloader* loader = UIloader::Instance()) loader->DeleteAllUnUsed();
        co_return;
    }));
    DebugAction::AddAction("deleteform1", action([](UISystemTest&) -> Task<> {
        if (UIloader* loader = UIloader::Instance()) loader->DeleteFormUnUsed("UIFormTest1");
        co_return;
    }));
}
