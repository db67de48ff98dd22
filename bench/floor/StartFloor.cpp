// The floors of the game's window figures: a program linked against the same libraries as the
// game. Without arguments it initialises SDL's video, opens one font and the game's window at
// its opening size, shows one cleared frame there, says so on standard error and ends (with
// `hold`, once its standard input ends); tools/start_time.py times the game's start to its first
// interactive Home frame against it. With `idle FRAMES` or `present FRAMES` (and optionally a
// size WIDTHxHEIGHT) it opens a window and runs that many frames of 1/60 s: an idle window
// presents nothing, a presenting one clears its pixels and sends them every frame; it then
// prints the median CPU per frame of all its threads, as the game's window does, so that make
// bench sets the game beside them.
#include "bench/PacedFrames.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
int RunWindow(bool present, int frames, int width, int height)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
    {
        std::fprintf(stderr, "floor: SDL cannot start: %s\n", SDL_GetError());
        return 1;
    }
    // The window's own pixels, drawn by the CPU, as the game's window draws where OpenGL would be
    // drawn by the CPU too; otherwise SDL would keep them in an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window =
        SDL_CreateWindow("cafe floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (window == nullptr)
    {
        std::fprintf(stderr, "floor: no window: %s\n", SDL_GetError());
        return 1;
    }
    const double median = bench::PacedCpuPerFrameMs(frames, [present, window] {
        if (present)
        {
            SDL_Surface* surface = SDL_GetWindowSurface(window);
            if (surface != nullptr)
            {
                SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 245, 232, 214));
                SDL_UpdateWindowSurface(window);
            }
        }
    });
    std::fprintf(stderr, "floor: %d frames, median CPU per frame %.4f ms\n", frames, median);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3)
    {
        const std::string mode = argv[1];
        int width = 1280;
        int height = 720;
        if (argc >= 4 && std::sscanf(argv[3], "%dx%d", &width, &height) != 2)
        {
            std::fprintf(stderr, "floor: the size '%s' is not WIDTHxHEIGHT\n", argv[3]);
            return 2;
        }
        const int frames = std::atoi(argv[2]);
        if ((mode != "idle" && mode != "present") || frames <= 0)
        {
            std::fprintf(stderr, "floor: use 'idle FRAMES [WxH]' or 'present FRAMES [WxH]'\n");
            return 2;
        }
        return RunWindow(mode == "present", frames, width, height);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
    {
        std::fprintf(stderr, "start floor: SDL cannot start: %s\n", SDL_GetError());
        return 1;
    }
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 24);
    if (font == nullptr)
    {
        std::fprintf(stderr, "start floor: the font cannot be opened: %s\n", TTF_GetError());
        return 1;
    }
    // The game's window at its opening size, with one cleared frame shown in it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window =
        SDL_CreateWindow("cafe floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Surface* surface = window == nullptr ? nullptr : SDL_GetWindowSurface(window);
    if (surface == nullptr)
    {
        std::fprintf(stderr, "start floor: no window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 245, 232, 214));
    SDL_UpdateWindowSurface(window);
    // Touches the picture and sound libraries and the formatting library, so that the linker
    // keeps every library the game loads.
    const std::string ready = fmt::format("start floor: ready (images {}, sound {})",
                                          IMG_Linked_Version()->minor, Mix_Linked_Version()->minor);
    std::fprintf(stderr, "%s\n", ready.c_str());
    std::fflush(stderr);
    // With `hold`, it waits for the end of its standard input before it ends, so that a
    // measurement can read its CPU at the moment it was ready.
    if (argc == 2 && std::string(argv[1]) == "hold")
    {
        while (std::fgetc(stdin) != EOF)
        {
        }
    }
    SDL_DestroyWindow(window);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
