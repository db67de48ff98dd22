#pragma once

// A local stand-in for a social network's SDK: the four calls an app makes at start-up.
//
// Supported: the is-initialised query; initialisation with a completion callback, delivered on
// the main thread from the SDK's own thread (whether it succeeds is set up for tests, as is an
// SDK that is already initialised); activating the app (counted); logging an app event by name,
// appended as one JSON line ({"event":"testEvent"}) to a file in the persistent data directory.
// Left out: sign-in, sharing, friends, event values and parameters, any network.

#include "engine/sdk/SdkThread.h"

#include <functional>
#include <string>

namespace engine::sdk::social
{

struct SocialNetworkBehaviour
{
    bool InitializationSucceeds = true;
    bool AlreadyInitialized = false;
    // The app events file, a plain name in the persistent data directory.
    std::string EventsFile = "social_events.jsonl";
};

class SocialNetwork final
{
public:
    // Made on the main thread; the events file's path is fixed here.
    explicit SocialNetwork(SocialNetworkBehaviour behaviour = {});

    [[nodiscard]] bool IsInitialized() const { return _initialized; }
    void Init(std::function<void()> onInitComplete);
    void ActivateApp() { ++_activations; }
    // Appends the event to the events file; a failure to write is logged.
    void LogAppEvent(const std::string& name);

    [[nodiscard]] int Activations() const { return _activations; }
    [[nodiscard]] const std::string& EventsFilePath() const { return _eventsFile; }

private:
    SocialNetworkBehaviour _behaviour;
    std::string _eventsFile;
    bool _initialized = false;
    int _activations = 0;
    SdkThread _thread{"social network"};
};

} // namespace engine::sdk::social
