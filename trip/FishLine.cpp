#include "trip/FishLine.h"

#include "engine/core/GameObject.h"

using namespace engine;

void FishLine::SetLine(GameObject* start, GameObject* end) {
    m_StartPoint = start;
    m_EndPoint = end;
}

// The chain, its modes and its easing grow here with the trip.
void FishLine::SetUp(GameObject* start, GameObject* end, int, int) { SetLine(start, end); }
void FishLine::Clear() {}
void FishLine::OnUpdate(float) {}
