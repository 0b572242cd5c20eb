#pragma once
// The reel control's two sprites as shipped; nothing in the game reads them.
#include <string>

struct ReelSpriteSO {
    std::string guard;  // sprite names
    std::string reel;
};
