/*
 * Fills a promotion card from its data row and hides its mark on a tap. InitInfor sets the mark
 * from the stored clicked flag before its first wait, then loads the picture, so mark and button
 * do not depend on the picture arriving. The tap listener from Start hides the mark object but
 * does not write the flag itself.
 */
#include "lobby/ToPromoteCard.h"

#include "data/UserData.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/AA.h"
#include "ui/widgets/MyBtn.h"

using namespace engine;

namespace {
constexpr size_t kMaxIconName = 128;
}

void ToPromoteCard::Declare(FieldsOf<ToPromoteCard>& f) {
    f.Field("myBtn", &ToPromoteCard::myBtn);
    f.Field("newMark", &ToPromoteCard::newMark);
    f.Field("cardIcon", &ToPromoteCard::cardIcon);
}

MyBtn* ToPromoteCard::Btn() const { return myBtn.Get(*this); }
Image* ToPromoteCard::CardIcon() const { return cardIcon.Get(*this); }

GameObject* ToPromoteCard::NewMark() const {
    RectTransform* mark = newMark.Get(*this);
    return mark ? &mark->gameObject() : nullptr;
}

void ToPromoteCard::Start() {
    if (MyBtn* b = Btn())
        clicked_ = b->onClick().AddListener(*this, [this] {
            if (GameObject* mark = NewMark()) mark->SetActive(false);
        });
}

std::string ToPromoteCard::IconAddress(const std::string& cardIcon) {
    // The name comes from a data row: a plain file name, no folders.
    if (cardIcon.empty() || cardIcon.size() > kMaxIconName || cardIcon.find('/') != std::string::npos ||
        cardIcon.find('\\') != std::string::npos || cardIcon.find("..") != std::string::npos)
        return {};
    // The extension is added here, so a row's name comes without one: "fish" ends in
    // "PromoteCard/fish.png", while "fish.png" would end in "fish.png.png".
    return Str(kIconFolder, cardIcon, ".png");
}

Task<> ToPromoteCard::InitInfor(Table_PromoteApp appConf) {
    if (GameObject* mark = NewMark()) mark->SetActive(!UserData::Instance().isClickedPromoteCard(appConf.tableId));
    const std::string address = IconAddress(appConf.cardIcon);
    if (address.empty()) {
        Log::Warning(Str("ToPromoteCard: app ", appConf.tableId, " has no usable card icon; the template's stays"));
        co_return;
    }
    auto handle = AA::LoadAssetAsync<SpriteAsset>(address);
    co_await handle->GetTask();
    // A finished load may still carry no asset, so success and result are both tested before the
    // result is read.
    if (!handle->Succeeded() || !handle->Result()) {
        Log::Warning(Str("ToPromoteCard: card icon '", address, "' did not load; the template's stays"));
        co_return;
    }
    // The image is given the asset's name, not the asset object.
    if (Image* icon = CardIcon()) icon->SetSprite(handle->Result()->name);
}
