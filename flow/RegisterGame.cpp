/*
 * Runs each folder's registration on the same engine, framework first and flow last; a new folder
 * belongs after the ones it builds on.
 */
#include "flow/RegisterGame.h"

#include "data/Register.h"
#include "fishing/Register.h"
#include "flow/Register.h"
#include "framework/Register.h"
#include "lobby/Register.h"
#include "platform/Register.h"
#include "results/Register.h"
#include "trip/Register.h"
#include "ui/Register.h"

void RegisterGame(engine::Engine& engine) {
    RegisterFramework(engine);
    RegisterPlatform(engine);
    RegisterData(engine);
    RegisterUi(engine);
    RegisterTrip(engine);
    RegisterFishing(engine);
    RegisterLobby(engine);
    RegisterResults(engine);
    RegisterFlow(engine);
}
