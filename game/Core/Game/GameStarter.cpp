#include "game/Core/Game/GameStarter.h"

#include "engine/core/Application.h"

namespace Core::Game
{

void GameStarter::Inject(Context::ContextManager& contextManager)
{
    _contextManager = &contextManager;
}

void GameStarter::Start()
{
    engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    // The switch to the Home context joins here with the Home scene; until then the first
    // scene composes the project context and stays.
}

} // namespace Core::Game
