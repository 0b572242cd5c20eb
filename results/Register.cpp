#include "results/Register.h"

// No template components yet: the aquarium's screens come with the aquarium.
void RegisterResults(engine::Engine&) {}
