#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::driver
{

// What the command line asks for.
struct Options
{
    std::optional<std::string> DataDir;
    // The folder holding catalog.json (default: the repository's assets folder).
    std::optional<std::string> Assets;
    bool Headless = false;
    float Dt = 1.0f / 60.0f;
    std::optional<std::uint32_t> Seed;
    std::string Culture = "invariant";
    std::optional<std::string> Scene;
    std::optional<std::string> Script;
    // The screen's size in pixels: headless, the screen's (default 1920 x 1080); in a window,
    // the window's size when it opens (default 1280 x 720).
    std::optional<std::pair<int, int>> Size;
    bool Help = false;
    bool Version = false;
};

struct ParseResult
{
    Options Parsed;
    std::string Error; // empty when the command line is fine
};

class CommandLine
{
public:
    [[nodiscard]] static ParseResult Parse(const std::vector<std::string>& arguments);
    [[nodiscard]] static std::string HelpText(const std::string& program);
};

} // namespace engine::driver
