/*
 * Sends each line to its standard stream or, while a capture lives, into that capture's list. One
 * global pointer per channel names the innermost capture; each capture saves the pointer it
 * replaces and puts it back when it ends, so captures must end in reverse order of creation.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine
{

namespace
{
LogCapture* g_logCapture = nullptr;
ConsoleCapture* g_consoleCapture = nullptr;
} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

const char* Log::Prefix(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Info:
        return "[info]";
    case LogLevel::Warning:
        return "[warning]";
    case LogLevel::Error:
        return "[error]";
    }
    return "[info]";
}

void Log::Write(LogLevel level, std::string_view message)
{
    if (g_logCapture != nullptr)
    {
        // Stored without the prefix, and outer captures do not see the line.
        g_logCapture->_entries.push_back({level, std::string(message)});
        return;
    }
    // The view need not end in a null byte, so its length bounds the print.
    std::fprintf(stderr, "%s %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

LogCapture::LogCapture() : _outer(g_logCapture) { g_logCapture = this; }
LogCapture::~LogCapture() { g_logCapture = _outer; }

std::vector<std::string> LogCapture::Messages(LogLevel level) const
{
    std::vector<std::string> result;
    for (const auto& entry : _entries)
    {
        if (entry.Level == level)
        {
            result.push_back(entry.Message);
        }
    }
    return result;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const
{
    for (const auto& entry : _entries)
    {
        // An empty fragment matches any entry of the level.
        if (entry.Level == level && entry.Message.find(fragment) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}

void Console::WriteLine(std::string_view line)
{
    if (g_consoleCapture != nullptr)
    {
        g_consoleCapture->_lines.emplace_back(line);
        return;
    }
    std::fprintf(stdout, "%.*s\n", static_cast<int>(line.size()), line.data());
    // A stdout that is not a terminal is usually buffered in blocks; flushing hands over each line
    // at once.
    std::fflush(stdout);
}

ConsoleCapture::ConsoleCapture() : _outer(g_consoleCapture) { g_consoleCapture = this; }
ConsoleCapture::~ConsoleCapture() { g_consoleCapture = _outer; }

} // namespace engine
