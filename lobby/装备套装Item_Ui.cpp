/*
 * Registers each widget reference under a text name spelled like its member, so field data can
 * reach it by name. Single references go through Field, the two per-kind image lists through
 * RefListField.
 */
#include "lobby/装备套装Item_Ui.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

void 装备套装Item_Ui::Declare(FieldsOf<装备套装Item_Ui>& f) {
    f.Field("查看btn", &装备套装Item_Ui::查看btn);
    f.Field("购买btn", &装备套装Item_Ui::购买btn);
    f.Field("金币icon", &装备套装Item_Ui::金币icon);
    f.Field("钻石icon", &装备套装Item_Ui::钻石icon);
    f.Field("icon", &装备套装Item_Ui::icon);
    f.Field("套装名txt", &装备套装Item_Ui::套装名txt);
    f.Field("价格txt", &装备套装Item_Ui::价格txt);
    widgets::RefListField(f, "渔具底imgs", &装备套装Item_Ui::渔具底imgs);
    widgets::RefListField(f, "渔具imgs", &装备套装Item_Ui::渔具imgs);
}
