/*
 * Builds the one AnalyticsReporter on first request from the authored settings and lends it out as
 * a plain pointer, which is good until OnDestroy resets the owner. Callers must handle null, the
 * answer when the settings do not pass the check.
 */
#include "engine/sdk/analytics/AnalyticsActivator.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine::sdk::analytics
{

AnalyticsReporter* AnalyticsActivator::Reporter()
{
    if (_reporter == nullptr && !_refused)
    {
        // The events file is a plain name inside the data directory, never a path elsewhere.
        const bool plainName = !EventsFile.empty() && EventsFile.find('/') == std::string::npos &&
                               EventsFile.find('\\') == std::string::npos && EventsFile != "." &&
                               EventsFile != "..";
        if (ApiKey.empty() || !plainName)
        {
            // The refusal sticks: later calls skip the check, log nothing more and answer null,
            // even if the settings have changed since.
            _refused = true;
            Log::Error("analytics: the AnalyticsActivator on '" + GameObject().Path() +
                       "' needs an ApiKey and an EventsFile that is a plain file name (got '" + EventsFile +
                       "'); events are not recorded");
            return nullptr;
        }
        _reporter =
            std::make_unique<AnalyticsReporter>(ApiKey, Application::PersistentDataPath() + "/" + EventsFile);
    }
    return _reporter.get();
}

} // namespace engine::sdk::analytics
