#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

enum class LogLevel
{
    Info,
    Warning,
    Error,
};

struct LogEntry
{
    LogLevel Level = LogLevel::Info;
    std::string Message;
};

// The engine log. Lines go to stderr as "[info] ...", "[warning] ..." or "[error] ...".
// While a LogCapture is alive, lines are collected by it instead (tests read them).
class Log
{
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    [[nodiscard]] static const char* Prefix(LogLevel level);
};

// Collects log lines for the duration of its life. Captures nest: the innermost one collects.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogEntry>& Entries() const { return _entries; }
    [[nodiscard]] std::vector<std::string> Messages(LogLevel level) const;
    [[nodiscard]] bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear() { _entries.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> _entries;
    LogCapture* _outer = nullptr;
};

// The console channel (stdout), separate from the engine log. Capturable the same way.
class Console
{
public:
    static void WriteLine(std::string_view line);
};

class ConsoleCapture
{
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    [[nodiscard]] const std::vector<std::string>& Lines() const { return _lines; }

private:
    friend class Console;
    std::vector<std::string> _lines;
    ConsoleCapture* _outer = nullptr;
};

} // namespace engine
