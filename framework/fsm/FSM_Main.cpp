/*
 * Creates and destroys the machine where Game is a complete type.
 */
#include "framework/fsm/FSM_Main.h"

#include "fishing/Game.h"

FSM_Main::FSM_Main() : game_(std::make_unique<Game>()) {}
FSM_Main::~FSM_Main() = default;
