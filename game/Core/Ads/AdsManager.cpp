/*
 * Ties the ad provider's life to the service's own and keeps two pieces of bookkeeping: the
 * rewarded shows left and a mark that a level has finished. The mark is set by the level finish
 * signal and cleared by TryShowLevelFinishInterstitial. Initialize has to run before the shows are
 * counted, since the count is zero until then.
 */
#include "game/Core/Ads/AdsManager.h"

#include "engine/signals/SignalBus.h"
#include "game/Core/Ads/AdsConfig.h"
#include "game/Core/Ads/IAdsProvider.h"
#include "game/Core/Signals/LevelFinishSignal.h"

#include <utility>

namespace Core::UI::Ads
{

AdsManager::AdsManager(IAdsProvider& adsProvider, Ads::AdsConfig& adsConfig,
                       engine::signals::SignalBus& signalBus)
    : _adsProvider(adsProvider), _adsConfig(adsConfig), _signalBus(signalBus)
{
}

void AdsManager::Initialize()
{
    SignalsSubscribe();
    _adsProvider.InitializeAds();
    // Once per run: a show used in this run is not given back before the next.
    _bankRewardedShowsAvailable = _adsConfig.BankRewardedShows();
}

void AdsManager::Dispose()
{
    // Unsubscribing comes first, so no level finish signal reaches this object once the provider
    // is disposed.
    SignalsUnsubscribe();
    _adsProvider.DisposeAds();
}

void AdsManager::SignalsSubscribe()
{
    _signalBus.Subscribe<Core::Signals::LevelFinishSignal>(this, &AdsManager::OnLevelFinished);
}

void AdsManager::SignalsUnsubscribe()
{
    _signalBus.Unsubscribe<Core::Signals::LevelFinishSignal>(this, &AdsManager::OnLevelFinished);
}

void AdsManager::OnLevelFinished() { _levelFinished = true; }

void AdsManager::TryShowLevelFinishInterstitial(std::function<void()> /*onSuccess*/,
                                                std::function<void()> /*onFailure*/)
{
    // Which levels an interstitial follows is not decided yet: the mark is only kept.
    if (_levelFinished)
    {
        // The mark is a flag, not a count: two levels finished before one call advance the index
        // by one, and a second call in a row changes nothing.
        _levelFinished = false;
        ++_levelFinishInterstitialPatternIndex;
    }
}

void AdsManager::ShowRewarded(const std::string& placement, std::function<void()> onSuccess,
                              std::function<void()> onFailure, int levelNumber)
{
    // Counted before the provider is asked: with 3 shows configured, the third call leaves 0 and
    // BankRewardedShowAvailable turns false.
    --_bankRewardedShowsAvailable;
    _adsProvider.ShowRewardedAd(placement, std::move(onSuccess), std::move(onFailure), levelNumber);
}

void AdsManager::ShowInterstitial(std::function<void()> onSuccess, std::function<void()> onFailure)
{
    _adsProvider.ShowInterstitialAd(std::move(onSuccess), std::move(onFailure));
}

} // namespace Core::UI::Ads
