#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Core::Game::Play::UI
{

// One authored seat of the Play scene: its place and whether it is free. A seat authored as not
// available is never given to a guest.
class GuestSeat
{
public:
    GuestSeat() = default;
    explicit GuestSeat(engine::Handle<engine::Transform> transform, bool available = true)
        : Available(available), _transform(std::move(transform))
    {
    }

    // True while no guest holds the seat.
    bool Available = true;

    // The local position of the seat's transform, read at every call.
    [[nodiscard]] engine::Vector3 Position() const;
    [[nodiscard]] engine::Transform* Transform() const { return _transform.Get(); }

    static void RegisterType(engine::assets::TypeRegistrar<GuestSeat>& type)
    {
        type.Field("_transform", &GuestSeat::_transform).Field("Available", &GuestSeat::Available);
    }

private:
    engine::Handle<engine::Transform> _transform;
};

} // namespace Core::Game::Play::UI
