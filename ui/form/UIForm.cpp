/*
 * Moves a form through its states and calls the subclass hook of each step, setting the state
 * first so that the hook already sees it.
 */
#include "ui/form/UIForm.h"


using namespace engine;

void UIForm::Init(const std::string& name) {
    inited_ = true;
    OnInit();
    assetName = name;
}

void UIForm::Close() {
    closeEvent_.Invoke(*this);
}

void UIForm::Open() {
    FormState = ::FormState::Opened;
    OnOpen();
}

void UIForm::InternalClose() {
    FormState = ::FormState::Closed;
    OnClose();
}

Task<> UIForm::PreOpen() {
    return Tasks().Run([this]() -> Task<> {
        FormState = ::FormState::PreOpening;
        Task<> hook = OnPreOpen();
        co_await hook;
    });
}

Task<> UIForm::PreClose() {
    // A closed form stays Closed here, so a loader close waiting for PreClosing goes no further.
    if (FormState == ::FormState::Closed) return Task<>::Completed();
    FormState = ::FormState::PreClosing;
    return Tasks().Run([this]() -> Task<> {
        Task<> hook = OnPreClose();
        co_await hook;
    });
}
