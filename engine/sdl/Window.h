#pragma once

#include "engine/core/Forward.h"
#include "engine/driver/Forward.h"
#include "engine/sdl/FramePacer.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine
{
class Runtime;
}

namespace engine::sdl
{

class WindowEvents;
class UiRenderer;

// Thrown by Window::Open when the system has no display to open a window on.
class NoDisplay : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The game's window: one resizable landscape window (DEFAULT_WIDTH x DEFAULT_HEIGHT at first)
// with a renderer, the window's events (WindowEvents), frame pacing at the application's
// target frame rate with the game clock taken from real time (FramePacer), and the real audio
// device (MixerAudioDevice) installed while the window is open.
//
// Supports: one window per process; mouse and touch as pointer clicks; resizing (the screen
// size follows the window); pause and resume on minimise and focus changes; quitting by closing
// the window; driver scripts run frame by frame in real time.
// Does not support: full screen, several windows, high-DPI back buffers (window pixels and
// screen pixels are the same), keyboard input, or vertical sync (the pacer sets the rate).
class Window
{
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;
    static constexpr int MINIMUM_WIDTH = 640;
    static constexpr int MINIMUM_HEIGHT = 360;

    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window (width x height, at least the minimum size) and the audio device. Throws
    // NoDisplay (its text says to use --headless) when there is no display; without an audio
    // device the game runs silent, with a warning.
    void Open(const std::string& title, int width = DEFAULT_WIDTH, int height = DEFAULT_HEIGHT);
    [[nodiscard]] bool IsOpen() const { return _window != nullptr; }

    // Runs frames until the application quits (the window closes, the game or the script's
    // `quit` asks). The script's steps are carried out first, as frames pass; after the last
    // step the game goes on. Answers the exit status: 0, or 1 when a step failed.
    [[nodiscard]] int Run(Runtime& runtime, const driver::Options& options,
                          const std::vector<driver::ScriptStep>& steps,
                          const driver::Screenshotter& screenshot);
    // The same with the steps of a session (nullptr: no script): a file's steps run first, steps
    // from standard input whenever a line has arrived, the window drawing frames in between.
    [[nodiscard]] int Run(Runtime& runtime, driver::ScriptSession* script,
                          const driver::Screenshotter& screenshot);
    // One frame: the wait the previous frame left, the window's events, a runtime step and
    // drawing. It returns once the frame is on screen; the wait for the next one is left to the
    // next call, less the time spent in between.
    void RunFrame(Runtime& runtime);

    // How long the work of the latest frames took (events, step, drawing, presenting; not the
    // wait), at most MAX_FRAME_SAMPLES of them, so that a long session keeps a bounded record.
    [[nodiscard]] const std::vector<double>& FrameWorkSeconds() const { return _frameWorkSeconds; }
    // Frames run and frames drawn: while the start hurries through a screen being built, a
    // frame runs without being drawn.
    [[nodiscard]] std::size_t FramesRun() const { return _framesRun; }
    [[nodiscard]] std::size_t FramesDrawn() const { return _framesDrawn; }

    static constexpr std::size_t MAX_FRAME_SAMPLES = 36000; // ten minutes at 60 fps

private:
    void Draw();
    void Close();
    // Picks the renderer (see Window.cpp) and says in the log which one and why.
    void ChooseRenderer();
    // SDL's software renderer on the window's own pixels.
    void OpenWindowSurface();

    std::string _title;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr; // the window's pixels, when drawing straight into them
    int _surfaceWidth = 0;           // the size _surface had when the renderer was made for it
    int _surfaceHeight = 0;
    bool _surfaceStale = false; // the window's size changed since the renderer was made
    bool _wholeUpdate = false;
    std::unique_ptr<WindowEvents> _events;
    std::unique_ptr<UiRenderer> _ui;
    FramePacer _pacer;
    bool _audioInstalled = false;
    std::vector<double> _frameWorkSeconds;
    std::vector<double> _frameCpuSeconds;
    double _previousFrameCpu = -1.0;
    double _nextFrameDue = 0.0; // when the next frame may begin, on the clock of Now()
    std::size_t _framesRun = 0;
    std::size_t _framesDrawn = 0;
    std::size_t _framesChanged = 0; // frames that drew and sent something
    double _createdAt = 0.0;
    std::vector<std::string> _scenesShown;
};

} // namespace engine::sdl
