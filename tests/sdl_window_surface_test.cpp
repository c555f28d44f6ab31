// The desktop window's software drawing: the scaler's pixels (parts meet the
// whole without seams, flat stays flat, straight ramps stay straight), the
// letterbox, and on SDL's dummy video driver the window's framebuffer after
// frames with things moving and a resize: the whole frame scaled at once, bars
// black, only the changed parts presented.
#include "platform/sdl/sdl_window_surface.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_renderer.h"
#include "support/scenario.h"

namespace purlo {
namespace {

using Pixels = std::vector<std::uint32_t>;

// A frame of noise: every pixel different from its neighbours, the hardest
// case for seams.
Pixels noise(int w, int h) {
    Pixels p(static_cast<std::size_t>(w) * h);
    std::uint32_t s = 12345;
    for (auto& v : p) {
        s ^= s << 13, s ^= s >> 17, s ^= s << 5;
        v = 0xFF000000u | (s & 0x00FFFFFFu);
    }
    return p;
}

Pixels scaleWhole(sdl::FrameScaler& sc, const std::uint32_t* src, int srcPitch) {
    Pixels out(static_cast<std::size_t>(sc.dstW()) * sc.dstH());
    sc.scale(src, srcPitch, out.data(), sc.dstW(), SDL_Rect{0, 0, sc.dstW(), sc.dstH()});
    return out;
}

struct ScaleCase {
    const char* what;
    int dstW, dstH;
};
const std::vector<ScaleCase> kScales = {
    {"same size", 72, 128},   {"enlarged 1.5x", 108, 192}, {"enlarged 3.1x", 225, 400},
    {"shrunk 0.9x", 65, 115}, {"shrunk 0.28x", 20, 36},
};

TEST(FrameScaler, PartsScaledOneByOneAreTheWholeScaledAtOnceAndChangesStayInTheirArea) {
    const int w = 72, h = 128;
    for (const ScaleCase& c : kScales) {
        SCOPED_TRACE(c.what);
        sdl::FrameScaler sc;
        sc.setSizes(w, h, c.dstW, c.dstH);
        Pixels src = noise(w, h);
        const Pixels whole = scaleWhole(sc, src.data(), w);
        // Tiles of the source, each scaled over what it affects, in any order.
        Pixels parts(whole.size(), 0);
        for (int ty = 0; ty < h; ty += 32)
            for (int tx = 0; tx < w; tx += 32) {
                const SDL_Rect a =
                    sc.affected({tx, ty, std::min(32, w - tx), std::min(32, h - ty)});
                sc.scale(src.data(), w, parts.data(), c.dstW, a);
            }
        EXPECT_EQ(parts, whole);
        // One source pixel changed: only pixels in its affected area change.
        const SDL_Rect one{37, 50, 1, 1};
        const SDL_Rect a = sc.affected(one);
        src[50 * w + 37] ^= 0x00FFFFFFu;
        const Pixels after = scaleWhole(sc, src.data(), w);
        int changed = 0;
        for (int y = 0; y < c.dstH; ++y)
            for (int x = 0; x < c.dstW; ++x) {
                if (after[y * c.dstW + x] == whole[y * c.dstW + x]) continue;
                ++changed;
                EXPECT_TRUE(x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h)
                    << x << "," << y << " outside " << a.x << "," << a.y << " " << a.w << "x"
                    << a.h;
            }
        EXPECT_GT(changed, 0);
        EXPECT_LE(a.w, 2 * (c.dstW + w - 1) / w + 2);
        EXPECT_LE(a.h, 2 * (c.dstH + h - 1) / h + 2);
    }
}

// Weights add up: a flat frame stays flat to the last bit, and a straight ramp
// stays straight (within rounding) away from the edges.
TEST(FrameScaler, FlatStaysFlatAndRampsStayStraight) {
    const int w = 72, h = 128;
    Pixels flat(static_cast<std::size_t>(w) * h, 0xFFA05030u);
    Pixels ramp(flat.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ramp[y * w + x] = 0xFF000000u | static_cast<std::uint32_t>(x * 3) << 16 |
                              static_cast<std::uint32_t>(y * 2);
    for (const ScaleCase& c : kScales) {
        SCOPED_TRACE(c.what);
        sdl::FrameScaler sc;
        sc.setSizes(w, h, c.dstW, c.dstH);
        for (std::uint32_t v : scaleWhole(sc, flat.data(), w)) ASSERT_EQ(v, 0xFFA05030u);
        const Pixels out = scaleWhole(sc, ramp.data(), w);
        const double sx = double(w) / c.dstW, sy = double(h) / c.dstH;
        for (int y = 0; y < c.dstH; ++y)
            for (int x = 0; x < c.dstW; ++x) {
                const double fx = (x + 0.5) * sx - 0.5, fy = (y + 0.5) * sy - 0.5;
                if (fx < 2 * sx + 1 || fx > w - 2 * sx - 2 || fy < 2 * sy + 1 ||
                    fy > h - 2 * sy - 2)
                    continue;  // the filter reaches past the edge
                const std::uint32_t v = out[y * c.dstW + x];
                EXPECT_NEAR(static_cast<double>(v >> 16 & 0xFF), fx * 3, 1.5) << x << "," << y;
                EXPECT_NEAR(static_cast<double>(v & 0xFF), fy * 2, 1.5) << x << "," << y;
            }
    }
}

TEST(FrameScaler, TheLetterboxFitsTheScreenCentred) {
    struct Case {
        int w, h;
        SDL_Rect want;
    };
    const std::vector<Case> cases = {
        {576, 1024, {0, 0, 576, 1024}},  // exact
        {300, 400, {37, 0, 225, 400}},   // wider: bars left and right
        {60, 200, {0, 47, 60, 106}},     // taller: bars above and below
        {1152, 2048, {0, 0, 1152, 2048}},
    };
    for (const Case& c : cases) {
        const SDL_Rect r = sdl::letterbox(c.w, c.h, 72 * 8, 128 * 8);
        EXPECT_EQ(r.x, c.want.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.want.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.w, c.want.w) << c.w << "x" << c.h;
        EXPECT_EQ(r.h, c.want.h) << c.w << "x" << c.h;
    }
}

// A window of SDL's dummy video driver (it has a framebuffer) and the
// software drawing's way of showing frames in it.
class WindowSurface : public ::testing::Test {
  protected:
    static constexpr int kW = 72, kH = 128;
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("t", 0, 0, 300, 400, SDL_WINDOW_RESIZABLE);
        ASSERT_NE(window, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        unsetenv("SDL_VIDEODRIVER");
    }
    // The window's framebuffer is `frame` scaled whole into the letterbox,
    // with black bars around it.
    void expectShows(const SDL_Surface* frame) {
        SDL_Surface* fb = SDL_GetWindowSurface(window);
        ASSERT_NE(fb, nullptr);
        const SDL_Rect box = sdl::letterbox(fb->w, fb->h, frame->w, frame->h);
        sdl::FrameScaler sc;
        sc.setSizes(frame->w, frame->h, box.w, box.h);
        const Pixels want =
            scaleWhole(sc, static_cast<const std::uint32_t*>(frame->pixels), frame->pitch / 4);
        int wrong = 0, bars = 0;
        for (int y = 0; y < fb->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const Uint8*>(fb->pixels) + y * fb->pitch);
            for (int x = 0; x < fb->w; ++x) {
                const bool in = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
                const std::uint32_t expect =
                    in ? want[(y - box.y) * box.w + (x - box.x)] & 0xFFFFFFu : 0u;
                wrong += (row[x] & 0xFFFFFFu) != expect;
                bars += !in;
            }
        }
        EXPECT_EQ(wrong, 0) << "of " << fb->w * fb->h << " pixels";
        EXPECT_GT(bars, 0);
    }
    SDL_Window* window = nullptr;
};

TEST_F(WindowSurface, ChangedPartsOnlyAreShownAndTheWindowMatchesTheWholeFrameScaled) {
    std::string error;
    auto ws = sdl::WindowSurface::open(window, kW, kH, error);
    ASSERT_NE(ws, nullptr) << error;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
    const Pixels bg = noise(kW, kH);
    const auto draw = [&](int boxX) {
        for (int y = 0; y < kH; ++y)
            std::memcpy(static_cast<Uint8*>(frame->pixels) + y * frame->pitch, &bg[y * kW], kW * 4);
        SDL_Rect box{boxX, 40, 10, 10};
        SDL_FillRect(frame, &box, SDL_MapRGB(frame->format, 255, 0, 0));
    };
    draw(5);
    ws->show(frame, false);  // the first frame is shown whole, bars and all
    EXPECT_EQ(ws->lastPixels(), 300 * 400);
    expectShows(frame);
    // A small box moving across tile borders: small parts shown, nothing stale.
    for (int x : {12, 27, 33, 60}) {
        SCOPED_TRACE(x);
        draw(x);
        ws->show(frame, false);
        EXPECT_GT(ws->lastPixels(), 0);
        EXPECT_LT(ws->lastPixels(), 300 * 400 / 2);
        expectShows(frame);
    }
    ws->show(frame, false);  // nothing changed: nothing shown
    EXPECT_EQ(ws->lastPixels(), 0);
    // Resized (taller than the screen's shape): the framebuffer is renewed and
    // shown whole with bars above and below.
    SDL_SetWindowSize(window, 60, 200);
    draw(20);
    ws->show(frame, false);
    EXPECT_EQ(ws->lastPixels(), 60 * 200);
    expectShows(frame);
    draw(21);
    ws->show(frame, false);
    expectShows(frame);
    // Mouse positions through the letterbox, bars not clamped.
    double lx = 0, ly = 0;
    ws->toLogical(30, 100, lx, ly);
    EXPECT_NEAR(lx, 36, 0.01);
    EXPECT_NEAR(ly, 64, 0.3);
    ws->toLogical(30, 5, lx, ly);
    EXPECT_LT(ly, 0);
    SDL_FreeSurface(frame);
}

// The game's renderer on the desktop: what the window shows is its
// screenshot (the headless drawing) scaled, after frames with things moving.
TEST_F(WindowSurface, TheWindowShowsTheScreenshotScaled) {
    std::string error;
    ASSERT_TRUE(sdl::init(false, error)) << error;
    std::map<std::string, FontSpec> fonts{{"ft", FontSpec{"Noto Sans", 16, false, ""}}};
    ::testing::internal::CaptureStderr();
    auto r = sdl::SdlRenderer::forWindow(window, kW, kH, fonts, error);
    ::testing::internal::GetCapturedStderr();
    ASSERT_NE(r, nullptr) << error;
    ASSERT_TRUE(r->drawsInSoftware());
    const std::filesystem::path dir = scenario::freshTestDir();
    for (int f = 0; f < 6; ++f) {
        SCOPED_TRACE(f);
        if (f == 4) {
            SDL_SetWindowSize(window, 500, 300);
            r->invalidate();  // as the window loop does on a resize
        }
        r->beginFrame(Color{30, 60, 90});
        r->rect(5 + 9 * f, 20, 25 + 9 * f, 44, Color{255, 200, 0}, 1, false);
        r->rect(0, 100, 72, 110, Color{0, 255, 0}, 0.5, false);
        TextDraw t;
        t.font = "ft";
        t.text = std::to_string(100 + f);
        t.x = 10, t.y = 60;
        r->text(t);
        r->endFrame();
        const std::string shot = (dir / ("w" + std::to_string(f) + ".png")).string();
        ASSERT_TRUE(r->screenshot(shot));
        SDL_Surface* raw = IMG_Load(shot.c_str());
        ASSERT_NE(raw, nullptr);
        SDL_Surface* frame = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB888, 0);
        SDL_FreeSurface(raw);
        ASSERT_EQ(frame->w, kW);
        expectShows(frame);
        SDL_FreeSurface(frame);
    }
    EXPECT_EQ(r->presentedFrames(), 6);
}

// One thing of a test scene, drawn with one call (or a blend switch around it).
struct Thing {
    enum Kind { Picture, Big, Turned, Mirrored, StandIn, Box, Outline, Words, Outlined, Glow } kind;
    double x, y, scale, angle, alpha;
    int n;  // frame, colour or number shown
};

// Draws a scene of every kind of call, changing a few things each frame,
// sometimes adding and removing some, into the window's renderer (drawn only
// where calls changed) and an offscreen one (drawn whole each frame): every
// frame's pixels are the same.
TEST_F(WindowSurface, DrawingOnlyWhereCallsChangedGivesTheFramesDrawnWhole) {
    std::string error;
    ASSERT_TRUE(sdl::init(false, error)) << error;
    const std::filesystem::path dir = scenario::freshTestDir();
    // A picture of two frames: a soft-edged disc on a transparent square,
    // turning about a point near its corner.
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            const double d = std::hypot(x % 32 - 15.5, y - 15.5);
            const Uint8 a = static_cast<Uint8>(std::clamp((16 - d) * 64, 0.0, 255.0));
            auto* px = static_cast<Uint8*>(pic->pixels) + y * pic->pitch + x * 4;
            px[0] = x < 32 ? 250 : 40, px[1] = static_cast<Uint8>(y * 8), px[2] = 90, px[3] = a;
        }
    const std::string file = (dir / "spr_disc.png").string();
    IMG_SavePNG(pic, file.c_str());
    SDL_FreeSurface(pic);
    const SpriteInfo disc{"spr_disc", file, 2, 32, 32, 4, 27, {}};
    std::map<std::string, FontSpec> fonts{{"ft", FontSpec{"Noto Sans", 14, false, ""}}};
    ::testing::internal::CaptureStderr();
    auto win = sdl::SdlRenderer::forWindow(window, 144, 256, fonts, error);
    auto whole = sdl::SdlRenderer::offscreen(144, 256, fonts, error);
    ::testing::internal::GetCapturedStderr();
    ASSERT_NE(win, nullptr) << error;
    ASSERT_NE(whole, nullptr) << error;
    ASSERT_TRUE(win->drawsInSoftware());

    std::uint32_t seed = 7;
    const auto rnd = [&](int n) {
        seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
        return static_cast<int>(seed % static_cast<std::uint32_t>(n));
    };
    const auto make = [&] {
        return Thing{static_cast<Thing::Kind>(rnd(10)),
                     static_cast<double>(rnd(160) - 8),
                     static_cast<double>(rnd(272) - 8),
                     0.5 + rnd(4) * 0.35,
                     rnd(3) == 0 ? rnd(360) * 1.0 : 0.0,
                     rnd(4) == 0 ? 0.5 : 1.0,
                     rnd(1000)};
    };
    std::vector<Thing> scene;
    for (int i = 0; i < 14; ++i) scene.push_back(make());
    const std::vector<std::pair<double, double>> ring{{4, 0}, {-4, 0}, {0, 3.5}, {0, -4}};
    const auto draw = [&](Renderer& r) {
        r.beginFrame(Color{20, 40, 60});
        r.rect(0, 200, 144, 256, Color{90, 60, 30}, 1, false);  // a floor that never changes
        for (const Thing& t : scene) {
            SpriteDraw s;
            s.sprite = &disc;
            s.name = "spr_disc";
            s.frame = t.n % 2;
            s.x = t.x, s.y = t.y, s.xscale = s.yscale = t.scale, s.alpha = t.alpha;
            TextDraw w;
            w.font = "ft";
            w.text = "n" + std::to_string(t.n);
            w.x = t.x, w.y = t.y, w.alpha = t.alpha;
            w.xscale = w.yscale = t.scale;
            w.halign = t.n % 3 == 0 ? HAlign::Center : HAlign::Left;
            w.color = Color{255, static_cast<std::uint8_t>(t.n % 256), 80};
            const Color c{static_cast<std::uint8_t>(t.n * 7), 200, static_cast<std::uint8_t>(t.n)};
            switch (t.kind) {
                case Thing::Picture:
                    r.sprite(s);
                    break;
                case Thing::Big:
                    s.xscale = s.yscale = 4.2;  // large enough to be drawn in runs of tiles
                    r.sprite(s);
                    break;
                case Thing::Turned:
                    s.angle = t.angle + 15;
                    r.sprite(s);
                    break;
                case Thing::Mirrored:
                    s.xscale = -s.xscale;
                    s.angle = t.angle;
                    r.sprite(s);
                    break;
                case Thing::StandIn:
                    s.sprite = nullptr;
                    r.sprite(s);
                    break;
                case Thing::Box:
                    r.rect(t.x, t.y, t.x + 30 * t.scale, t.y + 12, c, t.alpha, false);
                    break;
                case Thing::Outline:
                    r.rect(t.x, t.y, t.x + 20, t.y + 25 * t.scale, c, 1, true);
                    break;
                case Thing::Words:
                    if (t.n % 4 == 0) w.xscale = -w.xscale;
                    r.text(w);
                    break;
                case Thing::Outlined:
                    r.outlinedText(w, ring, kBlack);
                    break;
                case Thing::Glow:
                    // Odd ones leave additive blending on for the things after them.
                    r.setAdditive(true);
                    r.sprite(s);
                    if (t.n % 2 == 0) r.setAdditive(false);
                    break;
            }
        }
        r.setAdditive(false);
        r.endFrame();
    };
    for (int f = 0; f < 60; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        // A few things move, turn, fade or change; now and then one comes or goes.
        for (int k = rnd(4); k > 0; --k) {
            Thing& t = scene[rnd(static_cast<int>(scene.size()))];
            switch (rnd(5)) {
                case 0:
                    t.x += rnd(21) - 10, t.y += rnd(21) - 10;
                    break;
                case 1:
                    t.angle += 20;
                    break;
                case 2:
                    t.alpha = t.alpha == 1 ? 0.6 : 1;
                    break;
                case 3:
                    ++t.n;
                    break;
                default:
                    t.scale = 0.5 + rnd(4) * 0.35;
                    break;
            }
        }
        if (rnd(5) == 0) scene.insert(scene.begin() + rnd(static_cast<int>(scene.size())), make());
        if (rnd(5) == 0 && scene.size() > 4) scene.erase(scene.begin() + rnd(4));
        draw(*win);
        draw(*whole);
        const std::string a = (dir / "win.png").string(), b = (dir / "whole.png").string();
        ASSERT_TRUE(win->screenshot(a));
        ASSERT_TRUE(whole->screenshot(b));
        SDL_Surface* pa = IMG_Load(a.c_str());
        SDL_Surface* pb = IMG_Load(b.c_str());
        ASSERT_TRUE(pa && pb);
        int differ = 0;
        for (int y = 0; y < pa->h; ++y)
            differ += std::memcmp(static_cast<Uint8*>(pa->pixels) + y * pa->pitch,
                                  static_cast<Uint8*>(pb->pixels) + y * pb->pitch,
                                  static_cast<std::size_t>(pa->w) * pa->format->BytesPerPixel) != 0;
        EXPECT_EQ(differ, 0) << "rows differ";
        SDL_Surface* frame = SDL_ConvertSurfaceFormat(pa, SDL_PIXELFORMAT_RGB888, 0);
        expectShows(frame);  // and the window shows it
        SDL_FreeSurface(frame);
        SDL_FreeSurface(pa);
        SDL_FreeSurface(pb);
    }
    // Most frames were drawn only where they changed.
    EXPECT_GT(win->partlyDrawnFrames(), 30);
}

}  // namespace
}  // namespace purlo
