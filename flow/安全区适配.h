#pragma once
// Moves a UI element clear of a screen edge by the inset the start-up measured into
// GlobalData's safe area. It acts once, when it starts: a later change of the safe area does not
// move the element again.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"

enum class 安全区方向 { 上 = 0, 下 = 1, 左 = 2, 右 = 3 };

class 安全区适配 : public engine::WithFields<安全区适配, engine::Behaviour> {
public:
    安全区适配() { SetTypeName("安全区适配"); }

    void Start() override;

    static void Declare(engine::FieldsOf<安全区适配>& f);

    安全区方向 方向 = 安全区方向::上;
};
