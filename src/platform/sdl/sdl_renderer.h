// The Renderer over an SDL_Renderer: a software renderer on an offscreen
// surface of the logical size (headless screenshots, and the desktop window),
// or the window's own renderer (phones, or PURLO_RENDERER=gpu). In the window a
// frame's drawing calls are kept as a list and drawn at its end; a frame whose
// list is the same as the one shown is not drawn or presented at all (a screen
// at rest costs next to nothing). On the desktop the frame is drawn in software
// exactly as a headless screenshot is, anew only where its calls differ from
// the shown frame's, and only those parts are scaled into the window's
// framebuffer (sdl_window_surface.h); through the
// window's renderer it is drawn straight into the letterboxed window, and a
// screenshot draws the shown list again into a picture of the logical size.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/sdl/sdl_text.h"
#include "platform/sdl/sdl_window_surface.h"
#include "platform/services.h"

namespace purlo::sdl {

class SdlRenderer : public Renderer {
  public:
    // `fonts` is the runtime's font table; it must outlive the renderer.
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window, int width, int height,
                                                  const std::map<std::string, FontSpec>& fonts,
                                                  std::string& error);
    static std::unique_ptr<SdlRenderer> offscreen(int width, int height,
                                                  const std::map<std::string, FontSpec>& fonts,
                                                  std::string& error);
    ~SdlRenderer() override;

    void beginFrame(Color clear) override;
    void endFrame() override;
    void sprite(const SpriteDraw& d) override;
    void setAdditive(bool on) override;
    void rect(double x1, double y1, double x2, double y2, Color c, double alpha,
              bool outline) override;
    void text(const TextDraw& d) override;
    void outlinedText(const TextDraw& d, const std::vector<std::pair<double, double>>& offsets,
                      Color outline) override;
    void measureText(const std::string& font, const std::string& text, double wrapWidth,
                     double lineSep, double& w, double& h) override;
    bool screenshot(const std::string& path) override;

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // The logical frame's pixels (SDL_PIXELFORMAT_RGB888) when drawn in
    // software; null through the window's renderer.
    const SDL_Surface* frame() const { return surface_; }
    const TextCache& textCache() const { return *texts_; }
    // Window: present the next frame even when it draws what the shown one did
    // (the window was uncovered or resized).
    void invalidate() { invalid_ = true; }
    // Window: a mouse position in window points to logical units.
    void toLogical(double x, double y, double& lx, double& ly) const;
    // Window: true when frames are drawn in software into the window's framebuffer.
    bool drawsInSoftware() const { return windowSurface_ != nullptr; }
    // Window: frames drawn and presented, and frames left out as unchanged.
    long long presentedFrames() const { return presented_; }
    long long unchangedFrames() const { return unchanged_; }
    // Software window: frames drawn only where their calls changed.
    long long partlyDrawnFrames() const { return partly_; }

  private:
    struct RectDraw {
        double x1, y1, x2, y2;
        Color c;
        double alpha;
        bool outline;
        bool operator==(const RectDraw&) const = default;
    };
    // The drawing calls of one frame, in order: each step names its list and
    // its place there (for a blend step, 1 = additive on).
    struct Frame {
        enum Kind : std::uint8_t { Sprite, Rect, Text, Blend, Outlined };
        struct Step {
            Kind kind;
            std::uint32_t index;
            bool operator==(const Step&) const = default;
        };
        Color clear;
        std::vector<Step> steps;
        std::vector<SpriteDraw> sprites;
        std::vector<RectDraw> rects;
        std::vector<TextDraw> texts;
        struct OutlinedDraw {
            TextDraw text;
            std::vector<std::pair<double, double>> offsets;
            Color outline;
            bool operator==(const OutlinedDraw&) const = default;
        };
        std::vector<OutlinedDraw> outlined;
        void reset(Color c);
        bool operator==(const Frame&) const = default;
    };
    // Draws a frame's calls at once; with `clip`, only inside it, leaving out
    // the calls whose area (`boxes`, by step) lies elsewhere.
    void play(const Frame& frame, const SDL_Rect* clip = nullptr,
              const std::vector<SDL_Rect>* boxes = nullptr);
    // Software window: the logical pixels each call of a frame can touch
    // (empty for blend steps and calls that draw nothing).
    SDL_Rect boxOf(const Frame& frame, const Frame::Step& step);
    SDL_Rect spriteBox(const SpriteDraw& d);
    SDL_Rect textBox(const TextDraw& d, double pad);
    void allBoxes(const Frame& frame, std::vector<SDL_Rect>& out);
    // Software window: the areas where `next_` draws differently from
    // `shown_` (and `nextBoxes_` made from `shownBoxes_`); false when the
    // difference is too spread out and the whole frame is better drawn anew.
    bool changedAreas(std::vector<SDL_Rect>& out);
    std::vector<SDL_Rect> nextBoxes_, shownBoxes_, areas_;
    // Where a sprite lands: its picture (null for a stand-in) and frame, the
    // rectangle it covers before turning, and the origin it turns about.
    struct Placement {
        bool drawn = false;  // false: bad values or invisible, nothing drawn
        SDL_Texture* texture = nullptr;
        SDL_Rect src{0, 0, 0, 0};
        SDL_FRect dst{0, 0, 0, 0};
        double ox = 0, oy = 0;
        int flip = SDL_FLIP_NONE;
    };
    Placement place(const SpriteDraw& d);
    void drawSprite(const SpriteDraw& d);
    void drawRect(const RectDraw& r);
    void drawText(const TextDraw& d);
    void drawOutlined(const Frame::OutlinedDraw& o);
    void applyAdditive(bool on);
    // The end of a frame that was really drawn: prepared copies age.
    void frameDrawn();
    bool recording_ = false;  // window: calls are kept until the frame ends
    bool invalid_ = true;     // window: the shown frame must be drawn anew
    Frame next_, shown_;
    long long presented_ = 0, unchanged_ = 0, partly_ = 0;

    SdlRenderer(SDL_Renderer* r, const std::map<std::string, FontSpec>& fonts);
    // The font of a registered name, or a fallback (reported once).
    TTF_Font* font(const std::string& name, const FontSpec*& spec);
    // Letterboxes a logical screen in the window.
    void setLogicalSize(int width, int height);
    SDL_Texture* texture(const std::string& file);
    void standIn(const SpriteDraw& d);
    void drawBlock(TextCache::Block& b, double x, double y, HAlign ha, VAlign va, double xs,
                   double ys, Color c, double alpha);
    void reportOnce(const std::string& key, const std::string& message);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Window* window_ = nullptr;                  // not owned
    SDL_Surface* surface_ = nullptr;                // offscreen pixels (owned)
    std::unique_ptr<WindowSurface> windowSurface_;  // the desktop window's framebuffer
    int width_ = 0, height_ = 0;
    const std::map<std::string, FontSpec>& fonts_;
    std::unique_ptr<TextCache> texts_;
    std::unordered_map<std::string, SDL_Texture*> textures_;  // by file; null = unreadable
    // Pictures without an alpha channel draw without blending while opaque.
    std::unordered_map<SDL_Texture*, bool> opaque_;
    // Software rendering only: each picture's pixels, and stretched copies of
    // its frames by drawn size, so a picture shown at a steady scale (animals
    // in the big baths) is stretched once instead of every frame.
    // Runs of tiles of a large picture that are wholly opaque (copied without
    // blending) or partly transparent (blended); wholly empty tiles are left out.
    struct Span {
        SDL_Rect area;
        bool opaque;
    };
    using Spans = std::vector<Span>;
    struct Scaled {
        SDL_Texture* texture = nullptr;
        long long lastUse = 0;
        SDL_Rect used{0, 0, 0, 0};  // the part that is not fully transparent
        Spans spans;                // for large copies
    };
    const Spans* spansOf(SDL_Texture* t, const SDL_Rect& area);
    // Draws `part` of `from` at `at`, through its spans when it has them.
    void copyPart(SDL_Texture* from, const SDL_Rect& part, const SDL_Rect& at, const Spans* spans,
                  Uint8 alpha);
    std::map<std::tuple<SDL_Texture*, int, int, int, int>, Spans> spans_;
    const Scaled* scaledCopy(SDL_Texture* t, const SDL_Rect& src, int w, int h);
    // The part of `area` of a picture that is not fully transparent (software
    // rendering skips blending the empty margins); w = 0 when it is all empty.
    SDL_Rect usedPart(SDL_Texture* t, const SDL_Rect& area);
    std::map<std::tuple<SDL_Texture*, int, int, int, int>, SDL_Rect> used_;
    bool software_ = false;
    bool additive_ = false;
    bool isOpaque(SDL_Texture* t) const;
    // Drops prepared copies not drawn for a second.
    template <typename Cache>
    void dropUnused(Cache& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (frameNo_ - it->second.lastUse > 60) {
                opaque_.erase(it->second.texture);
                SDL_DestroyTexture(it->second.texture);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    }
    // The blend mode of a picture drawn now at `alpha`.
    SDL_BlendMode blendFor(SDL_Texture* t, Uint8 alpha);
    long long frameNo_ = 0;
    std::unordered_map<SDL_Texture*, SDL_Surface*> pixels_;
    std::map<std::tuple<SDL_Texture*, int, int, int, int>, Scaled> scaled_;
    // Software rendering only: small pictures turned (and stretched, mirrored)
    // by angle in 5-degree steps, centred on their origin.
    SDL_Texture* turnedCopy(SDL_Texture* t, const SDL_Rect& src, int w, int h, double ox, double oy,
                            double angle, int flip, int& side);
    std::map<std::tuple<SDL_Texture*, int, int, int, int, int, int, int, int>, Scaled> turned_;
    std::unordered_map<std::string, bool> reported_;
};

}  // namespace purlo::sdl
