/*
 * Connects the panel's two mode tabs, prepares its top bar and passes content changes on to its
 * child objects. Awake wires both tabs to OnSelect, which records the mode and shows the matching
 * page. On opening, OnPreOpen copies the open data into myData and hands its callbacks to the top
 * bar. The setters find their targets by path through PanelChildren, and only the button handlers
 * leave state here, in actions_. Nothing in the opening steps calls OnSelect, so the visible page
 * stays as it was until a tab or a caller selects one.
 */
#include "ui/view/View_Inten.h"

#include <stdexcept>

#include "data/LocalizationManager.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/view/IUserInfor.h"
#include "ui/view/PanelChildren.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

void View_Inten::Awake() {
    if (Button* b = intenBtn.Get())
        intenClicked_ = b->OnClick().AddListener(*this, [this] { OnSelect(ShopConfig::Inten_Type::Inten); });
    if (Button* b = evoBtn.Get())
        evoClicked_ = b->OnClick().AddListener(*this, [this] { OnSelect(ShopConfig::Inten_Type::Evolution); });
}

// The view object is reused between openings, so the list would otherwise come back at the place
// it was last scrolled to.
void View_Inten::OnEnable() {
    if (ScrollRect* list = scrollRect_Types.Get())
        if (RectTransform* content = list->Content()) content->SetAnchoredPosition({0, 0});
}

Task<> View_Inten::OnPreOpen() {
    const ViewIntenData* data = OpenData<ViewIntenData>();
    // Missing data and data of another type both end here. The throw comes before the copy, so
    // myData keeps its earlier content when an open fails.
    if (!data) throw std::invalid_argument("View_Inten opens only with a ViewIntenData");
    myData = *data;
    if (IUserInfor* bar = userInfor.Get())
        bar->Init(*this, myData.openCoinShop, myData.back, LocalizationManager::Instance().GetStrByIdNew(kSubTitleId));
    else
        Log::Warning("View_Inten: no top bar; the panel opens without one");
    // Nothing is awaited here; this statement is what makes the function a coroutine, so the
    // exception above travels in the task to whoever awaits it.
    co_return;
}

// --- content ---------------------------------------------------------------------------------

void View_Inten::SetText(std::string_view path, const std::string& word) { PanelChildren::SetText(*this, path, word); }

void View_Inten::SetTextColor(std::string_view path, Color color) { PanelChildren::SetTextColor(*this, path, color); }

void View_Inten::SetImage(std::string_view path, const std::string& sprite) {
    PanelChildren::SetImage(*this, path, sprite);
}

// Keeps one connection per path: a second call with the same path overwrites the stored one, after
// PanelChildren has already set the new handler. The key is copied into a string because the
// caller's view of the path may not outlive the call.
void View_Inten::SetButtonAction(std::string_view path, std::function<void()> action) {
    actions_.insert_or_assign(std::string(path), PanelChildren::SetButtonAction(*this, path, std::move(action)));
}

// The label is looked up on each call, so a change of language shows only after the next call.
void View_Inten::UpdateNeed(int needCoin) {
    if (Text* t = textNeed.Get())
        t->SetText(Str(LocalizationManager::Instance().GetStrByIdNew(kNeedTextId), ":", needCoin));
}

void View_Inten::OnSelect(ShopConfig::Inten_Type mode) {
    // Recorded before the pages are touched, so the mode is kept even when a page object is not
    // set.
    nowSelect = mode;
    Log::Info(Str("View_Inten: mode ", static_cast<int>(mode)));
    // Each page is compared with the mode instead of being toggled, so selecting the same tab
    // twice changes nothing. Evolution, for example, turns this page off and the next one on.
    if (GameObject* g = intenTrans.Get()) g->SetActive(mode == ShopConfig::Inten_Type::Inten);
    if (GameObject* g = evoTrans.Get()) g->SetActive(mode == ShopConfig::Inten_Type::Evolution);
}

// --- fields ----------------------------------------------------------------------------------

void View_Inten::Declare(FieldsOf<View_Inten>& f) {
    f.Field("dur_Text", &View_Inten::dur_Text);
    f.Field("Text_Des", &View_Inten::Text_Des);
    f.Field("beforeLevelText", &View_Inten::beforeLevelText);
    f.Field("afterLevelText", &View_Inten::afterLevelText);
    f.Field("beforeDesText", &View_Inten::beforeDesText);
    f.Field("afterDesText", &View_Inten::afterDesText);
    f.Field("oriLevelText", &View_Inten::oriLevelText);
    f.Field("rateText", &View_Inten::rateText);
    f.Field("affText", &View_Inten::affText);
    f.Field("text_Full", &View_Inten::text_Full);
    f.Field("text_intenFull", &View_Inten::text_intenFull);
    f.Field("textNeed", &View_Inten::textNeed);
    f.Field("beforeIcon", &View_Inten::beforeIcon);
    f.Field("afterIcon", &View_Inten::afterIcon);
    f.Field("durObj", &View_Inten::durObj);
    f.Field("propObj", &View_Inten::propObj);
    f.Field("beforeTrans", &View_Inten::beforeTrans);
    f.Field("afterTrans", &View_Inten::afterTrans);
    f.Field("intenTrans", &View_Inten::intenTrans);
    f.Field("evoTrans", &View_Inten::evoTrans);
    f.Field("totalBg", &View_Inten::totalBg);
    f.Field("beforeBg", &View_Inten::beforeBg);
    f.Field("afterBg", &View_Inten::afterBg);
    f.Field("text_Bg", &View_Inten::text_Bg);
    f.Field("mainTrans", &View_Inten::mainTrans);
    f.Field("resuTrans", &View_Inten::resuTrans);
    f.Field("intenBtn", &View_Inten::intenBtn);
    f.Field("evoBtn", &View_Inten::evoBtn);
    // These four members are vectors of UiRef, so they are declared through the list helper and
    // not through f.Field like the single refs.
    widgets::RefListField(f, "mainBgList", &View_Inten::mainBgList);
    widgets::RefListField(f, "materials", &View_Inten::materials);
    widgets::RefListField(f, "gradeTexts", &View_Inten::gradeTexts);
    widgets::RefListField(f, "materBtn", &View_Inten::materBtn);
    f.Field("scrollRect_Types", &View_Inten::scrollRect_Types);
    f.Field("userInfor", &View_Inten::userInfor);
}
