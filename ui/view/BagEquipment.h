#pragma once
// Base of the bag screens' list cells (the empty, tackle and material cells): pooled entities
// with nothing of their own; all behaviour is the entity base's and the cells'.
#include "framework/pool/AEntity.h"

template <class T>
class BagEquipment : public AEntity<T> {
protected:
    BagEquipment() = default;
};
