#include "engine/sdl/Window.h"

#include "engine/sdl/UiRenderer.h"
#include "engine/ui/UiSystem.h"

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "engine/sdl/WindowEvents.h"

#include <SDL.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/driver/CommandLine.h"
#include "engine/driver/Script.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/driver/ScriptSession.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <initializer_list>
#include <string_view>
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

// The CPU time of every thread of the process (the audio mixer's too), in seconds.
double ProcessCpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Keeps at most Window::MAX_FRAME_SAMPLES samples; once full, each one replaces the oldest.
void Record(std::vector<double>& samples, std::size_t frame, double sample)
{
    if (samples.size() < Window::MAX_FRAME_SAMPLES)
    {
        samples.push_back(sample);
    }
    else
    {
        samples[frame % Window::MAX_FRAME_SAMPLES] = sample;
    }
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

bool AnyFile(std::initializer_list<const char*> paths)
{
    std::error_code error;
    for (const char* path : paths)
    {
        if (std::filesystem::exists(path, error))
        {
            return true;
        }
    }
    return false;
}

// The OpenGL implementation's name, read from the renderer's context, or empty.
std::string OpenGlRendererName(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::string_view(info.name).substr(0, 6) != "opengl")
    {
        return {};
    }
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GL_RENDERER_NAME) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

bool IsCpuRasteriser(const std::string& glRenderer)
{
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SWR"})
    {
        if (glRenderer.find(cpu) != std::string::npos)
        {
            return true;
        }
    }
    return false;
}
} // namespace

Window::Window() : _createdAt(Now()) {}

Window::~Window() { Close(); }

void Window::Open(const std::string& title, int width, int height)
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
        throw NoDisplay(
            fmt::format("no display found ({}); to run without a window, add --headless", SDL_GetError()));
    }
    if (!ShowsWindows(SDL_GetCurrentVideoDriver()))
    {
        const std::string driver = SDL_GetCurrentVideoDriver();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplay(
            fmt::format("no display found (no X11 or Wayland display; is DISPLAY set? SDL fell back "
                        "to its '{}' video driver); to run without a window, add --headless",
                        driver));
    }
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(width, MINIMUM_WIDTH), std::max(height, MINIMUM_HEIGHT),
                               SDL_WINDOW_RESIZABLE);
    if (_window == nullptr)
    {
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplay(
            fmt::format("cannot open a window ({}); to run without a window, add --headless", why));
    }
    SDL_SetWindowMinimumSize(_window, MINIMUM_WIDTH, MINIMUM_HEIGHT);
    ChooseRenderer();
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

void Window::ChooseRenderer()
{
    // The renderer that costs the least CPU per frame here. OpenGL drawn by the CPU (Mesa's
    // rasterisers, the only OpenGL without a GPU or under a virtual display) costs about three
    // times the CPU and four times the memory of SDL's software renderer drawing straight into
    // the window, which also keeps its pixels between frames, so only what changed is drawn.
    std::string reason;
    const char* forced = SDL_getenv("SDL_RENDER_DRIVER");
    if (forced != nullptr && *forced != '\0' && std::string_view(forced) != "software")
    {
        _renderer = SDL_CreateRenderer(_window, -1, 0);
        reason = fmt::format("as SDL_RENDER_DRIVER={} asks", forced);
    }
    else if (forced != nullptr && std::string_view(forced) == "software")
    {
        reason = "as SDL_RENDER_DRIVER=software asks";
    }
    else if (const char* always = SDL_getenv("LIBGL_ALWAYS_SOFTWARE"); always != nullptr && *always != '0')
    {
        reason = "LIBGL_ALWAYS_SOFTWARE is set, so OpenGL would be drawn by the CPU";
    }
    else if (!AnyFile({"/dev/dri/renderD128", "/dev/dri/card0", "/dev/dri/card1", "/dev/nvidia0"}))
    {
        reason = "no GPU device (/dev/dri, /dev/nvidia0), so OpenGL would be drawn by the CPU";
    }
    else
    {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
        const std::string gl = _renderer != nullptr ? OpenGlRendererName(_renderer) : "";
        if (_renderer != nullptr && IsCpuRasteriser(gl))
        {
            SDL_DestroyRenderer(_renderer);
            _renderer = nullptr;
            reason = fmt::format("OpenGL here is the CPU rasteriser '{}'", gl);
        }
        else if (_renderer != nullptr)
        {
            reason =
                gl.empty() ? "an accelerated renderer is available" : fmt::format("OpenGL runs on '{}'", gl);
        }
        else
        {
            reason = fmt::format("no accelerated renderer ({})", SDL_GetError());
        }
    }
    if (_renderer == nullptr)
    {
        OpenWindowSurface();
    }
    if (_renderer == nullptr)
    {
        const std::string why = SDL_GetError();
        Close();
        throw std::runtime_error(fmt::format("cannot draw into the window: {}", why));
    }
    _ui = std::make_unique<UiRenderer>(_renderer, _surface);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    Log::Info(fmt::format("window: drawing with the '{}' renderer{}: {}",
                          info.name != nullptr ? info.name : "unknown",
                          _surface != nullptr ? " straight into the window, only what changed" : "", reason));
}

void Window::OpenWindowSurface()
{
    // Without this SDL would keep the window's pixels in a texture of an accelerated renderer,
    // which is the OpenGL drawn by the CPU again; an explicit setting is left as it is.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    _surface = SDL_GetWindowSurface(_window);
    _renderer = _surface != nullptr ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
    _surfaceWidth = _surface != nullptr ? _surface->w : 0;
    _surfaceHeight = _surface != nullptr ? _surface->h : 0;
    _surfaceStale = false;
    _wholeUpdate = true;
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
    _surface = nullptr;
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
    // The wait the last frame left comes first, so that a frame's caller (the script's next step,
    // a screenshot) runs as soon as the frame is on screen and its own time counts against the wait.
    if (const double wait = _nextFrameDue - Now(); wait > 0.0)
    {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
    const double start = Now();
    const double cpu = ProcessCpu();
    if (_previousFrameCpu >= 0.0)
    {
        // The CPU of all threads from the last frame's start to this one's: one whole frame.
        Record(_frameCpuSeconds, _framesRun - 1, cpu - _previousFrameCpu);
    }
    _previousFrameCpu = cpu;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
    {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
        {
            _wholeUpdate = true; // the system lost the window's pixels; ours still hold them
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        {
            _surfaceStale = true;
        }
        _events->Handle(event);
    }
    runtime.Step(_pacer.BeginFrame(start, Application::TargetFrameRate()));
    // The loads still under way are looked at only while they can hurry a frame. A frame they
    // hurry shows a screen still being built (a scene without its panels): it is not drawn, so
    // that the first picture is a whole screen and the start does not paint ones nobody sees.
    const bool workDue = _pacer.Starting() && assets::AssetLoader::PendingCount() > 0;
    const bool drawn = !_pacer.Hurries(workDue);
    if (drawn)
    {
        Draw();
        ++_framesDrawn;
    }
    const double end = Now();
    Record(_frameWorkSeconds, _framesRun, end - start);
    ++_framesRun;
    // When each scene was first on screen, to measure the start.
    for (const Scene* scene : runtime.Scenes().LoadedScenes())
    {
        if (drawn &&
            std::find(_scenesShown.begin(), _scenesShown.end(), scene->Address()) == _scenesShown.end())
        {
            _scenesShown.push_back(scene->Address());
            Log::Info(fmt::format("window: scene '{}' first drawn {:.0f} ms after the window was made",
                                  scene->Address(), (end - _createdAt) * 1000.0));
        }
    }
    _nextFrameDue = end + _pacer.WaitBeforeNextFrame(end, Application::TargetFrameRate(), workDue);
}

void Window::Draw()
{
    // The same drawing as the headless screenshot.
    if (_surface == nullptr)
    {
        _ui->Draw(ui::UiSystem::BuildDrawList());
        SDL_RenderPresent(_renderer);
        return;
    }
    // A new window size brings a new window surface, so a renderer and caches for it. SDL frees
    // the old surface only when it makes the new one, which then often takes the old one's
    // address: the address alone does not tell them apart, the size change does.
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (_surfaceStale || surface != _surface || surface == nullptr || surface->w != _surfaceWidth ||
        surface->h != _surfaceHeight)
    {
        _ui.reset();
        SDL_DestroyRenderer(_renderer);
        _renderer = nullptr;
        OpenWindowSurface();
        if (_renderer == nullptr)
        {
            throw std::runtime_error(fmt::format("cannot draw into the resized window: {}", SDL_GetError()));
        }
        _ui = std::make_unique<UiRenderer>(_renderer, _surface);
    }
    const ui::DrawList& list = ui::UiSystem::BuildDrawList();
    const std::vector<SDL_Rect>* drawn = nullptr;
    if (list.Width == _surface->w && list.Height == _surface->h)
    {
        drawn = &_ui->DrawChanges(list);
    }
    else
    {
        // The window's pixels are not yet of the screen's size: drawn at theirs.
        ui::DrawList sized = list;
        sized.Width = _surface->w;
        sized.Height = _surface->h;
        sized.Version = 0;
        drawn = &_ui->DrawChanges(sized);
    }
    const std::vector<SDL_Rect>& changed = *drawn;
    if (changed.empty() && !_wholeUpdate)
    {
        return; // a still frame: nothing drawn, nothing sent
    }
    ++_framesChanged;
    SDL_RenderFlush(_renderer);
    if (_wholeUpdate)
    {
        SDL_UpdateWindowSurface(_window);
        _wholeUpdate = false;
    }
    else if (!changed.empty())
    {
        SDL_UpdateWindowSurfaceRects(_window, changed.data(), static_cast<int>(changed.size()));
    }
}

int Window::Run(Runtime& runtime, const driver::Options& options,
                const std::vector<driver::ScriptStep>& steps, const driver::Screenshotter& screenshot)
{
    const auto script = options.Script ? driver::ScriptSession::FromSteps(steps, _title) : nullptr;
    return Run(runtime, script.get(), screenshot);
}

int Window::Run(Runtime& runtime, driver::ScriptSession* script, const driver::Screenshotter& screenshot)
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
        Log::Info(fmt::format("window: {} frames drawn by the '{}' renderer ({} of them changed the "
                              "picture), median frame time {:.3f} ms, median CPU "
                              "per frame {:.3f} ms, all threads (the budget at {} fps is {:.1f} ms)",
                              _framesDrawn, renderer.name != nullptr ? renderer.name : "unknown",
                              _framesChanged, FramePacer::Median(_frameWorkSeconds) * 1000.0,
                              _frameCpuSeconds.empty() ? 0.0 : FramePacer::Median(_frameCpuSeconds) * 1000.0,
                              1.0 / FramePacer::FramePeriod(Application::TargetFrameRate()),
                              FramePacer::FramePeriod(Application::TargetFrameRate()) * 1000.0));
    }
    return status;
}

} // namespace engine::sdl
