#include "engine/core/RandomStreams.h"

namespace engine {
namespace {
// splitmix64: one step of its sequence from x.
uint64_t Mix(uint64_t x) {
    uint64_t z = x + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

uint64_t Fnv1a(std::string_view text) {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}
}  // namespace

RandomStreams::RandomStreams(uint64_t runSeed)
    : runSeed_(runSeed), play_(StreamSeed(runSeed, kPlayKey)), ui_(StreamSeed(runSeed, kUiKey)) {}

uint64_t RandomStreams::StreamSeed(uint64_t runSeed, std::string_view key, uint64_t index) {
    // The index is mixed in a second round, so (key, 1) and (key, 2) are as far apart as two keys.
    return Mix(Mix(runSeed ^ Fnv1a(key)) ^ index);
}

RandomSource& RandomStreams::Stream(std::string_view key) {
    if (key == kPlayKey) return play_;
    if (key == kUiKey) return ui_;
    auto it = named_.find(key);
    if (it == named_.end())
        it = named_.emplace(std::string(key), std::make_unique<RandomSource>(StreamSeed(runSeed_, key))).first;
    return *it->second;
}

RandomSource RandomStreams::Derive(std::string_view key, uint64_t index) const {
    return RandomSource(StreamSeed(runSeed_, key, index));
}

void RandomStreams::ClearPlayStandIn(const RandomSource* source) {
    if (standIn_.lock().get() == source) standIn_.reset();
}

}  // namespace engine
