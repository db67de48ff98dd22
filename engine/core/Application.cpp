#include "engine/core/Application.h"

#include "engine/core/RunLocal.h"

#include <utility>

namespace engine
{

namespace
{
// What the program sets once for all its runs: the folder of saved files.
struct ProgramState
{
    std::string DataPath = ".";
};

ProgramState& Program()
{
    static ProgramState state;
    return state;
}

// What belongs to one run: a new runtime starts with these values.
struct RunState
{
    int TargetFrameRate = -1;
    bool InternetReachable = true;
    bool QuitRequested = false;
    int ScreenWidth = 1920;
    int ScreenHeight = 1080;
};

RunState& State() { return RunLocal<RunState, OutsideRun::Refused>(); }
} // namespace

const std::string& Application::PersistentDataPath() { return Program().DataPath; }

void Application::SetPersistentDataPath(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
    {
        path.pop_back();
    }
    Program().DataPath = std::move(path);
}

int Application::TargetFrameRate() { return State().TargetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().TargetFrameRate = framesPerSecond; }
bool Application::InternetReachable() { return State().InternetReachable; }
void Application::SetInternetReachable(bool reachable) { State().InternetReachable = reachable; }
void Application::Quit() { State().QuitRequested = true; }
bool Application::IsQuitRequested() { return State().QuitRequested; }
void Application::ResetQuitRequest() { State().QuitRequested = false; }

int Screen::Width() { return State().ScreenWidth; }
int Screen::Height() { return State().ScreenHeight; }

void Screen::SetSize(int width, int height)
{
    State().ScreenWidth = width;
    State().ScreenHeight = height;
}

} // namespace engine
