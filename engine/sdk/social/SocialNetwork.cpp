#include "engine/sdk/social/SocialNetwork.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <fstream>

namespace engine::sdk::social
{

SocialNetwork::SocialNetwork(SocialNetworkBehaviour behaviour)
    : _behaviour(std::move(behaviour)), _eventsFile(Application::PersistentDataPath() + "/" + _behaviour.EventsFile),
      _initialized(_behaviour.AlreadyInitialized)
{
}

void SocialNetwork::Init(std::function<void()> onInitComplete)
{
    const bool succeeds = _behaviour.InitializationSucceeds;
    _thread.RunThenCallBack([]() {}, [this, succeeds, onInitComplete = std::move(onInitComplete)]() {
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
    std::ofstream out(_eventsFile, std::ios::binary | std::ios::app);
    out << line.dump() << '\n';
    out.flush();
    if (!out)
    {
        Log::Error("social network: cannot append the app event '" + name + "' to " + _eventsFile);
    }
}

} // namespace engine::sdk::social
