#include "fishing/View_Game.h"

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/TableRows.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"

using namespace engine;

void View_Game::Declare(FieldsOf<View_Game>& f) {
    f.Field("text_Ground", &View_Game::text_Ground);
}

void View_Game::OnOpen() {
    // Opened only by the fishing state with its record; anything else is reported and the
    // screen runs without callbacks rather than not at all.
    const ViewGameData* opened = OpenData<ViewGameData>();
    data = opened ? *opened : ViewGameData{};
    if (Text* t = text_Ground.Get()) {
        const Table_Map* map = Resources::Instance().GetMapTableFromId(UserData::Instance().MapId());
        t->SetText(map ? LocalizationManager::Instance().GetStrByIdNew(map->name) : "");
    }
}
