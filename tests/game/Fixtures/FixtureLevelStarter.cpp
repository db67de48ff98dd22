/*
 * Keeps a pointer to the injected level state handler and calls StartLevel() on it from Start(),
 * so injection has to come first; otherwise Start() logs an error and the level is not started.
 */
#include "game/Fixtures/FixtureLevelStarter.h"

#include "engine/core/Log.h"
#include "game/Core/Game/Play/LevelStateHandler.h"

namespace Fixtures
{

void FixtureLevelStarter::Inject(Core::Game::Play::LevelStateHandler& levelStateHandler)
{
    _levelStateHandler = &levelStateHandler;
}

void FixtureLevelStarter::Start()
{
    if (_levelStateHandler == nullptr)
    {
        engine::Log::Error("FixtureLevelStarter on '" + GameObject().Path() +
                           "' was not injected by a scene context");
        return;
    }
    _levelStateHandler->StartLevel();
}

void FixtureLevelStarter::RegisterType(engine::assets::TypeRegistrar<FixtureLevelStarter>& /*type*/) {}

} // namespace Fixtures
