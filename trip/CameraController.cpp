/*
 * Plays camera moves as animator triggers and takes the fish photo once the landing move has
 * arrived. ChangeAnimation clears the arrival flag when a landing starts, the listener made in
 * Start sets it on "LandingOver", and the photo routine polls it frame by frame. The landing
 * therefore has to be started before the photo routine, or the flag of an earlier landing ends the
 * wait at once.
 */
#include "trip/CameraController.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RenderTexture.h"
#include "framework/SoundManager.h"
#include "trip/AnimationEventTrigger.h"

using namespace engine;

std::string_view CameraController::TriggerOf(CameraSmothType move) {
    switch (move) {
        case CameraSmothType::Start: return "Start";
        case CameraSmothType::Idel: return "Idel";
        case CameraSmothType::Casting: return "Casting";
        case CameraSmothType::Shake_LR: return "Shake_LR";
        case CameraSmothType::CastingFailed: return "CastingFailed";
        // This trigger and "ZoomIn" differ from their enumerators' names, so the strings can't be
        // derived from the enum.
        case CameraSmothType::CastingDrug: return "CastDrug";
        case CameraSmothType::Drug: return "Drug";
        case CameraSmothType::Strike: return "Strike";
        case CameraSmothType::Drug_failed: return "Drug_failed";
        case CameraSmothType::Normal_failed: return "Normal_failed";
        case CameraSmothType::Landing: return "Landing";
        case CameraSmothType::Loose: return "Loose";
        case CameraSmothType::EnergyShake: return "EnergyShake";
        case CameraSmothType::DragZoomIn: return "ZoomIn";
        case CameraSmothType::TinyShake: return "TinyShake";
    }
    // Reached by a value without a case above; ChangeAnimation takes the empty view as nothing to
    // fire.
    return {};
}

void CameraController::Start() {
    AnimationEventTrigger* relay = animationEventTrigger.Get();
    if (!relay) relay = GetComponent<AnimationEventTrigger>();
    if (!relay) {
        Log::Warning(Str("CameraController on '", gameObject().Name(), "': no animation relay; the landing waits for its timer"));
        return;
    }
    relay_ = relay->animationEvent.AddListener(*this, [this](const std::string& key) {
        if (key == "LandingOver") _摄像机已到达机位 = true;
    });
}

void CameraController::SetTarget(Transform* follow) { target = follow ? &follow->gameObject() : nullptr; }

void CameraController::ChangeAnimation(CameraSmothType casting) {
    type = casting;
    Animator* a = animator.Get();
    if (!a) a = GetComponent<Animator>();
    // SetSpeed may have left the animator slowed or stopped, and that would carry over into the
    // new move.
    if (a) a->SetSpeed(1);
    const std::string_view trigger = TriggerOf(casting);
    if (trigger.empty()) return;
    // Cleared before the trigger fires, so the arrival reported by this landing's clip is not
    // wiped.
    if (casting == CameraSmothType::Landing) _摄像机已到达机位 = false;
    if (a) a->SetTrigger(trigger);
}

void CameraController::SetSpeed(float speed) {
    Animator* a = animator.Get();
    if (!a) a = GetComponent<Animator>();
    if (a) a->SetSpeed(speed);
}

Task<> CameraController::鱼被提起跳到最高时图片处理() {
    return Tasks().Run([this]() -> Task<> {
        float timer = 0;
        // Float sums of the step fall just short: 50 steps of 0.02 are meant to reach 1.
        while (!_摄像机已到达机位 && timer < 1.f - 1e-4f) {
            // One fixed step per frame, not real time: 50 frames at a step of 0.02, about 0.83 s
            // at 60 frames per second.
            timer += Time::FixedDeltaTime();
            co_await NextFrame();
        }
        Ref<Camera> camera = GetComponent<Camera>();
        if (!camera || !鱼照片rt) {
            Log::Warning(Str("CameraController on '", gameObject().Name(), "': no ", camera ? "photo texture" : "camera",
                             "; the fish photo is skipped"));
            co_return;
        }
        // Kept to be put back after the photo; until then the camera draws only the photo layer.
        const int mask = camera->CullingMask();
        camera->SetCullingMask(Layers::Mask(kPhotoLayer));
        camera->SetTargetTexture(鱼照片rt);
        // One rendered frame: begun before a frame's task phase, the next one has not rendered yet.
        const int rendered = camera->FramesRendered();
        // Gives up after two frames, so a camera that isn't rendering can't hold the routine.
        for (int i = 0; i < 2 && camera && camera->FramesRendered() == rendered; ++i) co_await NextFrame();
        SoundManager::OnFXSoundPlay(kPhotoSound);
        // Looked up again because the camera may have been destroyed during the wait.
        if (Camera* c = camera.Get()) {
            c->SetCullingMask(mask);
            c->SetTargetTexture(nullptr);
        }
    });
}

void CameraController::Declare(FieldsOf<CameraController>& f) {
    f.Field("animator", &CameraController::animator);
    f.Field("animationEventTrigger", &CameraController::animationEventTrigger);
    f.Field("鱼照片rt", &CameraController::鱼照片rt, read::NewRenderTexture);
}
