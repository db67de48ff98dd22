#pragma once

#include "game/Core/Analythics/AppMetrica/Signals/VideoAdsSignalData.h"

namespace Core::UI::Ads::Signals
{

// Analytics: a rewarded ad was clicked or watched.
class SendVideoAdsWatchedSignal : public VideoAdsSignalData
{
public:
    using VideoAdsSignalData::VideoAdsSignalData;
};

} // namespace Core::UI::Ads::Signals
