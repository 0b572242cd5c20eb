#pragma once
// The driver's autoplay: plays the running trip with one finger on the reel control, through
// the input queue as a player's finger would, so the game sees nothing it would not see from a
// person. A press casts, the next throws, and one strikes once the fish bites; in the fight the
// finger holds the reel while the tension ratio is below kHoldBelow, swipes toward the side a
// drag prompt offers and up when the energy is full. It ends at the trip's end (its result,
// or the fish landed or lost), when a cast is refused for want of hooks, or after its seconds
// of the run's clock, and lets go of the reel then.
//
// Its choices depend only on what it sees of the trip, never on a random draw, so a seeded run
// autoplays the same way every time.
#include <functional>
#include <string>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tasks/TaskScope.h"
#include "trip/FightTypes.h"

class Game;
class ReelController;

namespace app {

// How the fight is played: as a player would; the reel held from the strike to the end, never
// let go nor swiped; or the reel never held after the strike.
enum class AutoplayStyle { Play, Hold, Slack };

// What the autoplay sees of the trip in one frame.
struct AutoplaySight {
    FightState phase = FightState::None;
    int reelStep = 0;          // what the next press does: 0 cast, 1 throw, 2 strike
    float ratio = 0;           // the tension ratio
    int dragDir = 0;           // the drag prompt: -1 left, 1 right, 0 none
    bool energyEnough = false;
    bool releasing = false;    // the energy release is playing
    bool fingerDown = false;   // the autoplay's finger is on the reel
    double sincePress = 1e9;   // seconds of the run's clock since its last press
    AutoplayStyle style = AutoplayStyle::Play;
};

enum class AutoplayMove { None, Tap, Hold, Lift, SwipeLeft, SwipeRight, SwipeUp };

class Autoplay {
public:
    static constexpr float kHoldBelow = 0.95f;   // tension ratio under which the reel is held
    static constexpr double kThrowAfter = 0.6;   // seconds the casting bar runs before the throw
    static constexpr double kPressAgain = 0.5;   // before a press that changed nothing is tried again
    static constexpr int kSwipeFrames = 6;       // frames a swipe takes, its press aside
    static constexpr float kSwipeReach = 2;      // a swipe goes this many times the control's threshold
    static constexpr int kFinger = 0;            // the pointer: a player's one finger
    static constexpr const char* kReelPath = "View_Game/ReelControl";

    // The next move for what is seen; kept apart from the input so each choice can be checked.
    static AutoplayMove Decide(const AutoplaySight& sight);

    // Plays for at most `seconds` of the run's clock, from the first Step on, the trip of the
    // controller `findGame` answers (by default the run's, once its main machine exists).
    explicit Autoplay(double seconds, std::function<Game*()> findGame = {}, AutoplayStyle style = AutoplayStyle::Play);
    ~Autoplay();  // lets go of the reel
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // One frame's look and move, queued for the next input phase; false once it has ended.
    bool Step();
    // Ends now, letting go of the reel; `why` goes to the log.
    void Stop(const std::string& why);
    bool Ended() const { return ended_; }
    // Why it ended; empty while it plays.
    const std::string& EndReason() const { return endReason_; }

private:
    struct Swipe {
        bool active = false;
        engine::Vector2 from, to;
        int frame = 0;
    };

    void Listen(Game& game);
    void Act(AutoplayMove move, ReelController& reel);
    // Whether a finger at the control's centre lands on it; names what covers it once if not.
    bool Reachable(ReelController& reel);
    void StartSwipe(ReelController& reel, engine::Vector2 direction, float threshold);
    void StepSwipe();
    void Lift();
    // Logs once for each new reason to wait.
    void Note(const std::string& what);

    double seconds_;
    std::function<Game*()> findGame_;
    AutoplayStyle style_;
    double start_ = -1;           // the run's clock at the first Step
    double lastPress_ = -1e9;
    bool ended_ = false;
    std::string endReason_;
    bool fingerDown_ = false;
    engine::Vector2 fingerAt_;    // where the finger is, in screen pixels
    Swipe swipe_;
    FightState lastPhase_ = FightState::None;
    bool sawPhase_ = false;
    engine::Ref<ReelController> reel_;  // the control at kReelPath
    Game* listenedTo_ = nullptr;
    bool resultHeard_ = false;
    bool landed_ = false;
    bool hooksLacked_ = false;
    std::string lastNote_;
    engine::TaskScope owner_;     // the trip events' listeners belong to it
    engine::Connection onResult_, lackedHook_;
};

}  // namespace app
