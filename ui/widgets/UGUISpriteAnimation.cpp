/*
 * Steps a frame index on a timer and hands the matching sprite name to an Image. Play and
 * PlayReverse set the direction and the time left and clear stopped_; Update then uses up that
 * time and moves the index until Halt sets stopped_ again. The index survives a pause, so a later
 * Play goes on from the same frame, while Rewind starts from frame 0.
 */
#include "ui/widgets/UGUISpriteAnimation.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

void UGUISpriteAnimation::Awake() {
    if (!imageSource_.Get(*this)) imageSource_.Set(GetComponent<Image>());
}

void UGUISpriteAnimation::SetSprite(int idx) {
    // Repeats the fallback of Awake, so a call made before Awake can still find the image.
    if (!imageSource_.Get(*this)) imageSource_.Set(GetComponent<Image>());
    Image* image = imageSource_.Get(*this);
    // With an empty list index 0 is out of range too, so Stop and Rewind change no sprite then.
    if (!image || idx < 0 || idx >= FrameCount()) return;
    image->SetSprite(SpriteFrames[idx]);
    if (IsNative) image->SetNativeSize();
}

void UGUISpriteAnimation::Play(float 播放时长) {
    Foward = true;
    播放剩余时长 = 播放时长;
    stopped_ = false;
}

void UGUISpriteAnimation::PlayReverse(float 播放时长) {
    Foward = false;
    播放剩余时长 = 播放时长;
    stopped_ = false;
}

void UGUISpriteAnimation::Pause() { Halt(); }

void UGUISpriteAnimation::Stop() {
    mCurFrame = 0;
    SetSprite(0);
    Halt();
}

void UGUISpriteAnimation::Rewind(float 播放时长) {
    mCurFrame = 0;
    SetSprite(0);
    Play(播放时长);
}

void UGUISpriteAnimation::Start() {
    // Taking a frame's time from the largest float leaves it unchanged by rounding, so auto play
    // does not run out of time.
    if (AutoPlay) Play(std::numeric_limits<float>::max());
}

void UGUISpriteAnimation::Update() {
    if (stopped_) return;
    // Tested before the subtraction: Play(0) passes here once, drops to about -0.02 in a 0.02 s
    // frame, and halts on the next update.
    if (播放剩余时长 < 0) {
        Halt();
        return;
    }
    播放剩余时长 -= Time::DeltaTime();
    // The time left runs down even without frames or with FPS 0; this test also keeps the division
    // below from dividing by zero.
    if (FrameCount() == 0 || !(FPS > 0)) return;
    mDelta += Time::DeltaTime();
    if (mDelta <= 1 / FPS) return;
    mDelta = 0;  // the surplus is dropped: at most one frame per engine frame
    mCurFrame += Foward ? 1 : -1;
    if (mCurFrame >= FrameCount()) {
        if (Loop) {
            mCurFrame = 0;
            SetSprite(mCurFrame);
        } else {
            mCurFrame = FrameCount() - 1;  // the last frame stays shown
            Halt();
        }
    } else if (mCurFrame < 0) {
        if (Loop) {
            mCurFrame = FrameCount() - 1;
            SetSprite(mCurFrame);
        } else {
            mCurFrame = 0;
            Halt();
        }
    } else {
        SetSprite(mCurFrame);
    }
}

void UGUISpriteAnimation::Declare(FieldsOf<UGUISpriteAnimation>& f) {
    f.Field("ImageSource", &UGUISpriteAnimation::imageSource_);
    f.Field("FPS", &UGUISpriteAnimation::FPS);
    widgets::NameListField(f, "SpriteFrames", &UGUISpriteAnimation::SpriteFrames);
    f.Field("Foward", &UGUISpriteAnimation::Foward);
    f.Field("AutoPlay", &UGUISpriteAnimation::AutoPlay);
    f.Field("Loop", &UGUISpriteAnimation::Loop);
    f.Field("IsNative", &UGUISpriteAnimation::IsNative);
}
