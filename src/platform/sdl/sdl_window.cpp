// The game window: a letterboxed 576 x 1024 logical screen stepped at a fixed
// 60 frames per second, with the mouse as the pointer. While the window is
// hidden or minimised (on a phone: the game is in the background) nothing is
// stepped, drawn or played; the loop sleeps until the window shows again, and
// the game's clock, being real time, has moved on as after a restart. At the
// start the game gets ready on another thread while the window opens.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_fonts.h"
#include "platform/sdl/sdl_fullscreen.h"
#include "platform/sdl/sdl_pictures.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/window_events.h"
#include "platform/startup_trace.h"

namespace purlo::sdl {
namespace {

constexpr double kWindowShare = 0.9;  // of the desktop's usable height
constexpr int kMaxStepsPerDraw = 5;   // after a stall, skip time instead of catching up

// The default window size: most of the usable desktop height, phone-shaped.
void defaultSize(int& w, int& h) {
    h = static_cast<int>(kScreenH * 0.75);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.w > 0) {
        h = static_cast<int>(usable.h * kWindowShare);
        const int maxW = static_cast<int>(usable.w * kWindowShare);
        if (h * kScreenW / kScreenH > maxW) h = static_cast<int>(maxW * kScreenH / kScreenW);
    }
    h = std::max(h, 128);
    w = static_cast<int>(std::lround(h * kScreenW / kScreenH));
}

// SDL falls back to drivers that draw only into memory when it finds no
// desktop; the window then runs unseen. They count only when asked for by name
// (as the tests do).
bool hasDisplay(std::string& why) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && std::string(asked).find(name) != std::string::npos) return true;
    why =
        "there is no display to open the game window on (DISPLAY and WAYLAND_DISPLAY are "
        "not set, or name no running desktop). Start the game from a graphical desktop, or "
        "play without a window: purlo --headless --script FILE (see purlo --help)";
    return false;
}

// Moments after which the game is away (a phone sends it to the background,
// the window is hidden or minimised, the system ends it). Watched as events
// are posted, since a phone may suspend the game before the loop would see
// them (and posts them from another thread: the flag `sentAway` points to is
// all this touches). The flag stops the frames the loop is catching up on, so
// that none runs once the game is away.
int stopFramesOnLeaving(void* sentAway, SDL_Event* ev) {
    if (sendsAway(*ev) || ev->type == SDL_APP_TERMINATING)
        static_cast<std::atomic<bool>*>(sentAway)->store(true);
    return 1;
}

// Prints the wall-clock time of the first presented frame, for start-up measuring.
void reportFirstFrame() {
    const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    std::printf("first-frame %lld\n", ns);
    std::fflush(stdout);
}

}  // namespace

int runWindow(Runtime& runtime, const std::function<int()>& prepare) {
    // The game gets ready on another thread while SDL's video starts and the
    // window and its renderer open; this thread leaves the runtime alone until
    // it is joined. Fontconfig starts as soon as the game has named its fonts;
    // meanwhile the pictures of the first frame are decoded, and then its fonts
    // are opened.
    int prepared = -1;
    std::jthread preparing([&] {
        if (prepare) prepared = prepare();
        if (prepared >= 0) return;
        FontLibrary& fonts = FontLibrary::instance();
        fonts.prefetch(runtime.fonts());
        const Runtime::FrameNeeds needs = runtime.frameNeeds();
        decodeAhead(needs.pictureFiles);
        startupMark("pictures decoded");
        for (const std::string& name : needs.fonts)
            if (auto it = runtime.fonts().find(name); it != runtime.fonts().end())
                fonts.font(it->second);
        startupMark("fonts opened");
    });
    std::string error;
    if (!init(true, error)) {
        std::fprintf(stderr, "purlo: %s\n", error.c_str());
        return 1;
    }
    if (!hasDisplay(error)) {
        std::fprintf(stderr, "purlo: %s\n", error.c_str());
        return kExitNoDisplay;
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    int w = 0, h = 0;
    defaultSize(w, h);
    // Shown once the game is ready (it may still stop with an error).
    SDL_Window* window =
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) {
        std::fprintf(stderr, "purlo: cannot open the window: %s\n", SDL_GetError());
        return 1;
    }
    startupMark("window");
    SDL_SetWindowMinimumSize(window, static_cast<int>(kScreenW / 4),
                             static_cast<int>(kScreenH / 4));
    // The renderer keeps the runtime's font table to read when it draws; the
    // game is still filling it in meanwhile.
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::forWindow(
        window, static_cast<int>(kScreenW), static_cast<int>(kScreenH), runtime.fonts(), error);
    if (!renderer) {
        std::fprintf(stderr, "purlo: %s\n", error.c_str());
        SDL_DestroyWindow(window);
        return 1;
    }
    startupMark("renderer");
    preparing.join();
    startupMark("game ready");
    if (prepared >= 0) {
        renderer.reset();
        SDL_DestroyWindow(window);
        return prepared;
    }
    SDL_SetWindowTitle(window, runtime.title.c_str());
    SDL_ShowWindow(window);
    // The audio is the runtime's own (made once, before the first screen starts
    // its music). Its device opens on its own thread from here, when SDL's video
    // is set up, and the first frames do not wait for it.
    SdlSystem system(window);
    runtime.setRenderer(renderer.get());
    runtime.setSystem(&system);
    openAudioDevice(runtime.audio());
    std::atomic<bool> sentAway{false};
    SDL_AddEventWatch(stopFramesOnLeaving, &sentAway);

    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const double stepSeconds = 1.0 / kFps;
    Uint64 last = SDL_GetPerformanceCounter();
    double due = stepSeconds;  // draw the first frame at once
    LoopState st;
    FullScreen fullScreen(window);
    bool open = true;
    bool paused = false;
    // Start-up measuring (bench/window_figures.sh): report the first frame and quit.
    const bool firstFrameExit = std::getenv("PURLO_FIRST_FRAME_EXIT") != nullptr;
    bool firstFrame = true;
    while (open && !runtime.system().quitRequested) {
        SDL_Event ev;
        sentAway = false;  // what it tells of is polled now
        while (open && SDL_PollEvent(&ev))
            open = handleEvent(ev, runtime, &fullScreen, *renderer, st);
        if (!open) break;
        if (st.hidden != paused) {
            paused = st.hidden;
            runtime.audio().setPaused(paused);
        }
        if (st.hidden) {
            // Nothing to show: sleep until an event comes, and count none of
            // the time away as frames to catch up.
            if (SDL_WaitEventTimeout(&ev, 500))
                open = handleEvent(ev, runtime, &fullScreen, *renderer, st);
            last = SDL_GetPerformanceCounter();
            due = stepSeconds;
            continue;
        }

        const Uint64 now = SDL_GetPerformanceCounter();
        due += static_cast<double>(now - last) / freq;
        last = now;
        int steps = 0;
        while (due >= stepSeconds && steps < kMaxStepsPerDraw && !runtime.system().quitRequested &&
               !sentAway) {
            runtime.step();
            due -= stepSeconds;
            ++steps;
        }
        if (due >= stepSeconds) due = 0;  // too far behind: let the time go
        if (runtime.system().quitRequested) break;
        if (steps > 0 || st.redraw) {
            if (st.redraw) renderer->invalidate();
            runtime.draw();
            st.redraw = false;
            if (firstFrame) dropDecodedAhead();  // it took what it draws
            firstFrame = false;
            if (firstFrameExit) {
                reportFirstFrame();
                break;
            }
        } else {
            // Nothing due yet: sleep until the next step instead of spinning.
            const double wait = (stepSeconds - due) * 1000.0;
            SDL_Delay(static_cast<Uint32>(std::clamp(wait - 1.0, 1.0, 15.0)));
        }
    }

    SDL_DelEventWatch(stopFramesOnLeaving, &sentAway);
    // The services die with the window; the runtime goes back to its own.
    if (paused) runtime.audio().setPaused(false);
    runtime.setRenderer(nullptr);
    runtime.setSystem(nullptr);
    renderer.reset();
    SDL_DestroyWindow(window);
    return 0;
}

}  // namespace purlo::sdl
