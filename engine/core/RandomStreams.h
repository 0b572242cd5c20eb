#pragma once
// Independent random streams of one engine run, one per purpose. Each is derived from the run's
// seed and its own key, so what one purpose draws never moves another: a burst of cosmetic
// effects leaves the play stream where it was.
//
// Two streams every run has: the play stream, for every draw that changes what happens, and
// the UI stream, for cosmetic ones. A session of play (the game's trip) may stand in its own
// source for the play stream while it runs; the run's own comes back when that source is gone.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Random.h"

namespace engine {

class RandomStreams {
public:
    static constexpr std::string_view kPlayKey = "play";
    static constexpr std::string_view kUiKey = "ui";

    explicit RandomStreams(uint64_t runSeed);
    RandomStreams(const RandomStreams&) = delete;
    RandomStreams& operator=(const RandomStreams&) = delete;

    // The seed of stream `key` (and `index`, for numbered streams of one key) of run `runSeed`:
    // splitmix64 over the seed mixed with the key's FNV-1a hash, then with the index.
    static uint64_t StreamSeed(uint64_t runSeed, std::string_view key, uint64_t index = 0);

    uint64_t RunSeed() const { return runSeed_; }

    // The named stream of this run, made on first use; the reference stays valid for the run.
    // kPlayKey and kUiKey name the run's play and UI streams.
    RandomSource& Stream(std::string_view key);
    // A fresh source for numbered stream `index` of `key`, not kept here: the same key and
    // index of the same run seed always start the same sequence.
    RandomSource Derive(std::string_view key, uint64_t index) const;

    // Cosmetic draws.
    RandomSource& UI() { return ui_; }
    // The run's own play stream, whatever stands in for it.
    RandomSource& RunPlay() { return play_; }
    // Draws that change play: the stand-in's while one is set and alive, else the run's.
    RandomSource& Play() {
        if (auto s = standIn_.lock()) return *s;  // its owner keeps it alive once this copy goes
        return play_;
    }
    // `source` is the play stream while it lives (or until another replaces it).
    void SetPlayStandIn(const std::shared_ptr<RandomSource>& source) { standIn_ = source; }
    // Undoes SetPlayStandIn only when `source` is still the stand-in.
    void ClearPlayStandIn(const RandomSource* source);
    bool HasPlayStandIn() const { return !standIn_.expired(); }

private:
    uint64_t runSeed_;
    RandomSource play_;
    RandomSource ui_;
    std::weak_ptr<RandomSource> standIn_;
    std::map<std::string, std::unique_ptr<RandomSource>, std::less<>> named_;  // by key
};

}  // namespace engine
