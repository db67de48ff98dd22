#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "game/Core/Game/Play/UI/GuestSeat.h"
#include "game/Core/UI/UIRoot.h"

#include <memory>
#include <vector>

namespace Core::Game::Play::UI
{

// The Play scene's UI root: the shared UI root plus the guests' spawn point, the parent of the
// guest views and the seats. The guests root, the spawn point and the seats share one frame of
// local coordinates with the guest views.
class PlayUIRoot : public Core::UI::UIRoot
{
public:
    // The parent under which guest views are created.
    engine::Handle<engine::Transform> GuestsRoot;
    // The authored seats, in authored order.
    std::vector<std::shared_ptr<GuestSeat>> GuestsSeats;

    // The local position of the spawn point, read at every call.
    [[nodiscard]] engine::Vector3 GuestSpawnPoint() const;

    static void RegisterType(engine::assets::TypeRegistrar<PlayUIRoot>& type);

private:
    engine::Handle<engine::Transform> _guestSpawnPoint;
};

} // namespace Core::Game::Play::UI
