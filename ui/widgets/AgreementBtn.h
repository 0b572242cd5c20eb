#pragma once
// The check box of the login screen's privacy agreement: the mark shows while it is on.
#include "engine/ui/Image.h"
#include "engine/ui/UiRef.h"
#include "ui/widgets/StateBtn.h"

class AgreementBtn : public StateBtn {
public:
    AgreementBtn() { SetTypeName("AgreementBtn"); }

    engine::Image* onMark() const { return onMark_.Get(*this); }

    static const engine::FieldList& DeclaredFields();
    const engine::FieldTable* Fields() const override;

protected:
    void On(bool anim) override;
    void Off(bool anim) override;

private:
    engine::UiRef<engine::Image> onMark_;
};
