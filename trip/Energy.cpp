/*
 * Drives the fill of the energy bar and the pooled sparks that chase it. SetTargetProgress takes a
 * spark for a raise; Update then moves the fill, hands its value to the live sparks as their
 * target and returns those that caught up to the pool. Sparks move in their own Update, slightly
 * faster than the fill, so they close in from behind. The pool is made on first need and given up
 * in OnDestroy.
 */
#include "trip/Energy.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/pool/MonoGamePoolObj.h"
#include "framework/pool/ObjectPoolCompoent.h"

using namespace engine;
using Common::Pool::MonoGamePoolObj;
using Common::Pool::ObjectPoolCompoent;

// --- EnergyAnim ------------------------------------------------------------------------------

void EnergyAnim::SetTargetProgress(float v) {
    // A NaN kept here would spread through the clamp in Update into the needle.
    targetProgress = std::isfinite(v) ? v : 0.f;
    // Zero also rewinds the needle, so a spark returned to the pool begins its next run from the
    // start.
    if (targetProgress == 0) {
        currentProcess = 0;
        if (Progress_Slider* needle = progress_Slider.Get(*this)) needle->ChangeProgress(0);
    }
}

void EnergyAnim::Hide() {
    if (Image* i = image.Get(*this)) i->SetEnabled(false);
}

void EnergyAnim::Update() {
    // The target is the upper bound, so a lower one pulls the needle down in a single frame. The
    // max keeps the range valid for a negative target.
    currentProcess = Mathf::Clamp(currentProcess + kSpeed * Time::DeltaTime(), 0.f, std::max(targetProgress, 0.f));
    if (Progress_Slider* needle = progress_Slider.Get(*this)) needle->ChangeProgress(currentProcess);
    if (Image* i = image.Get(*this)) {
        const bool visible = currentProcess > kVisibleFrom;
        if (i->Enabled() != visible) i->SetEnabled(visible);
    }
}

void EnergyAnim::Declare(FieldsOf<EnergyAnim>& f) {
    f.Field("progress_Slider", &EnergyAnim::progress_Slider);
    f.Field("image", &EnergyAnim::image);
}

// --- Energy ----------------------------------------------------------------------------------

Energy::SparkPool* Energy::EnsurePool() {
    if (animPool) return animPool.get();
    EnergyAnim* spark = energyAimTemplete.Get();
    if (!spark) {
        Log::Error(Str("Energy '", gameObject().Name(), "': no spark template (energyAimTemplete); no sparks run"));
        return nullptr;
    }
    auto wrapped = std::make_shared<MonoGamePoolObj<EnergyAnim>>(spark);
    ObjectPoolCompoent* service = ObjectPoolCompoent::Instance();
    // A pool of that name from another bar keeps its own template: this bar keeps a pool of
    // its own then, so the two never destroy each other's sparks.
    if (service && !service->TryGetPool<EnergyAnim>(kPoolName)) {
        animPool = service->CreatPool<EnergyAnim>(wrapped, kPoolName);
        // Remembered so that OnDestroy removes the registry's pool only when this bar put it
        // there.
        poolRegistered_ = animPool != nullptr;
    }
    if (!animPool) {
        Log::Info(Str("Energy: no pool \"", kPoolName, "\" in the scene's pool registry; the bar keeps its own"));
        animPool = SparkPool::Creat(wrapped);
    }
    return animPool.get();
}

void Energy::Start() {
    if (EnergyAnim* spark = energyAimTemplete.Get()) spark->gameObject().SetActive(false);
    // Only the fill is cleared: a target set before Start is kept, and the bar creeps to it from
    // 0.
    currentProcess = 0;
    if (Progress* fill = progressEnergy.Get()) fill->ChangeProgress(0);
    EnsurePool();
}

void Energy::SetTargetProgress(float v) {
    if (!std::isfinite(v)) {
        Log::Warning("Energy: a target that is not a finite number is ignored");
        return;
    }
    v = Mathf::Clamp01(v);
    // Compared with the old target, so it must come before the assignment below: going from 0.3 to
    // 0.5 sends a spark, while repeating 0.5 or dropping to 0.2 sends none.
    if (v > targetProgress) {
        if (SparkPool* pool = EnsurePool()) {
            SparkPool::Item item = pool->SpawnObj();
            EnergyAnim* spark = item ? item->Target() : nullptr;
            if (spark) {
                if (GameObject* parent = animParent.Get()) spark->transform().SetParent(&parent->GetTransform(), false);
                spark->transform().SetLocalPosition(Vector3::zero());
                // A reused spark may still have its image on; its own Update shows it again past
                // kVisibleFrom.
                spark->Hide();
                // Update walks this list; a spark missing from it would get no target and never go
                // back to the pool.
                animObjs.push_back(std::move(item));
            }
        }
    }
    targetProgress = v;
}

void Energy::显示闪电亮() {
    GameObject* icon = 闪电IconTrs.Get();
    if (!icon) return;
    // Built once and kept by SetAutoKill(false), so later pops only restart it. One pop takes 0.2
    // + 0.1 + 0.2 = 0.5 s and then hides the icon.
    if (!闪电icon显示seq.IsActive()) {
        Transform& t = icon->GetTransform();
        闪电icon显示seq = Tweening::NewSequence(*this)
                              .AppendCallback([this] {
                                  if (GameObject* i = 闪电IconTrs.Get()) {
                                      i->SetActive(true);
                                      i->GetTransform().SetLocalScale(Vector3::one());
                                  }
                              })
                              .Append(Tweening::DOScale(t, 1.5f, 0.2f))
                              .Append(Tweening::DOScale(t, 1.f, 0.1f))
                              .AppendInterval(0.2f)
                              .AppendCallback([this] {
                                  if (GameObject* i = 闪电IconTrs.Get()) i->SetActive(false);
                              })
                              .SetAutoKill(false)
                              .Pause();
    }
    闪电icon显示seq.Restart();
}

void Energy::Reset() {
    闪电icon显示seq.Pause();  // a running pop would show the icon again
    if (GameObject* icon = 闪电IconTrs.Get()) icon->SetActive(false);
    targetProgress = 0;
    currentProcess = 0;
    if (Progress* fill = progressEnergy.Get()) fill->ChangeProgress(0);
    // The sparks stay listed here; the next Update finds their gap to be 0 and recycles them.
    for (const SparkPool::Item& item : animObjs)
        if (EnergyAnim* spark = item->Target()) spark->SetTargetProgress(0);
}

void Energy::Update() {
    currentProcess = Mathf::Clamp(currentProcess + kSpeed * Time::DeltaTime(), 0.f, targetProgress);
    if (Progress* fill = progressEnergy.Get()) fill->ChangeProgress(currentProcess);

    for (const SparkPool::Item& item : animObjs) {
        EnergyAnim* spark = item->Target();
        if (!spark) {
            AnimObjsToremove.push_back(item);  // destroyed elsewhere: only forgotten
            continue;
        }
        spark->SetTargetProgress(currentProcess);
        // When the fill goes from 0.4 to 0.5 in 0.2 s, a spark starting at 0 is done on passing
        // 0.49, after about 0.82 s.
        if (spark->TargetProgress() - spark->CurrentProcess() < kCaughtUp) {
            AnimObjsToremove.push_back(item);
            spark->SetTargetProgress(0);
        }
    }
    if (AnimObjsToremove.empty()) return;
    // Removal waits until the loop above is over, since erasing inside it would invalidate its
    // iterators.
    std::erase_if(animObjs, [this](const SparkPool::Item& item) {
        return std::find(AnimObjsToremove.begin(), AnimObjsToremove.end(), item) != AnimObjsToremove.end();
    });
    if (animPool) animPool->RecycleObjs(AnimObjsToremove);
    AnimObjsToremove.clear();
}

void Energy::OnDestroy() {
    if (poolRegistered_)
        if (ObjectPoolCompoent* service = ObjectPoolCompoent::Instance()) service->DestoryPool<EnergyAnim>(kPoolName);
    animPool.reset();
    poolRegistered_ = false;
}

void Energy::Declare(FieldsOf<Energy>& f) {
    f.Field("闪电IconTrs", &Energy::闪电IconTrs);
    f.Field("progressEnergy", &Energy::progressEnergy);
    f.Field("energyAimTemplete", &Energy::energyAimTemplete);
    f.Field("animParent", &Energy::animParent);
}
