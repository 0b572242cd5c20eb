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
    r.Add<LocalizationStr>();
    r.Add<ImageLoaclizeByName>();
    r.Add<ImageLocalizeBySo>();
    r.Add<SetActiveByLocation>();
    r.Add<SQL::OpenCCSqlData>();
}
