/*
 * Turns the argument list into an Options value plus an error text, and prints nothing itself.
 * Parse walks the arguments once from left to right: a plain switch takes one argument, the other
 * flags also take the next one as their value. The first bad flag or value ends the walk, so a
 * filled Error may come with half-read options and the caller must look at Error first. A value
 * flag given twice keeps the later value.
 */
#include "engine/driver/CommandLine.h"

#include "engine/core/Culture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <string_view>
#include <tuple>

namespace engine::driver
{

namespace
{
// The whole text must be the number: from_chars stops at the first character it cannot use, so for
// '0.02s' it reads 0.02 but result.ptr stays short of end and the answer is false. It ignores the
// locale, so the decimal mark is a point.
bool ParseFloat(const std::string& text, float& value)
{
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// WIDTHxHEIGHT, each a whole number from 1 to MAX_SIZE.
constexpr int MAX_SIZE = 16384;
// Splits at the first 'x': '1024x768' gives '1024' and '768'. With '1024x768x2' the second part is
// '768x2', where the number ends before the part does, so it is refused. On failure size.first may
// already be written, so size counts only after true.
bool ParseSize(const std::string& text, std::pair<int, int>& size)
{
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
    {
        return false;
    }
    // from_chars takes neither leading spaces nor a plus sign. A minus sign does parse for an int,
    // and the lower bound then catches it; a number too big for an int sets result.ec.
    const auto whole = [](std::string_view part, int& value) {
        const auto result = std::from_chars(part.data(), part.data() + part.size(), value);
        return !part.empty() && result.ec == std::errc() && result.ptr == part.data() + part.size() &&
               value >= 1 && value <= MAX_SIZE;
    };
    const std::string_view all(text);
    return whole(all.substr(0, x), size.first) && whole(all.substr(x + 1), size.second);
}

// The unsigned target sets the range: '-1' fails, since from_chars takes a minus sign only for
// signed types, and 4294967296 overflows 32 bits and sets result.ec.
bool ParseSeed(const std::string& text, std::uint32_t& value)
{
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}
} // namespace

ParseResult CommandLine::Parse(const std::vector<std::string>& arguments)
{
    ParseResult result;
    Options& o = result.Parsed;
    // Flags that take a text value and store it as given.
    const std::vector<std::tuple<std::string, const char*, std::optional<std::string>*>> textFlags = {
        {"--data-dir", "a directory", &o.DataDir},
        {"--assets", "a directory", &o.Assets},
        {"--scene", "a scene address", &o.Scene},
        {"--script", "a script file (or - for standard input)", &o.Script},
    };
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& flag = arguments[i];
        if (flag == "--help" || flag == "-h")
        {
            // The walk goes on after --help, so a bad flag behind it still fills Error.
            o.Help = true;
            continue;
        }
        if (flag == "--version")
        {
            o.Version = true;
            continue;
        }
        if (flag == "--headless")
        {
            o.Headless = true;
            continue;
        }
        const auto text = std::find_if(textFlags.begin(), textFlags.end(),
                                       [&](const auto& entry) { return std::get<0>(entry) == flag; });
        // These flags have their values checked further down. Another such flag needs its name
        // here, a text in the missing-value chain and its own branch, since the last branch treats
        // whatever is left as --culture.
        const bool takesNumber =
            flag == "--dt" || flag == "--seed" || flag == "--culture" || flag == "--size";
        if (text == textFlags.end() && !takesNumber)
        {
            result.Error = fmt::format("unknown flag '{}' (see --help)", flag);
            return result;
        }
        if (i + 1 >= arguments.size())
        {
            const char* what = text != textFlags.end() ? std::get<1>(*text)
                               : flag == "--dt"        ? "a time step in seconds"
                               : flag == "--seed"      ? "a whole number"
                               : flag == "--size"      ? "a size in pixels, WIDTHxHEIGHT"
                                                       : "a culture name";
            result.Error = fmt::format("{} needs {}", flag, what);
            return result;
        }
        // Takes the next argument whatever it looks like: '--scene --headless' stores '--headless'
        // as the scene address and leaves Headless off.
        const std::string& value = arguments[++i];
        if (text != textFlags.end())
        {
            *std::get<2>(*text) = value;
        }
        else if (flag == "--dt")
        {
            // isfinite is needed for 'nan', which from_chars accepts and which would slip past
            // both comparisons, as each is false for it. 1 passes; 0 and 1.5 do not. ParseFloat
            // writes straight into o.Dt, so after this error it may hold the refused value.
            if (!ParseFloat(value, o.Dt) || !std::isfinite(o.Dt) || o.Dt <= 0.0f || o.Dt > 1.0f)
            {
                result.Error =
                    fmt::format("--dt: '{}' is not a time step in seconds (above 0, at most 1)", value);
                return result;
            }
        }
        else if (flag == "--seed")
        {
            std::uint32_t seed = 0;
            if (!ParseSeed(value, seed))
            {
                result.Error = fmt::format("--seed: '{}' is not a whole number from 0 to 4294967295", value);
                return result;
            }
            o.Seed = seed;
        }
        else if (flag == "--size")
        {
            std::pair<int, int> size;
            if (!ParseSize(value, size))
            {
                result.Error =
                    fmt::format("--size: '{}' is not a size in pixels such as 1024x768 (each from 1 to {})",
                                value, MAX_SIZE);
                return result;
            }
            o.Size = size;
        }
        else
        {
            // The comparison is exact, so the case of the letters counts.
            const auto known = engine::Culture::KnownNames();
            if (std::find(known.begin(), known.end(), value) == known.end())
            {
                result.Error =
                    fmt::format("--culture: unknown culture '{}' (known: {})", value, fmt::join(known, ", "));
                return result;
            }
            o.Culture = value;
        }
    }
    return result;
}

// The text is itself the fmt format string and its one {} takes program; a literal brace added to
// it must be doubled. Defaults and culture names are written out by hand, so they have to be kept
// in step with the code.
std::string CommandLine::HelpText(const std::string& program)
{
    return fmt::format(R"(Usage: {} [flags]

Runs the game in a window, or headless for tests and tools.

Flags:
  --data-dir DIR     folder for saved files, made when missing, which must be writable
                     and is used by one copy of the game at a time
                     (default: the per-user data folder of the game)
  --assets DIR       the folder of the assets catalog (default: the game's own assets)
  --headless         no window and no audio device; frames run with a fixed time step
  --dt SECONDS       the fixed time step of a headless run (default 1/60)
  --seed N           seeds the random source, so that a run repeats itself
  --culture NAME     number formats: invariant (default), en-US, de-DE, fr-FR, ru-RU
  --scene ADDRESS    start in that scene instead of the normal start
  --size WxH         the screen's size in pixels, such as 1024x768: headless, the screen's
                     (default 1920x1080); in a window, the window's when it opens (default
                     1280x720, at least 640x360)
  --script FILE      run the steps of FILE, one a line ('#' starts a comment):
                       frames N         run N frames
                       wait SECONDS     run frames until that much game time has passed
                       tap PATH         click the centre of the first active object whose path
                                        ends with PATH (e.g. PlayButton, HomeHUD/PlayButton)
                       click X Y        click a point (1920 x 1080 reference, origin top left)
                       pause | resume   pause the application (its notification is sent and game
                                        time stands still while frames go on) or resume it
                       screenshot FILE  write what the screen shows as a PNG (a BMP when FILE
                                        ends in .bmp)
                       dump FILE        write the object tree of the loaded scenes as JSON
                       quit             end the run
                     in a window, the game goes on after the last step until it quits
  --script -         read the steps from standard input as they arrive, each run when it comes;
                     after each step one line on standard output: 'ok N', 'failed N: REASON'
                     (the run ends, exit status 1) or 'bad N: REASON' (a line that does not
                     parse, exit status 2), N being the line number; 'dump -' writes the dump
                     there as one line of JSON before its answer; everything else the game
                     prints goes to standard error; the end of the input ends the run
  --help             this text
  --version          the game's version

Without --headless the game opens a window; where no display is found it stops with
exit status 1 and says so (run it with --headless there).

Exit status: 0 on success, 1 when a script step fails or no display is found,
2 for a bad flag, script line or data folder.
)",
                       program);
}

} // namespace engine::driver
