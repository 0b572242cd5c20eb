/*
 * Cycles through child images by keeping exactly one picture index active. Enabling collects the
 * images and restarts at the first; each update then runs a countdown and steps the index, and
 * Show applies it.
 */
#include "trip/FishState.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

using namespace engine;

void FishState::OnEnable() {
    clips.clear();
    // The icon's own image (if any) is its frame, not a picture of the cycle.
    for (Image* image : gameObject().GetComponentsInChildren<Image>(true))
        if (&image->gameObject() != &gameObject()) clips.emplace_back(image);
    index = 0;
    time = intervalTime;
    Show(0);
}

void FishState::Update() {
    if (time < 0) return;
    time -= Time::DeltaTime();
    // At most one picture per frame: with 0.02 s left, a 0.05 s frame gives -0.03, and the
    // countdown restarts at the full interval, dropping the overshoot.
    if (time >= 0) return;
    time = intervalTime;
    SetIndex(index + 1);
}

void FishState::SetIndex(int value) {
    // With 4 pictures, index 4 wraps to 0; an empty list also lands on 0.
    if (value < 0 || value >= static_cast<int>(clips.size())) value = 0;
    index = value;
    Show(index);
}

void FishState::Show(int picture) {
    for (int k = 0; k < static_cast<int>(clips.size()); ++k)
        if (Image* image = clips[k].Get()) image->gameObject().SetActive(k == picture);
}

void FishState::设置Sprite(const std::string& sprite) {
    for (Image* image : gameObject().GetComponentsInChildren<Image>(true))
        if (&image->gameObject() != &gameObject()) image->SetSprite(sprite);
}

void FishState::Declare(FieldsOf<FishState>& f) { f.Field("intervalTime", &FishState::intervalTime); }
