#include <SDL.h>

#include "platform/sdl/sdl_backend.h"

namespace purlo::sdl {

std::string prefPath(std::string* why) {
    char* p = SDL_GetPrefPath("PurloStudio", "PurloBathhouse");
    // No stand-in folder: progress saved elsewhere would be a new game.
    if (!p) {
        if (why) *why = SDL_GetError();
        return "";
    }
    std::string out = p;
    SDL_free(p);
    if (!out.empty() && out.back() == '/') out.pop_back();
    return out;
}

}  // namespace purlo::sdl
