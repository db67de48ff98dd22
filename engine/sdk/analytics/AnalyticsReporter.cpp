#include "engine/sdk/analytics/AnalyticsReporter.h"

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace engine::sdk::analytics
{

AnalyticsReporter::AnalyticsReporter(std::string apiKey, std::string file)
    : _apiKey(std::move(apiKey)), _file(std::move(file))
{
}

AnalyticsReporter::~AnalyticsReporter()
{
    if (!_buffer.empty())
    {
        const std::string failure = SendEventsBuffer();
        if (!failure.empty())
        {
            Log::Error("analytics: " + failure);
        }
    }
}

std::string AnalyticsReporter::EventLine(const std::string& name, const EventParameters& parameters)
{
    Json line = Json::object();
    line["name"] = name;
    Json values = Json::object();
    for (const auto& entry : parameters.Entries())
    {
        const std::string& key = entry.first;
        std::visit([&values, &key](const auto& v) { values[key] = v; }, entry.second);
    }
    line["parameters"] = std::move(values);
    return line.dump();
}

void AnalyticsReporter::ReportEvent(const std::string& name, const EventParameters& parameters)
{
    _buffer.push_back(EventLine(name, parameters));
}

std::string AnalyticsReporter::SendEventsBuffer()
{
    if (_buffer.empty())
    {
        return {};
    }
    std::string text;
    for (const auto& line : _buffer)
    {
        text += line;
        text += '\n';
    }
    // Whole lines or nothing: a write cut short is taken back out, so the events kept in the
    // buffer are never in the file twice after the next send.
    if (std::string failure = RegularFile::Append(_file, text); !failure.empty())
    {
        return failure;
    }
    _buffer.clear();
    return {};
}

} // namespace engine::sdk::analytics
