#pragma once
// Base of the aquarium screens' list cells (the add-slot, fish and empty cells): pooled
// entities with nothing of their own; all behaviour is the entity base's and the cells'.
#include "framework/pool/AEntity.h"

template <class T>
class AquariumFish : public AEntity<T> {
protected:
    AquariumFish() = default;
};
