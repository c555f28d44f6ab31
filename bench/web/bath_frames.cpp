// The busiest bath hall's frames in the browser: the frame benchmarks' scene
// (bath_hall_scene.h) built for WebAssembly and drawn the page's way (in
// software, anew where changed, into the 576 x 1024 canvas), each frame timed.
// A few frames run in each animation callback, so the page stays alive; at
// the end window.benchResult holds the median, 90th percentile and mean of
// the frames' logic plus drawing, and the median of logic alone (the draw
// handlers on the null renderer), all in milliseconds, and the page's title
// says "done". bench/web_figures.sh reads it.
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bath_hall_scene.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_renderer.h"

namespace {

using namespace purlo;

constexpr int kFrames = 600;
constexpr int kFramesPerCallback = 5;

struct Bench {
    SDL_Window* window = nullptr;
    std::unique_ptr<sdl::SdlRenderer> target;
    std::unique_ptr<bench::BathHallScene> scene;
    std::vector<double> drawn, logic;
};
Bench* gBench = nullptr;

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

EM_JS(void, report, (double median, double p90, double mean, double logicMedian, int frames), {
    window.benchResult =
        {median : median, p90 : p90, mean : mean, logicMedian : logicMedian, frames : frames};
    document.title = 'done';
});

void frame() {
    Bench& b = *gBench;
    for (int i = 0; i < kFramesPerCallback; ++i) {
        const bool drawing = b.drawn.size() < kFrames;
        if (!drawing && b.logic.size() >= kFrames) break;
        const double t0 = emscripten_get_now();
        b.scene->play();
        if (drawing)
            b.scene->rt.draw(*b.target);
        else
            b.scene->rt.draw();
        (drawing ? b.drawn : b.logic).push_back(emscripten_get_now() - t0);
    }
    if (b.logic.size() < kFrames) return;
    emscripten_cancel_main_loop();
    double sum = 0;
    for (double t : b.drawn) sum += t;
    report(percentile(b.drawn, 0.5), percentile(b.drawn, 0.9),
           sum / static_cast<double>(b.drawn.size()), percentile(b.logic, 0.5),
           static_cast<int>(b.drawn.size()));
    std::printf("bath hall frames in wasm: median %.2f ms, p90 %.2f ms, logic median %.3f ms\n",
                percentile(b.drawn, 0.5), percentile(b.drawn, 0.9), percentile(b.logic, 0.5));
}

}  // namespace

int main() {
    std::string error;
    if (!sdl::init(true, error)) {
        std::fprintf(stderr, "bath_frames: %s\n", error.c_str());
        return 1;
    }
    gBench = new Bench;
    Bench& b = *gBench;
    b.window = SDL_CreateWindow("bath frames", 0, 0, static_cast<int>(kScreenW),
                                static_cast<int>(kScreenH), 0);
    b.scene = std::make_unique<bench::BathHallScene>();
    b.target = b.window ? sdl::SdlRenderer::forWindow(b.window, static_cast<int>(kScreenW),
                                                      static_cast<int>(kScreenH),
                                                      b.scene->rt.fonts(), error)
                        : nullptr;
    if (!b.target || !b.target->drawsInSoftware()) {
        std::fprintf(stderr, "bath_frames: no software canvas: %s\n", error.c_str());
        return 1;
    }
    emscripten_set_main_loop(frame, 0, 0);
    return 0;
}
