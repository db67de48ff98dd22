#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Core::Game::UI::VFX
{

// One coin of the flying coin effect: it moves at a constant speed to a target point and
// destroys its object once the travel time has passed.
class FlyingConsumable : public engine::Component
{
public:
    // Starts MoveToPoint as a per-frame routine of this coin.
    void MoveTo(engine::Vector3 position, float travelTime);

    // The flight: the speed is fixed on the first step from the distance left and the travel
    // time; every step, the first included, either destroys the coin (no time left) or moves
    // it by at most speed x frame time towards the target.
    engine::Routine MoveToPoint(engine::Vector3 target, float travelTime);
};

} // namespace Core::Game::UI::VFX
