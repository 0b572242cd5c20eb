#pragma once
// The main menu between trips. It never opens a feature itself: each button runs a named
// action that the lobby state bound on it. For now: the ground's name, the top bar, the start,
// map, aquarium, 14+ and video-shop buttons and the click guide; the red dots, earnings, fish
// king and dialogue guide grow here with the lobby.
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "ui/view/View.h"
#include "ui/view/ViewClickGuide.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class MyBtn;
class UserInfor;

class View_Lobby : public engine::WithFields<View_Lobby, wrn::Assets::Scripts::View::View> {
public:
    engine::Ref<engine::Text> 地点显示txt;
    engine::Ref<MyBtn> btn_Start;
    engine::Ref<MyBtn> btn_Aqua;
    engine::Ref<MyBtn> btn_Map;
    engine::Ref<MyBtn> btn_View14;
    engine::Ref<MyBtn> btn_VideoShop;  // the template's video-shop entry (Open_VideoShop)
    engine::Ref<UserInfor> userInfor;

    // Opens the click guide over `targetRect`, pointing `dir` with the arrow scaled; returns
    // at once. The mask does not close it: CancelGuideClick does.
    void ShowGuideClick(engine::RectTransform& targetRect, Vector2Int dir, float arrowScale);
    static void CancelGuideClick();
    void Open_VideoShop();

    static void Declare(engine::FieldsOf<View_Lobby>& f);

protected:
    void OnInit() override;
    void OnOpen() override;

private:
    void StartGame();
    void Open_View_SelectMap();

    engine::Connection startClicked_, aquaClicked_, mapClicked_, view14Clicked_, videoClicked_;
};
