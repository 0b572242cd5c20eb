#include "lobby/UserInfor.h"

#include "platform/KVConfig.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/widgets/MyBtn.h"

using namespace engine;
using Shop = ShopConfig::Product_Type_All;

void UserInfor::Declare(FieldsOf<UserInfor>& f) {
    f.Field("text_Level", &UserInfor::text_Level);
    f.Field("text_Coin", &UserInfor::text_Coin);
    f.Field("text_Diamond", &UserInfor::text_Diamond);
    f.Field("text_Hook", &UserInfor::text_Hook);
    f.Field("text_SubTitle", &UserInfor::text_SubTitle);
    f.Field("btn_CoinShop", &UserInfor::btn_CoinShop);
    f.Field("btn_DiamondShop", &UserInfor::btn_DiamondShop);
    f.Field("btn_HookShop", &UserInfor::btn_HookShop);
    f.Field("backBtn", &UserInfor::backBtn);
}

void UserInfor::Init(const Owner& host, std::function<void(Shop)> openShop, std::function<void()> back,
                     const std::string& subTitle) {
    gameObject().SetActive(true);
    bool shop = KVConfig::Instance().ShowGiftAndShop();
    for (Ref<MyBtn>* b : {&btn_CoinShop, &btn_DiamondShop, &btn_HookShop})
        if (MyBtn* button = b->Get()) button->gameObject().SetActive(shop);
    openShopLink_ = Connection();
    openShop_.Reset();
    if (openShop) openShopLink_ = openShop_.Connect(host, std::move(openShop));
    if (Text* t = text_SubTitle.Get()) t->SetText(subTitle);
    if (MyBtn* b = backBtn.Get()) {
        b->RemoveAll();
        backClicked_ = back ? b->onClick().AddListener(host, std::move(back)) : Connection();
    }
    auto bind = [this](Ref<MyBtn>& button, Connection& kept, Shop type) {
        if (MyBtn* b = button.Get()) kept = b->onClick().AddListener(*this, [this, type] { OpenShop(type); });
    };
    bind(btn_CoinShop, coinClicked_, Shop::Coin);
    bind(btn_DiamondShop, diamondClicked_, Shop::Diamond);
    bind(btn_HookShop, hookClicked_, Shop::Hook);
    UnRegister();
    Register();
    HandleCoinChange();
    HandlediamondChange();
    HandleHookUpdate();
    HandleExpChange(0, false);
}

void UserInfor::OpenShop(Shop type) {
    openShop_.Call(type);
}

void UserInfor::Register() {
    UserData& user = UserData::Instance();
    coinChanged_ = user.Coin_Subject.AddListener(*this, [this] { HandleCoinChange(); });
    diamondChanged_ = user.Diamond_Subject.AddListener(*this, [this] { HandlediamondChange(); });
    hookChanged_ = user.Hook_UpdateEvent.AddListener(*this, [this] { HandleHookUpdate(); });
    expChanged_ = user.ExpChangeEvent.AddListener(*this, [this](int32_t exp, bool up) { HandleExpChange(exp, up); });
}

void UserInfor::UnRegister() {
    coinChanged_ = {};
    diamondChanged_ = {};
    hookChanged_ = {};
    expChanged_ = {};
}

void UserInfor::HandleCoinChange() {
    if (Text* t = text_Coin.Get()) t->SetText(std::to_string(UserData::Instance().CoinCount()));
}
void UserInfor::HandlediamondChange() {
    if (Text* t = text_Diamond.Get()) t->SetText(std::to_string(UserData::Instance().DiamondCount()));
}
void UserInfor::HandleHookUpdate() {
    UserData& user = UserData::Instance();
    if (Text* t = text_Hook.Get()) t->SetText(Str(user.Hook(), "/", user.GetMaxHook()));
}
void UserInfor::HandleExpChange(int32_t, bool) {
    if (Text* t = text_Level.Get()) t->SetText(Str("Lv.", UserData::Instance().Level()));
}
