#pragma once
// A change with a payload of any type; a target reads it after telling the kind by its
// message (or by a dynamic_cast to the payload type it expects).
#include <string>
#include <utility>

#include "trip/IChangeToTarget.h"

namespace PrismFramework::Projectile {

template <class T>
class ChangeToTarget : public IChangeToTarget {
public:
    ChangeToTarget(std::string message, T data) : msg(std::move(message)), data(std::move(data)) {}

    const std::string& Message() const override { return msg; }
    engine::Vector3 Position() const override { return pos; }
    void SetPosition(engine::Vector3 position) override { pos = position; }
    const T& Data() const { return data; }

private:
    std::string msg;
    engine::Vector3 pos;
    T data;
};

}  // namespace PrismFramework::Projectile
