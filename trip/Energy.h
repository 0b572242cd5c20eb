#pragma once
// The bar of stored energy on the fishing screen. Its fill creeps toward the target at 0.5 per
// second and drops at once to a lower one; every raise of the target sends a spark (EnergyAnim)
// that runs along the bar behind the fill and goes back to the pool when it catches up, and a
// lightning icon pops. The trip controller sets the target and resets the bar.
#include <memory>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRef.h"
#include "framework/pool/ObjectPool.h"
#include "trip/FightWidgets.h"
#include "trip/Progress.h"
#include "ui/anim/Tweening.h"

// One spark: its needle creeps at 0.6 per second toward its target and its image shows only
// past 0.1, so a spark of a small gain never shows.
class EnergyAnim : public engine::WithFields<EnergyAnim, engine::Behaviour> {
public:
    static constexpr float kSpeed = 0.6f;        // fill per second
    static constexpr float kVisibleFrom = 0.1f;  // shown value above which the image shows

    EnergyAnim() { SetTypeName("EnergyAnim"); }

    float TargetProgress() const { return targetProgress; }
    // A target of 0 drops the spark and its needle to 0 at once.
    void SetTargetProgress(float v);
    float CurrentProcess() const { return currentProcess; }
    void Hide();

    engine::UiRef<Progress_Slider> progress_Slider;
    engine::UiRef<engine::Image> image;

    static void Declare(engine::FieldsOf<EnergyAnim>& f);

protected:
    void Update() override;

private:
    float targetProgress = 0;
    float currentProcess = 0;
};

class Energy : public engine::WithFields<Energy, engine::Behaviour>, public IEnergyBar {
public:
    static constexpr const char* kPoolName = "energyAnimPool";
    static constexpr float kSpeed = 0.5f;         // fill per second
    static constexpr float kCaughtUp = 0.01f;     // a spark this close below the fill is done

    using SparkPool = Common::Pool::ObjectPool<EnergyAnim>;

    Energy() { SetTypeName("Energy"); }

    // IEnergyBar
    void Reset() override;
    // Pops the lightning icon; a pop during a pop starts it again.
    void 显示闪电亮() override;
    // A raise takes one spark from the pool; the target is held between 0 and 1.
    void SetTargetProgress(float progress) override;

    float TargetProgress() const { return targetProgress; }
    float CurrentProcess() const { return currentProcess; }
    // The sparks running now.
    const std::vector<SparkPool::Item>& AnimObjs() const { return animObjs; }
    SparkPool* Pool() { return EnsurePool(); }

    engine::Ref<engine::GameObject> 闪电IconTrs;
    engine::Ref<Progress> progressEnergy;
    engine::Ref<EnergyAnim> energyAimTemplete;  // kept hidden
    engine::Ref<engine::GameObject> animParent;

    static void Declare(engine::FieldsOf<Energy>& f);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    SparkPool* EnsurePool();

    float targetProgress = 0;
    float currentProcess = 0;
    std::shared_ptr<SparkPool> animPool;
    bool poolRegistered_ = false;  // animPool sits in the scene's pool registry
    std::vector<SparkPool::Item> animObjs;
    std::vector<SparkPool::Item> AnimObjsToremove;
    Tweening::Sequence 闪电icon显示seq;  // built at the first pop, kept
};
