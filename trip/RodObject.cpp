/*
 * Plays the rod's numbered clips, flies the lure and keeps the fishing line tied to the right
 * objects. The calls of the trip controller are recorded and then act through Play or on the line.
 * Play(1) starts a throw, Update carries the lure along its arc, and Land raises onLurePlop at the
 * end. LateUpdate then advances the line, at a rate chosen by the flags that Play, Throw and Reset
 * set. The line is a separate object handed in by SetFishLine, and the rod works without one.
 */
#include "trip/RodObject.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Animation.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SkeletonAnimation.h"
#include "framework/DebugAction.h"
#include "framework/RunFlags.h"
#include "framework/SoundManager.h"
#include "framework/pool/MonoGamePoolObj.h"
#include "framework/pool/ObjectPool.h"
#include "trip/Entity_Effect.h"
#include "trip/Factory.h"
#include "trip/FishLine.h"
#include "trip/LineEffect.h"

using namespace engine;
using Common::Pool::MonoGamePoolObj;
using Common::Pool::ObjectPool;

namespace {

// Sound ids of the sound table.
constexpr int32_t kSoundWaterPlop = 10;
constexpr int32_t kSoundSpool = 17;
constexpr int32_t kSoundThrow = 30;

constexpr const char* kIdle = "d_idle";
constexpr const char* kCasting = "d_casting";
constexpr const char* kBite = "d_bite";
constexpr const char* kBiteTug = "d_bite_tug";
constexpr const char* kTug = "d_tug";
constexpr const char* kShake = "d_shake";

constexpr int kMiddlePoints = 3;
constexpr float kFramesPerSecond = 60;
constexpr float kTrailingRate = 0.0005f;  // the line trails the flying lure this much slower

// A missing renderer, material or texture gives an empty name, so callers need no checks of their
// own.
std::string TextureName(const MeshRenderer* part) {
    if (!part || !part->SharedMaterial()) return "";
    auto texture = part->SharedMaterial()->GetTexture(Material::MainTextureProperty);
    return texture ? texture->name : "";
}

}  // namespace

// --- set-up ---------------------------------------------------------------------------------

void RodObject::SetFishLine(FishLine* fishLine) {
    fishLine_ = fishLine;
    if (!fishLine) return;
    GameObject* lure = m_pReadyLure.Get();
    // Without a lure both ends are tied to the tip. The third argument is 0 here and in Reset, and
    // 1 once the lure is cast or the fish is caught.
    fishLine->SetUp(Tip(), lure ? lure : Tip(), 0, kMiddlePoints);
}

FishLine* RodObject::GetFishLine() const { return fishLine_.Get(); }

void RodObject::SetTexture(MeshRenderer* part, const char* what, std::shared_ptr<const SpriteAsset> texture) {
    // No texture means keep the present one, without a warning; only a texture that has no
    // renderer to go on is reported.
    if (!texture) return;
    if (!part) {
        Log::Warning(Str("RodObject '", Name(), "': no ", what, " renderer for texture '", texture->name, "'"));
        return;
    }
    part->GetMaterial().SetMainTexture(std::move(texture));
}

void RodObject::SetRodTexture(std::shared_ptr<const SpriteAsset> texture) {
    SetTexture(m_pRodMaterial.Get(), "rod", std::move(texture));
}
void RodObject::SetReelTexture(std::shared_ptr<const SpriteAsset> texture) {
    SetTexture(m_pReelMaterial.Get(), "reel", std::move(texture));
}
void RodObject::SetLureTexture(std::shared_ptr<const SpriteAsset> texture) {
    SetTexture(m_pLureMaterial.Get(), "lure", std::move(texture));
}

std::string RodObject::RodTexture() const { return TextureName(m_pRodMaterial.Get()); }
std::string RodObject::ReelTexture() const { return TextureName(m_pReelMaterial.Get()); }
std::string RodObject::LureTexture() const { return TextureName(m_pLureMaterial.Get()); }

void RodObject::SetFishLineColor(Color32 color) {
    if (FishLine* line = fishLine_.Get()) line->ChangeColor(color);
}

Transform* RodObject::fishLineStartPosition() const {
    // The tip is the last guide, so the search runs backwards. If the last of three guides is
    // gone, the line starts at the second.
    for (auto it = linePoints.rbegin(); it != linePoints.rend(); ++it)
        if (GameObject* g = it->Get()) return &g->GetTransform();
    return nullptr;
}

GameObject* RodObject::Tip() {
    Transform* tip = fishLineStartPosition();
    return tip ? &tip->gameObject() : &gameObject();  // a rod without guides holds the line itself
}

// --- what the trip controller asks ----------------------------------------------------------

void RodObject::Record(std::string call) {
    // A long session must not grow this without end: the oldest half goes.
    if (calls_.size() >= static_cast<size_t>(kMaxCalls)) calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
    calls_.push_back(std::move(call));
}

// Recorded before Play checks the range, so a refused number appears in the record as well.
void RodObject::ChangeAnimation(int n) {
    Record(Str("ChangeAnimation(", n, ")"));
    Play(n);
}

void RodObject::CastingLure() {
    Record("CastingLure");
    // Only ties the line to the lure; the flight itself is started by Play(1).
    if (FishLine* line = fishLine_.Get()) line->SetUp(Tip(), m_pReadyLure.Get(), 1, kMiddlePoints);
}

void RodObject::设置浮漂位置() {
    Record("设置浮漂位置");
    GameObject* floatObject = 浮漂obj.Get();
    if (!floatObject) {
        Log::Warning(Str("RodObject '", Name(), "': no float to place"));
        return;
    }
    // Show hides the float, and this call brings it back at the point where the line meets the
    // water.
    floatObject->SetActive(true);
    if (auto* skeleton = floatObject->GetComponent<SkeletonAnimation>()) {
        // The strike clip plays once, and the looping clip queued behind it on the same track
        // takes over.
        skeleton->SetAnimation(0, "Strike_2", false);
        skeleton->AddAnimation(0, "Strill", true, 1);
    }
    floatObject->GetTransform().SetPosition(获取鱼线入水位置());
}

void RodObject::UpdateWaterEffectPosi(Transform* effect) {
    Record("UpdateWaterEffectPosi");
    // The line is tested because the position falls back to the origin without one, and the effect
    // would jump there.
    if (effect && fishLine_) effect->SetPosition(获取鱼线入水位置());
}

// Moves the line's end from the lure to the fish's mouth and pulls it straight. The lure is hidden
// in either case and stays so until Reset shows it again.
void RodObject::CatchLure(Transform* mouth) {
    Record("CatchLure");
    m_pMouthDummy = mouth ? &mouth->gameObject() : nullptr;
    if (FishLine* line = fishLine_.Get()) {
        if (mouth)
            line->SetUp(Tip(), &mouth->gameObject(), 1, kMiddlePoints);
        else
            Log::Warning(Str("RodObject '", Name(), "': a catch without a mouth; the line stays on the lure"));
        line->SetLineStatus(FishLine::LineStatus::straight);
    }
    if (GameObject* lure = m_pReadyLure.Get()) lure->SetActive(false);
}

void RodObject::SetTug(bool tug) {
    Record(tug ? "SetTug(true)" : "SetTug(false)");
    // 4 is the pull with the spool sound, 6 the same clip run backwards with the sound stopped.
    Play(tug ? 4 : 6);
}

void RodObject::StraightLine() {
    Record("StraightLine");
    if (FishLine* line = fishLine_.Get()) line->SetLineStatus(FishLine::LineStatus::easingToStraight);
}

Task<> RodObject::RelaxLine() {
    Record("RelaxLine");
    if (FishLine* line = fishLine_.Get()) line->SetLineStatus(FishLine::LineStatus::fishJump);
    // The task ends 800 ms after the line goes slack, so a caller that awaits it can time its next
    // step. The line's status is not put back here.
    co_await Delay(800);
}

void RodObject::DestroyLine() {
    Record("DestroyLine");
    Log::Info("DestroyLine");
    if (FishLine* line = fishLine_.Get()) line->Clear();
}

void RodObject::Init() {
    Record("Init");
    Reset();
}

void RodObject::Show() {
    Record("Show");
    // The line inside the rod and the fishing line are switched one by one along with the rod,
    // here and in Hide.
    if (LineRenderer* inRod = lineInRod.Get()) inRod->gameObject().SetActive(true);
    gameObject().SetActive(true);
    if (FishLine* line = fishLine_.Get()) line->gameObject().SetActive(true);
    if (GameObject* floatObject = 浮漂obj.Get()) floatObject->SetActive(false);
}

void RodObject::Hide() {
    Record("Hide");
    if (LineRenderer* inRod = lineInRod.Get()) inRod->gameObject().SetActive(false);
    gameObject().SetActive(false);
    if (FishLine* line = fishLine_.Get()) line->gameObject().SetActive(false);
}

void RodObject::ShowEnergyEffect() {
    Record("ShowEnergyEffect");
    FishLine* line = fishLine_.Get();
    LineRenderer* renderer = line ? line->m_pRenderer() : nullptr;
    if (!energyEffectPool || !renderer) {
        Log::Warning(Str("RodObject '", Name(), "': no energy light to show (", !energyEffectPool ? "no template" : "no line",
                         ")"));
        return;
    }
    auto item = energyEffectPool->SpawnObj();
    LineEffect* light = item ? item->Target() : nullptr;
    if (!light) return;
    // Size and rotation are set on every use, because a light from the pool may still carry those
    // of its last run.
    light->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    light->transform().SetRotation(Quaternion::identity());
    // The light can outlast the rod. With a weak pointer its end callback does not keep the pool
    // alive, and does nothing once OnDestroy has released it.
    std::weak_ptr<ObjectPool<LineEffect>> pool = energyEffectPool;
    light->StartEffect(renderer, [pool, item] {
        if (auto p = pool.lock()) p->RecycleObj(item);
    });
}

void RodObject::DoDragSkill(Vector3 direction) {
    Record("DoDragSkill");
    if (FishLine* line = fishLine_.Get()) {
        // The line is set to straighten before the skill starts to pull it.
        line->SetLineStatus(FishLine::LineStatus::easingToStraight);
        line->DoDragSkill(direction);
    }
}

// Without a line this is the origin, which a caller cannot tell from a real point; test
// `fishLine_` first where that matters.
Vector3 RodObject::获取鱼线入水位置() const {
    const FishLine* line = fishLine_.Get();
    return line ? line->GetTouchWaterPosi() : Vector3{};
}

bool RodObject::IsRodShake() const {
    // Does not look the component up as Clips does, so the answer is false until the reference is
    // set.
    const Animation* clips = m_pAnimation.Get();
    return clips && clips->IsPlaying(kShake);
}

// --- clips ----------------------------------------------------------------------------------

Animation* RodObject::Clips() {
    // Looked up on first need and then kept; while there is none, each call tries again.
    if (!m_pAnimation) m_pAnimation = GetComponent<Animation>();
    return m_pAnimation.Get();
}

void RodObject::Play(int n) {
    // A refused number changes nothing: the running clip, `m_nAniNum` and the flags stay as they
    // are.
    if (n < 0 || n > 6) {
        Log::Warning(Str("RodObject '", Name(), "': no rod animation ", n));
        return;
    }
    // LateUpdate reads this: at 0 the line is advanced even when no throw has set
    // `m_flagDrawLine`.
    m_nAniNum = n;
    Animation* clips = Clips();
    Animation* reel = m_pReelAnimation.Get();
    switch (n) {
        case 0:
            if (reel) reel->Stop();
            m_flagFight = false;
            if (clips) {
                clips->SetSpeed(kIdle, 0.2f);
                clips->Play(kIdle);
            }
            // Ends the loop that Tug(true) started, so going idle in the middle of a pull does not
            // leave the spool sounding.
            SoundManager::OnLoopFXStop(kSoundSpool);
            break;
        case 1:
            if (FishLine* line = fishLine_.Get()) {
                // The old line goes before Throw ties a new one between tip and lure.
                line->Clear();
                line->SetLineStatus(FishLine::LineStatus::easingToCurve);
            }
            if (clips) clips->Play(kCasting);
            Throw();
            break;
        case 2:
            // From the bite on, LateUpdate advances the line at its full rate, until Play(0)
            // clears the flag.
            m_flagFight = true;
            if (clips) {
                clips->SetSpeed(kBite, 0.7f);
                clips->Play(kBite);
            }
            break;
        // 3 and 4 show the same pull; only 4 sounds the spool.
        case 3: Tug(false); break;
        case 4: Tug(true); break;
        case 5:
            if (clips) clips->CrossFade(kShake, 0.3f);
            break;
        case 6:
            SoundManager::OnLoopFXStop(kSoundSpool);
            if (reel) reel->Stop();
            if (clips) {
                // Back from where the tug got to; from the end when no tug frame was seen.
                clips->SetSpeed(kBiteTug, -1);
                // If the pull had reached 0.4 s, the clip runs back from 0.4 s to its start.
                clips->SetTime(kBiteTug, m_fTugAniTime > 0 ? m_fTugAniTime : clips->GetLength(kBiteTug));
                clips->Play(kBiteTug);
            }
            break;
    }
}

void RodObject::Tug(bool withSound) {
    if (withSound) SoundManager::OnLoopFXPlay(kSoundSpool);
    if (Animation* reel = m_pReelAnimation.Get()) reel->Play();
    if (Animation* clips = Clips()) {
        // The speed must be set again, since Play(6) leaves this clip running backwards.
        clips->SetSpeed(kBiteTug, 1);
        clips->Play(kBiteTug);
        // Queued behind the pull, so the rod passes into the tug clip once the pull has played
        // out.
        clips->PlayQueued(kTug);
    }
}

void RodObject::Reset() {
    if (Animation* reel = m_pReelAnimation.Get()) reel->Stop();
    Play(0);
    m_fTime = 0;
    // A flight in progress is dropped without Land, so onLurePlop is not raised for it.
    m_flagFly = m_flagDrawLine = false;
    GameObject* lure = m_pReadyLure.Get();
    if (FishLine* line = fishLine_.Get()) {
        line->Clear();
        line->SetLineStatus(FishLine::LineStatus::straight);
        line->SetUp(Tip(), lure ? lure : Tip(), 0, kMiddlePoints);
    }
    if (lure) {
        lure->SetActive(true);
        // The flight places the lure in world space; this returns it to its place on its parent.
        lure->GetTransform().SetLocalPosition(Vector3{});
    }
}

// --- the throw ------------------------------------------------------------------------------

void RodObject::Throw() {
    GameObject* lure = m_pReadyLure.Get();
    if (!lure) {
        Log::Warning(Str("RodObject '", Name(), "': a throw without a lure; nothing flies"));
        return;
    }
    // The flight is worked out in full here, from the tip's position at this moment; rod movement
    // after the release does not bend it.
    m_vStartPos = Tip()->GetTransform().Position();
    m_vEndPos = kLureTarget;
    lure->GetTransform().SetPosition(m_vStartPos);
    // Up to the peak in kMaxTime, then down to the target's height; the later root of
    // y0 + vy t − g t² / 2 = y1 is the flight's time. A tip at or above the peak would make
    // no arc: it flies from just under the peak instead.
    float h = kMaxHeight - m_vStartPos.y;
    // Written as a negated comparison so that a NaN height takes this branch as well.
    if (!(h > 0.01f)) {
        Log::Warning(Str("RodObject '", Name(), "': the rod tip at y ", m_vStartPos.y, " is not below the throw's peak"));
        h = 0.01f;
        // The start is lowered together with `h`, so that the two still agree in the formulas
        // below.
        m_vStartPos.y = kMaxHeight - h;
    }
    // Gravity follows from the wanted peak and is not the world's. For example, a peak 2 above the
    // tip with kMaxTime at 1 gives a gravity of 4 and an upward speed of 4, which is used up after
    // exactly 1 s.
    m_fGravity = 2 * h / (kMaxTime * kMaxTime);
    m_fSpeedY = std::sqrt(2 * m_fGravity * h);
    // In the same example a target 2.5 below the tip gives (4 + √(16 + 20)) / 4 = 2.5 s. The root
    // is real as long as the target is not above the peak.
    m_fFlightTime =
        (m_fSpeedY + std::sqrt(m_fSpeedY * m_fSpeedY - 2 * m_fGravity * (m_vEndPos.y - m_vStartPos.y))) / m_fGravity;
    // Sideways speed is constant, so distance over flight time brings the lure to the target in x
    // and z just as it comes down to its height.
    m_fSpeedX = (m_vEndPos.x - m_vStartPos.x) / m_fFlightTime;
    m_fSpeedZ = (m_vEndPos.z - m_vStartPos.z) / m_fFlightTime;
    m_fTime = 0;
    m_vPos = m_vStartPos;
    if (FishLine* line = fishLine_.Get()) line->SetUp(Tip(), lure, 1, kMiddlePoints);
    // Land clears only `m_flagFly`; the line goes on being advanced until Reset clears
    // `m_flagDrawLine`.
    m_flagFly = m_flagDrawLine = true;
    SoundManager::OnFXSoundPlay(kSoundThrow);
}

void RodObject::Fly(float dt) {
    GameObject* lure = m_pReadyLure.Get();
    // With the lure gone the flight ends without Land: no splash, no sound and no onLurePlop.
    if (!lure) {
        m_flagFly = false;
        return;
    }
    m_fTime += dt;
    if (m_fTime >= m_fFlightTime) {
        // The last step lands on the target itself, whatever the frame length.
        m_vPos = m_vEndPos;
        lure->GetTransform().SetPosition(m_vPos);
        Land();
        return;
    }
    const float t = m_fTime;
    // Worked out from the start and the total time, not added up frame by frame, so the path is
    // the same at any frame rate.
    m_vPos = m_vStartPos + Vector3{m_fSpeedX, m_fSpeedY, m_fSpeedZ} * t + Vector3{0, -m_fGravity * t * t / 2, 0};
    lure->GetTransform().SetPosition(m_vPos);
}

void RodObject::Land() {
    // Cleared first, so a listener of onLurePlop that starts a new throw does not have its flag
    // wiped afterwards.
    m_flagFly = false;
    if (Factory* factory = Factory::Instance())
        if (Entity_Effect* plop = factory->GetEntityEffect(ITripEffects::EffectType::Water_LurePlop))
            plop->transform().SetPosition({m_vPos.x, m_vPos.y + 0.5f, m_vPos.z - 2});
    SoundManager::OnFXSoundPlay(kSoundWaterPlop);
    // Raised last, when the splash is placed and its sound started, because a listener may reset
    // the rod or throw again.
    onLurePlop.Invoke();
}

// --- the frame ------------------------------------------------------------------------------

void RodObject::Start() {
    if (Animation* clips = Clips(); clips && clips->HasClip(kIdle)) {
        clips->SetSpeed(kIdle, 0.2f);
        clips->Play(kIdle);
    }
    if (Animation* reel = m_pReelAnimation.Get()) reel->Stop();
    // The template itself stays hidden and serves as the source the pool is built on. Without it
    // there is no pool, and ShowEnergyEffect only warns.
    if (LineEffect* light = energyEffectTemplete.Get()) {
        light->gameObject().SetActive(false);
        energyEffectPool = ObjectPool<LineEffect>::Creat(std::make_shared<MonoGamePoolObj<LineEffect>>(light));
    }
    // It lights the line on demand, so only where developer actions are on.
    if (RunFlags::CanDebug()) {
        // The debug action can outlive the rod, so it holds a reference that is resolved when the
        // action runs.
        Ref<RodObject> self = this;
        DebugAction::AddAction("lineeffect", [self] {
            if (RodObject* rod = self.Get()) rod->ShowEnergyEffect();
        });
    }
    if (LineRenderer* inRod = lineInRod.Get()) inRod->SetPositionCount(static_cast<int>(linePoints.size()));
}

void RodObject::CopyGuidesToLine() {
    LineRenderer* inRod = lineInRod.Get();
    if (!inRod) return;
    // Keeps the renderer's point count in step with the guide list, should either have changed
    // since Start.
    if (inRod->PositionCount() != static_cast<int>(linePoints.size()))
        inRod->SetPositionCount(static_cast<int>(linePoints.size()));
    // A guide that is gone leaves its point where it last was; the other points keep their
    // indices.
    for (size_t i = 0; i < linePoints.size(); ++i)
        if (GameObject* g = linePoints[i].Get()) inRod->SetPosition(static_cast<int>(i), g->GetTransform().Position());
}

void RodObject::Update() {
    CopyGuidesToLine();
    if (m_flagFly) Fly(Time::DeltaTime());
    // Sampled each frame so that Play(6) knows how far the pull had come when it is told to run it
    // back.
    if (Animation* clips = m_pAnimation.Get()) m_fTugAniTime = clips->GetTime(kBiteTug);
}

void RodObject::LateUpdate() {
    // Copied again because the guides may have moved since Update, and the line must start at the
    // tip as it is drawn.
    CopyGuidesToLine();
    FishLine* line = fishLine_.Get();
    if (!line) return;
    // The line counts in frames of 1/60 s, so a frame of 1/30 s passes 2. Outside the fight a cast
    // line gets only 0.0005 of that, here 0.001.
    const float frames = Time::DeltaTime() * kFramesPerSecond;
    if (m_nAniNum == 0) line->OnUpdate(frames);
    if (m_flagDrawLine) line->OnUpdate(m_flagFight ? frames : frames * kTrailingRate);
}

void RodObject::OnDestroy() {
    // Null when Start found no template. Lights still running reach the pool only through weak
    // pointers, so their callbacks find nothing after this.
    if (energyEffectPool) energyEffectPool->Destory();
    energyEffectPool.reset();
}

// --- template fields ------------------------------------------------------------------------

void RodObject::Declare(FieldsOf<RodObject>& f) {
    f.Field("m_pReadyLure", &RodObject::m_pReadyLure);
    f.Field("m_pReelAnimation", &RodObject::m_pReelAnimation);
    f.Field("m_pRodMaterial", &RodObject::m_pRodMaterial);
    f.Field("m_pReelMaterial", &RodObject::m_pReelMaterial);
    f.Field("m_pLureMaterial", &RodObject::m_pLureMaterial);
    // ["@Guides/0", ...]: the rod tip last.
    f.Custom(
        "linePoints",
        [](RodObject& rod, const Json& v, const FieldScope& s) {
            // Null or a value of the wrong kind keeps the guides already there; the list is
            // cleared only once an array is certain.
            if (v.is_null()) return;
            if (!v.is_array()) {
                s.Mistyped("linePoints", "a list of references \"@path\"");
                return;
            }
            rod.linePoints.clear();
            // An entry that names no object is left out and the rest move up, so the last one that
            // resolves serves as the tip.
            for (const Json& path : v)
                if (GameObject* g = path.is_string() ? s.Context().Object(path) : nullptr) rod.linePoints.emplace_back(g);
                else Log::Warning(Str(s.Where(), ": a line guide is no object of the rod; left out"));
        },
        [](const RodObject& from, RodObject& to) { to.linePoints = from.linePoints; });
    f.Field("lineInRod", &RodObject::lineInRod);
    f.Field("energyEffectTemplete", &RodObject::energyEffectTemplete);
}
