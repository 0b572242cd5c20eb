#pragma once
// The web build's download notice: kept across scene loads until the login state destroys it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class WebglDownload : public engine::Behaviour {
public:
    engine::Ref<engine::Text> dText;  // the notice's label

protected:
    void Start() override;
};
