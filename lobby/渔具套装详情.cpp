/*
 * Shows the pieces of one tackle set and sells them. An opening loads its pictures one after
 * another, fills the matching entry for each piece and only then makes the panel visible. A click
 * on an entry opens the shared detail popup, whose buy action leads back here to check, equip,
 * charge, refresh the shop row and save. Openings and closings draw on the same counter, and after
 * each wait a task compares its number with it, so the latest request wins. Without a refresh
 * callback the panel is only a preview.
 */
#include "lobby/渔具套装详情.h"

#include <stdexcept>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/TackleNames.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/tasks/TaskScope.h"
#include "lobby/Bag详情Panel.h"
#include "lobby/渔具Sprite.h"
#include "platform/AnalyzeManager.h"
#include "platform/SDKManager.h"
#include "ui/view/View_Popup.h"
#include "ui/widgets/Bag已装备Item.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

namespace {

// Text ids.
constexpr int32_t k确定 = 43032, k购买成功 = 43127, k金币不足 = 44606, k钻石不足 = 45151, k等级不足 = 45152;
constexpr int32_t k强度 = 45154, k收线速度 = 45155, k灵敏度 = 45156, k伤害 = 45157, k重量 = 45158;

// Price colours: red when the player's funds do not cover the price, dark grey otherwise.
const Color k缺钱色{1, 0, 0, 1};
const Color k价格色{0.19607843f, 0.19607843f, 0.19607843f, 1};

std::string Lang(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

// The text with its "{0}" replaced by `value`.
std::string Fill(std::string text, const std::string& value) {
    // Only the first marker is replaced; a text without one comes back unchanged.
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void SetShown(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.Get()) o->SetActive(on);
}

std::string 上报Id(货币类型 t) {
    return SDKManager::PlacementId(t == 货币类型::钻石 ? 渔具套装详情::钻石渔具购买上报ID : 渔具套装详情::金币渔具购买上报ID);
}

// The report's count: the piece's place among all 72 pieces of a currency.
int 上报序号(const Table_渔具& row) { return static_cast<int>(row.类别) + row.等级 * 6 - 6; }

}  // namespace

void 套装渔具显示Ui物体::Declare(FieldsOf<套装渔具显示Ui物体>& f) {
    f.Field("详情btn", &套装渔具显示Ui物体::详情btn);
    f.Enum("类别", &套装渔具显示Ui物体::类别, {"鱼竿", "鱼线", "渔轮", "浮漂", "鱼钩", "鱼饵"});
    f.Field("渔具名Txt", &套装渔具显示Ui物体::渔具名Txt);
    f.Field("图标底img", &套装渔具显示Ui物体::图标底img);
    f.Field("图标Img", &套装渔具显示Ui物体::图标Img);
    f.Field("效果Txt", &套装渔具显示Ui物体::效果Txt);
    f.Field("未解锁obj", &套装渔具显示Ui物体::未解锁obj);
    f.Field("已购买obj", &套装渔具显示Ui物体::已购买obj);
    f.Field("价格obj", &套装渔具显示Ui物体::价格obj);
    f.Field("金币icon", &套装渔具显示Ui物体::金币icon);
    f.Field("钻石icon", &套装渔具显示Ui物体::钻石icon);
    f.Field("价格Txt", &套装渔具显示Ui物体::价格Txt);
}

void 渔具套装详情::Declare(FieldsOf<渔具套装详情>& f) {
    f.Field("弹窗Trs", &渔具套装详情::弹窗Trs);
    f.Field("套装图Img", &渔具套装详情::套装图Img);
    f.Field("套装名Txt", &渔具套装详情::套装名Txt);
    f.Field("渔具详情Panel", &渔具套装详情::渔具详情Panel);
    widgets::RefListField(f, "渔具uiObjs", &渔具套装详情::渔具uiObjs);
    f.Field("关闭btn", &渔具套装详情::关闭btn);
}

void 渔具套装详情::Awake() {
    if (Button* b = 关闭btn.Get()) closeClicked_ = b->OnClick().AddListener(*this, [this] { 关闭详情(); });
}

// Rod and line share one label; the other kinds have their own. A kind outside the six throws, and
// Show catches that for each piece.
std::string 渔具套装详情::效果Str(const Table_渔具& row) {
    int32_t id = 0;
    switch (row.类别) {
        case 渔具类别::鱼竿:
        case 渔具类别::鱼线: id = k强度; break;
        case 渔具类别::渔轮: id = k收线速度; break;
        case 渔具类别::浮漂: id = k灵敏度; break;
        case 渔具类别::鱼钩: id = k伤害; break;
        case 渔具类别::鱼饵: id = k重量; break;
    }
    // No label has the id 0, so 0 here means that no case matched.
    if (id == 0) throw std::out_of_range(Str("tackle kind ", static_cast<int32_t>(row.类别), " is outside 0-5"));
    return Fill(Lang(id), Bag已装备Item::效果值Str(row.效果值));
}

// --- showing --------------------------------------------------------------------------------

void 渔具套装详情::设置数据(const Owner& host, 刷新回调 购买后刷新, 货币类型 币, int32_t lv, 套装数据 套装数据dic) {
    // Taken before the task starts, so an older filling or closing that is still waiting sees that
    // it is out of date.
    const uint64_t opening = ++opening_;
    std::shared_ptr<刷新> refresh;
    // The callback is connected with the caller as host. `refresh` stays null when no callback is
    // given, and Show reads that as a preview.
    if (购买后刷新) {
        refresh = std::make_shared<刷新>();
        refresh->link = refresh->fn.Connect(host, std::move(购买后刷新));
    }
    // The object's own scope: the panel is hidden until its pictures are in, and a routine
    // would not run on a hidden object.
    Tasks()
        .Run([this, opening, refresh, 币, lv, dic = std::move(套装数据dic)]() mutable {
            // The lambda is mutable so that the set and the callback can be moved into the
            // coroutine, which takes them by value and keeps them through its waits.
            return Show(opening, std::move(refresh), 币, lv, std::move(dic));
        })
        .Forget();
}

Task<> 渔具套装详情::Show(uint64_t opening, std::shared_ptr<刷新> refresh, 货币类型 币, int32_t lv, 套装数据 dic) {
    UserData& user = UserData::Instance();
    // Funds and level are read once, before the first wait, so all pieces of a filling are judged
    // by the same numbers.
    const int64_t funds = 币 == 货币类型::钻石 ? user.DiamondCount() : user.CoinCount();
    货币_ = 币;
    const int32_t level = user.Level();
    const std::string currency(TackleNames::货币名(币));

    const std::string cover = co_await 渔具Sprite::Load(Str(lv, "级", currency, "-渔具-大"));
    if (opening != opening_) co_return;  // a newer opening fills the panel
    if (Image* i = 套装图Img.Get()) i->SetSprite(cover);
    if (Text* t = 套装名Txt.Get()) t->SetText(dic.empty() ? std::string() : dic.begin()->second.套装名);
    const std::string frame = co_await 渔具Sprite::Load(TackleNames::底板Sprite(lv, 币));
    // This check follows every load, since another opening or a close may have come during the
    // wait.
    if (opening != opening_) co_return;

    for (const auto& [kind, row] : dic) {
        套装渔具显示Ui物体* ui = nullptr;
        // Entries are found by their kind, not by their place in the list, so the template may
        // order them freely.
        for (const UiRef<套装渔具显示Ui物体>& r : 渔具uiObjs)
            if (套装渔具显示Ui物体* entry = r.Get(*this); entry && entry->类别 == kind) {
                ui = entry;
                break;
            }
        // A kind without an entry is logged and left out; the other pieces are still shown.
        if (!ui) {
            Log::Error(Str("没有找到类别为", static_cast<int32_t>(kind), "的渔具uiObj"));
            continue;
        }
        // Held as a reference because the entry could be gone when the picture arrives; the raw
        // pointer is used again only after the check below.
        Ref<套装渔具显示Ui物体> uiRef(ui);
        if (Text* t = ui->渔具名Txt.Get()) t->SetText(row.名称);
        if (Image* i = ui->图标底img.Get()) i->SetSprite(frame);
        const std::string picture = co_await 渔具Sprite::Load(TackleNames::图片Sprite(lv, 币, kind));
        if (opening != opening_ || !uiRef.Get()) co_return;
        if (Image* i = ui->图标Img.Get()) i->SetSprite(picture);
        // A piece of unknown kind costs only its effect text: the error is logged and the filling
        // goes on.
        try {
            if (Text* t = ui->效果Txt.Get()) t->SetText(效果Str(row));
        } catch (const std::out_of_range& e) {
            Log::Error(Str("渔具套装详情: tackle ", row.ID, ": ", e.what()));
        }
        SetShown(ui->金币icon, 货币_ == 货币类型::金币);
        SetShown(ui->钻石icon, 货币_ == 货币类型::钻石);
        if (Text* t = ui->价格Txt.Get()) {
            // Funds equal to the price are enough, the same rule as in the purchase.
            t->SetColor(funds < row.花费 ? k缺钱色 : k价格色);
            t->SetText(std::to_string(row.花费));
        }

        const bool owned = user.渔具状态(row.ID) != 0;
        if (refresh) {
            // 0 is locked, 1 is for sale, 2 is owned. The level is tested first: at player level 5
            // a piece that unlocks at 8 gets 0 whether owned or not.
            ui->状态 = level < row.解锁等级 ? 0 : owned ? 2 : 1;
            ui->clicked = Connection();
            if (Button* b = ui->详情btn.Get()) {
                // Entries are reused by each set, so the listener of the last one must go, or a
                // click would also open the old piece.
                b->RemoveAllClickListeners();
                // `row` is captured by copy, because the map it comes from ends with this
                // coroutine.
                ui->clicked = b->OnClick().AddListener(*this, [this, refresh, uiRef, row] {
                    if (套装渔具显示Ui物体* piece = uiRef.Get()) 打开渔具(refresh, piece, row);
                });
            }
            // Closes a detail popup left over from an earlier piece, so it does not stand over the
            // new set.
            if (Bag详情Panel* p = 渔具详情Panel.Get()) p->gameObject().SetActive(false);
            SetShown(ui->未解锁obj, ui->状态 == 0);
            SetShown(ui->价格obj, ui->状态 == 1);
            SetShown(ui->已购买obj, ui->状态 == 2);
        } else {
            // A preview: what is owned shows as bought, the rest as locked; the buttons stay.
            ui->状态 = owned ? 2 : 1;
            SetShown(ui->已购买obj, owned);
            SetShown(ui->未解锁obj, !owned);
            SetShown(ui->价格obj, false);
        }
    }

    // Reached only by the newest opening and after the last picture, so the panel does not appear
    // half filled.
    gameObject().SetActive(true);
    if (GameObject* body = 弹窗Trs.Get()) 弹窗Tween_.PlayForward(*body);
}

void 渔具套装详情::打开渔具(const std::shared_ptr<刷新>& refresh, 套装渔具显示Ui物体* ui, const Table_渔具& row) {
    Bag详情Panel* panel = 渔具详情Panel.Get();
    if (!panel) {
        Log::Warning("渔具套装详情: no tackle detail popup in the template; nothing to buy with");
        return;
    }
    // The popup is told the entry's state (0, 1 or 2) as well as the row, and gets it before it is
    // shown.
    panel->渔具商店设置数据(ui->状态);
    Ref<套装渔具显示Ui物体> uiRef(ui);
    // The popup can outlive this call, so the entry is kept as a reference and may be null on
    // buying; 购买渔具 accepts that.
    panel->显示弹窗(row, *this, [this, refresh, uiRef, row](int32_t) { 购买渔具(refresh, uiRef.Get(), row); });
    // The number reported is counted from 0, six per level: kind 2 at level 3 gives 2 + 3 * 6 - 6
    // = 14.
    AnalyzeManager::微信事件上报(上报Id(row.花费类型), AnalyzeManager::PlacementShown, 上报序号(row));
}

// --- buying ---------------------------------------------------------------------------------

void 渔具套装详情::购买渔具(const std::shared_ptr<刷新>& 购买后刷新, 套装渔具显示Ui物体* ui, const Table_渔具& 数据) {
    UserData& user = UserData::Instance();
    // The row's own currency: the panel may show another set by now.
    const bool diamonds = 数据.花费类型 == 货币类型::钻石;
    // Read again at the moment of purchase, because the funds may have changed since the panel was
    // filled.
    const int64_t funds = diamonds ? user.DiamondCount() : user.CoinCount();
    // Funds are tested before the level, so a player who lacks both gets the message about funds.
    // Neither refusal changes any data.
    if (funds < 数据.花费) {
        购买失败弹窗(Lang(diamonds ? k钻石不足 : k金币不足));
        return;
    }
    if (user.Level() < 数据.解锁等级) {
        购买失败弹窗(Lang(k等级不足));
        return;
    }

    // A bought piece is put to use at once. Another piece of the same kind in state 2, of any
    // level or currency, is therefore taken out of use first.
    for (const Table_渔具& row : Resources::Instance().渔具s())
        if (row.类别 == 数据.类别 && row.ID != 数据.ID && user.渔具状态(row.ID) == 2) user.设置渔具状态(row.ID, false);
    user.设置渔具状态(数据.ID, true);
    // The entry may be gone by now; the purchase goes through without it and only the marks are
    // skipped.
    if (ui) {
        SetShown(ui->已购买obj, true);
        SetShown(ui->价格obj, false);
        ui->状态 = 2;
    }
    // With 1000 coins and a price of 300, 700 is stored. The balance is the one tested above, so
    // it cannot fall below zero.
    if (diamonds)
        user.SetDiamondCount(funds - 数据.花费);
    else
        user.SetCoinCount(funds - 数据.花费);
    // Must come after the state is set: the shop row counts its owned pieces from the player data.
    // In a preview there is nothing to call.
    if (购买后刷新) 购买后刷新->fn.Call(数据.花费类型);

    购买成功弹窗();
    // Saved only after both the pieces and the balance have changed, so that one save holds the
    // whole purchase.
    user.保存玩家远程数据();
    AnalyzeManager::微信事件上报(上报Id(数据.花费类型), AnalyzeManager::PlacementClicked, 上报序号(数据));
}

void 渔具套装详情::购买成功弹窗() { View_Popup::OpenMessage("", Lang(k购买成功), Lang(k确定)); }

void 渔具套装详情::购买失败弹窗(const std::string& str) { View_Popup::OpenMessage("", str, Lang(k确定)); }

// --- closing --------------------------------------------------------------------------------

void 渔具套装详情::关闭详情() {
    // Also cancels a filling that is still loading, which would otherwise show the panel after it
    // was closed.
    const uint64_t opening = ++opening_;
    // A panel that is not visible has nothing to animate, so it is switched off directly.
    if (!gameObject().ActiveInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    Tasks().Run([this, opening] { return Closing(opening); }).Forget();
}

Task<> 渔具套装详情::Closing(uint64_t opening) {
    弹窗Tween_.PlayBackwards();
    // Gives the shrinking time to play before the object is hidden.
    co_await Delay(PopScale::kCloseWaitMs);
    if (opening == opening_) gameObject().SetActive(false);  // not when opened again meanwhile
}
