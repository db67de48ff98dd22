#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/json/JsonRecord.h"
#include "engine/signals/SignalBus.h"
#include "game/Core/Ads/IAdsProvider.h"
#include "game/Core/Ads/Providers/AdMob/AdsProviderAdMob.h"
#include "game/Core/Game/GameEntry.h"
#include "game/Core/Game/Installers/GameSettingsInstaller.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"
#include "game/Core/Game/Purchases/IAPManager.h"
#include "support/TempDataDir.h"

#include <memory>

namespace cafe::test
{

inline std::shared_ptr<Core::Game::Play::Location::Data::LocationConfig> FixtureLocationConfig()
{
    return engine::RecordFromJson<Core::Game::Play::Location::Data::LocationConfig>(
        engine::ParseJson(ReadFile(Fixture("location/LocationConfig.json"))));
}

// The project's settings installer with the repository's authored assets and the given location
// table.
inline std::shared_ptr<Core::Game::Installers::GameSettingsInstaller>
GameSettings(std::shared_ptr<Core::Game::Play::Location::Data::LocationConfig> locationConfig)
{
    return std::make_shared<Core::Game::Installers::GameSettingsInstaller>(
        Core::Game::GameEntry::LoadSoundsConfig(), std::move(locationConfig),
        Core::Game::GameEntry::LoadProductsConfig(), Core::Game::GameEntry::LoadAdsConfig(),
        Core::Game::GameEntry::LoadIngredientUnlockingIconsConfig());
}

// The project-wide composition as the app makes it, in a fresh data directory: a runtime, a
// project context on a root object running GameInstaller and GameSettingsInstaller with the
// repository's sounds and the test location table. Start()
// composes it (so a test can put files in the data directory first).
class GameProject
{
public:
    explicit GameProject(std::shared_ptr<Core::Game::Play::Location::Data::LocationConfig> locationConfig =
                             FixtureLocationConfig())
        : _locationConfig(std::move(locationConfig))
    {
    }

    void Start()
    {
        _context = &Core::Game::GameEntry::CreateProjectContext(GameSettings(_locationConfig));
        _context->Run();
        SettleStartUp();
    }

    // Runs frames until the services' asynchronous start-up is over (the store initialised from
    // the catalog, one ad of each kind loaded), so that its log lines come before the test's
    // own steps. The stand-in SDKs deliver on fixed frames, so this is the same few frames in
    // every run.
    void SettleStartUp()
    {
        auto& iap = Resolve<Core::Game::Purchases::IAPManager>();
        auto* ads = dynamic_cast<Core::UI::Ads::Providers::AdMob::AdsProviderAdMob*>(
            &Resolve<Core::UI::Ads::IAdsProvider>());
        for (int frame = 0; frame < START_UP_FRAMES; ++frame)
        {
            if (iap.IsInitialized() && ads != nullptr && ads->HeldInterstitialAd() && ads->HeldRewardedAd())
            {
                return;
            }
            _runtime.Step(1.0f / 60.0f);
        }
    }
    static constexpr int START_UP_FRAMES = 10;

    // Ends the app: the services are disposed and every object destroyed.
    void Quit() { _runtime.Shutdown(); }

    template <class T> [[nodiscard]] T& Resolve() { return _context->Container().Resolve<T>(); }
    [[nodiscard]] engine::signals::SignalBus& Bus() { return Resolve<engine::signals::SignalBus>(); }
    [[nodiscard]] const TempDataDir& Data() const { return _data; }
    [[nodiscard]] engine::Runtime& Runtime() { return _runtime; }
    [[nodiscard]] const Core::Game::Play::Location::Data::LocationConfig& LocationConfig() const
    {
        return *_locationConfig;
    }

private:
    TempDataDir _data;
    engine::Runtime _runtime;
    std::shared_ptr<Core::Game::Play::Location::Data::LocationConfig> _locationConfig;
    engine::di::ProjectContext* _context = nullptr;
};

} // namespace cafe::test
