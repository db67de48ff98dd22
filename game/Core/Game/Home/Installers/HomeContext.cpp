#include "game/Core/Game/Home/Installers/HomeContext.h"

#include "game/Core/Game/Home/UI/HUD/HomeHUDViewPresenter.h"
#include "game/Core/UI/UIManager.h"

namespace Core::Game::Home::Installers
{

void HomeContext::Inject(engine::signals::SignalBus& signalBus, Core::UI::UIManager& uiManager,
                         Core::UI::Ads::AdsManager& adsManager)
{
    _signalBus = &signalBus;
    _uiManager = &uiManager;
    _adsManager = &adsManager;
}

engine::Task<> HomeContext::Setup()
{
    // The UI manager attaches its set-up of the HUD to the handle before it returns, so the HUD
    // is set up and shown when the await resumes.
    co_await _uiManager->CreateUIViewPresenter<UI::HUD::HomeHUDViewPresenter>();
    // A failed HUD ends the set-up above, so the finished level's mark stays set.
    _adsManager->TryShowLevelFinishInterstitial();
}

} // namespace Core::Game::Home::Installers
