#pragma once

#include "engine/di/Forward.h"
#include "engine/sdk/Forward.h"
#include "engine/signals/Forward.h"
#include "game/Core/Ads/IAdsProvider.h"
#include "game/Core/Ads/Providers/AdMob/AdsProviderAdMobSettings.h"

#include <functional>
#include <memory>
#include <string>

namespace Core::UI::Ads::Providers::AdMob
{

// The ad provider over the ad network SDK. It initialises the network, keeps one interstitial and
// one rewarded ad loaded in advance, shows them on request with logging event handlers and reports
// the rewarded ad's availability, start and outcome through the three video-ad signals.
//
// The class is split over three files: the common part (AdsProviderAdMob.cpp), the interstitial
// part (AdsProviderAdMobInterstitial.cpp) and the rewarded part (AdsProviderAdMobRewarded.cpp).
//
// The network delivers its initialisation, load and ad-event callbacks on the main thread, so the
// fields here are only ever touched there.
class AdsProviderAdMob final : public IAdsProvider
{
public:
    using Dependencies = engine::di::Deps<engine::signals::SignalBus&>;

    // The ad unit identifiers and the keyword come from the provider's authored settings.
    explicit AdsProviderAdMob(engine::signals::SignalBus& signalBus);
    // With given settings and network (tests).
    AdsProviderAdMob(engine::signals::SignalBus& signalBus, AdsProviderAdMobSettings settings,
                     std::shared_ptr<engine::sdk::ads::AdNetwork> network);
    ~AdsProviderAdMob() override;
    AdsProviderAdMob(const AdsProviderAdMob&) = delete;
    AdsProviderAdMob& operator=(const AdsProviderAdMob&) = delete;

    void InitializeAds() override;
    void DisposeAds() override;
    void ShowInterstitialAd(std::function<void()> onSuccess, std::function<void()> onFailure) override;
    void ShowRewardedAd(const std::string& placement, std::function<void()> onSuccess,
                        std::function<void()> onFailure, int levelNumber) override;

    [[nodiscard]] engine::signals::SignalBus& SignalBus() const { return _signalBus; }
    // The ads held now (tests).
    [[nodiscard]] const std::shared_ptr<engine::sdk::ads::InterstitialAd>& HeldInterstitialAd() const
    {
        return _interstitialAd;
    }
    [[nodiscard]] const std::shared_ptr<engine::sdk::ads::RewardedAd>& HeldRewardedAd() const
    {
        return _rewardedAd;
    }

private:
    // Interstitial part.
    void LoadInterstitialAd();
    void RegisterEventHandlers(engine::sdk::ads::InterstitialAd& interstitialAd);
    void DisposeInterstitial();

    // Rewarded part.
    void LoadRewardedAd();
    void RegisterEventHandlers(engine::sdk::ads::RewardedAd& rewardedAd, const std::string& placement,
                               int levelNumber);
    void SendAdAvailableEvent(const std::string& placement, int levelIndex);
    void SendAdStartedEvent(const std::string& placement, const std::string& result, int levelIndex);
    void SendAdWatchedEvent(const std::string& placement, const std::string& result, int levelIndex);
    void DisposeRewarded();

    std::string _adInterstitialUnitId;
    std::shared_ptr<engine::sdk::ads::InterstitialAd> _interstitialAd;
    std::string _adRewardedUnitId;
    std::shared_ptr<engine::sdk::ads::RewardedAd> _rewardedAd;
    engine::signals::SignalBus& _signalBus;
    std::string _adRequestKeyword;
    // Last: it ends first, dropping callbacks not yet delivered to the fields above.
    std::shared_ptr<engine::sdk::ads::AdNetwork> _network;
};

} // namespace Core::UI::Ads::Providers::AdMob
