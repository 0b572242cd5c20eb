/*
 * Offers each flow to the run's slot on construction and withdraws it on destruction.
 */
#include "lobby/LobbyFlow.h"

#include "framework/singleton/RunServices.h"

namespace {
using Slot = Common::Singleton::RunImplementation<LobbyFlow>;
}  // namespace

LobbyFlow* LobbyFlow::Current() { return Slot::Current(); }
LobbyFlow::LobbyFlow() { Slot::Offer(this); }
LobbyFlow::~LobbyFlow() { Slot::Withdraw(this); }
