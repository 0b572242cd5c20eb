#pragma once
// A sound by name and length. There is no audio data: sources only time their playback.
#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0;  // seconds

    bool Valid() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

}  // namespace engine
