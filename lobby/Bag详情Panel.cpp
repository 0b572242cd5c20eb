/*
 * Fills one shared popup in two stages: 显示弹窗 clears the old handler and callback and makes the
 * popup visible, then the Show routine loads sprites, writes texts and binds the button. opening_
 * ties each routine to its call, so a routine overtaken by a newer opening stops after its current
 * load. The mode setters touch only the button's label and whether it can be pressed, and showing
 * a row leaves both alone, so they have to be called for each row whose state differs.
 */
#include "lobby/Bag详情Panel.h"

#include <stdexcept>
#include <string>

#include "data/LocalizationManager.h"
#include "data/TackleNames.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/AA.h"
#include "ui/widgets/Bag已装备Item.h"

using namespace engine;

namespace {

// Text ids of the button labels.
constexpr int32_t k装备 = 44400, k已装备 = 44401, k体验中 = 44402, k未解锁 = 44403, k购买 = 43512, k已购买 = 44404;

// The loaded sprite's name; empty (logged) when it does not load.
Task<std::string> LoadSprite(std::string address) {
    auto handle = AA::LoadAssetAsync<SpriteAsset>(address);
    co_await handle->GetTask();
    if (handle->Succeeded() && handle->Result()) co_return handle->Result()->name;
    // A failed load does not stop the popup: Show passes the empty name on to the image and
    // continues with the texts and the button.
    Log::Warning(Str("Bag详情Panel: sprite '", address, "' did not load"));
    co_return std::string();
}

void SetText(const Ref<Text>& text, std::string word) {
    if (Text* t = text.Get()) t->SetText(std::move(word));
}

}  // namespace

void Bag详情Panel::Declare(FieldsOf<Bag详情Panel>& f) {
    f.Field("弹窗bgTrs", &Bag详情Panel::弹窗bgTrs);
    f.Field("渔具底板img", &Bag详情Panel::渔具底板img);
    f.Field("渔具img", &Bag详情Panel::渔具img);
    f.Field("等级txt", &Bag详情Panel::等级txt);
    f.Field("效果txt", &Bag详情Panel::效果txt);
    f.Field("名称txt", &Bag详情Panel::名称txt);
    f.Field("描述txt", &Bag详情Panel::描述txt);
    f.Field("按钮txt", &Bag详情Panel::按钮txt);
    f.Field("按钮", &Bag详情Panel::按钮);
}

std::string Bag详情Panel::效果Str(const Table_渔具& table) {
    return Str("<color=#F9513B>", Bag已装备Item::效果名(table.类别), ":</color><size=30>",
               Bag已装备Item::效果值Str(table.效果值), "</size>");
}

// --- button modes ---------------------------------------------------------------------------

void Bag详情Panel::SetMode(int32_t labelId, bool interactable) {
    if (labelId != 0) SetText(按钮txt, LocalizationManager::Instance().GetStrByIdNew(labelId));
    if (Button* b = 按钮.Get()) b->SetInteractable(interactable);
}

// These codes differ from the stored tackle state that the bag cells read: there 2 means equipped,
// here 1 shows 已装备 and 2 shows 体验中.
void Bag详情Panel::背包设置数据(int32_t 装备状态) {
    switch (装备状态) {
        case 0: SetMode(k装备, true); break;
        case 1: SetMode(k已装备, false); break;
        case 2: SetMode(k体验中, false); break;
        // Label id 0 makes SetMode skip the text, so the previous label stays.
        default: SetMode(0, false); break;
    }
}

void Bag详情Panel::渔具商店设置数据(int32_t 购买状态) {
    switch (购买状态) {
        case 0: SetMode(k未解锁, false); break;
        case 1: SetMode(k购买, true); break;
        case 2: SetMode(k已购买, false); break;
        default: SetMode(0, false); break;
    }
}

// --- showing --------------------------------------------------------------------------------

void Bag详情Panel::显示弹窗(const Table_渔具& table, const Owner& host, 按钮回调 callback) {
    const uint64_t opening = ++opening_;
    // Bound only once this opening's sprites are in: until then a press must not run the
    // handler of the row shown before.
    clickLink_ = Connection();
    if (Button* b = 按钮.Get()) b->RemoveAllClickListeners();
    callbackLink_ = Connection();
    callback_.Reset();
    if (callback) callbackLink_ = callback_.Connect(host, std::move(callback));
    shownId_ = table.ID;

    gameObject().SetActive(true);
    if (GameObject* body = 弹窗bgTrs.Get()) pop_.Restart(*body);
    // The row is copied into the lambda and again into Show's parameter, so the routine does not
    // depend on the caller's reference after its first wait.
    StartRoutine([this, table, opening]() { return Show(table, opening); });
}

Task<> Bag详情Panel::Show(Table_渔具 table, uint64_t opening) {
    std::string frame = co_await LoadSprite(TackleNames::底板Sprite(table.等级, table.花费类型));
    // Checked after each load because all openings write to the same widgets. If opening 2 starts
    // while opening 1 waits for its frame, opening 1 resumes, finds 2 in opening_ and ends without
    // touching the images.
    if (opening != opening_) co_return;  // a newer opening fills the popup
    if (Image* i = 渔具底板img.Get()) i->SetSprite(frame);
    std::string picture = co_await LoadSprite(TackleNames::图片Sprite(table.等级, table.花费类型, table.类别));
    if (opening != opening_) co_return;
    if (Image* i = 渔具img.Get()) i->SetSprite(picture);

    SetText(等级txt, Str("lv.", table.等级));
    try {
        // 效果Str throws for a kind outside 0-5. Returning from the handler leaves the name and
        // description as they were and never reaches Bind, so the button has no handler for this
        // row.
        SetText(效果txt, 效果Str(table));
    } catch (const std::out_of_range& e) {
        Log::Error(Str("Bag详情Panel: tackle ", table.ID, ": ", e.what(), "; the popup is left unfinished"));
        co_return;
    }
    SetText(名称txt, table.名称);
    SetText(描述txt, table.描述);
    Bind();
}

void Bag详情Panel::Bind() {
    Button* button = 按钮.Get();
    if (!button) {
        Log::Warning(Str("Bag详情Panel: '", gameObject().Name(), "' has no button"));
        return;
    }
    button->RemoveAllClickListeners();
    Ref<GameObject> popup(&gameObject());
    // The id is copied at binding time, so the handler reports the row it was bound for. The popup
    // is looked up again after the callback, which may have changed what is on screen.
    clickLink_ = button->OnClick().AddListener(*this, [this, popup, id = shownId_] {
        callback_.Call(id);
        if (GameObject* g = popup.Get()) g->SetActive(false);  // no closing animation
    });
}
