#pragma once

// A local ad network that serves test ads, standing where a mobile ad network's SDK would.
//
// Supported: initialisation with a completion callback and a status; loading an interstitial or
// a rewarded test ad for an ad unit identifier with a request (keywords are accepted and change
// nothing); can-show, show (rewarded: with a reward-earned callback), destroy; the
// events paid, impression recorded, clicked, full-screen content opened, closed and failed to
// open. What initialisation reports, which ad units fail to load and which events a show plays
// are set through AdNetworkBehaviour (tests).
// Left out: real ads, mediation, consent, ad inspection, banners, frequency caps.
//
// Each call's work runs on the network's own thread, and every callback and event is delivered
// on the main thread through SdkThread. Ads handed out must not outlive their network.

#include "engine/sdk/SdkThread.h"
#include "engine/sdk/ads/AdTypes.h"
#include "engine/sdk/ads/FullScreenAd.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::sdk::ads
{

class AdNetwork final
{
public:
    template <class Ad>
    using LoadCallback = std::function<void(std::shared_ptr<Ad>, std::optional<LoadAdError>)>;

    explicit AdNetwork(AdNetworkBehaviour behaviour = {}) : _behaviour(std::move(behaviour)) {}
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // Main thread; changes apply to the calls made afterwards.
    [[nodiscard]] AdNetworkBehaviour& Behaviour() { return _behaviour; }

    void Initialize(std::function<void(InitializationStatus)> onComplete);
    // The callback gets the ad, or no ad and the error.
    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                            LoadCallback<InterstitialAd> onLoaded);
    void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                        LoadCallback<RewardedAd> onLoaded);

    // Blocks until the network's thread has done what it was given (tests).
    void WaitUntilIdle() { _thread.WaitUntilIdle(); }

private:
    friend class FullScreenAd;
    template <class Ad>
    void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback<Ad> onLoaded);
    void PlayShow(std::shared_ptr<FullScreenAd> ad, std::function<void(Reward)> onReward);

    AdNetworkBehaviour _behaviour;
    unsigned long _nextResponse = 1;
    SdkThread _thread{"ad network"};
};

} // namespace engine::sdk::ads
