#include "game/Core/Game/Home/Installers/HomeContext.h"

#include "game/Core/Game/Home/UI/HUD/HomeHUDViewPresenter.h"
#include "game/Core/UI/UIManager.h"

namespace Core::Game::Home::Installers
{

void HomeContext::Inject(engine::signals::SignalBus& signalBus, Core::UI::UIManager& uiManager)
{
    _signalBus = &signalBus;
    _uiManager = &uiManager;
}

engine::Task<> HomeContext::Setup()
{
    // The UI manager attaches its set-up of the HUD to the handle before it returns, so the HUD
    // is set up and shown when the await resumes.
    co_await _uiManager->CreateUIViewPresenter<UI::HUD::HomeHUDViewPresenter>();
}

} // namespace Core::Game::Home::Installers
