/*
 * Starts a show at most once per ad and turns the events the network sends back into the ad's own
 * signals. A refused show raises its failure at once, inside the call, while an accepted one
 * reports later through Raise.
 */
#include "engine/sdk/ads/FullScreenAd.h"

#include "engine/sdk/ads/AdNetwork.h"

namespace engine::sdk::ads
{

void FullScreenAd::StartShow(std::function<void(Reward)> onReward)
{
    if (!CanShowAd())
    {
        // A spent or destroyed ad fails to open, as the network reports it.
        OnAdFullScreenContentFailed.Raise(AdError{1, "the ad was already shown or destroyed"});
        return;
    }
    // Set before any event arrives, so a second show in the same frame is refused. Sharing this ad
    // requires that a shared_ptr already owns it, as the network's load ensures.
    _shown = true;
    _network->PlayShow(shared_from_this(), std::move(onReward));
}

void FullScreenAd::Raise(AdEvent event, const std::function<void(Reward)>& onReward)
{
    switch (event)
    {
    case AdEvent::Paid:
        // The value is in micros, so 1000 means 0.001 USD.
        OnAdPaid.Raise(AdValue{1000, "USD"});
        break;
    case AdEvent::ImpressionRecorded:
        OnAdImpressionRecorded.Raise();
        break;
    case AdEvent::Clicked:
        OnAdClicked.Raise();
        break;
    case AdEvent::FullScreenContentOpened:
        OnAdFullScreenContentOpened.Raise();
        break;
    case AdEvent::RewardEarned:
        // Interstitials pass an empty function, so the event passes without effect there.
        if (onReward)
        {
            onReward(Reward{"test reward", 1.0});
        }
        break;
    case AdEvent::FullScreenContentClosed:
        OnAdFullScreenContentClosed.Raise();
        break;
    case AdEvent::FullScreenContentFailed:
        OnAdFullScreenContentFailed.Raise(AdError{2, "the test ad could not open its content"});
        break;
    }
}

} // namespace engine::sdk::ads
