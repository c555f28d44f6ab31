// The desktop window's own framebuffer as the game's screen: of the logical
// frame, drawn in software exactly as the headless screenshots are, only the
// parts that changed are scaled into the letterboxed window and presented,
// either the parts the renderer knows it drew anew or, when it drew the whole
// frame, the tiles that differ from the frame shown. A screen at rest or with
// a few small things moving costs a few small copies a frame instead of a
// whole-window redraw and upload.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace purlo::sdl {

// Resampling of a 32-bit frame (8 bits a channel) into a screen area of any
// size: bilinear when enlarging, a triangle filter as wide as the step when
// shrinking, so small windows stay smooth. Every destination pixel depends on
// its own position only, so scaling a part gives exactly the pixels scaling the
// whole would: parts scaled one frame after another meet without seams.
class FrameScaler {
  public:
    void setSizes(int srcW, int srcH, int dstW, int dstH);
    int srcW() const { return srcW_; }
    int srcH() const { return srcH_; }
    int dstW() const { return dstW_; }
    int dstH() const { return dstH_; }
    // The destination pixels whose value reads any pixel of source rectangle
    // `s` (empty, w = 0, when none do).
    SDL_Rect affected(const SDL_Rect& s) const;
    // Computes destination rectangle `d` (inside 0..dstW x 0..dstH) from the
    // source; pitches are in pixels.
    void scale(const std::uint32_t* src, int srcPitch, std::uint32_t* dst, int dstPitch,
               const SDL_Rect& d);

  private:
    // One axis: for each destination index the same number of source taps
    // (unused ones weigh 0) and their 8-bit weights, summing to 256.
    struct Axis {
        int taps = 0;
        std::vector<int> src;               // by destination index and tap
        std::vector<std::uint16_t> weight;  // likewise
        std::vector<int> lowest, highest;   // by destination index: source range read
        void build(int srcN, int dstN);
    };
    int srcW_ = 0, srcH_ = 0, dstW_ = 0, dstH_ = 0;
    Axis x_, y_;
    // A ring of source rows scaled across (four 16-bit channels a pixel) and
    // the source row each place holds; and the source row being scaled, its
    // channels spread into 16-bit lanes.
    std::vector<std::uint16_t> rows_;
    std::vector<int> ringOf_;
    std::vector<std::uint64_t> wide_;
};

// The letterboxed area of a logical screen in a window area of `w` x `h`
// (the same fit as SDL's logical size: as large as fits, centred).
SDL_Rect letterbox(int w, int h, int logicalW, int logicalH);

class WindowSurface {
  public:
    // Null with a message when the window has no framebuffer to draw in.
    static std::unique_ptr<WindowSurface> open(SDL_Window* window, int logicalW, int logicalH,
                                               std::string& error);
    ~WindowSurface();
    WindowSurface(const WindowSurface&) = delete;
    WindowSurface& operator=(const WindowSurface&) = delete;
    // Shows `frame` (logical size, SDL_PIXELFORMAT_RGB888): the parts that
    // changed since the last call, or everything (bars included) when `whole`
    // or when the window's framebuffer was renewed (resized, uncovered).
    void show(const SDL_Surface* frame, bool whole);
    // Shows the parts `parts` (logical rectangles) of `frame`, known to hold
    // every change since the last call, without comparing (everything, when
    // the framebuffer was renewed).
    void showParts(const SDL_Surface* frame, const std::vector<SDL_Rect>& parts);
    // A position in window points to logical units through the letterbox; a
    // position in a bar lies outside the logical screen (not clamped).
    void toLogical(double x, double y, double& lx, double& ly) const;
    // Presented pixels of the window's framebuffer, last call and in all.
    long long lastPixels() const { return lastPixels_; }

  private:
    WindowSurface(SDL_Window* window, int logicalW, int logicalH);
    void present(const SDL_Surface* frame, bool whole, const std::vector<SDL_Rect>* known);
    // The tiles of `frame` that differ from the copy of the shown frame, as
    // runs along rows of tiles; the copy is brought up to date.
    void changedParts(const SDL_Surface* frame, std::vector<SDL_Rect>& out);
    SDL_Window* window_;  // not owned
    int logicalW_, logicalH_;
    SDL_Surface* target_ = nullptr;  // the window's framebuffer when last shown
    int targetW_ = 0, targetH_ = 0;
    SDL_Rect screen_{0, 0, 0, 0};  // the letterboxed logical screen in the framebuffer
    FrameScaler scaler_;
    SDL_Surface* staging_ = nullptr;    // for a framebuffer not in the frame's format
    std::vector<std::uint32_t> shown_;  // the last logical frame shown
    std::vector<SDL_Rect> parts_, rects_;
    long long lastPixels_ = 0;
};

}  // namespace purlo::sdl
