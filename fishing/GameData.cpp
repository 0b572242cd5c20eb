/*
 * Forwards ground lookups to the shared Resources instance, caching no rows itself.
 */
#include "fishing/GameData.h"

#include "data/Resources.h"

const Table_Map* GameData::GetMap(int32_t id) const { return Resources::Instance().GetMapTableFromId(id); }
