#pragma once
// Shows the localized sprite of a name on its object's Image, and loads it again after every
// language change while it is enabled.
#include <memory>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class ImageLoaclizeByName : public engine::WithFields<ImageLoaclizeByName, engine::Behaviour> {
public:
    std::string spriteName;

    void Apply();

    static void Declare(engine::FieldsOf<ImageLoaclizeByName>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Task<> ApplyTask();

    engine::Ref<engine::Image> image_;  // found at start
    engine::Connection langChanged_;  // while enabled
};
