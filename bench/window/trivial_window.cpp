// The yardstick for the window figures: the least an SDL program can do at
// 60 frames per second. It opens a window of the game's default size with the
// same kind of renderer, and each frame clears it and presents it; with
// --texture it also draws one texture of the game's logical size (576 x 1024)
// letterboxed into the window, as a game that redraws its whole screen would.
// With PURLO_FIRST_FRAME_EXIT set it prints "first-frame <unix ns>" after the
// first presented frame and quits, the same report the game gives; with
// PURLO_STARTUP_TRACE set it marks its start-up on stderr as the game does
// (bench/startup_breakdown.sh).
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kLogicalW = 576;
constexpr int kLogicalH = 1024;

long long unixNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void mark(const char* what) {
    static const bool on = std::getenv("PURLO_STARTUP_TRACE") != nullptr;
    if (on) std::fprintf(stderr, "startup %lld %s\n", unixNs(), what);
}

}  // namespace

int main(int argc, char** argv) {
    mark("main");
    bool withTexture = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--texture") == 0) withTexture = true;
    const bool firstFrameExit = std::getenv("PURLO_FIRST_FRAME_EXIT") != nullptr;

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "trivial: %s\n", SDL_GetError());
        return 1;
    }
    mark("video");
    // The game's default window: 90 % of the usable desktop height, phone-shaped.
    int h = kLogicalH * 3 / 4;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) h = usable.h * 9 / 10;
    const int w = h * kLogicalW / kLogicalH;
    SDL_Window* window = SDL_CreateWindow("trivial", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          w, h, SDL_WINDOW_RESIZABLE);
    mark("window");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* r = window ? SDL_CreateRenderer(
                                   window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                             : nullptr;
    if (!r) {
        std::fprintf(stderr, "trivial: %s\n", SDL_GetError());
        return 1;
    }
    mark("renderer");
    SDL_RenderSetLogicalSize(r, kLogicalW, kLogicalH);
    SDL_Texture* picture = nullptr;
    if (withTexture) {
        picture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    kLogicalW, kLogicalH);
        static Uint32 pixels[kLogicalW * kLogicalH];
        for (int i = 0; i < kLogicalW * kLogicalH; ++i) pixels[i] = 0xff000000u | (i * 2654435761u);
        SDL_UpdateTexture(picture, nullptr, pixels, kLogicalW * 4);
    }

    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 next = SDL_GetPerformanceCounter();
    bool first = true;
    for (;;) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev))
            if (ev.type == SDL_QUIT) goto done;
        SDL_SetRenderDrawColor(r, 40, 30, 30, 255);
        SDL_RenderClear(r);
        if (picture) SDL_RenderCopy(r, picture, nullptr, nullptr);
        SDL_RenderPresent(r);
        if (first && firstFrameExit) {
            std::printf("first-frame %lld\n", unixNs());
            std::fflush(stdout);
            goto done;
        }
        first = false;
        // Without vsync (no display refresh under a virtual screen) keep to 60 a second.
        next += static_cast<Uint64>(freq / 60);
        const Uint64 now = SDL_GetPerformanceCounter();
        if (next > now)
            SDL_Delay(static_cast<Uint32>((next - now) * 1000 / freq));
        else
            next = now;
    }
done:
    if (picture) SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
