#pragma once

#include "game/Core/Analythics/AppMetrica/Signals/VideoAdsSignalData.h"

namespace Core::UI::Ads::Signals
{

// Analytics: a rewarded ad started or was cancelled.
class SendVideoAdsStartedSignal : public VideoAdsSignalData
{
public:
    using VideoAdsSignalData::VideoAdsSignalData;
};

} // namespace Core::UI::Ads::Signals
