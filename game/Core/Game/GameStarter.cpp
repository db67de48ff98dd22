#include "game/Core/Game/GameStarter.h"

#include "engine/core/Application.h"
#include "game/Core/Game/Home/Installers/HomeContext.h"

namespace Core::Game
{

void GameStarter::Inject(Context::ContextManager& contextManager) { _contextManager = &contextManager; }

void GameStarter::Start()
{
    engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    // Nobody waits for the switch: the Home scene replaces this one when it has loaded.
    _contextManager->Load<Home::Installers::HomeContext>().Forget();
}

} // namespace Core::Game
