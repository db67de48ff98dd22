#include "game/Core/Game/UI/VFX/FlyingConsumable.h"

#include "engine/core/Time.h"

namespace Core::Game::UI::VFX
{

namespace
{

// The point at most maxDistance from `from` on the way to `to`; `to` itself when it is closer.
engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxDistance)
{
    const engine::Vector3 offset = to - from;
    const float distance = offset.Magnitude();
    if (distance <= maxDistance || distance == 0.0f)
    {
        return to;
    }
    return from + offset * (maxDistance / distance);
}

} // namespace

void FlyingConsumable::MoveTo(engine::Vector3 position, float travelTime)
{
    StartRoutine(MoveToPoint(position, travelTime));
}

engine::Routine FlyingConsumable::MoveToPoint(engine::Vector3 target, float travelTime)
{
    float remaining = travelTime;
    // With no travel time the coin is destroyed on this first step before the speed is used.
    const float speed =
        travelTime > 0.0f ? engine::Vector3::Distance(Transform().Position(), target) / travelTime : 0.0f;
    while (true)
    {
        if (remaining <= 0.0f)
        {
            engine::Object::Destroy(&GameObject());
            co_return;
        }
        const float dt = engine::Time::DeltaTime();
        remaining -= dt;
        Transform().SetPosition(MoveTowards(Transform().Position(), target, speed * dt));
        co_await engine::NextFrame();
    }
}

} // namespace Core::Game::UI::VFX
