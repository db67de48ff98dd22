/*
 * Turns script text into ScriptStep values, or into an error that names the offending line. Load
 * reads a file and hands its text to Parse, which gives each line to ParseLine and stops at the
 * first bad one. ParseLine keeps no state between calls, so a caller that receives lines singly
 * can use it with its own line count. Only the form of a step is checked here; whether an object
 * exists or a point lies on the screen is found out when the step runs.
 */
#include "engine/driver/Script.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace engine::driver
{

namespace
{
std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
    {
        words.push_back(w);
    }
    return words;
}

// True only when the whole text is a number: "12" passes, "12x" fails because ptr stops at the x,
// and a value out of range for T fails through ec. An empty text or a leading '+' fails too.
template <class T> bool ParseNumber(const std::string& text, T& value)
{
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}
} // namespace

std::string ScriptStep::Located(const std::string& what) const
{
    return fmt::format("{}:{}: {}", File, LineNumber, what);
}

std::string ScriptLine::Error() const { return Step.Located(fmt::format("'{}': {}", Step.Text, Reason)); }

ScriptLine Script::ParseLine(std::string line, int number, const std::string& fileName)
{
    ScriptLine result;
    // The cut comes before the line is split, so a '#' inside a word also starts a comment: "tap
    // a#b" is read as "tap a".
    if (const auto hash = line.find('#'); hash != std::string::npos)
    {
        line.erase(hash);
    }
    const auto words = Words(line);
    if (words.empty())
    {
        return result;
    }
    ScriptStep& step = result.Step;
    step.File = fileName;
    step.LineNumber = number;
    // At least one word was found above, so there is a character to start from and the search
    // cannot return npos.
    step.Text = line.substr(line.find_first_not_of(" \t"));
    while (!step.Text.empty() &&
           (step.Text.back() == ' ' || step.Text.back() == '\t' || step.Text.back() == '\r'))
    {
        step.Text.pop_back();
    }
    // Step keeps its file, line number and text on failure, because ScriptLine::Error() builds the
    // message from them.
    auto fail = [&](const std::string& why) {
        result.What = ScriptLine::Kind::Bad;
        result.Reason = why;
        return result;
    };
    const std::string& verb = words[0];
    const std::size_t args = words.size() - 1;
    if (verb == "frames")
    {
        // The count is tested first, so words[1] is read only when it exists. "frames 2.5" fails,
        // as the int parse stops at the point.
        if (args != 1 || !ParseNumber(words[1], step.Count) || step.Count < 0)
        {
            return fail("expected 'frames N' with N a whole number of at least 0");
        }
        step.What = ScriptStep::Kind::Frames;
    }
    else if (verb == "wait")
    {
        // from_chars also reads "inf" and "nan", and nan < 0 is false, so the finite test is what
        // keeps them out of a wait.
        if (args != 1 || !ParseNumber(words[1], step.Seconds) || !std::isfinite(step.Seconds) ||
            step.Seconds < 0)
        {
            return fail("expected 'wait SECONDS' with a number of seconds of at least 0");
        }
        step.What = ScriptStep::Kind::Wait;
    }
    else if (verb == "tap")
    {
        if (args != 1)
        {
            return fail("expected 'tap PATH' (object names joined by '/', no spaces)");
        }
        step.What = ScriptStep::Kind::Tap;
        step.Argument = words[1];
    }
    else if (verb == "click")
    {
        if (args != 2 || !ParseNumber(words[1], step.X) || !ParseNumber(words[2], step.Y) ||
            !std::isfinite(step.X) || !std::isfinite(step.Y))
        {
            return fail("expected 'click X Y' with two numbers");
        }
        step.What = ScriptStep::Kind::Click;
    }
    else if (verb == "pause" || verb == "resume" || verb == "quit")
    {
        if (args != 0)
        {
            return fail(fmt::format("'{}' takes no argument", verb));
        }
        step.What = verb == "pause"    ? ScriptStep::Kind::Pause
                    : verb == "resume" ? ScriptStep::Kind::Resume
                                       : ScriptStep::Kind::Quit;
    }
    else if (verb == "screenshot" || verb == "dump")
    {
        if (args != 1)
        {
            return fail(fmt::format("expected '{} FILE'", verb));
        }
        step.What = verb == "screenshot" ? ScriptStep::Kind::Screenshot : ScriptStep::Kind::Dump;
        step.Argument = words[1];
    }
    else
    {
        return fail("unknown step (known: frames, wait, tap, click, pause, resume, screenshot, dump, quit)");
    }
    result.What = ScriptLine::Kind::Step;
    return result;
}

ScriptParseResult Script::Parse(const std::string& text, const std::string& fileName)
{
    ScriptParseResult result;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line))
    {
        ScriptLine parsed = ParseLine(line, ++number, fileName);
        if (parsed.What == ScriptLine::Kind::Bad)
        {
            // Steps parsed before the bad line stay in the result, so a caller has to look at
            // Error before using Steps.
            result.Error = parsed.Error();
            return result;
        }
        if (parsed.What == ScriptLine::Kind::Step)
        {
            result.Steps.push_back(std::move(parsed.Step));
        }
    }
    return result;
}

ScriptParseResult Script::Load(const std::string& path)
{
    // With an error_code the test does not throw: a missing path gives false and is reported by
    // the failed open below.
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
    {
        return {{}, fmt::format("--script: '{}' is a folder, not a script file", path)};
    }
    std::ifstream in(path);
    if (!in)
    {
        return {{},
                fmt::format("--script: cannot read the script file '{}': {}", path, std::strerror(errno))};
    }
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad())
    {
        return {{}, fmt::format("--script: cannot read the script file '{}'", path)};
    }
    return Parse(text.str(), path);
}

} // namespace engine::driver
