#pragma once
// Seedable random source. The same seed gives the same sequence on every machine: the
// generator and the mapping to ranges are our own, not the standard library's distributions.
#include <cstdint>

namespace engine {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0x5eed) { Seed(seed); }
    void Seed(uint64_t seed);

    uint64_t NextU64();
    // [min, maxExclusive); returns min when the range is empty.
    int Range(int min, int maxExclusive);
    // [min, max], both ends included.
    float Range(float min, float max);
    // [0, 1]
    float Value();

private:
    uint64_t s_[4];  // xoshiro256** state
};

class RandomStreams;

// The running engine's random streams (RandomStreams.h): Random::Play().Range(0, 10) for a draw
// that changes play, Random::UI() for a cosmetic one. Without a running engine both come from a
// process-wide fallback. The short forms (Random::Range) draw from the play stream.
struct Random {
    static RandomStreams& Streams();
    static RandomSource& Play();
    static RandomSource& UI();
    static RandomSource& Source() { return Play(); }
    static int Range(int min, int maxExclusive) { return Source().Range(min, maxExclusive); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static float Value() { return Source().Value(); }
    static void InitState(uint64_t seed) { Source().Seed(seed); }
};

}  // namespace engine
