/*
 * Handles both ends of a guest's visit: taking a seat once it has an order, and leaving once it is
 * served. Either way it only adds a movement request with a callback;
 * ApplyHorizontalMovementSystem turns that into the walk, and the callback does what is due on
 * arrival. The seats' Available flags are shared with SpawnGuestsSystem, which counts them before
 * it spawns.
 */
#include "game/Core/Game/Play/ECS/Systems/ReactiveSystems/GuestSeatingSystem.h"

#include "engine/core/Random.h"
#include "engine/signals/SignalBus.h"
#include "game/Core/Game/Play/ECS/Behaviours/Views/GuestViewBehaviour.h"
#include "game/Core/Game/Play/UI/PlayUIRoot.h"
#include "game/Core/Signals/SpawnFlyingConsumableSignal.h"
#include "game/Sources/Generated/Game/GameMatcher.h"

#include <stdexcept>
#include <vector>

namespace Core::Game::Play::ECS::Systems::ReactiveSystems
{

GuestSeatingSystem::GuestSeatingSystem(GameContext& context, UI::PlayUIRoot& playUIRoot,
                                       engine::signals::SignalBus& signalBus)
    : ReactiveSystem(context, GetTrigger()), _playUIRoot(playUIRoot), _signalBus(signalBus)
{
}

const engine::ecs::Matcher& GuestSeatingSystem::GetTrigger()
{
    // Static because a reference to it is returned; it is built on the first call and reused
    // afterwards.
    static const engine::ecs::Matcher trigger =
        GameMatcher::AnyOf({GameMatcher::PlayECSGuestOrder(), GameMatcher::PlayECSServedGuest()});
    return trigger;
}

bool GuestSeatingSystem::Filter(GameEntity& entity)
{
    return entity.hasPlayECSGuestOrder() || entity.hasPlayECSServedGuest();
}

void GuestSeatingSystem::Execute(std::vector<GameEntity*>& entities)
{
    for (GameEntity* entity : entities)
    {
        auto& guest = entity->playECSGuestView();
        // The order is tested first, which works because MakeGuestServed removes it before adding
        // the served mark: a served guest falls through to the leaving branch.
        if (entity->hasPlayECSGuestOrder())
        {
            if (entity->playECSGuestOrder().Order == nullptr)
            {
                // Its order was never set: seated, the guest would wait for nothing.
                throw std::logic_error("GuestSeatingSystem: a new guest has no order to take to a seat");
            }
            AssignSeat(guest);
            auto view = guest.View;
            // Needs the seat that AssignSeat has just stored. The callback captures entity and
            // view by value, since it can run after this loop has ended.
            entity->AddPlayECSStartHorizontalMovement(
                guest.Seat->Position().x, [entity, view] { entity->AddPlayECSArrivedGuest(view); });
            continue;
        }
        // Served in an earlier frame: the coin effect starts at the guest, the seat is free from
        // now on and the guest walks back to the spawn point.
        auto view = guest.View;
        _signalBus.TryFire(Signals::SpawnFlyingConsumableSignal(view ? &view->Transform() : nullptr));
        UnassignSeat(guest);
        // The view is looked up again on arrival because it may be gone by then; the entity is
        // destroyed in either case.
        entity->AddPlayECSStartHorizontalMovement(_playUIRoot.GuestSpawnPoint().x, [entity, view] {
            if (auto* guestView = view.Get())
            {
                guestView->DestroyView();
            }
            entity->Destroy();
        });
    }
}

void GuestSeatingSystem::AssignSeat(::Play::ECS::GuestViewComponent& guestViewComponent)
{
    // Gathering the free seats first lets a single draw decide. If seats 0, 2 and 3 are free, the
    // list has three entries and a drawn index of 1 gives seat 2.
    std::vector<std::shared_ptr<UI::GuestSeat>> freeSeats;
    for (const auto& seat : _playUIRoot.GuestsSeats)
    {
        if (seat != nullptr && seat->Available)
        {
            freeSeats.push_back(seat);
        }
    }
    if (freeSeats.empty())
    {
        // Guests are spawned only while a seat is free for each guest under way.
        throw std::logic_error("GuestSeatingSystem: a new guest finds no free seat");
    }
    const auto& seat =
        freeSeats[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(freeSeats.size())))];
    guestViewComponent.Seat = seat;
    // Taken at once, not on arrival, so that the next guest of the same batch cannot draw this
    // seat.
    seat->Available = false;
}

void GuestSeatingSystem::UnassignSeat(::Play::ECS::GuestViewComponent& guestViewComponent)
{
    // The seat is moved out so that it can still be marked free after the component has let go of
    // it. A guest without a seat frees nothing.
    std::shared_ptr<UI::GuestSeat> seat = std::move(guestViewComponent.Seat);
    guestViewComponent.Seat = nullptr;
    if (seat != nullptr)
    {
        seat->Available = true;
    }
}

} // namespace Core::Game::Play::ECS::Systems::ReactiveSystems
