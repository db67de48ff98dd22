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
    std::string File; // the script's name, for messages ("stdin" for steps read from standard input)
    int LineNumber = 0;
    std::string Text;     // the line as written, for messages
    int Count = 0;        // frames
    float Seconds = 0.0f; // wait
    float X = 0.0f;       // click
    float Y = 0.0f;
    std::string Argument; // tap path, screenshot or dump file ("-": standard output)

    // "file:line: " followed by what, the one form of every message about a step.
    [[nodiscard]] std::string Located(const std::string& what) const;
};

// One line of a script read on its own.
struct ScriptLine
{
    enum class Kind
    {
        Step,    // Step holds it
        Nothing, // blank, or only a comment
        Bad,     // Reason says why it does not parse
    };
    Kind What = Kind::Nothing;
    ScriptStep Step;
    std::string Reason;
    // The message for a bad line: "file:line: 'text': reason".
    [[nodiscard]] std::string Error() const;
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
    // Reads the script file at path; a folder, or a file that cannot be read, is an error.
    [[nodiscard]] static ScriptParseResult Load(const std::string& path);
    // One line, numbered number in fileName ('#' starts a comment).
    [[nodiscard]] static ScriptLine ParseLine(std::string line, int number, const std::string& fileName);
};

} // namespace engine::driver
