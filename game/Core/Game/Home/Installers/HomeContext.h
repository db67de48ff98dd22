#pragma once

#include "engine/di/Injectable.h"
#include "engine/signals/SignalBus.h"
#include "engine/tasks/Task.h"
#include "game/Core/Ads/AdsManager.h"
#include "game/Core/Context/IContext.h"
#include "game/Core/UI/UIManager.h"

#include <string>

namespace Core::Game::Home::Installers
{

// The scene context of Home, made anew for every visit: it names the Home scene and, once the
// scene's container exists, builds the Home HUD and settles the ad bookkeeping of a finished
// level. (The classes of Inject's parameters are complete here, so any code that loads the
// context can instantiate its injection.)
class HomeContext final : public Context::IContext, public engine::di::Injectable<HomeContext>
{
public:
    static inline const std::string SCENE_ADDRESS = "Scenes/Home";

    void Inject(engine::signals::SignalBus& signalBus, Core::UI::UIManager& uiManager,
                Core::UI::Ads::AdsManager& adsManager);

    [[nodiscard]] std::string Scene() const override { return SCENE_ADDRESS; }
    // Creates the HUD and awaits it, then lets the ad manager settle a finished level.
    engine::Task<> Setup() override;

    [[nodiscard]] engine::signals::SignalBus* SignalBus() const { return _signalBus; }
    [[nodiscard]] Core::UI::UIManager* UIManager() const { return _uiManager; }
    [[nodiscard]] Core::UI::Ads::AdsManager* AdsManager() const { return _adsManager; }

private:
    engine::signals::SignalBus* _signalBus = nullptr;
    Core::UI::UIManager* _uiManager = nullptr;
    Core::UI::Ads::AdsManager* _adsManager = nullptr;
};

} // namespace Core::Game::Home::Installers
