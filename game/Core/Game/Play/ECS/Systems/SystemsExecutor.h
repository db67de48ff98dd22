#pragma once

#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/ecs/ISystem.h"
#include "game/Sources/Generated/Contexts.h"
#include "game/Sources/Generated/Feature.h"

#include <memory>
#include <vector>

namespace Core::Game::Play::ECS::Systems
{

// Runs the level simulation of one Play scene: every system in one feature, in binding order;
// the initialise step once, then per frame the execute step followed by the cleanup step; at the
// scene's end it stops the reactive systems and destroys every entity of both worlds. A system
// that throws stops the simulation for good (until a reset): the frame's failure is thrown on,
// naming its cause, and no later frame runs a system over the half-done frame's entities.
class SystemsExecutor : public engine::di::IInitializable,
                        public engine::di::ITickable,
                        public engine::di::IDisposable
{
public:
    // The container hands over every system bound in the Play scene, in binding order.
    using Dependencies =
        engine::di::Deps<std::shared_ptr<::Contexts>, std::vector<std::shared_ptr<engine::ecs::ISystem>>>;

    SystemsExecutor(std::shared_ptr<::Contexts> contexts,
                    std::vector<std::shared_ptr<engine::ecs::ISystem>> systems);
    ~SystemsExecutor() override = default;
    SystemsExecutor(const SystemsExecutor&) = delete;
    SystemsExecutor& operator=(const SystemsExecutor&) = delete;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    void Pause(bool isPaused) { _isPaused = isPaused; }
    // Restarts the simulation in place: empty worlds numbered from the start, reactive systems
    // collecting anew, the initialise step run again.
    void Reset();

    [[nodiscard]] bool IsPaused() const { return _isPaused; }
    // True once a system has thrown; a reset clears it.
    [[nodiscard]] bool HasFailed() const { return _failed; }

private:
    void DestroyAllEntities(bool restartCreationIndex);

    std::shared_ptr<::Contexts> _contexts;
    std::unique_ptr<::Feature> _mainSystems;
    bool _isPaused = false;
    bool _failed = false;
};

} // namespace Core::Game::Play::ECS::Systems
