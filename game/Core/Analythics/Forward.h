#pragma once

// Declarations of the classes of game/Core/Analythics/ that other headers name by reference or pointer
// only, so that such a header includes this file in place of a definition.

namespace Core::UI::Ads::Signals
{

class SendProducerUpgradedSignal;
class SendTutorialSignal;
class SendVideoAdsAvailableSignal;
class SendVideoAdsStartedSignal;
class SendVideoAdsWatchedSignal;
class VideoAdsSignalData;

} // namespace Core::UI::Ads::Signals
