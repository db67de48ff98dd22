#pragma once

#include <string>

namespace engine
{

// Facts about the running application that the game reads and a few it sets. The folder of saved
// files is the program's; the frame rate, the reachability and the quit request belong to the
// current run (each runtime starts with the defaults) and are refused while no runtime runs.
class Application
{
public:
    // The folder for saved files, without a trailing separator.
    [[nodiscard]] static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    [[nodiscard]] static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Whether the internet is reachable; a setting of the runtime (no network is probed).
    [[nodiscard]] static bool InternetReachable();
    static void SetInternetReachable(bool reachable);

    // Asks the main loop to end after the current frame.
    static void Quit();
    [[nodiscard]] static bool IsQuitRequested();
    static void ResetQuitRequest();

    [[nodiscard]] static const char* Version() { return CAFE_VERSION; }
};

// The size of the screen (window or headless surface) in pixels: state of the current run, as
// the application's.
class Screen
{
public:
    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    static void SetSize(int width, int height);
};

} // namespace engine
