/*
 * Exposes the authored spawn point as a local position and registers the scene-set fields of the
 * Play UI root.
 */
#include "game/Core/Game/Play/UI/PlayUIRoot.h"

#include "engine/core/GameObject.h"

#include <stdexcept>

namespace Core::Game::Play::UI
{

engine::Vector3 PlayUIRoot::GuestSpawnPoint() const
{
    engine::Transform* spawnPoint = _guestSpawnPoint.Get();
    if (spawnPoint == nullptr)
    {
        throw std::logic_error("the PlayUIRoot on '" + GameObject().Path() +
                               "' has no _guestSpawnPoint; set it in the scene file");
    }
    // Local, not world, coordinates: the value is only meaningful to objects in the same frame as
    // the guest views.
    return spawnPoint->LocalPosition();
}

void PlayUIRoot::RegisterType(engine::assets::TypeRegistrar<PlayUIRoot>& type)
{
    type.Base<Core::UI::UIRoot>()
        .Field("_guestSpawnPoint", &PlayUIRoot::_guestSpawnPoint)
        .Field("GuestsRoot", &PlayUIRoot::GuestsRoot)
        .Field("GuestsSeats", &PlayUIRoot::GuestsSeats);
}

} // namespace Core::Game::Play::UI
