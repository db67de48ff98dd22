#pragma once

#include "engine/ecs/ISystem.h"
#include "game/Sources/Generated/Contexts.h"
#include "game/Sources/Generated/Feature.h"

#include <memory>
#include <vector>

namespace Core::Game::Play::ECS::Systems
{

// Runs the level simulation of one Play scene: every system in one feature, in binding order;
// the initialise step once, then per frame the execute step followed by the cleanup step; at the
// scene's end it stops the reactive systems and destroys every entity of both worlds.
class SystemsExecutor
{
public:
    SystemsExecutor(std::shared_ptr<::Contexts> contexts,
                    std::vector<std::shared_ptr<engine::ecs::ISystem>> systems);
    virtual ~SystemsExecutor() = default;
    SystemsExecutor(const SystemsExecutor&) = delete;
    SystemsExecutor& operator=(const SystemsExecutor&) = delete;

    virtual void Initialize();
    virtual void Tick();
    virtual void Dispose();

    void Pause(bool isPaused) { _isPaused = isPaused; }
    // Restarts the simulation in place: empty worlds numbered from the start, reactive systems
    // collecting anew, the initialise step run again.
    void Reset();

    [[nodiscard]] bool IsPaused() const { return _isPaused; }

private:
    void DestroyAllEntities(bool restartCreationIndex);

    std::shared_ptr<::Contexts> _contexts;
    std::unique_ptr<::Feature> _mainSystems;
    bool _isPaused = false;
};

} // namespace Core::Game::Play::ECS::Systems
