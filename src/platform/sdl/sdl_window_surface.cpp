// The window's framebuffer as the game's screen: tile comparison with the
// frame shown, seamless resampling of the changed parts into the letterbox,
// and presenting only those parts.
#include "platform/sdl/sdl_window_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace purlo::sdl {
namespace {

constexpr int kTile = 32;  // side of the squares compared with the shown frame
constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;  // four 8-bit channels, 16 bits apart
constexpr std::uint64_t kHalf = 0x0080008000800080ull;   // rounding of every lane

// A pixel's four channels, one to each 16-bit lane (blue lowest): a lane
// times an 8-bit weight, summed over weights making 256, stays in its lane.
inline std::uint64_t lanes(std::uint32_t p) {
    std::uint64_t e = p;
    e = (e | (e << 16)) & 0x0000FFFF0000FFFFull;
    return (e | (e << 8)) & kLanes;
}

// Eight 16-bit channels (two pixels), added and multiplied lane by lane.
using Eight = std::uint16_t __attribute__((vector_size(16)));
constexpr Eight kRounding = {128, 128, 128, 128, 128, 128, 128, 128};
// Shrinking to a quarter and less reads more rows than this; the rest of the
// weight then falls away (the window's smallest size keeps within it).
constexpr int kMaxDownTaps = 16;

// One source row (its pixels from `base` on spread into lanes) scaled across
// into `out` (four channels a pixel), for `n` destination pixels whose taps
// (N each) start at `src` and `weight`.
template <int N>
void across(const std::uint64_t* __restrict row, int base, const int* __restrict src,
            const std::uint16_t* __restrict weight, int taps, std::uint16_t* __restrict out,
            int n) {
    const int k = N > 0 ? N : taps;
    for (int i = 0; i < n; ++i, src += k, weight += k) {
        std::uint64_t acc = 0;
        for (int t = 0; t < k; ++t) acc += row[src[t] - base] * weight[t];
        acc = ((acc + kHalf) >> 8) & kLanes;
        std::memcpy(out + 4 * i, &acc, sizeof acc);
    }
}

// The scaling across by taps a pixel: made for each small number, any other
// with the first.
constexpr int kFixedTaps = 5;
using Across = void (*)(const std::uint64_t*, int, const int*, const std::uint16_t*, int,
                        std::uint16_t*, int);
constexpr Across kAcross[kFixedTaps] = {across<0>, across<1>, across<2>, across<3>, across<4>};

// A 32-bit framebuffer laid out as the frame is (red in bits 16-23, green
// 8-15, blue 0-7), which the scaler can write directly.
bool sameLayout(const SDL_PixelFormat* f) {
    return f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u && f->Gmask == 0x0000FF00u &&
           f->Bmask == 0x000000FFu;
}

}  // namespace

void FrameScaler::Axis::build(int srcN, int dstN) {
    lowest.assign(dstN, 0);
    highest.assign(dstN, 0);
    const double step = static_cast<double>(srcN) / dstN;  // source pixels a destination pixel
    const double radius = std::max(1.0, step);             // half width of the filter
    std::vector<std::vector<std::pair<int, int>>> all(dstN);
    std::vector<std::pair<int, double>> near;
    for (int d = 0; d < dstN; ++d) {
        const double centre = (d + 0.5) * step - 0.5;
        near.clear();
        double sum = 0;
        for (int i = static_cast<int>(std::floor(centre - radius));
             i <= static_cast<int>(std::ceil(centre + radius)); ++i) {
            const double w = 1.0 - std::abs(i - centre) / radius;
            if (w <= 0) continue;
            const int at = std::clamp(i, 0, srcN - 1);
            if (!near.empty() && near.back().first == at) {
                near.back().second += w;
            } else {
                near.push_back({at, w});
            }
            sum += w;
        }
        // 8-bit weights summing to exactly 256; the heaviest takes the rounding.
        std::vector<int> ints(near.size());
        int total = 0;
        std::size_t heaviest = 0;
        for (std::size_t t = 0; t < near.size(); ++t) {
            ints[t] = static_cast<int>(std::lround(near[t].second / sum * 256));
            total += ints[t];
            if (near[t].second > near[heaviest].second) heaviest = t;
        }
        ints[heaviest] += 256 - total;
        lowest[d] = srcN;
        highest[d] = -1;
        for (std::size_t t = 0; t < near.size(); ++t) {
            if (ints[t] <= 0) continue;
            all[d].push_back({near[t].first, ints[t]});
            lowest[d] = std::min(lowest[d], near[t].first);
            highest[d] = std::max(highest[d], near[t].first);
        }
    }
    taps = 1;
    for (const auto& t : all) taps = std::max(taps, static_cast<int>(t.size()));
    src.assign(static_cast<std::size_t>(dstN) * taps, 0);
    weight.assign(src.size(), 0);
    for (int d = 0; d < dstN; ++d)
        for (int t = 0; t < taps; ++t) {
            // Unused taps read the last used pixel at no weight.
            const auto& [at, w] = all[d][std::min<std::size_t>(t, all[d].size() - 1)];
            src[static_cast<std::size_t>(d) * taps + t] = at;
            weight[static_cast<std::size_t>(d) * taps + t] =
                static_cast<std::uint16_t>(t < static_cast<int>(all[d].size()) ? w : 0);
        }
}

void FrameScaler::setSizes(int srcW, int srcH, int dstW, int dstH) {
    if (srcW == srcW_ && srcH == srcH_ && dstW == dstW_ && dstH == dstH_) return;
    srcW_ = srcW, srcH_ = srcH, dstW_ = dstW, dstH_ = dstH;
    x_.build(srcW, dstW);
    y_.build(srcH, dstH);
}

SDL_Rect FrameScaler::affected(const SDL_Rect& s) const {
    const auto range = [](const Axis& a, int from, int to, int& lo, int& hi) {
        // Destination indices whose taps reach into [from, to]; both bounds
        // only grow with the index.
        lo = static_cast<int>(std::lower_bound(a.highest.begin(), a.highest.end(), from) -
                              a.highest.begin());
        hi = static_cast<int>(std::upper_bound(a.lowest.begin(), a.lowest.end(), to) -
                              a.lowest.begin());
    };
    if (s.w <= 0 || s.h <= 0 || dstW_ <= 0 || dstH_ <= 0) return {0, 0, 0, 0};
    int x0, x1, y0, y1;
    range(x_, s.x, s.x + s.w - 1, x0, x1);
    range(y_, s.y, s.y + s.h - 1, y0, y1);
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

void FrameScaler::scale(const std::uint32_t* src, int srcPitch, std::uint32_t* dst, int dstPitch,
                        const SDL_Rect& d) {
    if (d.w <= 0 || d.h <= 0) return;
    // Rows of an even number of pixels, so that the last two read together exist.
    const std::size_t rowLen = static_cast<std::size_t>(d.w + 1) / 2 * 8;
    // The source rows scaled across are kept in a ring as large as the most
    // rows one destination row reads: they are needed in order, so each is
    // scaled once, and the ring stays in the cache.
    int ringRows = 1;
    for (int dy = d.y; dy < d.y + d.h; ++dy)
        ringRows = std::max(ringRows, y_.highest[dy] - y_.lowest[dy] + 1);
    rows_.resize(rowLen * ringRows);
    ringOf_.assign(static_cast<std::size_t>(ringRows), -1);
    const int kx = x_.taps;
    const int* xs = x_.src.data() + static_cast<std::size_t>(d.x) * kx;
    const std::uint16_t* xw = x_.weight.data() + static_cast<std::size_t>(d.x) * kx;
    const int sx0 = x_.lowest[d.x], sx1 = x_.highest[d.x + d.w - 1];
    wide_.resize(static_cast<std::size_t>(sx1 - sx0 + 1));
    std::uint64_t* wide = wide_.data();
    // Across: source row `sy` into its place in the ring.
    const auto acrossRow = [&](int sy) {
        const int slot = sy % ringRows;
        std::uint16_t* out = rows_.data() + rowLen * slot;
        if (ringOf_[slot] == sy) return out;
        ringOf_[slot] = sy;
        const std::uint32_t* from = src + static_cast<std::ptrdiff_t>(sy) * srcPitch;
        for (int x = sx0; x <= sx1; ++x) wide[x - sx0] = lanes(from[x]);
        kAcross[kx < kFixedTaps ? kx : 0](wide, sx0, xs, xw, kx, out, d.w);
        return out;
    };
    // Down: each destination row from the rows its taps name, two pixels
    // (eight 16-bit channels) at a time: a sum of channels times weights
    // making 256 stays below 65536.
    const int ky = y_.taps;
    for (int j = 0; j < d.h; ++j) {
        const int dy = d.y + j;
        const std::uint16_t* rowOf[kMaxDownTaps];
        std::uint16_t weightOf[kMaxDownTaps];
        int n = 0;
        for (int t = 0; t < ky; ++t) {
            const std::size_t tap = static_cast<std::size_t>(dy) * ky + t;
            if (y_.weight[tap] == 0) continue;
            if (n == kMaxDownTaps) break;
            rowOf[n] = acrossRow(y_.src[tap]);
            weightOf[n++] = y_.weight[tap];
        }
        std::uint32_t* out = dst + static_cast<std::ptrdiff_t>(dy) * dstPitch + d.x;
        for (int i = 0; i < d.w; i += 2) {
            Eight sum = kRounding;
            for (int t = 0; t < n; ++t) {
                Eight r;
                std::memcpy(&r, rowOf[t] + 4 * i, sizeof r);
                sum += r * weightOf[t];
            }
            sum >>= 8;
            std::uint16_t c[8];
            std::memcpy(c, &sum, sizeof c);
            out[i] = 0xFF000000u | static_cast<std::uint32_t>(c[2]) << 16 |
                     static_cast<std::uint32_t>(c[1]) << 8 | c[0];
            if (i + 1 < d.w)
                out[i + 1] = 0xFF000000u | static_cast<std::uint32_t>(c[6]) << 16 |
                             static_cast<std::uint32_t>(c[5]) << 8 | c[4];
        }
    }
}

SDL_Rect letterbox(int w, int h, int logicalW, int logicalH) {
    if (w <= 0 || h <= 0) return {0, 0, 0, 0};
    const double want = static_cast<double>(logicalW) / logicalH;
    const double real = static_cast<double>(w) / h;
    if (std::abs(want - real) < 0.0001) return {0, 0, w, h};
    if (want > real) {
        const int vh = std::max(1, static_cast<int>(std::floor(logicalH * (double(w) / logicalW))));
        return {0, (h - vh) / 2, w, vh};
    }
    const int vw = std::max(1, static_cast<int>(std::floor(logicalW * (double(h) / logicalH))));
    return {(w - vw) / 2, 0, vw, h};
}

WindowSurface::WindowSurface(SDL_Window* window, int logicalW, int logicalH)
    : window_(window),
      logicalW_(logicalW),
      logicalH_(logicalH),
      shown_(static_cast<std::size_t>(logicalW) * logicalH) {}

WindowSurface::~WindowSurface() {
    if (staging_) SDL_FreeSurface(staging_);
}

std::unique_ptr<WindowSurface> WindowSurface::open(SDL_Window* window, int logicalW, int logicalH,
                                                   std::string& error) {
    if (!SDL_GetWindowSurface(window)) {
        error = std::string("the window has no framebuffer: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<WindowSurface>(new WindowSurface(window, logicalW, logicalH));
}

void WindowSurface::changedParts(const SDL_Surface* frame, std::vector<SDL_Rect>& out) {
    out.clear();
    const int w = logicalW_, h = logicalH_, cols = (w + kTile - 1) / kTile;
    const auto* px = static_cast<const std::uint32_t*>(frame->pixels);
    const int pitch = frame->pitch / 4;
    std::vector<char> changed(cols);
    for (int y0 = 0; y0 < h; y0 += kTile) {
        const int th = std::min(kTile, h - y0);
        std::fill(changed.begin(), changed.end(), 0);
        bool any = false;
        for (int y = y0; y < y0 + th; ++y) {
            const std::uint32_t* row = px + static_cast<std::ptrdiff_t>(y) * pitch;
            const std::uint32_t* old = shown_.data() + static_cast<std::ptrdiff_t>(y) * w;
            if (std::memcmp(row, old, static_cast<std::size_t>(w) * 4) == 0) continue;
            for (int c = 0; c < cols; ++c) {
                if (changed[c]) continue;
                const int x = c * kTile, tw = std::min(kTile, w - x);
                if (std::memcmp(row + x, old + x, static_cast<std::size_t>(tw) * 4) != 0) {
                    changed[c] = 1;
                    any = true;
                }
            }
        }
        if (!any) continue;
        for (int c = 0; c < cols;) {
            if (!changed[c]) {
                ++c;
                continue;
            }
            int end = c;
            while (end < cols && changed[end]) ++end;
            const int x = c * kTile, rw = std::min(end * kTile, w) - x;
            for (int y = y0; y < y0 + th; ++y)
                std::memcpy(shown_.data() + static_cast<std::ptrdiff_t>(y) * w + x,
                            px + static_cast<std::ptrdiff_t>(y) * pitch + x,
                            static_cast<std::size_t>(rw) * 4);
            // A run right below one of the same columns grows it instead.
            const auto above = std::find_if(out.begin(), out.end(), [&](const SDL_Rect& r) {
                return r.x == x && r.w == rw && r.y + r.h == y0;
            });
            if (above != out.end()) {
                above->h += th;
            } else {
                out.push_back({x, y0, rw, th});
            }
            c = end;
        }
    }
}

void WindowSurface::show(const SDL_Surface* frame, bool whole) {
    present(frame, whole, nullptr);
}

void WindowSurface::showParts(const SDL_Surface* frame, const std::vector<SDL_Rect>& parts) {
    present(frame, false, &parts);
}

void WindowSurface::present(const SDL_Surface* frame, bool whole,
                            const std::vector<SDL_Rect>* known) {
    lastPixels_ = 0;
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s || !frame || frame->w != logicalW_ || frame->h != logicalH_) return;
    if (s != target_ || s->w != targetW_ || s->h != targetH_) {
        target_ = s;
        targetW_ = s->w;
        targetH_ = s->h;
        screen_ = letterbox(s->w, s->h, logicalW_, logicalH_);
        scaler_.setSizes(logicalW_, logicalH_, screen_.w, screen_.h);
        if (staging_) SDL_FreeSurface(staging_);
        staging_ = nullptr;
        whole = true;
    }
    if (screen_.w <= 0 || screen_.h <= 0) return;
    if (whole) {
        const auto* px = static_cast<const std::uint32_t*>(frame->pixels);
        for (int y = 0; y < logicalH_; ++y)
            std::memcpy(shown_.data() + static_cast<std::ptrdiff_t>(y) * logicalW_,
                        px + static_cast<std::ptrdiff_t>(y) * (frame->pitch / 4),
                        static_cast<std::size_t>(logicalW_) * 4);
        parts_.assign(1, SDL_Rect{0, 0, logicalW_, logicalH_});
    } else if (known) {
        // The copy of the shown frame stays true for the next comparison.
        const auto* px = static_cast<const std::uint32_t*>(frame->pixels);
        const SDL_Rect all{0, 0, logicalW_, logicalH_};
        parts_.clear();
        for (const SDL_Rect& k : *known) {
            SDL_Rect p;
            if (!SDL_IntersectRect(&k, &all, &p)) continue;
            for (int y = p.y; y < p.y + p.h; ++y)
                std::memcpy(shown_.data() + static_cast<std::ptrdiff_t>(y) * logicalW_ + p.x,
                            px + static_cast<std::ptrdiff_t>(y) * (frame->pitch / 4) + p.x,
                            static_cast<std::size_t>(p.w) * 4);
            parts_.push_back(p);
        }
        if (parts_.empty()) return;
    } else {
        changedParts(frame, parts_);
        if (parts_.empty()) return;
    }
    const bool direct = sameLayout(s->format);
    if (!direct && !staging_) {
        staging_ =
            SDL_CreateRGBSurfaceWithFormat(0, screen_.w, screen_.h, 32, SDL_PIXELFORMAT_RGB888);
        if (!staging_) return;
    }
    SDL_Surface* into = direct ? s : staging_;
    const SDL_Rect origin = direct ? screen_ : SDL_Rect{0, 0, 0, 0};
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
    if (whole) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));  // the bars
    auto* base = static_cast<std::uint32_t*>(into->pixels) +
                 static_cast<std::ptrdiff_t>(origin.y) * (into->pitch / 4) + origin.x;
    rects_.clear();
    for (const SDL_Rect& p : parts_) {
        const SDL_Rect a = scaler_.affected(p);
        if (a.w <= 0) continue;
        scaler_.scale(static_cast<const std::uint32_t*>(frame->pixels), frame->pitch / 4, base,
                      into->pitch / 4, a);
        rects_.push_back({a.x + screen_.x, a.y + screen_.y, a.w, a.h});
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (!direct) {
        for (const SDL_Rect& r : rects_) {
            SDL_Rect from{r.x - screen_.x, r.y - screen_.y, r.w, r.h}, to = r;
            SDL_BlitSurface(staging_, &from, s, &to);
        }
    }
    if (whole) rects_.assign(1, SDL_Rect{0, 0, s->w, s->h});
    for (const SDL_Rect& r : rects_) lastPixels_ += static_cast<long long>(r.w) * r.h;
    SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
}

void WindowSurface::toLogical(double x, double y, double& lx, double& ly) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= 0 || h <= 0) {
        lx = x, ly = y;
        return;
    }
    // The screen's place in window points, as it is drawn in pixels.
    const SDL_Rect r = letterbox(w, h, logicalW_, logicalH_);
    lx = (x - r.x) * logicalW_ / r.w;
    ly = (y - r.y) * logicalH_ / r.h;
}

}  // namespace purlo::sdl
