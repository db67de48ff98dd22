/*
 * Turns each request into work queued on the network's thread, whose results are posted back to
 * the main thread. Settings are copied out of the behaviour before the work is queued, so the
 * worker never reads that object while tests change it. Loads create the ad on the main thread,
 * and shows post their events one by one in list order.
 */
#include "engine/sdk/ads/AdNetwork.h"

namespace engine::sdk::ads
{

void AdNetwork::Initialize(std::function<void(InitializationStatus)> onComplete)
{
    const InitializationStatus status{_behaviour.InitializationResult};
    // The work is empty, yet the round trip keeps the callback from running inside this call and
    // puts it behind work queued earlier.
    _thread.RunThenCallBack([]() {},
                            [onComplete = std::move(onComplete), status]() {
                                if (onComplete)
                                {
                                    onComplete(status);
                                }
                            });
}

void AdNetwork::LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                   LoadCallback<InterstitialAd> onLoaded)
{
    Load<InterstitialAd>(adUnitId, request, std::move(onLoaded));
}

void AdNetwork::LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                               LoadCallback<RewardedAd> onLoaded)
{
    Load<RewardedAd>(adUnitId, request, std::move(onLoaded));
}

template <class Ad>
void AdNetwork::Load(const std::string& adUnitId, const AdRequest& /*request*/, LoadCallback<Ad> onLoaded)
{
    const bool fails = adUnitId.empty() || _behaviour.FailingAdUnits.contains(adUnitId);
    // A failing load uses up a number too: if the first load fails, the next ad gets "test-2".
    const unsigned long response = _nextResponse++;
    _thread.Run([this, adUnitId, fails, response, onLoaded = std::move(onLoaded)]() {
        // The ad object itself is made on the main thread, where it lives.
        _thread.ToMainThread([this, adUnitId, fails, response, onLoaded]() {
            if (!onLoaded)
            {
                return;
            }
            if (fails)
            {
                onLoaded(nullptr, LoadAdError{3, "No fill for ad unit '" + adUnitId + "'"});
                return;
            }
            onLoaded(std::make_shared<Ad>(*this, ResponseInfo{"test-" + std::to_string(response), adUnitId}),
                     std::nullopt);
        });
    });
}

void AdNetwork::PlayShow(std::shared_ptr<FullScreenAd> ad, std::function<void(Reward)> onReward)
{
    // The captured pointer keeps the ad alive until its last event is delivered, even if the
    // caller lets go of it.
    _thread.Run([this, ad = std::move(ad), events = _behaviour.ShowEvents, onReward = std::move(onReward)]() {
        for (const AdEvent event : events)
        {
            _thread.ToMainThread([ad, event, onReward]() { ad->Raise(event, onReward); });
            // Later events are dropped: opened, failed, closed delivers only the first two.
            if (event == AdEvent::FullScreenContentFailed)
            {
                return;
            }
        }
    });
}

} // namespace engine::sdk::ads
