#pragma once

// The component that starts the local analytics SDK (see AnalyticsReporter.h) and owns its one
// shared instance for as long as it lives. Its settings are authored: the API key and the name
// of the events file in the persistent data directory. Place it on an object that lives across
// scenes, before the services that report events start.

#include "engine/assets/TypeRegistrar.h"
#include "engine/core/Component.h"
#include "engine/sdk/analytics/AnalyticsReporter.h"

#include <memory>
#include <string>

namespace engine::sdk::analytics
{

class AnalyticsActivator final : public Component
{
public:
    static void RegisterType(assets::TypeRegistrar<AnalyticsActivator>& type)
    {
        type.Field("ApiKey", &AnalyticsActivator::ApiKey)
            .Field("EventsFile", &AnalyticsActivator::EventsFile);
    }

    std::string ApiKey;
    std::string EventsFile = "analytics.jsonl";

    // The shared instance, started on first use; nullptr when the API key is missing (which is
    // logged once).
    [[nodiscard]] AnalyticsReporter* Reporter();

protected:
    void OnDestroy() override { _reporter.reset(); }

private:
    std::unique_ptr<AnalyticsReporter> _reporter;
    bool _refused = false;
};

} // namespace engine::sdk::analytics
