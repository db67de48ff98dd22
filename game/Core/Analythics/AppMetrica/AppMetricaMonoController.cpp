/*
 * Keeps the session count and play times in the key-value settings, measured from the game clock.
 * Start opens a session, each pause adds the running stretch to the stored session and total
 * times, and each resume begins a new stretch at sessionStartTime. On quitting, the injected
 * controller is asked to send its report, and it reads the figures back through the getters here.
 */
#include "game/Core/Analythics/AppMetrica/AppMetricaMonoController.h"

#include "engine/core/KeyValueSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Core/Analythics/AppMetrica/AppMetricaController.h"

#include <limits>
#include <string>

namespace Core::Analythics
{

using engine::KeyValueSettings;

void AppMetricaMonoController::Inject(Analythics::AppMetricaController& appMetricaController)
{
    AppMetricaController = &appMetricaController;
}

float AppMetricaMonoController::Now() { return static_cast<float>(engine::Time::TimeSinceStart()); }

void AppMetricaMonoController::Start()
{
    // A missing setting reads as 0, so the first run becomes session 1.
    const int stored = KeyValueSettings::GetInt(SessionNumberKey, 0);
    if (stored == std::numeric_limits<int>::max())
    {
        // One more would wrap around to the most negative number; the count stays at the top.
        engine::Log::Warning(std::string("[AppMetricaMonoController] the setting \"") + SessionNumberKey +
                             "\" is at its largest value, " + std::to_string(stored) +
                             ", and is not raised past it");
        sessionNumber = stored;
    }
    else
    {
        sessionNumber = stored + 1;
    }
    KeyValueSettings::SetInt(SessionNumberKey, sessionNumber);
    sessionStartTime = Now();
    // The setting outlives the run, so the previous session's time is cleared; the total is left
    // to accumulate.
    KeyValueSettings::SetFloat(SessionPlaytimeKey, 0.0f);
}

void AppMetricaMonoController::OnApplicationPause(bool paused)
{
    if (paused)
    {
        isPaused = true;
        // Started at 2 s and paused at 62 s, this stores 60. Resumed at 100 s and paused at 130 s,
        // it stores 90, leaving out the 38 s spent paused.
        KeyValueSettings::SetFloat(SessionPlaytimeKey, KeyValueSettings::GetFloat(SessionPlaytimeKey, 0.0f) +
                                                           (Now() - sessionStartTime));
        UpdateTotalPlaytime();
    }
    else
    {
        isPaused = false;
        sessionStartTime = Now();
    }
}

void AppMetricaMonoController::OnApplicationQuit()
{
    if (AppMetricaController != nullptr)
    {
        AppMetricaController->SendSessionTime();
    }
}

// Does not move sessionStartTime, so it should run once per stretch, before a resume sets a new
// start.
void AppMetricaMonoController::UpdateTotalPlaytime()
{
    KeyValueSettings::SetFloat(TotalPlaytimeKey, KeyValueSettings::GetFloat(TotalPlaytimeKey, 0.0f) +
                                                     (Now() - sessionStartTime));
}

float AppMetricaMonoController::GetTotalPlaytime() const
{
    return KeyValueSettings::GetFloat(TotalPlaytimeKey, 0.0f) / 60.0f;
}

float AppMetricaMonoController::GetSessionPlaytime() const
{
    const float stored = KeyValueSettings::GetFloat(SessionPlaytimeKey, 0.0f);
    // While paused, the stored value already holds the last stretch, and adding it again would
    // count it twice.
    return (isPaused ? stored : stored + (Now() - sessionStartTime)) / 60.0f;
}

} // namespace Core::Analythics
