#pragma once

#include <functional>
#include <string>

namespace Core::UI::Ads
{

// The ad network behind the ad service.
class IAdsProvider
{
public:
    virtual ~IAdsProvider() = default;

    // Starts the ad network and loads one ad of each kind in advance.
    virtual void InitializeAds() = 0;
    // Destroys the loaded ads.
    virtual void DisposeAds() = 0;
    // Shows the loaded interstitial ad.
    virtual void ShowInterstitialAd(std::function<void()> onSuccess, std::function<void()> onFailure) = 0;
    // Shows the loaded rewarded ad for a placement; onSuccess runs when the reward is earned.
    // levelNumber goes, plus one, into the video-ad analytics signals.
    virtual void ShowRewardedAd(const std::string& placement, std::function<void()> onSuccess,
                                std::function<void()> onFailure, int levelNumber) = 0;
};

} // namespace Core::UI::Ads
