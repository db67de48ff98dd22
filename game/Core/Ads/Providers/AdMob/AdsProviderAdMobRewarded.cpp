// The rewarded part of AdsProviderAdMob, with the three video-ad analytics signals.
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/sdk/ads/AdNetwork.h"
#include "engine/signals/SignalBus.h"
#include "game/Core/Ads/Providers/AdMob/AdsProviderAdMob.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendVideoAdsAvailableSignal.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendVideoAdsStartedSignal.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendVideoAdsWatchedSignal.h"

#include <fmt/format.h>

namespace Core::UI::Ads::Providers::AdMob
{

using engine::Log;
namespace ads = engine::sdk::ads;

namespace
{
// The ad type carried by the three analytics signals sent from here.
constexpr const char* AD_TYPE_REWARDED = "rewarded";
} // namespace

// Works like the interstitial load, on its own slot: the old ad goes first, and _rewardedAd stays
// empty until the callback delivers a new one.
void AdsProviderAdMob::LoadRewardedAd()
{
    DisposeRewarded();
    Log::Info("Loading the rewarded ad.");
    ads::AdRequest request;
    request.Keywords.insert(_adRequestKeyword);
    _network->LoadRewardedAd(
        _adRewardedUnitId, request,
        [this](std::shared_ptr<ads::RewardedAd> ad, std::optional<ads::LoadAdError> error) {
            // Both an error and a null ad end here, which also protects the dereference of ad
            // below.
            if (error || !ad)
            {
                Log::Error("Rewarded ad failed to load an ad with error : " +
                           (error ? error->ToString() : std::string()));
                return;
            }
            // The response is read before the move, because ad is null once it has been moved into
            // _rewardedAd.
            Log::Info("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
            _rewardedAd = std::move(ad);
        });
}

void AdsProviderAdMob::ShowRewardedAd(const std::string& placement, std::function<void()> onSuccess,
                                      std::function<void()> /*onFailure*/, int levelNumber)
{
    // Sent before the readiness check, so a request that is then refused is still reported, with
    // "not_available" as its result.
    SendAdAvailableEvent(placement, levelNumber);
    if (!_rewardedAd || !_rewardedAd->CanShowAd())
    {
        Log::Error("Rewarded ad is not ready to be shown");
        return;
    }
    // Placement and level belong to this one showing, so the handlers are attached here rather
    // than at load time, and before Show so that the opening event is caught.
    RegisterEventHandlers(*_rewardedAd, placement, levelNumber);
    // The reward's kind and amount are not read; onFailure is never run.
    _rewardedAd->Show([onSuccess = std::move(onSuccess)](ads::Reward /*reward*/) {
        // An empty std::function throws when called, so a caller may pass none.
        if (onSuccess)
        {
            onSuccess();
        }
    });
}

// Ties the ad's events to analytics and to the next load. The lambdas copy placement and
// levelNumber because they run after this call has returned and its reference parameter may be
// gone.
void AdsProviderAdMob::RegisterEventHandlers(ads::RewardedAd& rewardedAd, const std::string& placement,
                                             int levelNumber)
{
    rewardedAd.OnAdPaid.Add([](ads::AdValue value) {
        Log::Info(fmt::format("Rewarded ad paid {} {}.", value.Value, value.CurrencyCode));
    });
    rewardedAd.OnAdImpressionRecorded.Add([]() { Log::Info("Rewarded ad recorded an impression."); });
    rewardedAd.OnAdClicked.Add([this, placement, levelNumber]() {
        // A click travels in the watched signal with its own result, so one showing can produce
        // both "clicked" and "watched".
        SendAdWatchedEvent(placement, "clicked", levelNumber);
        Log::Info("Rewarded ad was clicked.");
    });
    rewardedAd.OnAdFullScreenContentOpened.Add([this, placement, levelNumber]() {
        SendAdStartedEvent(placement, "start", levelNumber);
        Log::Info("Rewarded ad full screen content opened.");
    });
    rewardedAd.OnAdFullScreenContentFailed.Add([this, placement, levelNumber](ads::AdError error) {
        // A failed opening uses the same signal as a successful one; only the result, "cancel" or
        // "start", tells them apart.
        SendAdStartedEvent(placement, "cancel", levelNumber);
        LoadRewardedAd();
        Log::Error("Rewarded ad failed to open full screen content with error : " + error.ToString());
    });
    // "watched" is reported when the ad closes, whether or not the reward was earned.
    rewardedAd.OnAdFullScreenContentClosed.Add([this, placement, levelNumber]() {
        SendAdWatchedEvent(placement, "watched", levelNumber);
        // The shown ad is used up, so its replacement is requested at once.
        LoadRewardedAd();
        Log::Info("Rewarded ad full screen content closed.");
    });
}

// Reports whether a rewarded ad could be shown at the moment of the request. Level indexes are
// 0-based here and sent 1-based, in this and the two methods below: index 0 goes out as level 1.
void AdsProviderAdMob::SendAdAvailableEvent(const std::string& placement, int levelIndex)
{
    // The same condition that ShowRewardedAd checks next, so the reported result matches what it
    // is about to do.
    const bool ready = _rewardedAd && _rewardedAd->CanShowAd();
    _signalBus.TryFire(
        Signals::SendVideoAdsAvailableSignal(AD_TYPE_REWARDED, placement, ready ? "success" : "not_available",
                                             engine::Application::InternetReachable(), levelIndex + 1));
}

void AdsProviderAdMob::SendAdStartedEvent(const std::string& placement, const std::string& result,
                                          int levelIndex)
{
    // Reachability is read as the signal is built, so it describes the connection at the time of
    // the event, not when the ad was loaded.
    _signalBus.TryFire(Signals::SendVideoAdsStartedSignal(
        AD_TYPE_REWARDED, placement, result, engine::Application::InternetReachable(), levelIndex + 1));
}

void AdsProviderAdMob::SendAdWatchedEvent(const std::string& placement, const std::string& result,
                                          int levelIndex)
{
    _signalBus.TryFire(Signals::SendVideoAdsWatchedSignal(
        AD_TYPE_REWARDED, placement, result, engine::Application::InternetReachable(), levelIndex + 1));
}

void AdsProviderAdMob::DisposeRewarded()
{
    if (_rewardedAd)
    {
        // Destroyed while the pointer is still held, then released; an empty slot is left alone.
        _rewardedAd->Destroy();
        _rewardedAd.reset();
    }
}

} // namespace Core::UI::Ads::Providers::AdMob
