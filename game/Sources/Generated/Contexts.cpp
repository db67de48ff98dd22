/*
 * Keeps one pair of ECS worlds per run in a run-local slot, which sharedInstance() fills on demand
 * and SetSharedInstance() overwrites. Reset() and DestroyEntitiesLeftBehind() both walk
 * allContexts(), so they handle game before input.
 */
#include "game/Sources/Generated/Contexts.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

#include <string>

namespace
{
// The instance of the current run; it ends with the runtime, after the scenes whose systems
// and views used its worlds.
struct RunInstance
{
    std::shared_ptr<Contexts> Instance;
};
} // namespace

std::shared_ptr<Contexts>& Contexts::Slot()
{
    return engine::RunLocal<RunInstance, engine::OutsideRun::StandIn>().Instance;
}

Contexts::Contexts() : game(std::make_shared<GameContext>()), input(std::make_shared<InputContext>()) {}

const std::shared_ptr<Contexts>& Contexts::sharedInstance()
{
    std::shared_ptr<Contexts>& instance = Slot();
    if (instance == nullptr)
    {
        instance = std::make_shared<Contexts>();
    }
    // This refers to the slot itself, so a later SetSharedInstance() shows through it; copy the
    // pointer to hold on to these worlds.
    return instance;
}

// A null instance empties the slot, and the next sharedInstance() then makes new worlds.
void Contexts::SetSharedInstance(std::shared_ptr<Contexts> instance) { Slot() = std::move(instance); }

std::vector<std::shared_ptr<engine::ecs::Context>> Contexts::allContexts() const { return {game, input}; }

void Contexts::Reset()
{
    for (const auto& context : allContexts())
    {
        context->Reset();
    }
}

void Contexts::DestroyEntitiesLeftBehind()
{
    for (const auto& world : allContexts())
    {
        if (world->Count() > 0)
        {
            engine::Log::Warning("world '" + world->Name() + "' still held " +
                                 std::to_string(world->Count()) +
                                 " entities of a Play scene that did not end; they are destroyed");
            world->DestroyAllEntities();
        }
    }
}
