#include "fishing/Register.h"

void RegisterFishing(engine::Engine&) {}
