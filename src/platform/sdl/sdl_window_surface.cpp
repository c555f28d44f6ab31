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

constexpr int kTile = 32;                      // side of the squares compared with the shown frame
constexpr std::uint32_t kLanes = 0x00FF00FFu;  // two 8-bit channels, 8 bits apart
constexpr std::uint32_t kHalf = 0x00800080u;   // rounding of both lanes

// Both channel lanes of a sum of pixels times 8-bit weights (summing to 256),
// back to 8 bits each.
inline std::uint32_t reduce(std::uint32_t lanes) {
    return ((lanes + kHalf) >> 8) & kLanes;
}

// A 32-bit framebuffer laid out as the frame is (red in bits 16-23, green
// 8-15, blue 0-7), which the scaler can write directly.
bool sameLayout(const SDL_PixelFormat* f) {
    return f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u && f->Gmask == 0x0000FF00u &&
           f->Bmask == 0x000000FFu;
}

}  // namespace

void FrameScaler::Axis::build(int srcN, int dstN) {
    first.assign(dstN, 0);
    count.assign(dstN, 0);
    lowest.assign(dstN, 0);
    highest.assign(dstN, 0);
    src.clear();
    weight.clear();
    const double step = static_cast<double>(srcN) / dstN;  // source pixels a destination pixel
    const double radius = std::max(1.0, step);             // half width of the filter
    std::vector<std::pair<int, double>> taps;
    for (int d = 0; d < dstN; ++d) {
        const double centre = (d + 0.5) * step - 0.5;
        taps.clear();
        double sum = 0;
        for (int i = static_cast<int>(std::floor(centre - radius));
             i <= static_cast<int>(std::ceil(centre + radius)); ++i) {
            const double w = 1.0 - std::abs(i - centre) / radius;
            if (w <= 0) continue;
            const int at = std::clamp(i, 0, srcN - 1);
            if (!taps.empty() && taps.back().first == at) {
                taps.back().second += w;
            } else {
                taps.push_back({at, w});
            }
            sum += w;
        }
        // 8-bit weights summing to exactly 256; the heaviest takes the rounding.
        std::vector<int> ints(taps.size());
        int total = 0;
        std::size_t heaviest = 0;
        for (std::size_t t = 0; t < taps.size(); ++t) {
            ints[t] = static_cast<int>(std::lround(taps[t].second / sum * 256));
            total += ints[t];
            if (taps[t].second > taps[heaviest].second) heaviest = t;
        }
        ints[heaviest] += 256 - total;
        first[d] = static_cast<int>(src.size());
        lowest[d] = srcN;
        highest[d] = -1;
        for (std::size_t t = 0; t < taps.size(); ++t) {
            if (ints[t] <= 0) continue;
            src.push_back(taps[t].first);
            weight.push_back(static_cast<std::uint16_t>(ints[t]));
            lowest[d] = std::min(lowest[d], taps[t].first);
            highest[d] = std::max(highest[d], taps[t].first);
        }
        count[d] = static_cast<int>(src.size()) - first[d];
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
    const int sy0 = y_.lowest[d.y], sy1 = y_.highest[d.y + d.h - 1];
    const std::size_t rowLen = static_cast<std::size_t>(d.w) * 2;
    rows_.resize(rowLen * (sy1 - sy0 + 1));
    // Across: each source row the part reads, as red-blue and alpha-green lanes.
    for (int sy = sy0; sy <= sy1; ++sy) {
        const std::uint32_t* row = src + static_cast<std::ptrdiff_t>(sy) * srcPitch;
        std::uint32_t* out = rows_.data() + rowLen * (sy - sy0);
        for (int i = 0; i < d.w; ++i) {
            const int dx = d.x + i;
            std::uint32_t rb = 0, ag = 0;
            for (int t = x_.first[dx], end = t + x_.count[dx]; t < end; ++t) {
                const std::uint32_t p = row[x_.src[t]], w = x_.weight[t];
                rb += (p & kLanes) * w;
                ag += ((p >> 8) & kLanes) * w;
            }
            out[2 * i] = reduce(rb);
            out[2 * i + 1] = reduce(ag);
        }
    }
    // Down: each destination row from the rows its taps name.
    std::vector<std::uint32_t> acc(rowLen);
    for (int j = 0; j < d.h; ++j) {
        const int dy = d.y + j;
        std::fill(acc.begin(), acc.end(), 0u);
        for (int t = y_.first[dy], end = t + y_.count[dy]; t < end; ++t) {
            const std::uint32_t* row = rows_.data() + rowLen * (y_.src[t] - sy0);
            const std::uint32_t w = y_.weight[t];
            for (std::size_t k = 0; k < rowLen; ++k) acc[k] += row[k] * w;
        }
        std::uint32_t* out = dst + static_cast<std::ptrdiff_t>(dy) * dstPitch + d.x;
        for (int i = 0; i < d.w; ++i)
            out[i] = 0xFF000000u | reduce(acc[2 * i]) | (reduce(acc[2 * i + 1]) << 8);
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
    const double s =
        std::min(static_cast<double>(w) / logicalW_, static_cast<double>(h) / logicalH_);
    lx = (x - (w - logicalW_ * s) / 2) / s;
    ly = (y - (h - logicalH_ * s) / 2) / s;
}

}  // namespace purlo::sdl
