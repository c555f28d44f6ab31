// The desktop window's scaling of the logical frame into the letterbox: a
// whole 576 x 1024 frame into the default window (518 x 921, shrunk) and into
// a larger one (720 x 1280, enlarged), as after a resize or a frame changed
// all over.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/sdl_window_surface.h"

namespace {

void BM_ScaleWholeFrame(benchmark::State& state) {
    const int w = 576, h = 1024;
    const int dw = static_cast<int>(state.range(0)), dh = static_cast<int>(state.range(1));
    std::vector<std::uint32_t> src(static_cast<std::size_t>(w) * h),
        dst(static_cast<std::size_t>(dw) * dh);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<std::uint32_t>(i * 2654435761u);
    purlo::sdl::FrameScaler scaler;
    scaler.setSizes(w, h, dw, dh);
    for (auto _ : state) {
        scaler.scale(src.data(), w, dst.data(), dw, SDL_Rect{0, 0, dw, dh});
        benchmark::DoNotOptimize(dst.data());
    }
}
BENCHMARK(BM_ScaleWholeFrame)->Args({518, 921})->Args({720, 1280});

}  // namespace
