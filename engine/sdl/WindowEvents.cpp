#include "engine/sdl/WindowEvents.h"

#include "engine/core/Application.h"
#include "engine/core/PointerInput.h"
#include "engine/core/Runtime.h"

#include <SDL.h>

#include <algorithm>

namespace engine::sdl
{

WindowEvents::WindowEvents(int width, int height) : _width(width), _height(height)
{
    Screen::SetSize(width, height);
}

Vector2 WindowEvents::TouchToPixel(float x, float y, int width, int height)
{
    return {std::clamp(x, 0.0f, 1.0f) * static_cast<float>(width),
            std::clamp(y, 0.0f, 1.0f) * static_cast<float>(height)};
}

void WindowEvents::Handle(const SDL_Event& event)
{
    const bool wasPaused = Paused();
    switch (event.type)
    {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        Application::Quit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        _backgrounded = true;
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        _backgrounded = false;
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        {
            PointerInput::QueueClick(
                {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        }
        break;
    case SDL_FINGERUP:
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
        {
            PointerInput::QueueClick(TouchToPixel(event.tfinger.x, event.tfinger.y, _width, _height));
        }
        break;
    default:
        break;
    }
    UpdatePause(wasPaused);
}

void WindowEvents::HandleWindowEvent(const SDL_Event& event)
{
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        _width = event.window.data1;
        _height = event.window.data2;
        Screen::SetSize(_width, _height);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        _minimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // Hiding a window takes the focus from it, and showing it again need not give the
        // focus back (without a window manager nothing does): a window shown again is in the
        // foreground until it hears otherwise.
        _minimised = false;
        _focused = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _focused = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        _focused = true;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        Application::Quit();
        break;
    default:
        break;
    }
}

void WindowEvents::UpdatePause(bool wasPaused)
{
    // Only a change of the window's own state is sent, so that a script's `pause` step is not
    // undone by an unrelated event such as a click.
    if (Paused() != wasPaused && Runtime::HasCurrent())
    {
        Runtime::Current().SetPaused(Paused());
    }
}

} // namespace engine::sdl
