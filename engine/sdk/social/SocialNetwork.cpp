/*
 * Plays the SDK's start-up calls locally: Init answers through the SDK's thread with a configured
 * result, while app events go straight to a file, one append each, whether or not Init has run.
 */
#include "engine/sdk/social/SocialNetwork.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/json/Json.h"

namespace engine::sdk::social
{

// _behaviour is declared first and so filled first; the path must read the member, as the
// parameter has been moved from.
SocialNetwork::SocialNetwork(SocialNetworkBehaviour behaviour)
    : _behaviour(std::move(behaviour)),
      _eventsFile(Application::PersistentDataPath() + "/" + _behaviour.EventsFile),
      _initialized(_behaviour.AlreadyInitialized)
{
}

void SocialNetwork::Init(std::function<void()> onInitComplete)
{
    const bool succeeds = _behaviour.InitializationSucceeds;
    _thread.RunThenCallBack([]() {},
                            [this, succeeds, onInitComplete = std::move(onInitComplete)]() {
                                // A network that was already initialised stays so when the attempt
                                // fails, and the flag is set before the callback can query it.
                                _initialized = _initialized || succeeds;
                                if (onInitComplete)
                                {
                                    onInitComplete();
                                }
                            });
}

void SocialNetwork::LogAppEvent(const std::string& name)
{
    Json line = Json::object();
    line["event"] = name;
    if (const std::string failure = RegularFile::Append(_eventsFile, line.dump() + "\n"); !failure.empty())
    {
        Log::Error("social network: the app event '" + name + "' is not recorded: " + failure);
    }
}

} // namespace engine::sdk::social
