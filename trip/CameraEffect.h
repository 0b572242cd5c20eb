#pragma once
// A scene singleton with the hook the landed fish calls when it struggles; the hook shows
// nothing.
#include "engine/assets/WithFields.h"
#include "framework/singleton/MonoSingleton.h"

class CameraEffect : public engine::WithFields<CameraEffect, Common::Singleton::MonoSingleton<CameraEffect>> {
public:
    void OnDisplayLandingCamRTT() {}
};
