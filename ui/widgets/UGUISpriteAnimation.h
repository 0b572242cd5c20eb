#pragma once
// Plays a list of sprites on a UI image frame by frame, at most one frame per engine frame.
// Play and PlayReverse run for a given time; Pause and Stop stop it at once (Stop back on
// frame 0); a play that is not looping stops on its last (or first) frame.
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRef.h"

class UGUISpriteAnimation : public engine::WithFields<UGUISpriteAnimation, engine::Behaviour> {
public:
    UGUISpriteAnimation() { SetTypeName("UGUISpriteAnimation"); }

    // Playing
    void Play(float 播放时长);
    void PlayReverse(float 播放时长);
    void Pause();
    void Stop();
    void Rewind(float 播放时长);

    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
    void SetSprite(int idx);
    bool IsPlaying() const { return !stopped_; }
    int CurFrame() const { return mCurFrame; }
    float 剩余时长() const { return 播放剩余时长; }
    engine::Image* ImageSource() const { return imageSource_.Get(*this); }

    // Template fields
    float FPS = 5;
    std::vector<std::string> SpriteFrames;
    bool Foward = true;
    bool AutoPlay = false;
    bool Loop = false;
    bool IsNative = true;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Declare(engine::FieldsOf<UGUISpriteAnimation>& f);

private:
    void Halt() {
        播放剩余时长 = 0;
        stopped_ = true;
    }

    engine::UiRef<engine::Image> imageSource_;
    int mCurFrame = 0;
    float mDelta = 0;
    float 播放剩余时长 = 0;  // seconds left to play
    // Apart from the time left: a stopped animation takes no further step, even with 0 left.
    bool stopped_ = true;
};
