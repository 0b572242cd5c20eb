#include "data/Register.h"

#include "data/ImageLoaclizeByName.h"
#include "data/ImageLocalizeBySo.h"
#include "data/LocalizationStr.h"
#include "data/OpenCCSqlData.h"
#include "data/SetActiveByLocation.h"
#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterData(engine::Engine& engine) {
    engine::ComponentRegistry& r = engine.GetComponentRegistry();
    r.Register<LocalizationStr>("LocalizationStr");
    r.Register<ImageLoaclizeByName>("ImageLoaclizeByName");
    r.Register<ImageLocalizeBySo>("ImageLocalizeBySo");
    r.Register<SetActiveByLocation>("SetActiveByLocation");
    r.Register<SQL::OpenCCSqlData>("OpenCCSqlData");
}
