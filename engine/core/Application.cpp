#include "engine/core/Application.h"

#include <utility>

namespace engine
{

namespace
{
struct ApplicationState
{
    std::string DataPath = ".";
    int TargetFrameRate = -1;
    bool InternetReachable = true;
    bool QuitRequested = false;
    int ScreenWidth = 1920;
    int ScreenHeight = 1080;
};

ApplicationState& State()
{
    static ApplicationState state;
    return state;
}
} // namespace

const std::string& Application::PersistentDataPath() { return State().DataPath; }

void Application::SetPersistentDataPath(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
    {
        path.pop_back();
    }
    State().DataPath = std::move(path);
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
