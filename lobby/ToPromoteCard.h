#pragma once
// One promoted app on the cross-promotion screen: its picture and a "new" mark that stays away
// for good once the card has been tapped (kept in the settings store per app).
#include <string>

#include "data/TableRows.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/tasks/Task.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
class MyBtn;

class ToPromoteCard : public engine::WithFields<ToPromoteCard, engine::Behaviour> {
public:
    static constexpr const char* kIconFolder = "Assets/Original/Texture/NeedPack/Premote/PromoteCard/";

    ToPromoteCard() { SetTypeName("ToPromoteCard"); }

    // Shows the new mark unless the app's card was tapped before, then loads the app's picture
    // (a picture that does not load leaves the template's).
    engine::Task<> InitInfor(Table_PromoteApp appConf);
    // The picture's address for an icon name; empty for a name that is no plain file name.
    static std::string IconAddress(const std::string& cardIcon);

    MyBtn* Btn() const;
    engine::GameObject* NewMark() const;
    engine::Image* CardIcon() const;

    static void Declare(engine::FieldsOf<ToPromoteCard>& f);

protected:
    void Start() override;

private:
    engine::UiRef<MyBtn> myBtn;
    engine::UiRef<engine::RectTransform> newMark;
    engine::UiRef<engine::Image> cardIcon;
    engine::Connection clicked_;
};
