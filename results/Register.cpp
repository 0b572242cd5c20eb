/*
 * Adds the component types of this folder to the engine's component registry and connects the
 * reward collection to the view that opens for it. It keeps no state of its own; everything goes
 * into the engine passed in and into RewardCollect.
 */
#include "results/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "results/AquariumFish_Add.h"
#include "results/AquariumFish_Info.h"
#include "results/AquariumFish_Null.h"
#include "results/ArchiveFish_Info.h"
#include "results/ArchiveFish_Map.h"
#include "results/SchoolChild.h"
#include "results/SchoolController.h"
#include "results/Settlement_标签Item.h"
#include "results/Settlement_标签介绍.h"
#include "results/Settlement_鱼标签.h"
#include "results/View_Congratulate.h"
#include "results/View_Aquarium.h"
#include "results/View_FishArchive.h"
#include "results/View_Landing.h"
#include "results/View_Settlement.h"
#include "results/View_成就.h"
#include "results/View_水族馆展览.h"
#include "results/View_新手福利.h"
#include "results/View_每日福利.h"
#include "results/View_潮汐秘宝抽奖.h"
#include "results/View_钓鱼失败.h"
#include "results/View_领取收益.h"
#include "results/单成就详情Panel.h"
#include "results/成就_渔场Item.h"
#include "results/水族馆_鱼详情Panel.h"
#include "results/水族馆切换toggle.h"
#include "results/水族馆扩展格Panel.h"
#include "results/渔场成就详情Panel.h"
#include "results/限时商店弹窗.h"
#include "results/限时商店按钮.h"
#include "ui/view/RewardCollect.h"

// Types are named one by one as template arguments, so a new component needs both its header above
// and an Add line here. No Add uses the result of another.
void RegisterResults(engine::Engine& engine) {
    engine::ComponentRegistry& registry = engine.GetComponentRegistry();
    registry.Add<Settlement_标签Item>();
    registry.Add<Settlement_标签介绍>();
    registry.Add<Settlement_鱼标签>();
    registry.Add<View_Settlement>();
    registry.Add<View_钓鱼失败>();
    registry.Add<View_成就>();
    registry.Add<成就_渔场Item>();
    registry.Add<渔场成就详情Panel>();
    registry.Add<单成就详情Panel>();
    registry.Add<View_FishArchive>();
    registry.Add<ArchiveFish_Map>();
    registry.Add<ArchiveFish_Info>();
    registry.Add<View_领取收益>();
    // The one step that is not a registration. RewardCollect receives the function to call as a
    // pointer, so this file supplies the link between it and the view. Without this line, nothing
    // here would give RewardCollect an opener.
    RewardCollect::SetOpener(&View_领取收益::Open);
    registry.Add<View_每日福利>();
    registry.Add<View_新手福利>();
    registry.Add<View_潮汐秘宝抽奖>();
    registry.Add<View_Congratulate>();
    registry.Add<View_Landing>();
    registry.Add<限时商店按钮>();
    registry.Add<限时商店弹窗>();
    registry.Add<水族馆扩展格Panel>();
    registry.Add<水族馆_鱼详情Panel>();
    registry.Add<SchoolController>();
    registry.Add<SchoolChild>();
    registry.Add<View_Aquarium>();
    registry.Add<AquariumFish_Info>();
    registry.Add<AquariumFish_Null>();
    registry.Add<AquariumFish_Add>();
    registry.Add<水族馆切换toggle>();
    registry.Add<View_水族馆展览>();
}
