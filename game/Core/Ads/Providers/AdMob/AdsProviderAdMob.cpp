// The common part of AdsProviderAdMob: start-up, disposal and the settings.
#include "game/Core/Ads/Providers/AdMob/AdsProviderAdMob.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/FieldCodec.h"
#include "engine/assets/ReadContext.h"
#include "engine/sdk/ads/AdNetwork.h"

namespace Core::UI::Ads::Providers::AdMob
{

// Reads the authored JSON at ADDRESS over a default-constructed settings object. The context is
// built from the asset's file, which goes along with the JSON into ReadValue.
AdsProviderAdMobSettings AdsProviderAdMobSettings::Load()
{
    const auto asset = engine::assets::AssetLoader::LoadConfig(ADDRESS);
    AdsProviderAdMobSettings settings;
    engine::assets::ReadContext context(asset.File);
    engine::assets::ReadValue(asset.Json, settings, context);
    return settings;
}

// Delegates to the constructor below with loaded settings and a network of its own, so both ways
// of building share one set of initialisers.
AdsProviderAdMob::AdsProviderAdMob(engine::signals::SignalBus& signalBus)
    : AdsProviderAdMob(signalBus, AdsProviderAdMobSettings::Load(),
                       std::make_shared<engine::sdk::ads::AdNetwork>())
{
}

// The settings arrive by value, so their strings can be moved into the fields without touching the
// caller's object.
AdsProviderAdMob::AdsProviderAdMob(engine::signals::SignalBus& signalBus, AdsProviderAdMobSettings settings,
                                   std::shared_ptr<engine::sdk::ads::AdNetwork> network)
    : _adInterstitialUnitId(std::move(settings.InterstitialUnitId)),
      _adRewardedUnitId(std::move(settings.RewardedUnitId)), _signalBus(signalBus),
      _adRequestKeyword(std::move(settings.RequestKeyword)), _network(std::move(network))
{
}

AdsProviderAdMob::~AdsProviderAdMob() = default;

void AdsProviderAdMob::InitializeAds()
{
    // Whatever status the network reports, both loads start, the interstitial first.
    _network->Initialize([this](engine::sdk::ads::InitializationStatus /*status*/) {
        // Loading waits for this callback, so no ad is requested before the network has answered
        // its initialisation.
        LoadInterstitialAd();
        LoadRewardedAd();
    });
}

void AdsProviderAdMob::DisposeAds()
{
    // The fields keep the destroyed ads.
    if (_interstitialAd)
    {
        // Each ad is tested on its own because either pointer may be empty, for instance when
        // disposal comes before a load has finished.
        _interstitialAd->Destroy();
    }
    if (_rewardedAd)
    {
        _rewardedAd->Destroy();
    }
}

} // namespace Core::UI::Ads::Providers::AdMob
