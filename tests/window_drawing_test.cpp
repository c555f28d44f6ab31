// The desktop window's way of drawing (only where a frame's calls changed)
// against drawing every frame whole, in the busiest bath hall: fifty animals
// bathing, wishing and leaving, taps and every flying reward, for some
// seconds of play. Every frame the two are the same pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "bath_fixture.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_renderer.h"
#include "text/fonts.h"
#include "ui/effects.h"

namespace purlo {
namespace {

// Hands every drawing call to two renderers.
class Both : public Renderer {
  public:
    // Keeps plain references, so both renderers have to outlive this object. Drawing calls are
    // passed on with the same arguments and in the same order, first to a_ and then to b_.
    Both(Renderer& a, Renderer& b) : a_(a), b_(b) {}
    void beginFrame(Color c) override { a_.beginFrame(c), b_.beginFrame(c); }
    void endFrame() override { a_.endFrame(), b_.endFrame(); }
    void sprite(const SpriteDraw& d) override { a_.sprite(d), b_.sprite(d); }
    void setAdditive(bool on) override { a_.setAdditive(on), b_.setAdditive(on); }
    void rect(double x1, double y1, double x2, double y2, Color c, double alpha,
              bool outline) override {
        a_.rect(x1, y1, x2, y2, c, alpha, outline);
        b_.rect(x1, y1, x2, y2, c, alpha, outline);
    }
    void text(const TextDraw& d) override { a_.text(d), b_.text(d); }
    void outlinedText(const TextDraw& d, const std::vector<std::pair<double, double>>& offsets,
                      Color outline) override {
        a_.outlinedText(d, offsets, outline);
        b_.outlinedText(d, offsets, outline);
    }
    void measureText(const std::string& font, const std::string& text, double wrapWidth,
                     double lineSep, double& w, double& h) override {
        // A caller gets one answer back, so only a_ is asked. Whatever layout follows from it
        // reaches both renderers alike and cannot make their pixels differ.
        a_.measureText(font, text, wrapWidth, lineSep, w, h);
    }
    bool screenshot(const std::string& path) override { return a_.screenshot(path); }

  private:
    Renderer &a_, &b_;
};

// Rows of pixels that differ between two frames of the same size.
int rowsDiffering(const SDL_Surface* a, const SDL_Surface* b) {
    // The loop takes its height and row length from a, so b must be at least as large. Rows are
    // found through the pitch, which may include padding; the comparison covers w * 4 bytes and
    // leaves that padding out.
    int n = 0;
    for (int y = 0; y < a->h; ++y)
        n += std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                         static_cast<const Uint8*>(b->pixels) + y * b->pitch,
                         static_cast<std::size_t>(a->w) * 4) != 0;
    return n;
}

class WindowDrawing : public testing_bath::BathHall {
  protected:
    void SetUp() override {
        BathHall::SetUp();
        // SDL reads this variable when the video subsystem starts, so it has to be set before
        // SDL_InitSubSystem. The dummy driver needs no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        std::string error;
        ASSERT_TRUE(sdl::init(false, error)) << error;
        window = SDL_CreateWindow("t", 0, 0, 518, 921, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        registerFonts(runtime);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so the window may still be
        // null here.
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        unsetenv("SDL_VIDEODRIVER");
        BathHall::TearDown();
    }
    SDL_Window* window = nullptr;
};

TEST_F(WindowDrawing, TheBusiestBathHallDrawnWhereItChangedIsTheHallDrawnWhole) {
    gs().selectedBath = 33;
    for (auto& a : gs().animalState) a.unlocked = 1;
    enter();
    frames(10 * kFps);
    std::string error;
    ::testing::internal::CaptureStderr();
    auto win = sdl::SdlRenderer::forWindow(window, static_cast<int>(kScreenW),
                                           static_cast<int>(kScreenH), runtime.fonts(), error);
    auto whole = sdl::SdlRenderer::offscreen(static_cast<int>(kScreenW), static_cast<int>(kScreenH),
                                             runtime.fonts(), error);
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(win && whole) << error;
    ASSERT_TRUE(win->drawsInSoftware());
    Both both(*win, *whole);
    int differing = 0;
    for (int f = 0; f < 4 * kFps; ++f) {
        // At frames 0, 15, 30 and so on, one offering animal is tapped and three effects start.
        // Their places depend on f, so frame 15 launches the acorn from x = 115 and the hearts
        // from x = 215, which spreads the changes over the screen.
        if (f % 15 == 0) {
            for (ObjAnimals* a : animals())
                if (a->state == kOffering) {
                    tap(*a);
                    break;
                }
            scr_flyAcorn(100 + f % 400, 500, 5);
            scr_plusText(300, 400 + f % 300, 5);
            scr_heartBurst(200 + f % 300, 600);
        }
        runtime.step();
        // One step and one draw go through the pair, so both renderers see the same game state.
        runtime.draw(both);
        // Counts frames, not rows: the comparison turns any number of differing rows into 1.
        differing += rowsDiffering(win->frame(), whole->frame()) != 0;
    }
    EXPECT_EQ(differing, 0) << "frames differ";
    // Guards against an empty success. A window that redrew everything would match trivially, so
    // more than a quarter of the 4 * kFps frames must count as partly drawn.
    EXPECT_GT(win->partlyDrawnFrames(), kFps);
}

}  // namespace
}  // namespace purlo
