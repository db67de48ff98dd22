#pragma once

#include "engine/core/Handle.h"
#include "engine/di/Forward.h"
#include "engine/di/IInitializable.h"
#include "engine/sdk/analytics/AnalyticsActivator.h"
#include "engine/signals/Forward.h"
#include "game/Core/Analythics/Forward.h"
#include "game/Core/Signals/Forward.h"

#include <string>

namespace Core::Analythics
{

class AppMetricaMonoController;

// The project-wide analytics reporter: one named event with its parameters for each of seven
// signals, and the play-time event when the app quits, through the analytics SDK's shared
// instance. It stays subscribed for the life of the app.
class AppMetricaController final : public engine::di::IInitializable
{
public:
    using Dependencies = engine::di::Deps<engine::signals::SignalBus&>;

    static constexpr const char* EVENT_LEVEL_START = "level_start";
    static constexpr const char* EVENT_LEVEL_FINISH = "level_finish";
    static constexpr const char* EVENT_PLAYTIME_MIN = "playtime_min";
    static constexpr const char* EVENT_VIDEO_ADS_AVAILABLE = "video_ads_available";
    static constexpr const char* EVENT_VIDEO_ADS_STARTED = "video_ads_started";
    static constexpr const char* EVENT_VIDEO_ADS_WATCHED = "video_ads_watch";
    static constexpr const char* EVENT_TUTORIAL = "tutorial";
    static constexpr const char* EVENT_PROCUDER_UPGRADED = "producer_upgraded";

    explicit AppMetricaController(engine::signals::SignalBus& signalBus);
    AppMetricaController(const AppMetricaController&) = delete;
    AppMetricaController& operator=(const AppMetricaController&) = delete;

    // Subscribes the seven handlers and finds the session component (and the analytics SDK's
    // component) among the loaded objects.
    void Initialize() override;

    void OnLevelStart(const Core::Signals::LevelStartSignal& signal);
    void OnLevelFinish(const Core::Signals::LevelFinishSignal& signal);
    void SendVideoAdsAvailableEvent(const UI::Ads::Signals::SendVideoAdsAvailableSignal& signal);
    void SendVideoAdsStartedEvent(const UI::Ads::Signals::SendVideoAdsStartedSignal& signal);
    void SendVideoAdsWatchedEvent(const UI::Ads::Signals::SendVideoAdsWatchedSignal& signal);
    void SendTutorialEvent(const UI::Ads::Signals::SendTutorialSignal& signal);
    void SendProducerUpgradedEvent(const UI::Ads::Signals::SendProducerUpgradedSignal& signal);

    // Reports "playtime_min"; the session component calls it when the app quits.
    void SendSessionTime();

    [[nodiscard]] engine::signals::SignalBus& SignalBus() const { return _signalBus; }

private:
    void SubscribeToMonoControllerEvents();
    void ReportVideoAdsEvent(const char* name, const UI::Ads::Signals::VideoAdsSignalData& signal);
    void Report(const char* name, const engine::sdk::analytics::EventParameters& parameters, bool sendNow);

    engine::signals::SignalBus& _signalBus;
    engine::Handle<AppMetricaMonoController> _monoController;
    engine::Handle<engine::sdk::analytics::AnalyticsActivator> _analytics;
};

} // namespace Core::Analythics
