#include "data/LocalizationStr.h"

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

using namespace engine;


void LocalizationStr::Apply() {
    // Until the language table has loaded a lookup gives the id in digits: the template's own
    // text stays, and the end of the load applies the text again.
    if (Resources::Instance().tableLangDic().empty()) return;
    std::string text = LocalizationManager::Instance().GetStrByIdNew(id);
    // Rich and plain text are one component here.
    if (Text* t = GetComponent<Text>()) t->SetText(beforeStr + text + afterStr);
}

void LocalizationStr::OnEnable() {
    LocalizationManager& loc = LocalizationManager::Instance();
    langChanged_ = loc.langChangeEvent.AddListener(*this, [this](LangType) { Apply(); });
    initOver_ = loc.initOverEvent.AddListener(*this, [this](LangType) { Apply(); });
}

void LocalizationStr::OnDisable() {
    langChanged_.Disconnect();
    initOver_.Disconnect();
}

void LocalizationStr::Start() { Apply(); }

void LocalizationStr::Declare(FieldsOf<LocalizationStr>& f) {
    f.Property<int>("id", [](const LocalizationStr& c) { return static_cast<int>(c.id); },
                    [](LocalizationStr& c, int v) { if (v >= 0 && v <= 0xFFFF) c.id = static_cast<uint16_t>(v); });
    f.Field("beforeStr", &LocalizationStr::beforeStr);
    f.Field("afterStr", &LocalizationStr::afterStr);
}
