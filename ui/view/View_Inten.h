#pragma once
// The tackle upgrade panel, with an intensify and an evolve page. The shop screens that own it
// fill its content by child path; the panel itself sets up the top bar from its open data
// (`ViewIntenData`, required) and switches the pages.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/Config.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/math/Color.h"
#include "engine/ui/UiRef.h"
#include "ui/view/View.h"
#include "ui/view/ViewIntenData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
class IUserInfor;

class View_Inten : public engine::WithFields<View_Inten, wrn::Assets::Scripts::View::View> {
public:
    static constexpr int32_t kNeedTextId = 43064;   // before the coins an upgrade needs
    static constexpr int32_t kSubTitleId = 43115;   // the top bar's subtitle

    // Texts
    engine::Ref<engine::Text> dur_Text, Text_Des, beforeLevelText, afterLevelText, beforeDesText, afterDesText,
        oriLevelText, rateText, affText, text_Full, text_intenFull, textNeed;
    // Images
    engine::Ref<engine::Image> beforeIcon, afterIcon;
    // Objects and nodes; intenTrans is the intensify page, evoTrans the evolve page.
    engine::Ref<engine::GameObject> durObj, propObj, beforeTrans, afterTrans, intenTrans, evoTrans, totalBg, beforeBg,
        afterBg, text_Bg, mainTrans, resuTrans;
    // Buttons: the two mode tabs.
    engine::Ref<engine::Button> intenBtn, evoBtn;
    // Lists
    std::vector<engine::UiRef<engine::RectTransform>> mainBgList;
    std::vector<engine::UiRef<engine::RectTransform>> materials;
    std::vector<engine::UiRef<engine::Text>> gradeTexts;
    std::vector<engine::UiRef<engine::Button>> materBtn;
    engine::Ref<engine::ScrollRect> scrollRect_Types;  // the upgrade types
    engine::Ref<IUserInfor> userInfor;                 // the top bar
    ShopConfig::Inten_Type nowSelect = ShopConfig::Inten_Type::Inten;
    ViewIntenData myData;

    // Content, by child path below the panel's root
    void SetText(std::string_view path, const std::string& word);
    void SetTextColor(std::string_view path, engine::Color color);
    void SetImage(std::string_view path, const std::string& sprite);
    void SetButtonAction(std::string_view path, std::function<void()> action);
    // textNeed = text 43064, ":" and the coins.
    void UpdateNeed(int needCoin);
    // The mode tabs: shows the page of `mode` only.
    void OnSelect(ShopConfig::Inten_Type mode);

    int GetOrder() override { return 3; }

    // Template fields
    static void Declare(engine::FieldsOf<View_Inten>& f);

protected:
    void Awake() override;
    void OnEnable() override;
    engine::Task<> OnPreOpen() override;

private:
    std::map<std::string, engine::Connection, std::less<>> actions_;  // by path: the handler set here
    engine::Connection intenClicked_;
    engine::Connection evoClicked_;
};
