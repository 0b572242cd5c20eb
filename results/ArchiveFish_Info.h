#pragma once
// One entry of the fish archive: up to three fish ("???" in black until caught), seven reward
// levels with the next one marked, and the claim with its stamp. Pooled.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/PlayerRecords.h"
#include "data/TableRows.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRef.h"
#include "framework/pool/AEntity.h"
#include "ui/anim/Tweening.h"


class ArchiveFish_Info : public engine::WithFields<ArchiveFish_Info, AEntity<ArchiveFish_Info>> {
public:
    using EntryAction = std::function<void(ArchiveFish_Info*)>;
    static constexpr int32_t kLevels = 7;
    static constexpr size_t kFishSlots = 3;

    ArchiveFish_Info() { SetTypeName("ArchiveFish_Info"); }

    void Init() override;
    void OnDestroyed() override;
    ArchiveFish_Info* GetObject() override { return this; }

    // The screen's callbacks, run while `owner` lives: the claim, a fish icon and the detail.
    void SetCallbacks(const engine::Owner& owner, EntryAction onGetCoin, EntryAction onOpenFishInfo,
                      EntryAction onDetail);
    void SetTable(const Table_Archive& row);
    void SetInfo(std::shared_ptr<FishBookInfo> page);
    // The claim button, the no-claim mark and the pulse, from the page as it stands.
    void RefreshClaim();
    // The claim button's press: the screen's claim, then the stamp.
    void OnGet();

    bool Claimable() const;
    const std::shared_ptr<FishBookInfo>& info() const { return info_; }
    const Table_Archive& table() const { return table_; }

    engine::Text* text_Name() const { return text_Name_.Get(*this); }
    engine::Button* button_Get() const { return button_Get_.Get(*this); }
    engine::RectTransform* button_NoGet() const { return button_NoGet_.Get(*this); }
    engine::Button* button_Detail() const { return button_Detail_.Get(*this); }
    engine::Image* rewardImg() const { return rewardImg_.Get(*this); }
    engine::Image* comImg() const { return comImg_.Get(*this); }
    engine::RectTransform* fishTrans(size_t i) const;
    engine::RectTransform* rewardObj(size_t level) const;  // level 1 to 7

    static void Declare(engine::FieldsOf<ArchiveFish_Info>& f);

private:
    engine::Task<> LoadIcons(std::vector<std::pair<size_t, std::string>> icons);
    void Stamp();
    void StopPulse();

    engine::UiRef<engine::Text> text_Name_;
    engine::UiRef<engine::Button> button_Get_;
    engine::UiRef<engine::RectTransform> button_NoGet_;
    engine::UiRef<engine::Button> button_Detail_;
    engine::UiRef<engine::RectTransform> RewardObj_;
    engine::UiRef<engine::Image> rewardImg_;
    engine::UiRef<engine::Image> comImg_;
    std::vector<engine::UiRef<engine::RectTransform>> fishTransList_;  // children "FishIcon", "FishNameBg/FishName", "Grade"
    std::vector<engine::UiRef<engine::RectTransform>> rewardObjList_;  // the marker of each level
    std::shared_ptr<FishBookInfo> info_;
    Table_Archive table_;
    engine::OwnedCallback<void(ArchiveFish_Info*)> onGetCoin_, onOpenFishInfo_, onDetail_;
    std::vector<engine::Connection> callbackLinks_;
    engine::Connection getClicked_;
    engine::RoutineHandle icons_;
};
