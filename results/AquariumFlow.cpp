/*
 * Construction offers the object as the run's flow, destruction withdraws it, and Current reads
 * that slot.
 */
#include "results/AquariumFlow.h"

#include "framework/singleton/RunServices.h"

namespace {
using Slot = Common::Singleton::RunImplementation<AquariumFlow>;
}  // namespace

AquariumFlow* AquariumFlow::Current() { return Slot::Current(); }
AquariumFlow::AquariumFlow() { Slot::Offer(this); }
AquariumFlow::~AquariumFlow() { Slot::Withdraw(this); }
