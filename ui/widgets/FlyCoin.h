#pragma once
// A floating label of a coin change ("<sprite=1>+25") that rises 150 units and fades out in
// 2 s, then goes back to the entity manager that made it. The aquarium makes one per tapped fish.
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRef.h"
#include "framework/pool/AEntity.h"

class FlyCoin : public engine::WithFields<FlyCoin, AEntity<FlyCoin>> {
public:
    FlyCoin() { SetTypeName("FlyCoin"); }

    void Init() override {}
    FlyCoin* GetObject() override { return this; }

    void SetCount(int count);
    engine::Text* text() const { return text_.Get(*this); }

    static void Declare(engine::FieldsOf<FlyCoin>& f);

private:
    engine::UiRef<engine::Text> text_;
    engine::Connection landed_;
};
