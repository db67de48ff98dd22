// The floor of the game's start: a program linked against the same libraries as the game that
// only initialises SDL's video and opens one font, then says so on standard error and ends.
// tools/start_time.py times the game's start to its first Home frame against it.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <fmt/format.h>

#include <cstdio>
#include <string>

int main(int /*argc*/, char** /*argv*/)
{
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
    // Touches the picture and sound libraries and the formatting library, so that the linker
    // keeps every library the game loads.
    const std::string ready = fmt::format("start floor: ready (images {}, sound {})", IMG_Linked_Version()->minor,
                                          Mix_Linked_Version()->minor);
    std::fprintf(stderr, "%s\n", ready.c_str());
    std::fflush(stderr);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
