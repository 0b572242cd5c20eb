#pragma once
// The trip controller of a fishing trip. Its fight model comes with the fishing work; the
// start-up only needs it to exist, one per run, created with the main machine.
class Game {
public:
    Game();
};
