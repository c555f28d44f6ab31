// Drawing with SDL: pictures, rectangles and texts in software or through the
// window's renderer, the window's frame lists, and screenshots.
#include "platform/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/sdl/sdl_fonts.h"
#include "platform/sdl/sdl_pictures.h"

namespace purlo::sdl {
namespace {

constexpr std::size_t kTextEntries = 1024;
constexpr std::size_t kTextPixels = 16u * 1024u * 1024u;
// Half the side of the square drawn where a picture could not be loaded: 64 by 64 pixels around
// the drawing position.
constexpr double kStandInHalf = 32;
constexpr Color kMagenta{255, 0, 255};
const FontSpec kDefaultFont{"Noto Sans", 24, false, "fonts-noto-core"};
const FontSpec kLabelFont{"Noto Sans", 11, false, "fonts-noto-core"};

Uint8 alphaByte(double alpha) {
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
}

// Whether the window draws through its own (GPU) renderer: always on phones,
// where the display wants it; on the desktop only when PURLO_RENDERER=gpu asks,
// as drawing in software and presenting only what changed costs far less there.
bool windowUsesGpu() {
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    return true;
#else
    const char* v = std::getenv("PURLO_RENDERER");
    // getenv returns null for an unset variable, and a string must not be built from null. Unset
    // and empty therefore both mean software.
    const std::string choice = v ? v : "";
    if (choice.empty() || choice == "software") return false;
    if (choice == "gpu") return true;
    std::fprintf(stderr,
                 "purlo: PURLO_RENDERER=%s is not \"gpu\" or \"software\"; drawing in software\n",
                 choice.c_str());
    return false;
#endif
}

// Drawing calls that hold a NaN or an infinity are dropped through this test. A NaN would slip
// past checks such as alpha <= 0, and neither can be converted to a whole pixel position.
bool finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r, const std::map<std::string, FontSpec>& fonts)
    : renderer_(r),
      fonts_(fonts),
      texts_(std::make_unique<TextCache>(r, kTextEntries, kTextPixels)) {
    // SDL starts a renderer with blending off for fills and lines, so without this a rectangle
    // with alpha below 1 would overwrite what lies under it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window, int width, int height,
                                                    const std::map<std::string, FontSpec>& fonts,
                                                    std::string& error) {
    if (!windowUsesGpu()) {
        // The window's framebuffer in main memory (on X11 shared with the
        // server), not a texture uploaded to the GPU each frame.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (std::unique_ptr<WindowSurface> ws = WindowSurface::open(window, width, height, error)) {
            // The logical frame is drawn into an ordinary offscreen surface, and the window is
            // attached afterwards. Setting recording_ turns the drawing calls into entries of
            // next_, which endFrame compares and plays. A failure here ends the attempt; only a
            // window surface that cannot be opened leads on to the renderer below.
            std::unique_ptr<SdlRenderer> out = offscreen(width, height, fonts, error);
            if (!out) return nullptr;
            out->window_ = window;
            out->recording_ = true;
            out->windowSurface_ = std::move(ws);
            return out;
        }
        std::fprintf(stderr, "purlo: %s; drawing through a renderer\n", error.c_str());
        // This failure is not final, so the caller must not find its message in error when the
        // renderer below succeeds.
        error.clear();
    }
    // SDL reads the batching hint while it creates the renderer, so it has to be set before that
    // call.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) {
        std::fprintf(stderr, "purlo: no accelerated renderer (%s); drawing in software\n",
                     SDL_GetError());
        // Last resort before giving up: SDL's own software renderer on the window. Recording and
        // replaying work the same with it, but windowSurface_ stays unset, so each changed frame
        // is drawn whole.
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> out(new SdlRenderer(r, fonts));
    out->window_ = window;
    out->recording_ = true;
    // Texts keep their pixels here too: an outlined text is then one prepared
    // picture instead of nine to eleven copies a frame.
    out->texts_->keepPixels(true);
    // This also sets invalid_, so the first endFrame draws and presents even if its list of calls
    // equals the empty shown_.
    out->setLogicalSize(width, height);
    return out;
}

// Makes a renderer that draws straight into a surface in main memory, one surface pixel for each
// logical pixel. That is why the size is stored directly and no logical scaling is set. The
// returned object owns both the surface and the renderer; on failure nothing is left allocated and
// error says why.
std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(int width, int height,
                                                    const std::map<std::string, FontSpec>& fonts,
                                                    std::string& error) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface) {
        error = std::string("cannot create the offscreen surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        error = std::string("cannot create the offscreen renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> out(new SdlRenderer(r, fonts));
    out->surface_ = surface;
    out->software_ = true;
    // With software_ set, texture() also keeps the pixels of each picture, which the scaled
    // copies, the trimming of empty borders and the opaque runs are computed from.
    out->texts_->keepPixels(true);
    out->width_ = width;
    out->height_ = height;
    return out;
}

SdlRenderer::~SdlRenderer() {
    // The order matters. Destroying an SDL renderer also frees its textures, so the caches and
    // textures go first, while their pointers are still valid. The surface goes last because the
    // software renderer draws into it.
    texts_.reset();
    for (auto& [key, c] : scaled_) SDL_DestroyTexture(c.texture);
    for (auto& [key, c] : turned_) SDL_DestroyTexture(c.texture);
    for (auto& [t, surface] : pixels_) SDL_FreeSurface(surface);
    for (auto& [file, t] : textures_) {
        // A file that could not be loaded is stored with a null texture.
        if (t) SDL_DestroyTexture(t);
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::setLogicalSize(int width, int height) {
    width_ = width;
    height_ = height;
    SDL_RenderSetLogicalSize(renderer_, width, height);
    // The calls of the next frame may equal those of the shown one, yet the window needs new
    // pixels. This makes endFrame draw and present regardless.
    invalid_ = true;
}

void SdlRenderer::reportOnce(const std::string& key, const std::string& message) {
    // emplace reports an insertion the first time a key is seen, so later problems with the same
    // key stay silent instead of filling stderr every frame.
    if (reported_.emplace(key, true).second) std::fprintf(stderr, "purlo: %s\n", message.c_str());
}

// While recording, nothing reaches the renderer here: the background colour is kept in next_ and
// play() paints it. Without recording the target is cleared at once and later calls draw
// immediately.
void SdlRenderer::beginFrame(Color clear) {
    if (recording_) {
        next_.reset(clear);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
}

// Closes a frame whose calls were really played. endFrame does not come here for a frame equal to
// the shown one, so frameNo_ stands still and the cached copies do not age while the picture is at
// rest.
void SdlRenderer::frameDrawn() {
    ++frameNo_;
    dropUnused(scaled_);
    dropUnused(turned_);
    texts_->endFrame();
}

void SdlRenderer::endFrame() {
    if (!recording_) {
        frameDrawn();
        SDL_RenderPresent(renderer_);
        return;
    }
    // Frames are compared as lists of calls, not as pixels, so an unchanged screen costs one
    // comparison and no drawing.
    const bool same = next_ == shown_;
    if (!invalid_ && same) {
        ++unchanged_;  // the window already shows this frame
        return;
    }
    if (windowSurface_) {
        // Drawn into the logical frame, where the calls differ from the shown
        // frame's only, and the window gets the parts that changed (all of it
        // when uncovered or resized).
        bool parts = false;
        // When the calls are the same but the window was uncovered or resized, surface_ still
        // holds the right picture. Drawing is skipped and the picture is just shown again.
        if (!same) {
            // An invalid window needs the whole picture, so the search for changed areas is left
            // out then. changedAreas also fills nextBoxes_, which the clipped play() calls below
            // rely on.
            parts = !invalid_ && changedAreas(areas_);
            if (parts) {
                for (const SDL_Rect& a : areas_) play(next_, &a, &nextBoxes_);
                ++partly_;
            } else {
                // The boxes are not needed to draw the whole frame but to compare the next one:
                // changedAreas gives up when shownBoxes_ does not have one box for each shown
                // step.
                allBoxes(next_, nextBoxes_);
                play(next_);
            }
            // SDL may still hold queued drawing commands. They must reach surface_ before its
            // pixels are copied to the window.
            SDL_RenderFlush(renderer_);
            frameDrawn();
            // The frame just drawn becomes the one to compare against, and its boxes must move
            // with it. The old lists become next_, which beginFrame empties before reuse.
            std::swap(next_, shown_);
            std::swap(nextBoxes_, shownBoxes_);
        }
        if (parts) {
            windowSurface_->showParts(surface_, areas_);
        } else {
            // Reached for a frame drawn whole and for an unchanged frame in an invalid window.
            // invalid_ is passed on before it is cleared below.
            windowSurface_->show(surface_, invalid_);
        }
        invalid_ = false;
        ++presented_;
        return;
    }
    invalid_ = false;
    // After a present, the contents of the back buffer cannot be relied on. This path therefore
    // draws the complete frame each time and does not use changedAreas.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the bars around the letterboxed screen
    play(next_);
    frameDrawn();
    SDL_RenderPresent(renderer_);
    ++presented_;
    std::swap(next_, shown_);
}

void SdlRenderer::toLogical(double x, double y, double& lx, double& ly) const {
    if (windowSurface_) {
        windowSurface_->toLogical(x, y, lx, ly);
    } else {
        // The window's renderer has mapped them already (its logical size is set).
        lx = x, ly = y;
    }
}

// Clearing the vectors keeps their memory, so a frame of similar length is recorded without
// allocating again. The lists must be cleared together, because the steps hold indices into the
// others.
void SdlRenderer::Frame::reset(Color c) {
    clear = c;
    steps.clear();
    sprites.clear();
    rects.clear();
    texts.clear();
    outlined.clear();
}

// Draws a recorded frame in its original order. With a clip, only that area is repainted,
// background included, and with matching boxes the calls that cannot reach it are skipped. It
// changes neither the frame nor the boxes, so one frame can be played once for each changed area,
// and again for a screenshot.
void SdlRenderer::play(const Frame& frame, const SDL_Rect* clip,
                       const std::vector<SDL_Rect>* boxes) {
    if (clip) SDL_RenderSetClipRect(renderer_, clip);
    // The logical screen's background (the viewport is the letterboxed screen).
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, frame.clear.r, frame.clear.g, frame.clear.b, 255);
    // A fill respects the clip rectangle, whereas SDL_RenderClear would wipe the whole target,
    // including the parts that are to stay.
    SDL_RenderFillRect(renderer_, nullptr);
    // Each replay starts in ordinary blending, whatever mode was on before. This also undoes the
    // unblended mode used for the background.
    applyAdditive(false);
    // Boxes are matched to steps by position, so a list of another length is ignored and each step
    // is drawn.
    const bool cull = clip && boxes && boxes->size() == frame.steps.size();
    for (std::size_t i = 0; i < frame.steps.size(); ++i) {
        const Frame::Step& step = frame.steps[i];
        // A Blend step has an empty box but changes how the calls after it are drawn, so it must
        // not be skipped.
        if (cull && step.kind != Frame::Blend && !SDL_HasIntersection(&(*boxes)[i], clip)) continue;
        switch (step.kind) {
            case Frame::Sprite:
                drawSprite(frame.sprites[step.index]);
                break;
            case Frame::Rect:
                drawRect(frame.rects[step.index]);
                break;
            case Frame::Text:
                drawText(frame.texts[step.index]);
                break;
            case Frame::Blend:
                applyAdditive(step.index != 0);
                break;
            case Frame::Outlined:
                drawOutlined(frame.outlined[step.index]);
                break;
        }
    }
    applyAdditive(false);
    if (clip) SDL_RenderSetClipRect(renderer_, nullptr);
}

namespace {

// The whole pixels around a area given by its edges, `margin` pixels wider
// on each side (rounding and filtering reach a pixel or two further).
SDL_Rect around(double x0, double y0, double x1, double y1, int margin) {
    // The edges may come in either order. For x from 10.2 to 20.5 and y from 5 to 8 with margin 2,
    // the left is 10 - 2 = 8, the right 21 + 2 = 23, the top 3 and the bottom 10, giving {8, 3,
    // 15, 7}.
    const int l = static_cast<int>(std::floor(std::min(x0, x1))) - margin;
    const int t = static_cast<int>(std::floor(std::min(y0, y1))) - margin;
    const int r = static_cast<int>(std::ceil(std::max(x0, x1))) + margin;
    const int b = static_cast<int>(std::ceil(std::max(y0, y1))) + margin;
    return {l, t, r - l, b - t};
}

constexpr SDL_Rect kNothing{0, 0, 0, 0};
constexpr int kMergeGap = 8;           // areas closer than this are drawn as one
constexpr std::size_t kMaxAreas = 64;  // more, and the whole frame is drawn
constexpr double kMaxShare = 0.5;      // of the screen, changed, before drawing it whole
constexpr std::size_t kLookAhead = 8;  // calls looked past for one that came or went

}  // namespace

// The area a sprite can touch, worked out through the same place() that drawSprite uses. It may be
// too large, which costs a little drawing, but not too small: pixels outside it would keep the old
// picture when the sprite moves or goes.
SDL_Rect SdlRenderer::spriteBox(const SpriteDraw& d) {
    const Placement p = place(d);
    if (!p.drawn) return kNothing;
    if (!p.texture)
        return around(d.x - kStandInHalf, d.y - kStandInHalf, d.x + kStandInHalf,
                      d.y + kStandInHalf, 2);
    const SDL_FRect& r = p.dst;
    if (std::fmod(d.angle, 360.0) == 0 && p.flip == SDL_FLIP_NONE)
        return around(r.x, r.y, r.x + r.w, r.y + r.h, 2);
    // Turned or mirrored: anywhere within reach of the origin it turns about.
    double reach = 0;
    // The reach is the distance from the origin to the farthest corner, so one square covers every
    // angle. A 30 by 40 picture with its origin in a corner reaches 50 pixels; with the margin of
    // 4 and a whole-number position the square is 108 wide.
    for (double cx : {r.x, r.x + r.w})
        for (double cy : {r.y, r.y + r.h}) reach = std::max(reach, std::hypot(cx - d.x, cy - d.y));
    return around(d.x - reach, d.y - reach, d.x + reach, d.y + reach, 4);
}

// The area a text can touch, widened by pad for an outline. The early returns and the alignment
// follow drawText and drawBlock and have to change together with them, or a partial redraw would
// miss pixels.
SDL_Rect SdlRenderer::textBox(const TextDraw& d, double pad) {
    if (d.text.empty() || !finite({d.x, d.y, d.xscale, d.yscale, d.alpha})) return kNothing;
    if (d.alpha <= 0 || d.xscale == 0 || d.yscale == 0) return kNothing;
    const FontSpec* spec = nullptr;
    TTF_Font* f = font(d.font, spec);
    if (!f) return kNothing;
    const TextCache::Block& b =
        texts_->get(*spec, f, d.text, d.wrapWidth, d.lineSep, d.halign, false);
    const double w = b.layout.width * std::abs(d.xscale), h = b.layout.height * std::abs(d.yscale);
    double left = d.x - (d.halign == HAlign::Center ? w / 2 : d.halign == HAlign::Right ? w : 0);
    double top = d.y - (d.valign == VAlign::Middle ? h / 2 : d.valign == VAlign::Bottom ? h : 0);
    // Mirrors the block about the drawing position, as drawBlock does. With x = 100, left
    // alignment and a width of 40, left becomes 200 - 100 - 40 = 60, so the text covers 60 to 100.
    // A centred block stays where it was.
    if (d.xscale < 0) left = 2 * d.x - left - w;
    if (d.yscale < 0) top = 2 * d.y - top - h;
    return around(left - pad, top - pad, left + w + pad, top + h + pad, 2);
}

SDL_Rect SdlRenderer::boxOf(const Frame& frame, const Frame::Step& step) {
    switch (step.kind) {
        case Frame::Sprite:
            return spriteBox(frame.sprites[step.index]);
        case Frame::Rect: {
            const RectDraw& r = frame.rects[step.index];
            // drawRect ignores the same calls, so they take up no area.
            if (!finite({r.x1, r.y1, r.x2, r.y2, r.alpha}) || r.alpha <= 0) return kNothing;
            return around(r.x1, r.y1, r.x2, r.y2, 2);
        }
        case Frame::Text:
            return textBox(frame.texts[step.index], 0);
        case Frame::Outlined: {
            const Frame::OutlinedDraw& o = frame.outlined[step.index];
            double pad = 0;
            // The farthest any outline copy is moved along either axis, in whole pixels: an offset
            // of (-1.5, 1) gives a pad of 2. The offsets are not scaled with the text, so neither
            // is the pad.
            for (const auto& [dx, dy] : o.offsets)
                pad = std::max({pad, std::ceil(std::abs(dx)), std::ceil(std::abs(dy))});
            return textBox(o.text, pad);
        }
        // A mode switch paints nothing itself. Its effect on later calls is caught by the modes
        // compared in changedAreas.
        case Frame::Blend:
            break;
    }
    return kNothing;
}

void SdlRenderer::allBoxes(const Frame& frame, std::vector<SDL_Rect>& out) {
    out.resize(frame.steps.size());
    for (std::size_t i = 0; i < frame.steps.size(); ++i) out[i] = boxOf(frame, frame.steps[i]);
}

// Finds which parts of the screen differ between shown_ and next_. Returns true when redrawing
// just the areas in out is enough, false when the frame should be drawn whole. On the way it fills
// nextBoxes_, reusing the old box of each matched call; after a false result the caller computes
// the boxes afresh.
bool SdlRenderer::changedAreas(std::vector<SDL_Rect>& out) {
    out.clear();
    const Frame &a = shown_, &b = next_;
    const std::size_t n = a.steps.size(), m = b.steps.size();
    // Another background colour changes the screen everywhere, and without one old box for each
    // old step there is no telling what a vanished call had covered.
    if (a.clear != b.clear || shownBoxes_.size() != n) return false;
    // Whether additive blending is on at each step: an equal call drawn in
    // another blend mode is a change.
    const auto modes = [](const Frame& f) {
        // Turns the switches into a flag for each step. For the steps sprite, additive on,
        // rectangle, the result is 0, 1, 1.
        std::vector<char> on(f.steps.size());
        char now = 0;
        for (std::size_t i = 0; i < f.steps.size(); ++i) {
            if (f.steps[i].kind == Frame::Blend) now = f.steps[i].index != 0;
            on[i] = now;
        }
        return on;
    };
    const std::vector<char> ma = modes(a), mb = modes(b);
    const auto same = [&](std::size_t i, std::size_t j) {
        const Frame::Step &x = a.steps[i], &y = b.steps[j];
        // The indices themselves are not compared for drawn calls: one sprite more or less earlier
        // in the list shifts them all, although the calls behind them are equal.
        if (x.kind != y.kind || ma[i] != mb[j]) return false;
        switch (x.kind) {
            case Frame::Sprite:
                return a.sprites[x.index] == b.sprites[y.index];
            case Frame::Rect:
                return a.rects[x.index] == b.rects[y.index];
            case Frame::Text:
                return a.texts[x.index] == b.texts[y.index];
            case Frame::Outlined:
                return a.outlined[x.index] == b.outlined[y.index];
            case Frame::Blend:
                return x.index == y.index;
        }
        return false;
    };
    // The two lists are matched in order: a call alike in both keeps its
    // area; one that is gone, new or changed marks where it was or is now.
    // Each marked area is drawn anew with every call that reaches into it, in
    // order; a pixel outside them all is reached by matched calls only, the
    // same calls in the same order as in the shown frame.
    nextBoxes_.resize(m);
    std::vector<SDL_Rect> changed;
    const auto add = [&](const SDL_Rect& r) {
        // Calls that draw nothing have an empty box and must not become an area of their own.
        if (r.w > 0 && r.h > 0) changed.push_back(r);
    };
    const auto gone = [&](std::size_t i) { add(shownBoxes_[i]); };
    const auto fresh = [&](std::size_t j) {
        // The new box is stored even when it is empty, since nextBoxes_ needs an entry for each
        // step.
        nextBoxes_[j] = boxOf(b, b.steps[j]);
        add(nextBoxes_[j]);
    };
    std::size_t i = 0, j = 0;
    while (i < n && j < m) {
        if (same(i, j)) {
            // An equal call covers the same area, so its box is taken over without placing the
            // sprite or laying out the text again.
            nextBoxes_[j++] = shownBoxes_[i++];
            continue;
        }
        // A few calls left out or put in (things come and go), else a change.
        std::size_t skipA = 0, skipB = 0;
        // Searches for the nearest point where the lists agree again. If A B C was shown and A C
        // comes next, B meets C; at k = 1 the shown C matches, so skipA is 1 and only B's area is
        // marked. At equal distance a removed call is preferred to an added one.
        for (std::size_t k = 1; k <= kLookAhead && !skipA && !skipB; ++k) {
            if (i + k < n && same(i + k, j))
                skipA = k;
            else if (j + k < m && same(i, j + k))
                skipB = k;
        }
        if (skipA) {
            for (std::size_t k = 0; k < skipA; ++k) gone(i++);
        } else if (skipB) {
            for (std::size_t k = 0; k < skipB; ++k) fresh(j++);
        } else {
            // No match is near, so the call is taken as changed in place. Both areas count: the
            // old one must be uncovered and the new one painted, as when a sprite moves.
            gone(i++);
            fresh(j++);
        }
    }
    while (i < n) gone(i++);
    while (j < m) fresh(j++);
    // Inside the screen, and near ones as one.
    const SDL_Rect screen{0, 0, width_, height_};
    for (const SDL_Rect& r : changed) {
        SDL_Rect in;
        // Parts beyond the screen are cut off, and areas wholly outside are dropped, so they do
        // not count towards the limits below.
        if (!SDL_IntersectRect(&r, &screen, &in)) continue;
        out.push_back(in);
    }
    // Starts over after each merge, because the larger union may now touch an area that was
    // already passed. Each merge shortens the list by one, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < out.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < out.size(); ++j) {
                // Growing one area by 8 on each side makes areas with a gap of 7 pixels intersect,
                // while those 8 apart stay separate. Two nearby areas cost two replays of the
                // list, so one slightly larger area is cheaper.
                const SDL_Rect grown{out[i].x - kMergeGap, out[i].y - kMergeGap,
                                     out[i].w + 2 * kMergeGap, out[i].h + 2 * kMergeGap};
                if (!SDL_HasIntersection(&grown, &out[j])) continue;
                SDL_UnionRect(&out[i], &out[j], &out[i]);
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
    }
    double area = 0;
    // Areas that overlap have been merged by now, so no pixel is counted twice. On a 640 by 480
    // screen the limit is half of 307200, which is 153600 pixels.
    for (const SDL_Rect& r : out) area += static_cast<double>(r.w) * r.h;
    return out.size() <= kMaxAreas && area <= kMaxShare * width_ * height_;
}

// Loads a picture on first use and keeps the result for the life of the renderer. A failure is
// kept as null too, so a missing file is neither read nor reported again on later draws.
SDL_Texture* SdlRenderer::texture(const std::string& file) {
    auto it = textures_.find(file);
    if (it != textures_.end()) return it->second;
    SDL_Texture* t = nullptr;
    if (SDL_Surface* loaded = file.empty() ? nullptr : loadPicture(file)) {
        // This has to be asked before the conversion, because the ARGB surface has an alpha
        // channel whatever the file had. A colour key also means that some pixels are see-through.
        const bool opaque = loaded->format->Amask == 0 && !SDL_HasColorKey(loaded);
        // Every picture becomes 32-bit with alpha, the format the blitters
        // handle fastest.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (argb) {
            t = SDL_CreateTextureFromSurface(renderer_, argb);
            if (t && software_) {
                // pixels_ takes ownership of the surface, and the destructor frees it. Otherwise
                // the pixels are freed at once, as the texture has its own copy.
                pixels_[t] = argb;
            } else {
                SDL_FreeSurface(argb);
            }
        }
        if (t) opaque_[t] = opaque;
    }
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    } else {
        reportOnce("picture:" + file,
                   "cannot load picture file \"" + file + "\": " + std::string(IMG_GetError()));
    }
    textures_.emplace(file, t);
    return t;
}

namespace {
constexpr int kTurnedMax = 96;   // pictures up to this size are turned once per step
// A full turn has 360 / 5 = 72 steps, so at most that many turned copies exist for one combination
// of picture, size, origin and mirroring.
constexpr double kTurnStep = 5;  // degrees
}  // namespace

namespace {

// The smallest rectangle of `area` holding every pixel that is not fully
// transparent; w = 0 when there is none.
SDL_Rect opaqueBounds(const SDL_Surface* s, const SDL_Rect& area) {
    // The bounds start inside out, so that the first visible pixel sets them all and right < left
    // remains true if there is none. The surface must be 32-bit ARGB with alpha in the top byte,
    // and the area must lie within it.
    int left = area.x + area.w, right = area.x - 1, top = area.y + area.h, bottom = area.y - 1;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = area.x; x < area.x + area.w; ++x) {
            if ((row[x] & 0xff000000u) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left) return {area.x, area.y, 0, 0};
    // Both edges are inclusive, hence the + 1: visible columns 3 to 7 make a width of 5.
    return {left, top, right - left + 1, bottom - top + 1};
}

constexpr int kTile = 32;
constexpr int kSpansFrom = 128 * 128;  // pictures with fewer pixels blend whole

// The tiles of `area` in runs along each row of tiles: wholly opaque, partly
// transparent, or (left out) wholly empty.
std::vector<std::pair<SDL_Rect, bool>> tileRuns(const SDL_Surface* s, const SDL_Rect& area) {
    std::vector<std::pair<SDL_Rect, bool>> out;
    for (int ty = area.y; ty < area.y + area.h; ty += kTile) {
        // The last row of tiles may be lower: an area 70 pixels high has rows of 32, 32 and 6.
        const int th = std::min(kTile, area.y + area.h - ty);
        int runStart = -1, runKind = -1;  // kind: 0 empty, 1 mixed, 2 opaque
        // Ends the current run just before `end`. Empty runs are dropped, and at the start of a
        // row there is no run to store yet.
        const auto close = [&](int end) {
            if (runStart >= 0 && runKind > 0)
                out.push_back({SDL_Rect{runStart, ty, end - runStart, th}, runKind == 2});
        };
        for (int tx = area.x; tx < area.x + area.w; tx += kTile) {
            const int tw = std::min(kTile, area.x + area.w - tx);
            bool any = false, all = true;
            for (int y = ty; y < ty + th; ++y) {
                const auto* row = reinterpret_cast<const Uint32*>(
                    static_cast<const Uint8*>(s->pixels) + y * s->pitch);
                for (int x = tx; x < tx + tw; ++x) {
                    const Uint32 a = row[x] >> 24;
                    any |= a != 0;
                    all &= a == 255;
                }
            }
            // An opaque tile also has visible pixels, so `all` must be asked before `any`.
            const int kind = all ? 2 : any ? 1 : 0;
            if (kind != runKind) {
                close(tx);
                runStart = tx;
                runKind = kind;
            }
        }
        // The last run of a row has no following tile to end it. In a row 128 wide with the kinds
        // empty, opaque, opaque, mixed, this stores the mixed run at 96, after the opaque run of
        // width 64 at 32.
        close(area.x + area.w);
    }
    return out;
}

// Must hold before opaqueBounds or tileRuns reads the source pixels, as neither checks its area
// and would run past the surface.
bool inside(const SDL_Surface* s, const SDL_Rect& r) {
    return r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= s->w && r.y + r.h <= s->h;
}

}  // namespace

// Trims the see-through border from an area of a picture, so the software renderer does not blend
// empty pixels. The result stays in texture coordinates. Opaque pictures, and those without kept
// pixels, give the area back unchanged. The scan runs once for each texture and area.
SDL_Rect SdlRenderer::usedPart(SDL_Texture* t, const SDL_Rect& area) {
    const auto key = std::make_tuple(t, area.x, area.y, area.w, area.h);
    auto it = used_.find(key);
    if (it != used_.end()) return it->second;
    auto px = pixels_.find(t);
    SDL_Rect r = area;
    if (px != pixels_.end() && !isOpaque(t) && inside(px->second, area))
        r = opaqueBounds(px->second, area);
    used_.emplace(key, r);
    return r;
}

const SdlRenderer::Scaled* SdlRenderer::scaledCopy(SDL_Texture* t, const SDL_Rect& src, int w,
                                                   int h) {
    const auto key = std::make_tuple(t, src.x, src.y, w, h);
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        auto px = pixels_.find(t);
        if (px == pixels_.end() || w > 4096 || h > 4096 || !inside(px->second, src)) return nullptr;
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!out) return nullptr;
        SDL_Surface* from = px->second;
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_Rect s = src, d{0, 0, w, h};
        const bool ok = SDL_SoftStretchLinear(from, &s, out, &d) == 0;
        SDL_Texture* c = ok ? SDL_CreateTextureFromSurface(renderer_, out) : nullptr;
        // Measured on the stretched copy, because linear filtering can spread visible pixels
        // beyond the edge computed from the source.
        const SDL_Rect used = isOpaque(t) ? d : opaqueBounds(out, d);
        Spans spans;
        // Splitting into runs means more copy calls, so it is kept for see-through pictures with
        // at least 128 * 128 = 16384 pixels in their used part.
        if (!isOpaque(t) && used.w * used.h >= kSpansFrom)
            for (const auto& [area, opaque] : tileRuns(out, used)) spans.push_back({area, opaque});
        SDL_FreeSurface(out);
        if (!c) return nullptr;
        // The copy is a texture of its own, so blendFor and isOpaque need an entry for it to let
        // opaque copies skip blending.
        opaque_[c] = isOpaque(t);
        it = scaled_.emplace(key, Scaled{c, frameNo_, used, std::move(spans)}).first;
    }
    // Stamped on each use, not just at creation, so that lastUse is the last frame that drew the
    // copy.
    it->second.lastUse = frameNo_;
    return &it->second;
}

// The opaque and mixed runs of an unscaled picture area, or null when it should be drawn in one
// piece. An empty list is remembered as well, so the pixels are not scanned again at every draw.
const SdlRenderer::Spans* SdlRenderer::spansOf(SDL_Texture* t, const SDL_Rect& area) {
    if (area.w * area.h < kSpansFrom || isOpaque(t)) return nullptr;
    const auto key = std::make_tuple(t, area.x, area.y, area.w, area.h);
    auto it = spans_.find(key);
    if (it == spans_.end()) {
        Spans spans;
        auto px = pixels_.find(t);
        if (px != pixels_.end() && inside(px->second, area))
            for (const auto& [r, opaque] : tileRuns(px->second, area)) spans.push_back({r, opaque});
        it = spans_.emplace(key, std::move(spans)).first;
    }
    return it->second.empty() ? nullptr : &it->second;
}

void SdlRenderer::copyPart(SDL_Texture* from, const SDL_Rect& part, const SDL_Rect& at,
                           const Spans* spans, Uint8 alpha) {
    // Only a picture drawn whole and plainly splits into copied and blended runs.
    if (!spans || spans->empty() || alpha != 255 || additive_) {
        // One copy for the whole part. Fading and adding need each pixel combined with the
        // background, so opaque runs would gain nothing there.
        SDL_SetTextureBlendMode(from, blendFor(from, alpha));
        SDL_RenderCopy(renderer_, from, &part, &at);
        return;
    }
    for (const Span& s : *spans) {
        // Runs are in the coordinates of `from`, so the offset within the part is carried over to
        // the target. With part.x = 10, at.x = 100 and a run at 42, it lands at 132. Part and
        // target have the same size, so nothing is stretched.
        const SDL_Rect to{at.x + s.area.x - part.x, at.y + s.area.y - part.y, s.area.w, s.area.h};
        SDL_SetTextureBlendMode(from, s.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer_, from, &s.area, &to);
    }
}

bool SdlRenderer::isOpaque(SDL_Texture* t) const {
    auto it = opaque_.find(t);
    // A texture without an entry counts as see-through: blending it gives the right picture, while
    // copying it plainly might not.
    return it != opaque_.end() && it->second;
}

SDL_BlendMode SdlRenderer::blendFor(SDL_Texture* t, Uint8 alpha) {
    // Adding comes before the opaque shortcut, since even a fully opaque picture must then be
    // summed with what lies under it.
    if (additive_) return SDL_BLENDMODE_ADD;
    return isOpaque(t) && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

void SdlRenderer::setAdditive(bool on) {
    if (recording_) {
        // For a Blend step, index holds the new mode itself, 1 for on and 0 for off, and points
        // into no list.
        next_.steps.push_back({Frame::Blend, on ? 1u : 0u});
        return;
    }
    applyAdditive(on);
}

void SdlRenderer::applyAdditive(bool on) {
    additive_ = on;
    SDL_SetRenderDrawBlendMode(renderer_, on ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

void SdlRenderer::sprite(const SpriteDraw& d) {
    if (recording_) {
        // The step is stored before the sprite, so the current size is the index the sprite is
        // about to get. The other recording calls do the same with their lists.
        next_.steps.push_back({Frame::Sprite, static_cast<std::uint32_t>(next_.sprites.size())});
        next_.sprites.push_back(d);
        return;
    }
    drawSprite(d);
}

SdlRenderer::Placement SdlRenderer::place(const SpriteDraw& d) {
    Placement p;
    if (!finite({d.x, d.y, d.xscale, d.yscale, d.angle, d.alpha})) return p;
    if (d.alpha <= 0 || d.xscale == 0 || d.yscale == 0) return p;
    p.drawn = true;
    p.texture = d.sprite ? texture(d.sprite->file) : nullptr;
    if (!p.texture) return p;
    const SpriteInfo& s = *d.sprite;
    int tw = 0, th = 0;
    SDL_QueryTexture(p.texture, nullptr, nullptr, &tw, &th);
    const int frames = std::max(1, s.frames);
    // Wraps the frame number in both directions. With 4 frames, 5 becomes 1, and -1 becomes (-1 +
    // 4) % 4 = 3, where a plain remainder would stay negative.
    const int frame = ((d.frame % frames) + frames) % frames;
    // The frames lie side by side: a picture 128 wide with 4 frames has frames of 32, and frame 2
    // starts at x = 64. The lower bound of 1 keeps the source from being empty when there are more
    // frames than pixels.
    const int fw = std::max(1, tw / frames);
    p.src = {frame * fw, 0, fw, th};
    // A size given in the sprite's description wins over that of the file, so a picture of another
    // resolution still takes up its intended space.
    const double w = s.width > 0 ? s.width : fw;
    const double h = s.height > 0 ? s.height : th;
    const double sx = std::abs(d.xscale), sy = std::abs(d.yscale);
    // Mirroring flips the frame inside its rectangle, so the origin moves to
    // the other side; rotation then turns about it.
    p.ox = (d.xscale < 0 ? w - s.xorigin : s.xorigin) * sx;
    p.oy = (d.yscale < 0 ? h - s.yorigin : s.yorigin) * sy;
    // For a width of 32, xorigin 8 and xscale -2, ox is (32 - 8) * 2 = 48, so the rectangle starts
    // 48 left of d.x and is 64 wide.
    p.dst = {static_cast<float>(d.x - p.ox), static_cast<float>(d.y - p.oy),
             static_cast<float>(w * sx), static_cast<float>(h * sy)};
    if (d.xscale < 0) p.flip |= SDL_FLIP_HORIZONTAL;
    if (d.yscale < 0) p.flip |= SDL_FLIP_VERTICAL;
    return p;
}

void SdlRenderer::drawSprite(const SpriteDraw& d) {
    const Placement placed = place(d);
    if (!placed.drawn) return;
    if (!placed.texture) {
        standIn(d);
        return;
    }
    SDL_Texture* t = placed.texture;
    const SDL_Rect& src = placed.src;
    const SDL_FRect& dst = placed.dst;
    const double ox = placed.ox, oy = placed.oy;
    const int flip = placed.flip;
    const Uint8 alpha = alphaByte(d.alpha);
    // Whole turns count as straight too: fmod gives 0 for 360 and for -720.
    const bool straight = std::fmod(d.angle, 360.0) == 0 && flip == SDL_FLIP_NONE;
    if (software_ && straight) {
        // The software renderer stretches on every draw and blends every pixel
        // it is given: draw a stretched copy of the frame at its whole-pixel
        // size, and only the part of it that is not empty.
        const int x0 = static_cast<int>(std::lround(dst.x)),
                  y0 = static_cast<int>(std::lround(dst.y));
        // The size is the difference of the rounded edges, not the rounded width, so sprites that
        // share an edge meet without a gap. From 10.4 with width 20.2, the edges are 10 and 31 and
        // the width is 21.
        const int w1 = static_cast<int>(std::lround(dst.x + dst.w)) - x0;
        const int h1 = static_cast<int>(std::lround(dst.y + dst.h)) - y0;
        if (w1 <= 0 || h1 <= 0) return;
        SDL_Texture* from = t;
        SDL_Rect part{0, 0, 0, 0}, at{0, 0, 0, 0};
        const Spans* spans = nullptr;
        if (w1 != src.w || h1 != src.h) {
            if (const Scaled* c = scaledCopy(t, src, w1, h1)) {
                from = c->texture;
                part = c->used;
                at = {x0 + part.x, y0 + part.y, part.w, part.h};
                if (!c->spans.empty()) spans = &c->spans;
            }
        } else if (pixels_.count(t)) {
            part = usedPart(t, src);
            // usedPart answers in texture coordinates, so the frame's own offset is taken off.
            // With src.x = 64, part.x = 70 and x0 = 100, the visible part starts at 106.
            at = {x0 + part.x - src.x, y0 + part.y - src.y, part.w, part.h};
            spans = spansOf(t, part);
        }
        if (from != t || pixels_.count(t)) {
            if (part.w <= 0 || part.h <= 0) return;
            // Tint and alpha stay on a texture until changed, and one texture serves many sprites,
            // so they are set before each copy.
            SDL_SetTextureColorMod(from, d.blend.r, d.blend.g, d.blend.b);
            SDL_SetTextureAlphaMod(from, alpha);
            copyPart(from, part, at, spans, alpha);
            return;
        }
    }
    SDL_SetTextureColorMod(t, d.blend.r, d.blend.g, d.blend.b);
    SDL_SetTextureAlphaMod(t, alpha);
    SDL_SetTextureBlendMode(t, blendFor(t, alpha));
    if (straight) {
        SDL_RenderCopyF(renderer_, t, &src, &dst);
    } else {
        if (software_) {
            // The software renderer turns a picture pixel by pixel on every
            // draw; small ones are turned once per angle step instead.
            const int w1 = static_cast<int>(std::lround(dst.w));
            const int h1 = static_cast<int>(std::lround(dst.h));
            int side = 0;
            if (w1 > 0 && h1 > 0 && w1 <= kTurnedMax && h1 <= kTurnedMax) {
                if (SDL_Texture* c = turnedCopy(t, src, w1, h1, ox, oy, d.angle, flip, side)) {
                    SDL_SetTextureColorMod(c, d.blend.r, d.blend.g, d.blend.b);
                    SDL_SetTextureAlphaMod(c, alpha);
                    SDL_SetTextureBlendMode(c, blendFor(c, alpha));
                    // The origin sits in the middle of the turned square, so the square is centred
                    // on the drawing position whatever the angle.
                    const SDL_Rect at{static_cast<int>(std::lround(d.x)) - side / 2,
                                      static_cast<int>(std::lround(d.y)) - side / 2, side, side};
                    SDL_RenderCopy(renderer_, c, nullptr, &at);
                    return;
                }
            }
        }
        const SDL_FPoint centre{static_cast<float>(ox), static_cast<float>(oy)};
        // SDL turns clockwise for positive angles, so the sign is reversed: a positive d.angle
        // turns the picture counter-clockwise.
        SDL_RenderCopyExF(renderer_, t, &src, &dst, -d.angle, &centre,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

SDL_Texture* SdlRenderer::turnedCopy(SDL_Texture* t, const SDL_Rect& src, int w, int h, double ox,
                                     double oy, double angle, int flip, int& side) {
    double a = std::fmod(angle, 360.0);
    if (a < 0) a += 360;
    // Rounds to the nearest step, and the remainder folds the top one back to 0. An angle of 358
    // gives 71.6, rounded to 72, hence step 0; -30 became 330 above and gives step 66.
    const int step =
        static_cast<int>(std::lround(a / kTurnStep)) % static_cast<int>(360 / kTurnStep);
    const int oxi = static_cast<int>(std::lround(ox)), oyi = static_cast<int>(std::lround(oy));
    // A square around the origin that holds the picture at any angle.
    const double r = std::max({std::hypot(oxi, oyi), std::hypot(w - oxi, oyi),
                               std::hypot(oxi, h - oyi), std::hypot(w - oxi, h - oyi)});
    // Worked out before the lookup, since the caller needs the side for a cached copy as well. A
    // reach of 50 gives 102, which leaves one spare pixel on each side.
    side = 2 * static_cast<int>(std::ceil(r)) + 2;
    const auto key = std::make_tuple(t, src.x, src.y, w, h, oxi, oyi, step, flip);
    auto it = turned_.find(key);
    if (it == turned_.end()) {
        SDL_Texture* c = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, side, side);
        // Both failing returns come before the tint and alpha of t are touched, so the caller can
        // go on to draw t directly with the settings it has made.
        if (!c) return nullptr;
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        if (SDL_SetRenderTarget(renderer_, c) != 0) {
            SDL_DestroyTexture(c);
            return nullptr;
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        // The copy is made untinted and unblended, so it keeps the original colours and alpha. The
        // tint of each draw is applied to the copy later, and one copy serves them all.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        const SDL_Rect at{side / 2 - oxi, side / 2 - oyi, w, h};
        const SDL_Point centre{oxi, oyi};
        // Uses the angle of the step, not the one asked for, so that the copy fits every angle
        // sharing its key. The picture can be off by up to 2.5 degrees.
        SDL_RenderCopyEx(renderer_, t, &src, &at, -step * kTurnStep, &centre,
                         static_cast<SDL_RendererFlip>(flip));
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // The frame being drawn goes on in the earlier target; without this, later calls would
        // land in the copy.
        SDL_SetRenderTarget(renderer_, previous);
        SDL_SetTextureBlendMode(c, SDL_BLENDMODE_BLEND);
        it = turned_.emplace(key, Scaled{c, frameNo_, {0, 0, 0, 0}, {}}).first;
    }
    it->second.lastUse = frameNo_;
    return it->second.texture;
}

void SdlRenderer::standIn(const SpriteDraw& d) {
    const SDL_FRect box{static_cast<float>(d.x - kStandInHalf),
                        static_cast<float>(d.y - kStandInHalf),
                        static_cast<float>(2 * kStandInHalf), static_cast<float>(2 * kStandInHalf)};
    const Uint8 a = alphaByte(d.alpha);
    SDL_SetRenderDrawColor(renderer_, kMagenta.r, kMagenta.g, kMagenta.b, a);
    SDL_RenderFillRectF(renderer_, &box);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, a);
    SDL_RenderDrawRectF(renderer_, &box);
    TTF_Font* f = FontLibrary::instance().font(kLabelFont);
    if (!f || d.name.empty()) return;
    TextCache::Block& b =
        texts_->get(kLabelFont, f, d.name, 2 * kStandInHalf - 4, -1, HAlign::Left, true);
    drawBlock(b, box.x + 2, box.y + 2, HAlign::Left, VAlign::Top, 1, 1, kBlack, d.alpha);
}

void SdlRenderer::rect(double x1, double y1, double x2, double y2, Color c, double alpha,
                       bool outline) {
    const RectDraw r{x1, y1, x2, y2, c, alpha, outline};
    if (recording_) {
        next_.steps.push_back({Frame::Rect, static_cast<std::uint32_t>(next_.rects.size())});
        next_.rects.push_back(r);
        return;
    }
    drawRect(r);
}

void SdlRenderer::drawRect(const RectDraw& d) {
    const auto [x1, y1, x2, y2, c, alpha, outline] = d;
    if (!finite({x1, y1, x2, y2, alpha}) || alpha <= 0) return;
    // The corners may be given in any order; the smaller coordinates become the top left and the
    // differences the size.
    const SDL_FRect r{static_cast<float>(std::min(x1, x2)), static_cast<float>(std::min(y1, y2)),
                      static_cast<float>(std::abs(x2 - x1)), static_cast<float>(std::abs(y2 - y1))};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, alphaByte(alpha));
    if (outline) {
        SDL_RenderDrawRectF(renderer_, &r);
    } else {
        SDL_RenderFillRectF(renderer_, &r);
    }
}

// Chooses the spec for a font name and returns its opened font. spec is set in either case, to the
// registered entry or to the default, so callers may use it once they have checked the font for
// null. The text cache is asked with this spec, so it must belong to the returned font.
TTF_Font* SdlRenderer::font(const std::string& name, const FontSpec*& spec) {
    auto it = fonts_.find(name);
    if (it != fonts_.end()) {
        spec = &it->second;
    } else {
        // No font chosen yet draws in the default face; an unknown name is a fault.
        if (!name.empty()) {
            reportOnce("font:" + name, "font \"" + name + "\" is not registered; using \"" +
                                           kDefaultFont.family + "\"");
        }
        spec = &kDefaultFont;
    }
    return FontLibrary::instance().font(*spec);
}

// Draws a laid-out text with alignment, scale and tint. Upright text is taken from a copy already
// coloured and sized. Mirrored text, or text for which no such copy can be had, is drawn from the
// block's own texture, stretched and tinted by SDL.
void SdlRenderer::drawBlock(TextCache::Block& b, double x, double y, HAlign ha, VAlign va,
                            double xs, double ys, Color c, double alpha) {
    if (!b.texture) return;
    const double w = b.layout.width * std::abs(xs), h = b.layout.height * std::abs(ys);
    double left = x - (ha == HAlign::Center ? w / 2 : ha == HAlign::Right ? w : 0);
    double top = y - (va == VAlign::Middle ? h / 2 : va == VAlign::Bottom ? h : 0);
    // A negative scale mirrors the block about the drawing position.
    if (xs < 0) left = 2 * x - left - w;
    if (ys < 0) top = 2 * y - top - h;
    const SDL_FRect dst{static_cast<float>(left), static_cast<float>(top), static_cast<float>(w),
                        static_cast<float>(h)};
    if (xs > 0 && ys > 0) {
        // Narrowed or enlarged text is drawn from a copy made at that size
        // (kept between frames), so the software path blits it unscaled.
        const int pw = xs == 1 ? 0 : std::max(1, static_cast<int>(std::lround(w)));
        // 0 stands for an axis left at its natural size. Otherwise at least 1 pixel is asked for,
        // so strongly narrowed text does not end up with no size.
        const int ph = ys == 1 ? 0 : std::max(1, static_cast<int>(std::lround(h)));
        if (SDL_Texture* t = texts_->tinted(b, c, pw, ph)) {
            SDL_FRect at = dst;
            // The target takes the rounded size of the copy; with the fractional one SDL would
            // stretch it again.
            if (pw > 0) at.w = static_cast<float>(pw);
            if (ph > 0) at.h = static_cast<float>(ph);
            // The colour is already in the copy, so just the alpha is set.
            SDL_SetTextureAlphaMod(t, alphaByte(alpha));
            SDL_RenderCopyF(renderer_, t, nullptr, &at);
            return;
        }
    }
    SDL_SetTextureColorMod(b.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(b.texture, alphaByte(alpha));
    if (xs > 0 && ys > 0) {
        SDL_RenderCopyF(renderer_, b.texture, nullptr, &dst);
    } else {
        int flip = SDL_FLIP_NONE;
        if (xs < 0) flip |= SDL_FLIP_HORIZONTAL;
        if (ys < 0) flip |= SDL_FLIP_VERTICAL;
        SDL_RenderCopyExF(renderer_, b.texture, nullptr, &dst, 0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlRenderer::text(const TextDraw& d) {
    if (recording_) {
        next_.steps.push_back({Frame::Text, static_cast<std::uint32_t>(next_.texts.size())});
        next_.texts.push_back(d);
        return;
    }
    drawText(d);
}

void SdlRenderer::outlinedText(const TextDraw& d,
                               const std::vector<std::pair<double, double>>& offsets,
                               Color outline) {
    Frame::OutlinedDraw o{d, offsets, outline};
    // The outline is recorded as one step with all its offsets, so a change in any of them marks
    // the whole text as changed, and drawOutlined can fetch it as one picture.
    if (recording_) {
        next_.steps.push_back({Frame::Outlined, static_cast<std::uint32_t>(next_.outlined.size())});
        next_.outlined.push_back(std::move(o));
        return;
    }
    drawOutlined(o);
}

void SdlRenderer::drawOutlined(const Frame::OutlinedDraw& o) {
    const TextDraw& d = o.text;
    if (d.text.empty() || !finite({d.x, d.y, d.xscale, d.yscale, d.alpha})) return;
    if (d.alpha <= 0 || d.xscale == 0 || d.yscale == 0) return;
    // Mirrored text has no prepared picture and goes to the separate copies at the end.
    if (d.xscale > 0 && d.yscale > 0) {
        // The outline copies and the text as one prepared picture: one blend
        // a frame instead of one a copy.
        const FontSpec* spec = nullptr;
        TTF_Font* f = font(d.font, spec);
        if (!f) return;
        TextCache::Block& b = texts_->get(*spec, f, d.text, d.wrapWidth, d.lineSep, d.halign, true);
        if (!b.texture) return;
        const double w = b.layout.width * d.xscale, h = b.layout.height * d.yscale;
        const int pw = d.xscale == 1 ? 0 : std::max(1, static_cast<int>(std::lround(w)));
        const int ph = d.yscale == 1 ? 0 : std::max(1, static_cast<int>(std::lround(h)));
        if (const TextCache::Block::Outlined* c =
                texts_->outlined(b, d.color, o.outline, o.offsets, pw, ph)) {
            const double left = d.x - (d.halign == HAlign::Center  ? w / 2
                                       : d.halign == HAlign::Right ? w
                                                                   : 0);
            const double top = d.y - (d.valign == VAlign::Middle   ? h / 2
                                      : d.valign == VAlign::Bottom ? h
                                                                   : 0);
            // The prepared picture is larger than the text by its padding, so it is moved up and
            // left by that much. The letters then stand where drawText would put them.
            const SDL_FRect at{static_cast<float>(left - c->padX),
                               static_cast<float>(top - c->padY), static_cast<float>(c->width),
                               static_cast<float>(c->height)};
            SDL_SetTextureAlphaMod(c->texture, alphaByte(d.alpha));
            SDL_RenderCopyF(renderer_, c->texture, nullptr, &at);
            return;
        }
    }
    // Without a prepared picture, the outline is built from copies of the text in the outline
    // colour. The text itself comes last, or the copies would cover it.
    TextDraw copy = d;
    copy.color = o.outline;
    for (const auto& [dx, dy] : o.offsets) {
        copy.x = d.x + dx;
        copy.y = d.y + dy;
        drawText(copy);
    }
    drawText(d);
}

void SdlRenderer::drawText(const TextDraw& d) {
    // The same conditions appear in textBox. A call dropped here must have an empty box there, and
    // a call drawn here must have one that covers it.
    if (d.text.empty() || !finite({d.x, d.y, d.xscale, d.yscale, d.alpha})) return;
    if (d.alpha <= 0 || d.xscale == 0 || d.yscale == 0) return;
    const FontSpec* spec = nullptr;
    TTF_Font* f = font(d.font, spec);
    if (!f) return;
    TextCache::Block& b = texts_->get(*spec, f, d.text, d.wrapWidth, d.lineSep, d.halign, true);
    drawBlock(b, d.x, d.y, d.halign, d.valign, d.xscale, d.yscale, d.color, d.alpha);
}

// Gives the size of a text at scale 1; a caller that draws it scaled has to multiply. Both results
// are 0 when no font can be opened. It uses the same cache as drawing, so a text measured first is
// laid out with the same rules.
void SdlRenderer::measureText(const std::string& fontName, const std::string& text,
                              double wrapWidth, double lineSep, double& w, double& h) {
    w = h = 0;
    const FontSpec* spec = nullptr;
    TTF_Font* f = font(fontName, spec);
    if (!f) return;
    const TextCache::Block& b =
        texts_->get(*spec, f, text, wrapWidth, lineSep, HAlign::Left, false);
    w = b.layout.width;
    h = b.layout.height;
}

bool SdlRenderer::screenshot(const std::string& path) {
    // Queued drawing must be finished before the pixels of surface_ are saved.
    SDL_RenderFlush(renderer_);
    bool ok = false;
    // True offscreen and for a window drawn in software, where surface_ holds the logical frame at
    // its own size, without the window's scaling or bars.
    if (surface_) {
        ok = IMG_SavePNG(surface_, path.c_str()) == 0;
    } else {
        // The window: draw the shown frame again into a picture of the logical size.
        SDL_Texture* shot = SDL_RenderTargetSupported(renderer_)
                                ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                    SDL_TEXTUREACCESS_TARGET, width_, height_)
                                : nullptr;
        SDL_Surface* s =
            shot ? SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888)
                 : nullptr;
        if (s && SDL_SetRenderTarget(renderer_, shot) == 0) {
            // Plays the frame last shown, not next_, which may be recorded just in part at this
            // moment.
            play(shown_);
            ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels,
                                      s->pitch) == 0 &&
                 IMG_SavePNG(s, path.c_str()) == 0;
            // Back to the window before the texture is destroyed, so that later drawing does not
            // go to a target that is gone.
            SDL_SetRenderTarget(renderer_, nullptr);
            invalid_ = true;  // the window's back buffer is to be drawn anew
        }
        if (s) SDL_FreeSurface(s);
        if (shot) SDL_DestroyTexture(shot);
    }
    if (!ok) {
        std::fprintf(stderr, "purlo: cannot write screenshot \"%s\": %s\n", path.c_str(),
                     SDL_GetError());
    }
    return ok;
}

}  // namespace purlo::sdl
