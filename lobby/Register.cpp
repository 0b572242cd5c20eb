#include "lobby/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "lobby/UserInfor.h"
#include "lobby/View_Lobby.h"
#include "lobby/View_VidoeShop.h"

void RegisterLobby(engine::Engine& engine) {
    engine::ComponentRegistry& r = engine.GetComponentRegistry();
    r.Register<View_Lobby>("View_Lobby");
    r.Register<View_VidoeShop>("View_VidoeShop");
    r.Register<UserInfor>("UserInfor");
}
