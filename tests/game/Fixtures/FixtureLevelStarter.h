#pragma once

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "game/Core/Game/Play/LevelStateHandler.h"

namespace Fixtures
{

// Starts the level when it starts, as the level intro popup does after its display time; for
// the level fixture scene.
class FixtureLevelStarter : public engine::Component, public engine::di::Injectable<FixtureLevelStarter>
{
public:
    void Inject(Core::Game::Play::LevelStateHandler& levelStateHandler);

    static void RegisterType(engine::assets::TypeRegistrar<FixtureLevelStarter>& type);

protected:
    void Start() override;

private:
    Core::Game::Play::LevelStateHandler* _levelStateHandler = nullptr;
};

} // namespace Fixtures
