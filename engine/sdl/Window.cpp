#include "engine/sdl/Window.h"

#include "engine/sdl/UiRenderer.h"
#include "engine/ui/UiSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "engine/sdl/WindowEvents.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <fmt/format.h>
#include <thread>

namespace engine::sdl
{

namespace
{
double Now()
{
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// SDL falls back to video drivers that draw nowhere when it finds no display. Those count as a
// display only when asked for by name (SDL_VIDEODRIVER), for example to measure drawing.
bool ShowsWindows(const char* driver)
{
    const std::string name = driver != nullptr ? driver : "";
    if (name != "offscreen" && name != "dummy")
    {
        return true;
    }
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    return requested != nullptr && name == requested;
}
} // namespace

Window::Window() = default;

Window::~Window() { Close(); }

void Window::Open(const std::string& title)
{
    if (IsOpen())
    {
        throw std::logic_error("Window::Open called twice; one window runs per process");
    }
    _title = title;
    // The game is played in landscape; on systems that rotate, keep it there.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        throw NoDisplay(fmt::format("no display found ({}); to run without a window, add --headless", SDL_GetError()));
    }
    if (!ShowsWindows(SDL_GetCurrentVideoDriver()))
    {
        const std::string driver = SDL_GetCurrentVideoDriver();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplay(fmt::format("no display found (no X11 or Wayland display; is DISPLAY set? SDL fell back "
                                    "to its '{}' video driver); to run without a window, add --headless",
                                    driver));
    }
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, DEFAULT_WIDTH,
                               DEFAULT_HEIGHT, SDL_WINDOW_RESIZABLE);
    if (_window == nullptr)
    {
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplay(fmt::format("cannot open a window ({}); to run without a window, add --headless", why));
    }
    SDL_SetWindowMinimumSize(_window, MINIMUM_WIDTH, MINIMUM_HEIGHT);
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (_renderer == nullptr)
    {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (_renderer == nullptr)
    {
        const std::string why = SDL_GetError();
        Close();
        throw std::runtime_error(fmt::format("cannot draw into the window: {}", why));
    }
    _ui = std::make_unique<UiRenderer>(_renderer);
    int width = DEFAULT_WIDTH;
    int height = DEFAULT_HEIGHT;
    SDL_GetWindowSize(_window, &width, &height);
    _events = std::make_unique<WindowEvents>(width, height);

    std::string audioError;
    if (auto device = MixerAudioDevice::Open(audioError))
    {
        AudioDevice::Install(std::move(device));
        _audioInstalled = true;
    }
    else
    {
        Log::Warning(fmt::format("audio: {}; the game runs without sound", audioError));
    }
}

void Window::Close()
{
    if (_audioInstalled)
    {
        AudioDevice::Install(nullptr);
        _audioInstalled = false;
    }
    _ui.reset();
    if (_renderer != nullptr)
    {
        SDL_DestroyRenderer(_renderer);
        _renderer = nullptr;
    }
    if (_window != nullptr)
    {
        SDL_DestroyWindow(_window);
        _window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    _events.reset();
}

void Window::RunFrame(Runtime& runtime)
{
    if (!IsOpen())
    {
        throw std::logic_error("Window::RunFrame before Window::Open");
    }
    const double start = Now();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
    {
        _events->Handle(event);
    }
    runtime.Step(_pacer.BeginFrame(start, Application::TargetFrameRate()));
    Draw();
    const double end = Now();
    // The record is a ring: once full, each frame replaces the oldest sample.
    if (_frameWorkSeconds.size() < MAX_FRAME_SAMPLES)
    {
        _frameWorkSeconds.push_back(end - start);
    }
    else
    {
        _frameWorkSeconds[_framesDrawn % MAX_FRAME_SAMPLES] = end - start;
    }
    ++_framesDrawn;
    const double wait = _pacer.WaitBeforeNextFrame(end, Application::TargetFrameRate());
    if (wait > 0.0)
    {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
}

void Window::Draw()
{
    // The same drawing as the headless screenshot.
    _ui->Draw(ui::UiSystem::BuildDrawList());
    SDL_RenderPresent(_renderer);
}

int Window::Run(Runtime& runtime, const driver::Options& options, const std::vector<driver::ScriptStep>& steps,
                const driver::ScriptRunner::Screenshotter& screenshot)
{
    const auto script = options.Script ? driver::ScriptSession::FromSteps(steps, _title) : nullptr;
    return Run(runtime, script.get(), screenshot);
}

int Window::Run(Runtime& runtime, driver::ScriptSession* script, const driver::ScriptRunner::Screenshotter& screenshot)
{
    int status = 0;
    driver::ScriptRunner runner([this, &runtime] { RunFrame(runtime); }, screenshot);
    while (!Application::IsQuitRequested())
    {
        if (script != nullptr)
        {
            if (const std::optional<driver::ScriptEnd> end = script->Advance(runner, false))
            {
                status = end->Status;
                script = nullptr;
                if (end->Quit)
                {
                    Application::Quit();
                    break;
                }
                continue;
            }
        }
        RunFrame(runtime);
    }
    if (!_frameWorkSeconds.empty())
    {
        SDL_RendererInfo renderer{};
        SDL_GetRendererInfo(_renderer, &renderer);
        Log::Info(fmt::format("window: {} frames drawn by the '{}' renderer, median frame time {:.2f} ms (the "
                              "budget at {} fps is {:.1f} ms)",
                              _framesDrawn, renderer.name != nullptr ? renderer.name : "unknown",
                              FramePacer::Median(_frameWorkSeconds) * 1000.0,
                              1.0 / FramePacer::FramePeriod(Application::TargetFrameRate()),
                              FramePacer::FramePeriod(Application::TargetFrameRate()) * 1000.0));
    }
    return status;
}

} // namespace engine::sdl
