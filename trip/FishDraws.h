#pragma once
// Where the fish's play draws come from: the trip's stream unless a test scripts them.
class FishDraws {
public:
    virtual ~FishDraws() = default;
    virtual float Range(float min, float max) = 0;     // [min, max]
    virtual int Range(int min, int maxExclusive) = 0;     // [min, maxExclusive)
};
