#pragma once
// Developer harness of the own tween sequences: registers the developer action "执行序列",
// which builds and runs three move-and-turn steps, an action, two awaited one-second waits
// and a completion callback on the rectangle, logging "action 执行", "Test1", "Test2",
// "CallBack 执行" and "Await Over" in that order. A new run kills the one still running.
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRef.h"

namespace MiniAnimation {

class MiniSequence;

class TestMiniSeq : public engine::WithFields<TestMiniSeq, engine::Behaviour> {
public:
    TestMiniSeq() { SetTypeName("TestMiniSeq"); }

    engine::RectTransform* rect() const { return rect_.Get(*this); }
    const std::shared_ptr<MiniSequence>& seq() const { return seq_; }

    void Start() override;

    static void Declare(engine::FieldsOf<TestMiniSeq>& f);

private:
    engine::Task<> Run();

    engine::UiRef<engine::RectTransform> rect_;
    engine::Vector2 originPos_;
    std::shared_ptr<MiniSequence> seq_;  // the sequence built last
    engine::Connection completed_;
};

}  // namespace MiniAnimation
