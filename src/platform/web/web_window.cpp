// The game in the page's canvas: the same software renderer and event handling
// as the desktop window, stepped at a fixed 60 frames per second from the
// browser's animation callbacks. Each callback runs the steps that are due and
// hands control back. A hidden page gets no callbacks (nothing is stepped,
// drawn or played); on its return the time away is not caught up, and the
// game's real-time clock has moved on as after a restart. Everything the
// desktop window does on other threads (getting the game ready, finding fonts,
// opening the sound device) is done here at once: the browser build has none.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <memory>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_fonts.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/window_events.h"
#include "platform/startup_trace.h"
#include "platform/web/web_backend.h"

// In web/library.js: brings in the helpers SDL's audio calls.
extern "C" void purlo_link_audio_helpers();

namespace purlo::web {
namespace {

constexpr int kMaxStepsPerDraw = 5;    // after a stall, skip time instead of catching up
constexpr double kAwaySeconds = 0.25;  // a gap this long between callbacks was time away

struct Page {
    Runtime* runtime = nullptr;
    bool manual = false;  // frames run only when the page asks (stepFrames)
    SDL_Window* window = nullptr;
    std::unique_ptr<sdl::SdlRenderer> renderer;
    std::unique_ptr<sdl::SdlSystem> system;
    sdl::LoopState st;
    double last = 0;  // seconds, of the last callback
    double due = 0;   // seconds of steps owed
    bool paused = false;
    bool firstFrame = true;
    long long drawn = 0;  // frames drawn (presented or found unchanged)
};

Page* gPage = nullptr;

// Tells the page that the game has drawn its first frame, or has ended.
EM_JS(void, pageFirstFrame, (), {
    if (Module.purloPage) Module.purloPage.firstFrame();
});
EM_JS(void, pageEnded, (), {
    if (Module.purloPage) Module.purloPage.ended();
});

void stop(Page& p) {
    emscripten_cancel_main_loop();
    p.runtime->audio().setPaused(true);
    pageEnded();
}

// Hands the events that came since the last frame to the game; false when
// the page is to end.
bool pollEvents(Page& p) {
    SDL_Event ev;
    bool open = true;
    while (open && SDL_PollEvent(&ev))
        open = sdl::handleEvent(ev, *p.runtime, nullptr, *p.renderer, p.st);
    return open && !p.runtime->system().quitRequested;
}

void drawFrame(Page& p) {
    if (p.st.redraw) p.renderer->invalidate();
    p.runtime->draw();
    p.st.redraw = false;
    ++p.drawn;
    if (p.firstFrame) {
        p.firstFrame = false;
        startupMark("first frame");
        pageFirstFrame();
    }
}

void frame(void* arg) {
    Page& p = *static_cast<Page*>(arg);
    Runtime& runtime = *p.runtime;
    if (!pollEvents(p)) return stop(p);
    if (p.st.hidden != p.paused) {
        p.paused = p.st.hidden;
        runtime.audio().setPaused(p.paused);
    }
    const double now = emscripten_get_now() / 1000.0;
    const double gap = now - p.last;
    p.last = now;
    if (p.st.hidden) {
        p.due = 1.0 / kFps;
        return;
    }
    // Back from a hidden page (or a long stall): step once, as the window does
    // when it shows again, instead of running the missed frames.
    p.due += gap > kAwaySeconds ? 0 : gap;
    if (gap > kAwaySeconds) p.st.redraw = true;
    const double stepSeconds = 1.0 / kFps;
    if (p.st.redraw && p.due < stepSeconds) p.due = stepSeconds;
    int steps = 0;
    while (p.due >= stepSeconds && steps < kMaxStepsPerDraw && !runtime.system().quitRequested) {
        runtime.step();
        p.due -= stepSeconds;
        ++steps;
    }
    if (p.due >= stepSeconds) p.due = 0;  // too far behind: let the time go
    if (runtime.system().quitRequested) return stop(p);
    if (steps > 0 || p.st.redraw) drawFrame(p);
}

}  // namespace

int startPage(Runtime& runtime, const std::function<int()>& prepare, bool manualFrames) {
    if (prepare) {
        const int prepared = prepare();
        if (prepared >= 0) return prepared;
    }
    sdl::FontLibrary::instance().prefetch(runtime.fonts());
    std::string error;
    // The page reads the keys itself (Escape and Backspace as the back key,
    // the browser's own keys left to it): SDL's keyboard is not bound. Nor
    // are its mouse and touch: the page hands the pointer over with its
    // position (postPointer), where SDL's mouse buttons would carry the
    // position of the last move, and a tap of a finger or a pen has none.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#purlo-no-keys");
    if (!sdl::init(true, error)) {
        std::fprintf(stderr, "purlo: %s\n", error.c_str());
        return 1;
    }
    auto* p = new Page;  // lives as long as the page
    gPage = p;
    p->runtime = &runtime;
    p->manual = manualFrames;
    p->window = SDL_CreateWindow(runtime.title.c_str(), 0, 0, static_cast<int>(kScreenW),
                                 static_cast<int>(kScreenH), 0);
    if (!p->window) {
        std::fprintf(stderr, "purlo: cannot open the canvas: %s\n", SDL_GetError());
        return 1;
    }
    p->renderer = sdl::SdlRenderer::forWindow(p->window, static_cast<int>(kScreenW),
                                              static_cast<int>(kScreenH), runtime.fonts(), error);
    if (!p->renderer) {
        std::fprintf(stderr, "purlo: %s\n", error.c_str());
        return 1;
    }
    startupMark("renderer");
    for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,
                        SDL_FINGERDOWN, SDL_FINGERUP, SDL_FINGERMOTION})
        SDL_EventState(type, SDL_IGNORE);
    p->system = std::make_unique<sdl::SdlSystem>(p->window);
    runtime.setRenderer(p->renderer.get());
    runtime.setSystem(p->system.get());
    purlo_link_audio_helpers();
    sdl::openAudioDevice(runtime.audio());
    p->last = emscripten_get_now() / 1000.0;
    p->due = 1.0 / kFps;  // the first frame at once
    if (p->manual) {
        drawFrame(*p);  // the first frame, before any step, as a script starts
    } else {
        emscripten_set_main_loop_arg(frame, p, 0, false);
    }
    return -1;
}

void stepFrames(int n) {
    if (!gPage || !gPage->manual) return;
    Page& p = *gPage;
    for (int i = 0; i < n; ++i) {
        if (!pollEvents(p)) return stop(p);
        p.runtime->step();
        if (p.runtime->system().quitRequested) return stop(p);
    }
    drawFrame(p);
}

long long framesDrawn() {
    return gPage ? gPage->drawn : 0;
}

void postBack() {
    if (gPage) gPage->runtime->post(InputEvent{InputType::Back, 0, 0});
}

void postPointer(InputType type, double x, double y) {
    if (gPage) gPage->runtime->post(InputEvent{type, x, y});
}

void pauseFrames(bool paused) {
    if (!gPage) return;
    if (paused) {
        emscripten_pause_main_loop();
    } else {
        gPage->last = emscripten_get_now() / 1000.0;
        gPage->st.redraw = true;
        emscripten_resume_main_loop();
    }
}

}  // namespace purlo::web
