// The interstitial part of AdsProviderAdMob.
#include "engine/core/Log.h"
#include "engine/sdk/ads/AdNetwork.h"
#include "game/Core/Ads/Providers/AdMob/AdsProviderAdMob.h"

#include <fmt/format.h>

namespace Core::UI::Ads::Providers::AdMob
{

using engine::Log;
namespace ads = engine::sdk::ads;

// Swaps the held interstitial for a newly requested one. The slot is empty from the dispose until
// the callback stores an ad, and ShowInterstitialAd refuses during that time.
void AdsProviderAdMob::LoadInterstitialAd()
{
    DisposeInterstitial();
    Log::Info("Loading the interstitial ad.");
    ads::AdRequest request;
    request.Keywords.insert(_adRequestKeyword);
    _network->LoadInterstitialAd(
        _adInterstitialUnitId, request,
        [this](std::shared_ptr<ads::InterstitialAd> ad, std::optional<ads::LoadAdError> error) {
            // An error and a missing ad are both treated as a failed load. The slot then stays
            // empty until a later load succeeds.
            if (error || !ad)
            {
                Log::Error("Interstitial ad failed to load an ad with error : " +
                           (error ? error->ToString() : std::string()));
                return;
            }
            _interstitialAd = std::move(ad);
        });
}

void AdsProviderAdMob::ShowInterstitialAd(std::function<void()> /*onSuccess*/,
                                          std::function<void()> /*onFailure*/)
{
    // The null test comes first, so CanShowAd is only asked of an ad that is held.
    if (!_interstitialAd || !_interstitialAd->CanShowAd())
    {
        Log::Error("Interstitial ad is not ready to be shown");
        return;
    }
    // The handlers go on before Show, so that events raised while the ad is opening already reach
    // them.
    RegisterEventHandlers(*_interstitialAd);
    // Neither callback is run: nothing reports the interstitial's outcome yet.
    _interstitialAd->Show();
}

void AdsProviderAdMob::RegisterEventHandlers(ads::InterstitialAd& interstitialAd)
{
    interstitialAd.OnAdPaid.Add([](ads::AdValue value) {
        Log::Info(fmt::format("Interstitial ad paid {} {}.", value.Value, value.CurrencyCode));
    });
    interstitialAd.OnAdImpressionRecorded.Add([]() { Log::Info("Interstitial ad recorded an impression."); });
    interstitialAd.OnAdClicked.Add([]() { Log::Info("Interstitial ad was clicked."); });
    interstitialAd.OnAdFullScreenContentOpened.Add(
        []() { Log::Info("Interstitial ad full screen content opened."); });
    interstitialAd.OnAdFullScreenContentClosed.Add([this]() {
        Log::Info("Interstitial ad full screen content closed.");
        // Closing the ad starts the next load, as does a failure to open, so one loaded ad serves
        // one showing.
        LoadInterstitialAd();
    });
    interstitialAd.OnAdFullScreenContentFailed.Add([this](ads::AdError error) {
        Log::Error("Interstitial ad failed to open full screen content with error : " + error.ToString());
        LoadInterstitialAd();
    });
}

void AdsProviderAdMob::DisposeInterstitial()
{
    if (_interstitialAd)
    {
        // Destroy has to come before reset, which gives up the pointer it is called through. With
        // an empty slot the method does nothing, so the first load can call it too.
        _interstitialAd->Destroy();
        _interstitialAd.reset();
    }
}

} // namespace Core::UI::Ads::Providers::AdMob
