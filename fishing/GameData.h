#pragma once
// The fight's data of the run. For now it answers the fishing grounds; the fight's tuning
// values come with the fight model.
#include <cstdint>

#include "framework/singleton/Singleton.h"

struct Table_Map;

class GameData : public Common::Singleton::Singleton<GameData> {
public:
    // The ground row of `id` taken modulo 65536 (ids up to 12 have one), or nullptr.
    const Table_Map* GetMap(int32_t id) const;

private:
    friend class Common::Singleton::Singleton<GameData>;
    GameData() = default;
};
