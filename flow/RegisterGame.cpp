#include "flow/RegisterGame.h"

#include "data/Register.h"
#include "fishing/Register.h"
#include "framework/Register.h"
#include "lobby/Register.h"
#include "platform/Register.h"
#include "results/Register.h"
#include "trip/Register.h"
#include "ui/Register.h"

void RegisterGame(engine::Engine& engine) {
    RegisterFramework(engine);
    RegisterUi(engine);
    RegisterData(engine);
    RegisterFishing(engine);
    RegisterTrip(engine);
    RegisterPlatform(engine);
    RegisterLobby(engine);
    RegisterResults(engine);
}
