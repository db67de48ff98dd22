/*
 * Asks the injected tutorial manager from Start() to show the tutorial whose ID the scene file
 * gives, so injection has to come first; otherwise it logs an error and tries nothing.
 */
#include "game/Fixtures/FixtureTutorialStarter.h"

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Log.h"
#include "game/Core/Game/Play/Tutorial/TutorialManager.h"

namespace Fixtures
{

void FixtureTutorialStarter::Inject(Core::Game::Play::Tutorial::TutorialManager& tutorialManager)
{
    _tutorialManager = &tutorialManager;
}

void FixtureTutorialStarter::Start()
{
    if (_tutorialManager == nullptr)
    {
        engine::Log::Error("FixtureTutorialStarter on '" + GameObject().Path() +
                           "' was not injected by a scene context");
        return;
    }
    // A false result is not treated as an error: it is logged as information and not tried again.
    const bool started = _tutorialManager->TryShowTutorial(_tutorialID);
    engine::Log::Info("tutorial '" + _tutorialID + "' " + (started ? "started" : "is not due"));
}

void FixtureTutorialStarter::RegisterType(engine::assets::TypeRegistrar<FixtureTutorialStarter>& type)
{
    type.Field("TutorialID", &FixtureTutorialStarter::_tutorialID);
}

} // namespace Fixtures
