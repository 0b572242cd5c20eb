/*
 * Fills a pooled bag cell with either a tackle row or a prop, and hands a tap to the callback of
 * the current filling. Each filling raises filled_, replaces the row and drops the earlier
 * callback before it asks for pictures, so late loads and taps meet only the current content. The
 * button's listener stays bound across fillings because it reads the row and callback at tap time.
 */
#include "lobby/BagEquipment_Info.h"

#include "data/TackleNames.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/渔具Sprite.h"

using namespace engine;

void BagEquipment_Info::Declare(FieldsOf<BagEquipment_Info>& f) {
    f.Field("底板img", &BagEquipment_Info::底板img);
    f.Field("iconImg", &BagEquipment_Info::iconImg);
    f.Field("名称txt", &BagEquipment_Info::名称txt);
    f.Field("已装备obj", &BagEquipment_Info::已装备obj);
}

void BagEquipment_Empty::Declare(FieldsOf<BagEquipment_Empty>& f) {
    f.Field("isSelect", &BagEquipment_Empty::isSelect);
    f.Field("BuyId", &BagEquipment_Empty::BuyId);
}

void BagEquipment_Info::设置数据(const Table_渔具& 渔具, const Owner& host, 点击回调 点击格子) {
    const uint64_t filled = ++filled_;
    渔具table_ = 渔具;
    callbackLink_ = Connection();
    点击格子回调_.Reset();
    if (点击格子) callbackLink_ = 点击格子回调_.Connect(host, std::move(点击格子));
    BindButton();

    Ref<BagEquipment_Info> self(this);
    // Asked when a picture arrives: the cell may be gone or filled again. If filling 4 is still
    // loading when filling 5 starts, its check compares 5 with 4 and fails.
    auto wanted = [self, filled] { return self.Get() && self->filled_ == filled; };
    渔具Sprite::LoadInto(*this, Ref<Image>(iconImg.Get(*this)), TackleNames::图片Sprite(渔具.等级, 渔具.花费类型, 渔具.类别), wanted);
    if (Text* t = 名称txt.Get(*this)) t->SetText(渔具.名称);
    已装备_ = UserData::Instance().渔具状态(渔具.ID) == 2;
    渔具Sprite::LoadInto(*this, Ref<Image>(底板img.Get(*this)), TackleNames::底板Sprite(渔具.等级, 渔具.花费类型), wanted);
    if (RectTransform* mark = 已装备obj.Get(*this)) mark->gameObject().SetActive(已装备_);
}

void BagEquipment_Info::设置道具(const std::string& sprite, int32_t count) {
    const uint64_t filled = ++filled_;
    // With no row, a tap calls nothing and 设置已装备 changes the mark without storing a state.
    渔具table_.reset();
    callbackLink_ = Connection();
    点击格子回调_.Reset();
    已装备_ = false;
    Ref<BagEquipment_Info> self(this);
    auto wanted = [self, filled] { return self.Get() && self->filled_ == filled; };
    渔具Sprite::LoadInto(*this, Ref<Image>(iconImg.Get(*this)), sprite, wanted);
    渔具Sprite::LoadInto(*this, Ref<Image>(底板img.Get(*this)), TackleNames::底板Sprite(1, 货币类型::金币), wanted);
    if (Text* t = 名称txt.Get(*this)) t->SetText(Str("x", count));
    if (RectTransform* mark = 已装备obj.Get(*this)) mark->gameObject().SetActive(false);
}

void BagEquipment_Info::设置已装备(bool b) {
    已装备_ = b;
    if (RectTransform* mark = 已装备obj.Get(*this)) mark->gameObject().SetActive(b);
    if (渔具table_) UserData::Instance().设置渔具状态(渔具table_->ID, b);
}

void BagEquipment_Info::当格子点击时() {
    if (渔具table_) 点击格子回调_.Call(渔具table_->ID);
}

void BagEquipment_Info::BindButton() {
    // A refilled cell keeps its first listener; a second one would run the callback twice for one
    // tap.
    if (clickLink_.Connected()) return;
    if (Button* b = gameObject().GetComponent<Button>())
        clickLink_ = b->OnClick().AddListener(*this, [this] { 当格子点击时(); });
}
