#pragma once
// The fish archive: a tab per fishing ground with archive entries and, for the chosen ground,
// its entries with their fish and reward levels. A claim pays the entry's current level and
// moves it to the next; the list is rebuilt 1.2 s later, once the stamp has landed. The pages
// and their rules are the player data's; this screen shows them and asks for the claim.
// Opened as "View_FishArchive" with a View_FishArchiveData.
#include <cstdint>
#include <functional>
#include <vector>

#include "data/Config.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "ui/view/View.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine
class ArchiveFish_Info;
class ArchiveFish_Map;
class IUserInfor;

struct View_FishArchiveData {
    std::function<void()> back;
    std::function<void(ShopConfig::Product_Type_All)> openShop;
};

class View_FishArchive : public engine::WithFields<View_FishArchive, wrn::Assets::Scripts::View::View> {
public:
    static constexpr const char* kKey = "View_FishArchive";
    static constexpr int kRebuildMs = 1200;  // after a claim: the stamp's landing

    View_FishArchive() { SetTypeName("View_FishArchive"); }

    engine::Ref<IUserInfor> userInfor;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> targetTrans;  // grows in when the screen opens
    engine::Ref<engine::Button> button_Back;
    engine::Ref<ArchiveFish_Info> archiveFish_Info;  // entry template
    engine::Ref<ArchiveFish_Map> archiveFish_Map;    // tab template
    engine::Ref<engine::ScrollRect> scrollRect;      // the entry list
    engine::Ref<engine::RectTransform> detailTrans;  // reward detail panel
    engine::Ref<engine::RectTransform> awardTrans;   // its seven reward slots

    int GetOrder() override { return 1; }

    void OnSelectMap(uint16_t groundId, ArchiveFish_Map* tab);
    void ShowInfo(uint16_t groundId);
    void OnGetCoin(ArchiveFish_Info* entry);
    void OnBack();

    int32_t nowSelect() const { return nowSelect_; }
    uint16_t tempSelect() const { return tempSelect_; }
    const std::vector<engine::Ref<ArchiveFish_Map>>& ArchiveFish_Maps() const { return ArchiveFish_Maps_; }
    // The entries of the ground shown, in book order.
    const std::vector<engine::Ref<ArchiveFish_Info>>& archiveFish_Infos() const { return archiveFish_Infos_; }

    static void Declare(engine::FieldsOf<View_FishArchive>& f);

protected:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void RecycleTabs();
    void RecycleEntries();
    void HideDetail();

    View_FishArchiveData data_;  // of the current opening
    int32_t nowSelect_ = 0;      // tab index, kept across openings
    uint16_t tempSelect_ = 1;    // ground shown
    std::vector<engine::Ref<ArchiveFish_Map>> ArchiveFish_Maps_;
    std::vector<engine::Ref<ArchiveFish_Info>> archiveFish_Infos_;
    engine::Connection backClicked_, detailClicked_;
    engine::RoutineHandle rebuild_;
};
