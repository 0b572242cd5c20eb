/*
 * Keeps a tab's toggle, its two labels and isSelect_ in step. A toggle change reaches OnSelect,
 * which runs the action through RunAction when the tab was not yet selected. The action is where
 * the other tabs get their Deselect call.
 */
#include "results/ArchiveFish_Map.h"

#include "data/LocalizationManager.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;

void ArchiveFish_Map::Declare(FieldsOf<ArchiveFish_Map>& f) {
    f.Field("text_Name_Select", &ArchiveFish_Map::text_Name_Select_);
    f.Field("text_Name_NoSelect", &ArchiveFish_Map::text_Name_NoSelect_);
    f.Field("toggle_Select", &ArchiveFish_Map::toggle_Select_);
}

void ArchiveFish_Map::Init() {
    if (!toggleChanged_.Connected())
        if (Toggle* t = toggle_Select())
            toggleChanged_ = t->OnValueChanged().AddListener(*this, [this](bool on) { OnSelect(on); });
    // A tab taken from the pool starts unselected.
    if (Toggle* t = toggle_Select()) t->SetIsOnWithoutNotify(false);
    SetIsSelect(false);
}

void ArchiveFish_Map::SetTable(const Table_Map& row, const Owner& owner, SelectAction select) {
    table_ = row;
    const std::string name = LocalizationManager::Instance().GetStrByIdNew(row.name);
    if (Text* t = text_Name_Select()) t->SetText(name);
    if (Text* t = text_Name_NoSelect()) t->SetText(name);
    // Drops the previous row's action first, so a reused tab without a new one runs nothing.
    actionLink_ = Connection();
    action_Select_.Reset();
    if (select) actionLink_ = action_Select_.Connect(owner, std::move(select));
}

// Clearing isSelect_ lets OnSelect run the action if the toggle changes. If the toggle was already
// on and sends no change, isSelect_ is still false and the action is run here, so it runs once
// either way.
void ArchiveFish_Map::Select() {
    SetIsSelect(false);
    if (Toggle* t = toggle_Select()) t->SetIsOn(true);
    if (!isSelect_) RunAction();
}

void ArchiveFish_Map::OnSelect(bool on) {
    if (on && !isSelect_) {
        RunAction();
    } else if (!on && isSelect_) {
        // Tabs act as one group: the shown ground's tab stays on until another is chosen.
        if (Toggle* t = toggle_Select()) t->SetIsOnWithoutNotify(true);
    }
}

void ArchiveFish_Map::Deselect() {
    // Must not notify: OnSelect would see isSelect_ still true and switch the toggle back on.
    if (Toggle* t = toggle_Select()) t->SetIsOnWithoutNotify(false);
    SetIsSelect(false);
}

void ArchiveFish_Map::RunAction() {
    SetIsSelect(true);  // before the action, which deselects the other tabs
    action_Select_.Call(static_cast<uint16_t>(table_.tableId), this);
}

void ArchiveFish_Map::SetIsSelect(bool on) {
    isSelect_ = on;
    if (Text* t = text_Name_Select()) t->gameObject().SetActive(on);
    if (Text* t = text_Name_NoSelect()) t->gameObject().SetActive(!on);
}
