#include "game/Core/Game/Play/ECS/Systems/SystemsExecutor.h"

#include "engine/core/Log.h"
#include "engine/ecs/Context.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace Core::Game::Play::ECS::Systems
{

SystemsExecutor::SystemsExecutor(std::shared_ptr<::Contexts> contexts,
                                 std::vector<std::shared_ptr<engine::ecs::ISystem>> systems)
    : _contexts(std::move(contexts)), _mainSystems(std::make_unique<::Feature>("Main Systems"))
{
    for (auto& system : systems)
    {
        _mainSystems->Add(std::move(system));
    }
}

void SystemsExecutor::Initialize() { _mainSystems->Initialize(); }

void SystemsExecutor::Tick()
{
    if (_isPaused || _failed)
    {
        return;
    }
    try
    {
        _mainSystems->Execute();
        _mainSystems->Cleanup();
    }
    catch (const std::exception& error)
    {
        // The systems after the failing one did not run, so an entity may be half made (a guest
        // without its order, say); the next frame would trip over it. The level stops here.
        _failed = true;
        throw std::runtime_error(std::string("the level stops, as one of its systems failed: ") +
                                 error.what());
    }
}

void SystemsExecutor::Dispose()
{
    // The collectors let go first: a world reports every entity still held once it has
    // destroyed them all.
    _mainSystems->DeactivateReactiveSystems();
    _mainSystems->ClearReactiveSystems();
    DestroyAllEntities(false);
}

void SystemsExecutor::Reset()
{
    _isPaused = true;
    _mainSystems->DeactivateReactiveSystems();
    _mainSystems->ClearReactiveSystems();
    try
    {
        DestroyAllEntities(true);
    }
    catch (const std::exception& error)
    {
        engine::Log::Info(error.what());
    }
    _mainSystems->ActivateReactiveSystems();
    _mainSystems->Initialize();
    _failed = false;
    _isPaused = false;
}

void SystemsExecutor::DestroyAllEntities(bool restartCreationIndex)
{
    for (const auto& context : _contexts->allContexts())
    {
        context->DestroyAllEntities();
        if (restartCreationIndex)
        {
            context->ResetCreationIndex();
        }
    }
}

} // namespace Core::Game::Play::ECS::Systems
