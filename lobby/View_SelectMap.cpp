/*
 * Makes the globe's markers anew on each opening, turns the globe towards the current ground and
 * passes the player's choices to the opener's callbacks. OnOpen copies the open data into data_,
 * then LoadMapItem fills itemDic_ and starts the turn. A marker press goes through OnSelect to
 * ShowMapSmallItem, which binds the popup's buttons to OnBtnBack and OnCloseSmall. ChangeMap takes
 * no map id, so the opener has to remember the one SelectMap gave it earlier.
 */
#include "lobby/View_SelectMap.h"

#include <algorithm>
#include <cmath>

#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/pool/ReuseableObjectManagers.h"
#include "lobby/MapSmall_Item.h"
#include "lobby/SelectMap_Item.h"
#include "platform/SDKManager.h"

using namespace engine;

void View_SelectMap::Declare(FieldsOf<View_SelectMap>& f) {
    f.Field("地图块Trs", &View_SelectMap::地图块Trs);
    f.Field("mapRootParent", &View_SelectMap::mapRootParent);
    f.Field("selectMap_Item", &View_SelectMap::selectMap_Item);
    f.Field("button_Back", &View_SelectMap::button_Back);
    f.Field("mapTrans", &View_SelectMap::mapTrans);
}

// Angle gives only 0 to 180, so the sign comes from the z of the cross product. An anchor straight
// right of the centre has cross (0, 0, -1) and yields -90: turning the globe by -90 about z brings
// it to the bottom.
float View_SelectMap::朝下角度(Vector3 globeCentre, Vector3 anchor) {
    const Vector3 from = anchor - globeCentre;
    const Vector3 to = Vector3::down();
    if (from.SqrMagnitude() < 1e-15f) return 0;
    const float unsigned_ = Vector3::Angle(from, to);
    return Vector3::Dot(Vector3::Cross(from, to), Vector3::forward()) < 0 ? -unsigned_ : unsigned_;
}

void View_SelectMap::OnInit() {
    if (Button* b = button_Back.Get()) backClicked_ = b->OnClick().AddListener(*this, [this] { OnBack(); });
    // The template itself stays hidden, which is why LoadMapItem activates each marker it makes.
    if (SelectMap_Item* item = selectMap_Item.Get()) item->gameObject().SetActive(false);
    HidePopup();
}

void View_SelectMap::OnOpen() {
    const View_SelectMapData* data = OpenData<View_SelectMapData>();
    // Without open data the callbacks are empty rather than left from the last opening; each is
    // tested before it is called.
    data_ = data ? *data : View_SelectMapData{};
    HidePopup();
    // Must come before LoadMapItem, which only appends to the lists.
    itemDic_.clear();
    LoadMapItem();
    SDKManager::ShowInterstitial(SDKManager::PlacementId(k插屏广告上报Id));
}

void View_SelectMap::LoadMapItem() {
    auto& markers = ReuseableObjectManagers<SelectMap_Item>::Instance();
    markers.CleanAll();
    SelectMap_Item* prefab = selectMap_Item.Get();
    GameObject* globe = 地图块Trs.Get();
    GameObject* root = mapRootParent.Get();
    if (!prefab || !globe || !root) {
        Log::Error("View_SelectMap: the template has no marker, globe or marker root; no ground is shown");
        return;
    }
    const std::vector<Table_Map>& maps = Resources::Instance().table_Maps();
    const Vector3 scale = prefab->gameObject().GetTransform().LocalScale();
    const int32_t current = UserData::Instance().MapId();
    Transform& globeT = globe->GetTransform();
    for (int band = 0; band < globeT.ChildCount(); ++band) {
        Transform& anchors = globeT.GetChild(band);
        // A band or a table shorter than the layout leaves the rest of the anchors empty.
        const int count = std::min({kAnchorsPerBand, anchors.ChildCount(), static_cast<int>(maps.size())});
        // k restarts in each band, so a ground repeats around the globe: 3 full bands and 5
        // grounds give 15 markers, 3 per ground.
        for (int k = 0; k < count; ++k) {
            const Table_Map& row = maps[static_cast<size_t>(k)];
            SelectMap_Item* item = markers.Creat(prefab, &root->GetTransform(), scale, -1);
            if (!item) continue;
            item->Set跟随点Trs(&anchors.GetChild(k).gameObject());
            item->gameObject().SetActive(true);
            item->设置数据(row, row.tableId == current, *this, [this](int32_t id) { OnSelect(id); });
            itemDic_[row.tableId].push_back(Ref<SelectMap_Item>(item));
        }
    }

    auto it = itemDic_.find(current);
    if (it == itemDic_.end()) return;
    // 360 means no anchor found, since real angles stay within 180. Of -100, 20 and 140 the loop
    // keeps 20, the shortest turn, with its sign.
    float best = 360;
    for (const Ref<SelectMap_Item>& ref : it->second) {
        SelectMap_Item* item = ref.Get();
        GameObject* anchor = item ? item->跟随点Trs() : nullptr;
        if (!anchor) continue;
        const float angle = 朝下角度(globeT.Position(), anchor->GetTransform().Position());
        if (std::fabs(angle) < std::fabs(best)) best = angle;
    }
    if (std::fabs(best) < kTurnMinDegrees || best == 360) return;
    turn_.Kill();
    // best is an offset, not a target: a globe at z 30 with best -90 ends at -60.
    turn_ = Tweening::DOLocalRotate(globeT, Vector3{0, 0, best}, kTurnSeconds).SetRelative();
}

void View_SelectMap::OnSelect(int32_t mapId) {
    if (data_.SelectMap) data_.SelectMap(mapId);
    ShowMapSmallItem(mapId);
}

void View_SelectMap::ShowMapSmallItem(int32_t id) {
    MapSmall_Item* popup = mapTrans.Get();
    const Table_Map* map = Resources::Instance().GetMapTableFromId(id);
    if (!popup || !map) {
        Log::Warning(Str("View_SelectMap: no info popup or no ground ", id));
        return;
    }
    popup->gameObject().SetActive(true);
    // Stays null when the ground has no fish that is both king and rare; otherwise the first match
    // is shown.
    const Table_鱼* king = nullptr;
    const auto& pools = Resources::Instance().渔场_鱼库dic();
    if (auto pool = pools.find(id); pool != pools.end())
        for (const Table_鱼* fish : pool->second)
            if (fish && fish->是鱼王() && fish->是稀有鱼()) {
                king = fish;
                break;
            }
    popup->设置数据(*map, king);

    // The popup is reused for every ground, so old handlers are dropped before binding; otherwise
    // one press would run several.
    enterClicked_ = Connection();
    closeClicked_ = Connection();
    if (Button* b = popup->enterBtn.Get()) {
        b->RemoveAllClickListeners();
        enterClicked_ = b->OnClick().AddListener(*this, [this] { OnBtnBack(); });
    }
    if (Button* b = popup->closeBtn.Get()) {
        b->RemoveAllClickListeners();
        closeClicked_ = b->OnClick().AddListener(*this, [this] { OnCloseSmall(); });
    }
}

void View_SelectMap::OnBtnBack() {
    // Set before the callback, so the trip it starts can already read the flag.
    UserData::Instance().SetIsChangeMap(1);
    // Copied: the opener may reopen this screen, replacing data_, while it runs.
    if (auto changeMap = data_.ChangeMap) changeMap();
    else Log::Warning("View_SelectMap: opened without ChangeMap; no trip starts");
    Close();
    HidePopup();
}

void View_SelectMap::OnBack() {
    // Held in a local for the same reason as in OnBtnBack: data_ may be replaced during the call.
    if (auto back = data_.ChangeMapBack) back();
    Close();
    HidePopup();
}

void View_SelectMap::OnCloseSmall() { HidePopup(); }

void View_SelectMap::HidePopup() {
    if (MapSmall_Item* popup = mapTrans.Get()) popup->gameObject().SetActive(false);
}
