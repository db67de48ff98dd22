/*
 * Turns game signals into named analytics events. Each signal handler picks an event name and
 * parameters and passes them to Report, which obtains the SDK's reporter and records the event.
 * Level, tutorial, upgrade and play-time events also flush the reporter's buffer, while video-ad
 * events stay in it until one of those flushes. Initialize has to run first: it makes the
 * subscriptions and fills the two component handles, and without the analytics handle events are
 * dropped with a warning. Play time comes from the session component, which calls back when the
 * app quits.
 */
#include "game/Core/Analythics/AppMetrica/AppMetricaController.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/signals/SignalBus.h"
#include "game/Core/Analythics/AppMetrica/AppMetricaMonoController.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendProducerUpgradedSignal.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendTutorialSignal.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendVideoAdsAvailableSignal.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendVideoAdsStartedSignal.h"
#include "game/Core/Analythics/AppMetrica/Signals/SendVideoAdsWatchedSignal.h"
#include "game/Core/Signals/LevelFinishSignal.h"
#include "game/Core/Signals/LevelStartSignal.h"

namespace Core::Analythics
{

using engine::sdk::analytics::EventParameters;

// Only keeps the reference, so the bus has to outlive this object; nothing is received until
// Initialize.
AppMetricaController::AppMetricaController(engine::signals::SignalBus& signalBus) : _signalBus(signalBus) {}

void AppMetricaController::Initialize()
{
    // No signal type is named in these calls: it follows from each handler's parameter, so
    // changing a parameter type changes what is subscribed to.
    _signalBus.Subscribe(this, &AppMetricaController::OnLevelStart);
    _signalBus.Subscribe(this, &AppMetricaController::OnLevelFinish);
    _signalBus.Subscribe(this, &AppMetricaController::SendVideoAdsAvailableEvent);
    _signalBus.Subscribe(this, &AppMetricaController::SendVideoAdsStartedEvent);
    _signalBus.Subscribe(this, &AppMetricaController::SendVideoAdsWatchedEvent);
    _signalBus.Subscribe(this, &AppMetricaController::SendTutorialEvent);
    _signalBus.Subscribe(this, &AppMetricaController::SendProducerUpgradedEvent);
    SubscribeToMonoControllerEvents();
    // Looked up once. If the component is not loaded at this point the handle stays empty, and
    // Report warns for each event.
    _analytics = engine::Handle<engine::sdk::analytics::AnalyticsActivator>(
        engine::Runtime::Current().Scenes().FindComponent<engine::sdk::analytics::AnalyticsActivator>());
}

void AppMetricaController::SubscribeToMonoControllerEvents()
{
    auto* monoController = engine::Runtime::Current().Scenes().FindComponent<AppMetricaMonoController>();
    // Without a session component the handle stays empty, which SendSessionTime checks before
    // reading any play time.
    if (monoController == nullptr)
    {
        return;
    }
    _monoController = engine::Handle<AppMetricaMonoController>(monoController);
    monoController->SessionEnded.Add(this, &AppMetricaController::SendSessionTime);
}

void AppMetricaController::OnLevelStart(const Core::Signals::LevelStartSignal& signal)
{
    // The level number is passed on as the signal carries it, without the shift that the ad
    // provider applies to its own.
    Report(EVENT_LEVEL_START, EventParameters().Add("level_number", signal.LevelNumber), true);
}

void AppMetricaController::OnLevelFinish(const Core::Signals::LevelFinishSignal& signal)
{
    Report(EVENT_LEVEL_FINISH, EventParameters().Add("level_number", signal.LevelNumber), true);
}

void AppMetricaController::SendVideoAdsAvailableEvent(
    const UI::Ads::Signals::SendVideoAdsAvailableSignal& signal)
{
    ReportVideoAdsEvent(EVENT_VIDEO_ADS_AVAILABLE, signal);
}

void AppMetricaController::SendVideoAdsStartedEvent(const UI::Ads::Signals::SendVideoAdsStartedSignal& signal)
{
    ReportVideoAdsEvent(EVENT_VIDEO_ADS_STARTED, signal);
}

void AppMetricaController::SendVideoAdsWatchedEvent(const UI::Ads::Signals::SendVideoAdsWatchedSignal& signal)
{
    ReportVideoAdsEvent(EVENT_VIDEO_ADS_WATCHED, signal);
}

// Takes the shared base class, so the three video-ad signals yield the same parameters and differ
// only in event name.
void AppMetricaController::ReportVideoAdsEvent(const char* name,
                                               const UI::Ads::Signals::VideoAdsSignalData& signal)
{
    // The video-ad events wait in the buffer for the next event that is sent at once.
    Report(name,
           EventParameters()
               .Add("ad_type", signal.AdType)
               .Add("placement", signal.Placement)
               .Add("result", signal.Result)
               .Add("connection", signal.Connection)
               .Add("level_number", signal.LevelNumber),
           false);
}

void AppMetricaController::SendTutorialEvent(const UI::Ads::Signals::SendTutorialSignal& signal)
{
    Report(EVENT_TUTORIAL, EventParameters().Add("step_name", signal.StepName), true);
}

void AppMetricaController::SendProducerUpgradedEvent(
    const UI::Ads::Signals::SendProducerUpgradedSignal& signal)
{
    Report(EVENT_PROCUDER_UPGRADED,
           EventParameters().Add("id", signal.Id).Add("upgrade_level", signal.UpgradeLevel), true);
}

// Reads the session component at the time of the call, so the figures are those at quitting. Its
// two play times are already in minutes: 90 seconds is sent as 1.5.
void AppMetricaController::SendSessionTime()
{
    if (!_monoController)
    {
        engine::Log::Error(
            "AppMetricaController: no AppMetricaMonoController was loaded; \"playtime_min\" is not sent");
        return;
    }
    Report(EVENT_PLAYTIME_MIN,
           EventParameters()
               .Add("time", _monoController->GetTotalPlaytime())
               .Add("session_number", _monoController->GetSessionNumber())
               .Add("session_duration", _monoController->GetSessionPlaytime()),
           true);
}

// The single way out to the SDK. Failures are logged and not returned, so handlers cannot tell
// whether their event was sent.
void AppMetricaController::Report(const char* name, const EventParameters& parameters, bool sendNow)
{
    // The activator is asked again for every event, so a reporter that appears after Initialize is
    // picked up without subscribing again.
    engine::sdk::analytics::AnalyticsReporter* reporter = _analytics ? _analytics->Reporter() : nullptr;
    if (reporter == nullptr)
    {
        engine::Log::Warning(std::string("AppMetricaController: the analytics SDK is not started; \"") +
                             name + "\" is not recorded");
        return;
    }
    // Recorded before the flush, so that the flush includes this event. With two video-ad events
    // waiting, a following "level_finish" sends all three together.
    reporter->ReportEvent(name, parameters);
    if (sendNow)
    {
        const std::string failure = reporter->SendEventsBuffer();
        // The SDK returns a text describing the failure; an empty one means there is nothing to
        // log.
        if (!failure.empty())
        {
            engine::Log::Error("AppMetricaController: " + failure);
        }
    }
}

} // namespace Core::Analythics
