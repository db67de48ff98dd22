#pragma once

#include "engine/di/Container.h"
#include "engine/ecs/ReactiveSystem.h"
#include "engine/signals/Forward.h"
#include "game/Core/Game/Play/Forward.h"
#include "game/Sources/Generated/Game/GameContext.h"

namespace Core::Game::Play::ECS::Systems::ReactiveSystems
{

// Seats a new guest on a free seat chosen at random (each free seat equally likely) and sends it
// there; sends a served guest back to the spawn point, freeing its seat at once, where its view
// and entity are destroyed on arrival.
class GuestSeatingSystem final : public engine::ecs::ReactiveSystem<GameEntity>
{
public:
    using Dependencies = engine::di::Deps<GameContext&, UI::PlayUIRoot&, engine::signals::SignalBus&>;
    GuestSeatingSystem(GameContext& context, UI::PlayUIRoot& playUIRoot,
                       engine::signals::SignalBus& signalBus);

    [[nodiscard]] UI::PlayUIRoot& PlayUIRoot() const { return _playUIRoot; }
    [[nodiscard]] engine::signals::SignalBus& SignalBus() const { return _signalBus; }

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    [[nodiscard]] static const engine::ecs::Matcher& GetTrigger();
    void AssignSeat(::Play::ECS::GuestViewComponent& guestViewComponent);
    void UnassignSeat(::Play::ECS::GuestViewComponent& guestViewComponent);

    UI::PlayUIRoot& _playUIRoot;
    engine::signals::SignalBus& _signalBus;
};

} // namespace Core::Game::Play::ECS::Systems::ReactiveSystems
