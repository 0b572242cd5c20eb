#pragma once
// The check box of the login screen's privacy agreement: the mark shows while it is on.
#include "engine/assets/WithFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRef.h"
#include "ui/widgets/StateBtn.h"

class AgreementBtn : public engine::WithFields<AgreementBtn, StateBtn> {
public:
    AgreementBtn() { SetTypeName("AgreementBtn"); }

    engine::Image* onMark() const { return onMark_.Get(*this); }

    static void Declare(engine::FieldsOf<AgreementBtn>& f);

protected:
    void On(bool anim) override;
    void Off(bool anim) override;

private:
    engine::UiRef<engine::Image> onMark_;
};
