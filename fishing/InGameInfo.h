#pragma once
// Flags of the running fishing trip, read by the fight and the guide.
class InGameInfo {
public:
    // While set the trip's fight logic holds: the newcomer guide sets it while a step shows.
    static inline bool m_bGameGuidePause = false;
};
