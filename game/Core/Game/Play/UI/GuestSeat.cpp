/*
 * Reads a seat's place from its transform, and throws std::logic_error when there is none, so a
 * badly authored seat cannot pass for one at the origin.
 */
#include "game/Core/Game/Play/UI/GuestSeat.h"

#include <stdexcept>

namespace Core::Game::Play::UI
{

engine::Vector3 GuestSeat::Position() const
{
    engine::Transform* transform = _transform.Get();
    if (transform == nullptr)
    {
        throw std::logic_error("a GuestSeat has no transform (or its object was destroyed); set _transform "
                               "of every seat in the scene file");
    }
    return transform->LocalPosition();
}

} // namespace Core::Game::Play::UI
