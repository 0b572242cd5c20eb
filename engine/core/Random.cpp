/*
 * Turns a four-word state into repeatable draws and finds the streams they come from. Seed fills
 * the state and NextU64 advances it. Value, the float Range and a non-empty integer Range each use
 * up one step, so adding or dropping a draw shifts all later ones of that source.
 */
#include "engine/core/Random.h"

#include <memory>

#include "engine/core/Loop.h"
#include "engine/core/RandomStreams.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void RandomSource::Seed(uint64_t seed) {
    // SplitMix advances seed by reference, so the four words differ and the state can't be all
    // zero, where the generator would stick.
    for (auto& s : s_) s = SplitMix(seed);
}

uint64_t RandomSource::NextU64() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    // Taken before s_[1] changes below.
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int RandomSource::Range(int min, int maxExclusive) {
    // An empty range leaves the state untouched.
    if (maxExclusive <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Multiply-shift keeps the bias below 2^-32 for any int span.
    uint64_t r = NextU64() >> 32;
    // With min 5, span 10 and r = 2^31, the product shifts down to 5, giving 10.
    return static_cast<int>(min + static_cast<int64_t>((r * span) >> 32));
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomSource::Value() {
    // 24 random bits over [0, 2^24] inclusive of both ends.
    uint64_t r = NextU64() >> 39;  // 25 bits: 0 .. 2^25-1
    // Rounding gives 0 and 2^24 one r each, other values two.
    uint64_t v = (r + 1) >> 1;     // 0 .. 2^24
    return static_cast<float>(v) / 16777216.0f;
}

RandomStreams& Random::Streams() {
    Loop* loop = Loop::Current();
    if (!loop) {
        static RandomStreams fallback(0x5eed);
        return fallback;
    }
    // A run service: made from the run's seed on first use, gone with the run.
    const uint64_t seed = loop->Config().seed;
    return loop->Services().GetOrCreate<RandomStreams>([seed] { return std::make_unique<RandomStreams>(seed); });
}

RandomSource& Random::Play() { return Streams().Play(); }
RandomSource& Random::UI() { return Streams().UI(); }

}  // namespace engine
