#pragma once

// The values the local ad network passes around: requests, errors, paid values, response
// information and the test-controllable outcomes (see AdNetwork.h).

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace engine::sdk::ads
{

struct AdRequest
{
    std::set<std::string> Keywords;
};

// A failed load or a failure to show. ToString is its text form.
struct AdError
{
    int Code = 0;
    std::string Message;
    [[nodiscard]] std::string ToString() const
    {
        return "Code: " + std::to_string(Code) + ", Message: " + Message;
    }
};
using LoadAdError = AdError;

// What an ad earned: micros of the currency.
struct AdValue
{
    std::int64_t Value = 0;
    std::string CurrencyCode;
};

struct Reward
{
    std::string Type;
    double Amount = 0.0;
};

struct ResponseInfo
{
    std::string ResponseId;
    std::string AdUnitId;
    [[nodiscard]] std::string ToString() const
    {
        return "{ ResponseId: " + ResponseId + ", AdUnitId: " + AdUnitId + ", Adapter: local test ads }";
    }
};

enum class InitializationState
{
    Ready,
    NotReady,
};

struct InitializationStatus
{
    InitializationState State = InitializationState::Ready;
};

// The events of a shown ad, in the order a show produces them.
enum class AdEvent
{
    Paid,
    ImpressionRecorded,
    Clicked,
    FullScreenContentOpened,
    RewardEarned,
    FullScreenContentClosed,
    FullScreenContentFailed,
};

// What the local network does; tests set it. Read when a call is made.
struct AdNetworkBehaviour
{
    InitializationState InitializationResult = InitializationState::Ready;
    // Loads for these ad unit identifiers fail with a "no fill" error.
    std::set<std::string> FailingAdUnits;
    // A show of a loaded ad produces these events, in order. FullScreenContentFailed ends the show
    // with an error; RewardEarned only reaches rewarded ads.
    std::vector<AdEvent> ShowEvents = {AdEvent::FullScreenContentOpened, AdEvent::ImpressionRecorded,
                                       AdEvent::Paid, AdEvent::RewardEarned,
                                       AdEvent::FullScreenContentClosed};
};

} // namespace engine::sdk::ads
