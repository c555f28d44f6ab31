// Initialisation of the SDL libraries and the offscreen renderer.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>

#include "platform/null_services.h"
#include "platform/sdl/sdl_fonts.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/startup_trace.h"

namespace purlo::sdl {
namespace {

bool gLibraries = false;  // fonts and images
bool gVideo = false;      // video and events

}  // namespace

// Each half starts at most once, so init(false) followed by init(true) adds only the video. A flag
// is set only after its half has started, which lets a failed call be repeated.
bool init(bool window, std::string& error) {
    if (!gLibraries) {
        if (TTF_Init() != 0) {
            error = std::string("cannot start the font library: ") + TTF_GetError();
            return false;
        }
        // IMG_Init returns the set of loaders that are ready, not an error code, so the PNG bit
        // itself is tested. On failure the font library is stopped again, because gLibraries stays
        // false and shutdown() would skip it.
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            error = std::string("cannot start the PNG loader: ") + IMG_GetError();
            TTF_Quit();
            return false;
        }
        gLibraries = true;
    }
    if (window && !gVideo) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("cannot start the video system: ") + SDL_GetError();
            return false;
        }
        startupMark("video");
        gVideo = true;
    }
    return true;
}

void shutdown() {
    // The fonts go first: TTF_CloseFont needs the font library still running. This also joins a
    // prefetch thread.
    FontLibrary::instance().closeAll();
    if (gLibraries) {
        IMG_Quit();
        TTF_Quit();
        gLibraries = false;
    }
    if (gVideo) {
        SDL_Quit();
        gVideo = false;
    }
}

std::unique_ptr<Renderer> makeOffscreenRenderer(const AssetManifest& /*assets*/,
                                                const std::map<std::string, FontSpec>& fonts) {
    std::string error;
    // Drawing goes to a surface in memory, so no video is started. Either failure below yields a
    // NullRenderer, so the caller never gets null.
    if (!init(false, error)) {
        std::fprintf(stderr, "purlo: %s; screenshots stay empty\n", error.c_str());
        return std::make_unique<NullRenderer>();
    }
    std::unique_ptr<Renderer> r = SdlRenderer::offscreen(static_cast<int>(kScreenW),
                                                         static_cast<int>(kScreenH), fonts, error);
    if (!r) {
        std::fprintf(stderr, "purlo: %s; screenshots stay empty\n", error.c_str());
        return std::make_unique<NullRenderer>();
    }
    return r;
}

}  // namespace purlo::sdl
