#include "engine/core/Engine.h"

int main() {
    engine::Engine e;
    e.RunFor(5);
    return 0;
}
