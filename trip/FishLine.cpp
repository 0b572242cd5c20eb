#include "trip/FishLine.h"

#include "engine/core/GameObject.h"

using namespace engine;

void FishLine::SetLine(GameObject* start, GameObject* end) {
    m_StartPoint = start;
    m_EndPoint = end;
}
