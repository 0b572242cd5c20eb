#include "ui/widgets/FlyCoin.h"

#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "ui/anim/Tweening.h"

using namespace engine;

void FlyCoin::SetCount(int count) {
    Text* label = text();
    if (!label) {
        Log::Warning(Str("FlyCoin on '", Name(), "': no label; given back at once"));
        DestroyObject();
        return;
    }
    // Sprite 1 of the rich text's sprite set is the coin.
    const long long magnitude = std::llabs(static_cast<long long>(count));
    label->SetText(std::string("<sprite=1>") + (count >= 0 ? "+" : "-") + std::to_string(magnitude));
    Transform& t = label->transform();
    // A label used again before its last flight ended must not be given back by that flight.
    Tweening::DOKill(t);
    Tweening::DOKill(*label);
    t.SetLocalPosition(Vector3::zero());
    Ref<FlyCoin> self(this);
    landed_ = Tweening::DOLocalMoveY(t, 150, 2).SetEase(Tweening::Ease::OutQuad).OnComplete(*this, [self] {
        if (FlyCoin* coin = self.Get()) coin->DestroyObject();
    });
    label->SetColor(Color{1, 1, 1, 1});
    Tweening::DOFade(*label, 0, 2).SetEase(Tweening::Ease::OutCirc);
}

void FlyCoin::Declare(FieldsOf<FlyCoin>& f) {
    f.Field("text", &FlyCoin::text_);
}
