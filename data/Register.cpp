#include "data/Register.h"

void RegisterData(engine::Engine&) {}
