// The yardstick for the browser figures (bench/web_figures.sh): the least an
// SDL page can do at the browser's frame rate. It opens a canvas of the game's
// logical size (576 x 1024) and, from each animation callback, fills its
// window surface and draws one rectangle moving across it, then presents the
// surface, as the game's software drawing presents its frames. The page's
// window.trivial.frames counts the frames, and window.trivial.firstFrameMs
// is the time from the page's navigation to its first presented frame, as the
// game's page gives its own.
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

namespace {

constexpr int kLogicalW = 576;
constexpr int kLogicalH = 1024;

SDL_Window* gWindow = nullptr;
int gFrame = 0;

EM_JS(void, presented, (int frame), {
    window.trivial = window.trivial || {};
    if (frame == 1) window.trivial.firstFrameMs = performance.now();
    window.trivial.frames = frame;
});

void frame() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
    }
    SDL_Surface* s = SDL_GetWindowSurface(gWindow);
    if (!s) return;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 40, 30, 30));
    const SDL_Rect box{(gFrame * 4) % (kLogicalW - 64), kLogicalH / 2 - 32, 64, 64};
    SDL_FillRect(s, &box, SDL_MapRGB(s->format, 240, 180, 90));
    SDL_UpdateWindowSurface(gWindow);
    presented(++gFrame);
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "trivial: %s\n", SDL_GetError());
        return 1;
    }
    gWindow = SDL_CreateWindow("trivial", 0, 0, kLogicalW, kLogicalH, 0);
    if (!gWindow) {
        std::fprintf(stderr, "trivial: %s\n", SDL_GetError());
        return 1;
    }
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
