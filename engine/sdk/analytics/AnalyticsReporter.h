#pragma once

// A local analytics SDK: it buffers the events the app reports and, when asked to send them,
// appends each to a file in the persistent data directory, one JSON line per event with its
// name and its parameters in the order they were added:
//
//     {"name":"level_start","parameters":{"level_number":0}}
//
// Supported: reporting an event by name with int, float, bool and text parameters; sending the
// buffer now; an API key (checked to be present, not used). The one shared instance is made and
// owned by the SDK's own component (AnalyticsActivator).
// Left out: sessions, user profiles, automatic sending on a timer, any network. It calls nothing
// back, so it has no thread: the buffer is written on the thread that asks for the send (the
// main thread). Events still buffered when the reporter goes are written then.

#include "engine/json/Json.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::sdk::analytics
{

using AnalyticsValue = std::variant<int, float, bool, std::string>;

// The parameters of one event, in the order they were added.
class EventParameters
{
public:
    EventParameters& Add(std::string key, AnalyticsValue value)
    {
        _entries.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    [[nodiscard]] const std::vector<std::pair<std::string, AnalyticsValue>>& Entries() const
    {
        return _entries;
    }

private:
    std::vector<std::pair<std::string, AnalyticsValue>> _entries;
};

class AnalyticsReporter final
{
public:
    // file: where sent events are appended (a full path).
    AnalyticsReporter(std::string apiKey, std::string file);
    ~AnalyticsReporter();
    AnalyticsReporter(const AnalyticsReporter&) = delete;
    AnalyticsReporter& operator=(const AnalyticsReporter&) = delete;

    void ReportEvent(const std::string& name, const EventParameters& parameters);
    // Appends the buffered events to the file and empties the buffer. Answers an empty text, or
    // the reason the file could not be written (the events then stay buffered).
    std::string SendEventsBuffer();

    [[nodiscard]] std::size_t BufferedCount() const { return _buffer.size(); }
    [[nodiscard]] const std::string& File() const { return _file; }
    [[nodiscard]] const std::string& ApiKey() const { return _apiKey; }

    // One event as the line the file holds (without the line break).
    [[nodiscard]] static std::string EventLine(const std::string& name, const EventParameters& parameters);

private:
    std::string _apiKey;
    std::string _file;
    std::vector<std::string> _buffer;
};

} // namespace engine::sdk::analytics
