/*
 * Offers a flow to the run's slot when constructed and withdraws it when destroyed.
 */
#include "fishing/FishingFlow.h"

#include "framework/singleton/RunServices.h"

namespace {
using Slot = Common::Singleton::RunImplementation<FishingFlow>;
}  // namespace

FishingFlow* FishingFlow::Current() { return Slot::Current(); }
FishingFlow::FishingFlow() { Slot::Offer(this); }
FishingFlow::~FishingFlow() { Slot::Withdraw(this); }
