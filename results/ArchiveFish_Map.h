#pragma once
// A ground's tab in the fish archive. Pooled. The screen keeps one tab selected at a time:
// pressing the selected tab leaves it on, and choosing another switches it off.
#include <cstdint>
#include <functional>

#include "data/TableRows.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRef.h"
#include "framework/pool/AEntity.h"


class ArchiveFish_Map : public engine::WithFields<ArchiveFish_Map, AEntity<ArchiveFish_Map>> {
public:
    using SelectAction = std::function<void(uint16_t groundId, ArchiveFish_Map* tab)>;

    ArchiveFish_Map() { SetTypeName("ArchiveFish_Map"); }

    void Init() override;
    ArchiveFish_Map* GetObject() override { return this; }

    // Both names from the row; `select` runs (while `owner` lives) when the tab becomes selected.
    void SetTable(const Table_Map& row, const engine::Owner& owner, SelectAction select);
    // Selects the tab and runs its action, even when its toggle was on already.
    void Select();
    // The toggle's change.
    void OnSelect(bool on);
    // Another tab was chosen.
    void Deselect();

    bool isSelect() const { return isSelect_; }
    const Table_Map& table() const { return table_; }
    engine::Text* text_Name_Select() const { return text_Name_Select_.Get(*this); }
    engine::Text* text_Name_NoSelect() const { return text_Name_NoSelect_.Get(*this); }
    engine::Toggle* toggle_Select() const { return toggle_Select_.Get(*this); }

    static void Declare(engine::FieldsOf<ArchiveFish_Map>& f);

private:
    void SetIsSelect(bool on);
    void RunAction();

    engine::UiRef<engine::Text> text_Name_Select_;
    engine::UiRef<engine::Text> text_Name_NoSelect_;
    engine::UiRef<engine::Toggle> toggle_Select_;
    Table_Map table_;
    bool isSelect_ = false;
    engine::OwnedCallback<void(uint16_t, ArchiveFish_Map*)> action_Select_;
    engine::Connection actionLink_;   // keeps action_Select_ connected for its owner
    engine::Connection toggleChanged_;
};
