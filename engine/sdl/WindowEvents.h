#pragma once

#include "engine/core/Vector2.h"

union SDL_Event;

namespace engine::sdl
{

// Turns the window's events into what the runtime understands:
// - a left mouse button release becomes a pointer click at the mouse position (window pixels,
//   origin top left), the same click the driver's `tap` queues;
// - a finger lifted off a touch screen becomes a click at the finger's position, converted from
//   the normalised touch coordinates to window pixels; the mouse events that the system
//   synthesises from touches (and the touches it synthesises from the mouse) are ignored, so
//   one tap gives one click;
// - a change of the window's size sets engine::Screen's size;
// - minimising, hiding or losing the focus pauses the application (Runtime::SetPaused: game
//   time stands still and every component hears OnApplicationPause(true)); showing, restoring
//   or focusing the window again resumes it; a mobile system's background and foreground
//   notifications do the same. Only changes pause: a window that never had the focus (a
//   display without a window manager may give none) runs;
// - closing the window or the system asking the program to end requests Application::Quit.
// Other buttons, movement, the wheel and the keyboard are not used by the game and are ignored.
class WindowEvents
{
public:
    WindowEvents(int width, int height);

    void Handle(const SDL_Event& event);

    // Normalised touch coordinates (0 .. 1 across the window, clamped) in window pixels.
    [[nodiscard]] static Vector2 TouchToPixel(float x, float y, int width, int height);

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    // Whether the window is in a state that pauses the application.
    [[nodiscard]] bool Paused() const { return _minimised || !_focused || _backgrounded; }

private:
    void HandleWindowEvent(const SDL_Event& event);
    void UpdatePause(bool wasPaused);

    int _width = 0;
    int _height = 0;
    bool _focused = true;
    bool _minimised = false;
    bool _backgrounded = false;
};

} // namespace engine::sdl
