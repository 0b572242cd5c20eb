#pragma once
// Build switches, partly overridden by the platform bridges' online parameters.
struct KVConfig {
    static inline bool antiAddiction = true;  // the stored switch (on by default)
    static bool AntiAddiction();              // off in the editor, else the stored switch
    static inline int EvaluationNumEveryDay = 4;
    static inline bool ShowGift_ShowShop = false;
};
