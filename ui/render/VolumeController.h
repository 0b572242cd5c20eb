#pragma once
// Switches the blur of the scene's post-processing volume on and off.
//
// Template field "volume": the volume ("@path").
#include "engine/assets/WithFields.h"
#include "engine/core/Object.h"
#include "engine/render/Volume.h"
#include "framework/singleton/MonoSingleton.h"

class VolumeController : public engine::WithFields<VolumeController, Common::Singleton::MonoSingleton<VolumeController>> {
public:
    VolumeController() { SetTypeName("VolumeController"); }

    // Sets the active switch of the profile's blur component; nothing when it has none.
    void SetBlur(bool b);

    static void Declare(engine::FieldsOf<VolumeController>& f);

    engine::Ref<engine::Volume> volume;

private:
    engine::VolumeProfile* profile() const;
};
