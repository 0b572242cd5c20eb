/*
 * Passes the bag screen's content calls on to PanelChildren, with this view as the root of the
 * lookup. Paths are handed over unchanged, so a caller writes out the whole path; View_Popup, by
 * contrast, puts "Pad/" in front of most names.
 */
#include "ui/view/View_Material.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/view/PanelChildren.h"

using namespace engine;

void View_Material::SetText(std::string_view path, const std::string& word) {
    PanelChildren::SetText(*this, path, word);
}

void View_Material::SetTextColor(std::string_view path, Color color) {
    PanelChildren::SetTextColor(*this, path, color);
}

void View_Material::SetImage(std::string_view path, const std::string& sprite) {
    PanelChildren::SetImage(*this, path, sprite);
}

void View_Material::Declare(FieldsOf<View_Material>& f) {
    // The strings are the field names used on the template side. Renaming a member here leaves its
    // string as it is unless the template changes too.
    f.Field("sureBtn", &View_Material::sureBtn);
    f.Field("closeBtn", &View_Material::closeBtn);
    f.Field("bag_Product_Item", &View_Material::bag_Product_Item);
    f.Field("name_Text", &View_Material::name_Text);
    f.Field("dur_Text", &View_Material::dur_Text);
    f.Field("Text_Des", &View_Material::Text_Des);
    f.Field("oriLevelText", &View_Material::oriLevelText);
    f.Field("durObj", &View_Material::durObj);
    f.Field("propObj", &View_Material::propObj);
    f.Field("Text_None", &View_Material::Text_None);
    f.Field("totalBg", &View_Material::totalBg);
}
