#pragma once

// A loaded full-screen test ad of the local ad network: an interstitial or a rewarded ad. See
// AdNetwork.h for what the network supports and leaves out.
//
// Everything here is used on the main thread. Show plays the network's show events on the
// network's thread and delivers each on the main thread, where the events below are raised.

#include "engine/core/Event.h"
#include "engine/sdk/ads/AdTypes.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::sdk::ads
{

class AdNetwork;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd>
{
public:
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;
    virtual ~FullScreenAd() = default;

    // True while the ad is loaded, not shown yet and not destroyed.
    [[nodiscard]] bool CanShowAd() const { return !_shown && !_destroyed; }
    void Destroy() { _destroyed = true; }
    [[nodiscard]] bool IsDestroyed() const { return _destroyed; }
    [[nodiscard]] const ResponseInfo& GetResponseInfo() const { return _responseInfo; }

    Event<AdValue> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<AdError> OnAdFullScreenContentFailed;

protected:
    FullScreenAd(AdNetwork& network, ResponseInfo responseInfo)
        : _network(&network), _responseInfo(std::move(responseInfo))
    {
    }
    // Plays the show; onReward runs for RewardEarned (rewarded ads only).
    void StartShow(std::function<void(Reward)> onReward);

private:
    friend class AdNetwork;
    void Raise(AdEvent event, const std::function<void(Reward)>& onReward);

    AdNetwork* _network;
    ResponseInfo _responseInfo;
    bool _shown = false;
    bool _destroyed = false;
};

class InterstitialAd final : public FullScreenAd
{
public:
    InterstitialAd(AdNetwork& network, ResponseInfo responseInfo)
        : FullScreenAd(network, std::move(responseInfo))
    {
    }
    void Show() { StartShow({}); }
};

class RewardedAd final : public FullScreenAd
{
public:
    RewardedAd(AdNetwork& network, ResponseInfo responseInfo) : FullScreenAd(network, std::move(responseInfo))
    {
    }
    void Show(std::function<void(Reward)> onUserEarnedReward) { StartShow(std::move(onUserEarnedReward)); }
};

} // namespace engine::sdk::ads
