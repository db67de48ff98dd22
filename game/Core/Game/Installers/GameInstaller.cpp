/*
 * Binds the project-wide services into one container, group by group: the context, consumables and
 * transaction managers first, then the signal bus, savings, sounds, ads and analytics. The bus is
 * the one service resolved here, because signals have to be declared on a live object; the rest
 * are only registered. Some services are also bound under a named interface such as
 * ISignalListener, others through WithInterfaces without a list. The position of a Bind call
 * matters, so a new service belongs where its start-up should fall.
 */
#include "game/Core/Game/Installers/GameInstaller.h"

#include "engine/di/Container.h"
#include "engine/signals/SignalBus.h"
#include "game/Common/JsonDataManager.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Ads/AdsConfig.h"
#include "game/Core/Ads/AdsManager.h"
#include "game/Core/Ads/Providers/AdMob/AdsProviderAdMob.h"
#include "game/Core/Analythics/AppMetrica/AppMetricaController.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendProducerUpgradedSignal.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendTutorialSignal.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendVideoAdsAvailableSignal.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendVideoAdsStartedSignal.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendVideoAdsWatchedSignal.h"
#include "game/Core/Analythics/FaceBookInitializer.h"
#include "game/Core/Analythics/FirebaseInitializer.h"
#include "game/Core/Consumables/ConsumablesManager.h"
#include "game/Core/Context/ContextManager.h"
#include "game/Core/Game/Play/Location/Data/LocationConfig.h"
#include "game/Core/Game/Play/Location/LocationDataLoader.h"
#include "game/Core/Game/Play/Location/LocationDataManager.h"
#include "game/Core/Game/Purchases/IAPManager.h"
#include "game/Core/Game/Purchases/ProductsConfig.h"
#include "game/Core/Profile/PlayerData.h"
#include "game/Core/Profile/ProfileLoader.h"
#include "game/Core/Profile/ProfileManager.h"
#include "game/Core/Signals/ConsumableAmountChangedSignal.h"
#include "game/Core/Signals/DishCompletedSignal.h"
#include "game/Core/Signals/LevelFinishSignal.h"
#include "game/Core/Signals/LevelStartSignal.h"
#include "game/Core/Signals/ResetPlayerDataSignal.h"
#include "game/Core/Signals/ShowPopupSignal.h"
#include "game/Core/Signals/SpawnFlyingConsumableSignal.h"
#include "game/Core/Signals/TransactionSignal.h"
#include "game/Core/Signals/UpdateLevelSystemExecutionStateSignal.h"
#include "game/Core/Sounds/SoundsConfig.h"
#include "game/Core/Transactions/TransactionManager.h"

namespace Core::Game::Installers
{

using engine::signals::SignalBus;

void GameInstaller::InstallBindings(engine::di::Container& container)
{
    container.Bind<Context::ContextManager>().WithInterfaces();
    container.Bind<Consumables::ConsumablesManager>();
    container.Bind<Transactions::TransactionManager>().WithInterfaces<Signals::ISignalListener>();
    // Signals go before the other groups, so the bus already carries its declarations by the time
    // savings, sounds, ads and analytics are bound.
    InstallSignals(container);
    InstallSavings(container);
    InstallSounds(container);
    InstallAds(container);
    InstallAnalytics(container);
}

// Static and given only the bus, so it needs neither an installer object nor a container and can
// fill any bus handed to it.
void GameInstaller::DeclareSignals(SignalBus& signalBus)
{
    signalBus.DeclareSignal<Signals::ShowPopupSignal>();
    signalBus.DeclareSignal<Signals::TransactionSignal>();
    // The one declaration that passes OptionalSubscribers; the other thirteen keep the default of
    // DeclareSignal.
    signalBus.DeclareSignal<Signals::ConsumableAmountChangedSignal>(engine::signals::OptionalSubscribers);
    signalBus.DeclareSignal<Signals::ResetPlayerDataSignal>();
    signalBus.DeclareSignal<Signals::LevelStartSignal>();
    signalBus.DeclareSignal<Signals::LevelFinishSignal>();
    signalBus.DeclareSignal<Signals::SpawnFlyingConsumableSignal>();
    signalBus.DeclareSignal<Signals::UpdateLevelSystemExecutionStateSignal>();
    signalBus.DeclareSignal<Signals::DishCompletedSignal>();
    signalBus.DeclareSignal<UI::Ads::Signals::SendVideoAdsAvailableSignal>();
    signalBus.DeclareSignal<UI::Ads::Signals::SendVideoAdsStartedSignal>();
    signalBus.DeclareSignal<UI::Ads::Signals::SendVideoAdsWatchedSignal>();
    signalBus.DeclareSignal<UI::Ads::Signals::SendTutorialSignal>();
    signalBus.DeclareSignal<UI::Ads::Signals::SendProducerUpgradedSignal>();
}

void GameInstaller::InstallSignals(engine::di::Container& container)
{
    container.Bind<SignalBus>();
    // Resolve has to follow Bind, and it runs while the later groups are still unbound, so the bus
    // must not depend on a service that this installer binds after it.
    DeclareSignals(container.Resolve<SignalBus>());
}

void GameInstaller::InstallSavings(engine::di::Container& container)
{
    container.Bind<Common::JsonDataManager>();
    container.Bind<Profile::ProfileManager>().WithInterfaces<Signals::ISignalListener>();
    container.Bind<Purchases::IAPManager>().WithInterfaces<engine::sdk::store::IStoreListener>();
    // The condition ties this binding to ProfileLoader: other classes do not get a PlayerData
    // through it, and being transient it is not one shared instance.
    container.Bind<Profile::PlayerData>().AsTransient().WhenInjectedInto<Profile::ProfileLoader>();
    container.Bind<Profile::ProfileLoader>().WithInterfaces();
    container.Bind<Play::Location::LocationDataLoader>();
    container.Bind<Play::Location::LocationDataManager>().WithInterfaces<Signals::ISignalListener>();
}

void GameInstaller::InstallSounds(engine::di::Container& container)
{
    // The audio sources are data the installer already holds, from its authored field or its
    // constructor, so they are bound as a ready instance instead of being built by the container.
    container.BindInstance(_audioSourcesData);
    container.Bind<Common::SoundManager>().WithInterfaces();
}

void GameInstaller::InstallAds(engine::di::Container& container)
{
    // Bound under IAdsProvider alone, so users ask for the interface and do not depend on the
    // AdMob class.
    container.Bind<Core::UI::Ads::Providers::AdMob::AdsProviderAdMob>()
        .InterfacesOnly<Core::UI::Ads::IAdsProvider>();
    container.Bind<Core::UI::Ads::AdsManager>().WithInterfaces<Signals::ISignalListener>();
}

void GameInstaller::InstallAnalytics(engine::di::Container& container)
{
    container.Bind<FirebaseInitializer>().WithInterfaces();
    container.Bind<Analythics::FaceBookInitializer>().WithInterfaces();
    container.Bind<Analythics::AppMetricaController>().WithInterfaces();
}

} // namespace Core::Game::Installers
