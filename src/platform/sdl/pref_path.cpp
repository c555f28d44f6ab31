/*
 * Asks SDL for the user's writable folder and returns it without the trailing slash, or "." on
 * failure.
 */
#include <SDL.h>

#include "platform/sdl/sdl_backend.h"

namespace purlo::sdl {

std::string prefPath() {
    char* p = SDL_GetPrefPath("PurloStudio", "PurloBathhouse");
    if (!p) return ".";
    std::string out = p;
    SDL_free(p);
    if (!out.empty() && out.back() == '/') out.pop_back();
    return out;
}

}  // namespace purlo::sdl
