#pragma once

#include <string>
#include <vector>

namespace engine::driver
{

// One line of a driver script.
struct ScriptStep
{
    enum class Kind
    {
        Frames,
        Wait,
        Tap,
        Click,
        Pause,
        Resume,
        Screenshot,
        Dump,
        Quit,
    };

    Kind What = Kind::Frames;
    int LineNumber = 0;
    std::string Text; // the line as written, for messages
    int Count = 0;        // frames
    float Seconds = 0.0f; // wait
    float X = 0.0f;       // click
    float Y = 0.0f;
    std::string Argument; // tap path, screenshot or dump file
};

struct ScriptParseResult
{
    std::vector<ScriptStep> Steps;
    std::string Error; // empty when every line is understood
};

class Script
{
public:
    [[nodiscard]] static ScriptParseResult Parse(const std::string& text, const std::string& fileName);
    [[nodiscard]] static ScriptParseResult Load(const std::string& path);
};

} // namespace engine::driver
