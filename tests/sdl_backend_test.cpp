// The SDL backend: pixels of the offscreen renderer (pictures, stand-ins,
// text), text layout and its cache, fonts that are not installed, the effects
// gain fade, address opening, and the window loop on SDL's dummy video driver.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime.h"
#include "platform/sdl/sdl_pictures.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_text.h"
#include "support/scenario.h"

namespace purlo {
namespace {

namespace fs = std::filesystem;

constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};
constexpr Color kBg{0, 0, 0};

// A decoded PNG with pixel access.
class Image {
  public:
    explicit Image(const std::string& path) {
        if (SDL_Surface* raw = IMG_Load(path.c_str())) {
            s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Image() { SDL_FreeSurface(s_); }
    bool ok() const { return s_ != nullptr; }
    int width() const { return s_->w; }
    int height() const { return s_->h; }
    Color at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

  private:
    SDL_Surface* s_ = nullptr;
};

bool near(Color a, Color b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

std::string str(Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// A strip of three 16x16 frames: red; blue left half and yellow right half; white.
std::string writeStrip(const fs::path& dir) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 48, 16, 32, SDL_PIXELFORMAT_RGBA32);
    const auto fill = [&](int x, int w, Color c) {
        SDL_Rect r{x, 0, w, 16};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
    };
    fill(0, 16, kRed);
    fill(16, 8, kBlue);
    fill(24, 8, kYellow);
    fill(32, 16, kWhite);
    const std::string path = (dir / "spr_test.png").string();
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

class SdlBackend : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(sdl::init(false, error)) << error;
    }
    void SetUp() override {
        dir = scenario::freshTestDir();
        fonts["ft_latin"] = FontSpec{"Noto Sans", 24, false, "fonts-noto-core"};
        fonts["ft_jp"] = FontSpec{"Noto Sans CJK JP", 24, false, "fonts-noto-cjk"};
        fonts["ft_kr"] = FontSpec{"Noto Sans CJK KR", 24, false, "fonts-noto-cjk"};
        fonts["ft_sc"] = FontSpec{"Noto Sans CJK SC", 24, false, "fonts-noto-cjk"};
        fonts["ft_kawaii"] = FontSpec{"Comfortaa", 26, true, "fonts-comfortaa"};
        renderer = sdl::makeOffscreenRenderer(assets, fonts);
    }
    // Draws with `draw` into a fresh black frame and returns the screenshot.
    template <typename F>
    std::string frame(F&& draw) {
        renderer->beginFrame(kBg);
        draw(*renderer);
        renderer->endFrame();
        const std::string path = (dir / ("shot" + std::to_string(shots++) + ".png")).string();
        EXPECT_TRUE(renderer->screenshot(path));
        return path;
    }
    fs::path dir;
    int shots = 0;
    AssetManifest assets;
    std::map<std::string, FontSpec> fonts;
    std::unique_ptr<Renderer> renderer;
};

struct Probe {
    int x, y;
    Color want;
};

struct SpriteCase {
    const char* what;
    int frame;
    double x, y, xscale, yscale, angle;
    Color blend;
    double alpha;
    int logicalSize;  // width and height of a frame in logical units
    std::vector<Probe> probes;
};

TEST_F(SdlBackend, SpritesLandWhereTheirOriginScaleMirrorAndAngleSay) {
    const std::string file = writeStrip(dir);
    const std::vector<SpriteCase> cases = {
        {"frame 0 at its origin",
         0,
         100,
         100,
         1,
         1,
         0,
         kWhite,
         1,
         16,
         {{104, 104, kRed}, {115, 115, kRed}, {98, 104, kBg}, {117, 104, kBg}, {104, 98, kBg}}},
        {"frame 1 doubled",
         1,
         100,
         100,
         2,
         2,
         0,
         kWhite,
         1,
         16,
         {{104, 110, kBlue}, {124, 110, kYellow}, {131, 131, kYellow}, {134, 110, kBg}}},
        {"frame index wraps",
         4,
         100,
         100,
         1,
         1,
         0,
         kWhite,
         1,
         16,
         {{102, 104, kBlue}, {113, 104, kYellow}}},
        {"negative xscale mirrors about the origin",
         1,
         100,
         100,
         -1,
         1,
         0,
         kWhite,
         1,
         16,
         {{98, 104, kBlue}, {86, 104, kYellow}, {104, 104, kBg}}},
        {"90 degrees turns counter-clockwise about the origin",
         1,
         100,
         100,
         1,
         1,
         90,
         kWhite,
         1,
         16,
         {{108, 96, kBlue}, {108, 88, kYellow}, {104, 104, kBg}, {96, 96, kBg}}},
        {"blend tints",
         2,
         100,
         100,
         1,
         1,
         0,
         Color{0, 128, 255},
         1,
         16,
         {{108, 108, Color{0, 128, 255}}}},
        {"alpha blends with what is below",
         2,
         100,
         100,
         1,
         1,
         0,
         kWhite,
         0.5,
         16,
         {{108, 108, Color{128, 128, 128}}}},
        {"frame size in logical units scales the picture",
         0,
         100,
         100,
         1,
         1,
         0,
         kWhite,
         1,
         8,
         {{104, 104, kRed}, {110, 104, kBg}}},
    };
    for (const SpriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteInfo info{"spr_test", file, 3, c.logicalSize, c.logicalSize, 0, 0, {}};
        const Image img(frame([&](Renderer& r) {
            SpriteDraw d;
            d.sprite = &info;
            d.name = info.name;
            d.frame = c.frame;
            d.x = c.x, d.y = c.y, d.xscale = c.xscale, d.yscale = c.yscale, d.angle = c.angle;
            d.blend = c.blend;
            d.alpha = c.alpha;
            r.sprite(d);
        }));
        ASSERT_TRUE(img.ok());
        EXPECT_EQ(img.width(), 576);
        EXPECT_EQ(img.height(), 1024);
        for (const Probe& p : c.probes) {
            EXPECT_TRUE(near(img.at(p.x, p.y), p.want, 3))
                << "at " << p.x << "," << p.y << ": " << str(img.at(p.x, p.y)) << " want "
                << str(p.want);
        }
    }
}

// A large picture with opaque, half-transparent and empty parts is copied
// where it is opaque and blended elsewhere: the pixels are the same either
// way, at its own size and stretched, plain and faded.
TEST_F(SdlBackend, LargePicturesWithOpaqueAndTransparentPartsBlendAsAWhole) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 300, 300, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    SDL_Rect opaque{0, 0, 150, 300}, half{150, 0, 100, 300};
    SDL_FillRect(s, &opaque, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &half, SDL_MapRGBA(s->format, 0, 0, 255, 128));
    const std::string file = (dir / "spr_big.png").string();
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    const SpriteInfo big{"spr_big", file, 1, 300, 300, 0, 0, {0, 0, 300, 300}};
    for (double scale : {1.0, 1.5})
        for (double alpha : {1.0, 0.5}) {
            SCOPED_TRACE(std::to_string(scale) + " " + std::to_string(alpha));
            const Image img(frame([&](Renderer& r) {
                r.rect(0, 0, 576, 1024, kYellow, 1, false);
                SpriteDraw d;
                d.sprite = &big;
                d.name = "spr_big";
                d.x = 10, d.y = 10;
                d.xscale = d.yscale = scale;
                d.alpha = alpha;
                r.sprite(d);
            }));
            ASSERT_TRUE(img.ok());
            const auto at = [&](double x, double y) {
                return img.at(static_cast<int>(10 + x * scale), static_cast<int>(10 + y * scale));
            };
            const auto mix = [](Color a, Color b, double t) {
                return Color{static_cast<std::uint8_t>(a.r * t + b.r * (1 - t)),
                             static_cast<std::uint8_t>(a.g * t + b.g * (1 - t)),
                             static_cast<std::uint8_t>(a.b * t + b.b * (1 - t))};
            };
            for (double y : {5.0, 150.0, 290.0}) {
                EXPECT_TRUE(near(at(70, y), mix(kRed, kYellow, alpha), 6)) << str(at(70, y));
                EXPECT_TRUE(near(at(200, y), mix(kBlue, kYellow, alpha * 128 / 255), 6))
                    << str(at(200, y));
                EXPECT_EQ(at(280, y), kYellow);
            }
        }
}

TEST_F(SdlBackend, MissingPictureDrawsAMagentaBoxWithItsName) {
    SpriteInfo unreadable{"spr_gone", (dir / "nope.png").string(), 1, 16, 16, 0, 0, {}};
    const std::vector<const SpriteInfo*> infos = {nullptr, &unreadable};
    for (const SpriteInfo* info : infos) {
        ::testing::internal::CaptureStderr();
        const Image img(frame([&](Renderer& r) {
            SpriteDraw d;
            d.sprite = info;
            d.name = "spr_gone";
            d.x = 300, d.y = 400;
            r.sprite(d);
        }));
        const std::string err = ::testing::internal::GetCapturedStderr();
        if (info) {
            EXPECT_NE(err.find("nope.png"), std::string::npos) << err;
        }
        ASSERT_TRUE(img.ok());
        const Color magenta{255, 0, 255};
        for (auto [x, y] : {std::pair{328, 428}, {272, 428}, {328, 372}, {300, 428}}) {
            EXPECT_EQ(img.at(x, y), magenta) << x << "," << y;
        }
        EXPECT_EQ(img.at(340, 400), kBg);
        EXPECT_EQ(img.at(300, 440), kBg);
        // The name is written in the top part of the box.
        int dark = 0;
        for (int y = 370; y < 400; ++y)
            for (int x = 270; x < 330; ++x) dark += img.at(x, y).g < 100 && img.at(x, y).r < 100;
        EXPECT_GT(dark, 10);
    }
}

TEST_F(SdlBackend, RectanglesFillOrOutlineWithAlpha) {
    const Image img(frame([](Renderer& r) {
        r.rect(10, 10, 50, 50, kRed, 1, false);
        r.rect(60, 10, 100, 50, kWhite, 0.5, false);
        r.rect(150, 10, 110, 50, kBlue, 1, true);  // corners in any order
    }));
    EXPECT_EQ(img.at(30, 30), kRed);
    EXPECT_TRUE(near(img.at(80, 30), Color{128, 128, 128}, 2));
    EXPECT_EQ(img.at(110, 30), kBlue);
    EXPECT_EQ(img.at(130, 10), kBlue);
    EXPECT_EQ(img.at(130, 30), kBg);
}

// The lit area of a white-on-black frame.
struct Box {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};
Box litBox(const Image& img) {
    Box b;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (img.at(x, y).r < 40) continue;
            b.left = std::min(b.left, x), b.right = std::max(b.right, x);
            b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
        }
    return b;
}

struct WrapCase {
    const char* font;
    const char* text;
    double wrap;
};

TEST_F(SdlBackend, WrappedTextStaysWithinItsWidthAndDrawsInsideItsMeasure) {
    const std::vector<WrapCase> cases = {
        {"ft_latin", "The bath is warm and the towels are soft, come in and rest a while", 200},
        {"ft_kawaii", "Welcome to the cosiest bathhouse in the whole forest", 180},
        {"ft_latin", "Supercalifragilisticexpialidocious", 120},  // one word wider than the line
        {"ft_jp", "お風呂はあたたかくて、タオルはふわふわです。ゆっくり休んでね。", 150},
        {"ft_sc", "欢迎来到森林里最舒服的澡堂，请慢慢享受温泉吧。", 160},
        {"ft_kr", "따뜻한 목욕탕에 오신 것을 환영합니다 천천히 쉬어 가세요", 170},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.text);
        double oneW = 0, oneH = 0, w = 0, h = 0;
        renderer->measureText(c.font, "A", -1, -1, oneW, oneH);
        renderer->measureText(c.font, c.text, -1, -1, w, h);
        EXPECT_GT(w, c.wrap);  // unwrapped it would not fit
        renderer->measureText(c.font, c.text, c.wrap, -1, w, h);
        EXPECT_LE(w, c.wrap);
        EXPECT_GT(w, c.wrap / 2);  // lines are filled, not one word each
        EXPECT_GE(h, 2 * oneH);
        const Image img(frame([&](Renderer& r) {
            TextDraw d;
            d.font = c.font;
            d.text = c.text;
            d.x = 40, d.y = 100;
            d.wrapWidth = c.wrap;
            r.text(d);
        }));
        const Box b = litBox(img);
        EXPECT_GE(b.left, 40);
        EXPECT_LE(b.right, 40 + w);
        EXPECT_GE(b.top, 100);
        EXPECT_LE(b.bottom, 100 + h);
        EXPECT_GT(b.bottom - b.top, oneH);  // more than one line was drawn
    }
}

TEST_F(SdlBackend, LineBreaksSeparationAndAlignmentOfTheBlock) {
    double w1, h1, w2, h2, w3, h3;
    renderer->measureText("ft_latin", "Bath", -1, -1, w1, h1);
    renderer->measureText("ft_latin", "Bath\nTowel", -1, -1, w2, h2);
    renderer->measureText("ft_latin", "Bath\nTowel\nSoap", -1, 30, w3, h3);
    EXPECT_GT(h2, h1 * 1.5);
    EXPECT_DOUBLE_EQ(h3, 2 * 30 + h1);
    // Centred and middle-aligned: the block's centre is the position.
    const Image img(frame([](Renderer& r) {
        TextDraw d;
        d.font = "ft_latin";
        d.text = "Bath\nTowel";
        d.x = 288, d.y = 512;
        d.halign = HAlign::Center;
        d.valign = VAlign::Middle;
        r.text(d);
    }));
    const Box b = litBox(img);
    EXPECT_NEAR((b.left + b.right) / 2.0, 288, 3);
    EXPECT_NEAR((b.top + b.bottom) / 2.0, 512, 6);
    EXPECT_LE(b.right - b.left + 1, w2 + 1);
}

TEST_F(SdlBackend, ScaledAndColouredTextTintsAndStretches) {
    double w = 0, h = 0;
    renderer->measureText("ft_latin", "Soap", -1, -1, w, h);
    const Image img(frame([](Renderer& r) {
        TextDraw d;
        d.font = "ft_latin";
        d.text = "Soap";
        d.x = 100, d.y = 100;
        d.color = kRed;
        d.xscale = 2, d.yscale = 0.5;
        r.text(d);
    }));
    const Box b = litBox(img);
    EXPECT_GT(b.right - b.left, 1.5 * w);
    EXPECT_LE(b.right - b.left, 2 * w);
    EXPECT_LE(b.bottom - b.top, h / 2);
    Color brightest = kBg;
    for (int y = b.top; y <= b.bottom; ++y)
        for (int x = b.left; x <= b.right; ++x)
            if (img.at(x, y).r > brightest.r) brightest = img.at(x, y);
    EXPECT_GT(brightest.r, 200);
    EXPECT_EQ(brightest.g, 0);
    EXPECT_EQ(brightest.b, 0);
}

TEST_F(SdlBackend, OutlinedTextIsRenderedOnceAndReusedAcrossColours) {
    auto* r = dynamic_cast<sdl::SdlRenderer*>(renderer.get());
    ASSERT_NE(r, nullptr);
    for (int f = 0; f < 3; ++f) {
        renderer->beginFrame(kBg);
        TextDraw d;
        d.font = "ft_kawaii";
        d.text = "Acorns: 120";
        for (int copy = 0; copy < 11; ++copy) {
            d.color = copy < 10 ? kBlack : kWhite;
            d.x = 100 + copy;
            renderer->text(d);
        }
        renderer->endFrame();
    }
    EXPECT_EQ(r->textCache().size(), 1u);
}

// The outlined text composed into one picture looks as the copies drawn one
// by one do (the copies sit on whole pixels, so edges may differ a little).
TEST_F(SdlBackend, OutlinedTextAsOnePictureMatchesTheCopiesDrawnOneByOne) {
    TextDraw d;
    d.font = "ft_kawaii";
    d.text = "Acorns 120";
    d.x = 100, d.y = 60;
    d.color = kWhite;
    const std::vector<std::pair<double, double>> offsets{
        {2.8, -2.8}, {-2.8, -2.8}, {-2.8, 2.8}, {2.8, 2.8}, {4, 0}, {0, -4}, {-4, 0}, {0, 4}};
    const std::string one = frame([&](Renderer& r) { r.outlinedText(d, offsets, kRed); });
    const std::string each =
        frame([&](Renderer& r) { r.Renderer::outlinedText(d, offsets, kRed); });
    auto* sdlr = dynamic_cast<sdl::SdlRenderer*>(renderer.get());
    ASSERT_NE(sdlr, nullptr);
    EXPECT_EQ(sdlr->textCache().size(), 1u);
    Image a(one), b(each);
    ASSERT_TRUE(a.ok() && b.ok());
    int red = 0, white = 0, far = 0, total = 0;
    for (int y = 30; y < 95; ++y)
        for (int x = 90; x < 260; ++x) {
            const Color p = a.at(x, y);
            red += near(p, kRed, 40);
            white += near(p, kWhite, 40);
            far += !near(p, b.at(x, y), 96);
            ++total;
        }
    EXPECT_GT(red, 200);
    EXPECT_GT(white, 200);
    EXPECT_LT(far, total / 50) << "of " << total;
}

TEST(SdlTextCache, StaysWithinItsBound) {
    std::string error;
    ASSERT_TRUE(sdl::init(false, error)) << error;
    std::map<std::string, FontSpec> fonts{{"ft", FontSpec{"Noto Sans", 16, false, ""}}};
    auto r = sdl::SdlRenderer::offscreen(64, 64, fonts, error);
    ASSERT_NE(r, nullptr) << error;
    r->beginFrame(kBg);
    TextDraw d;
    d.font = "ft";
    for (int i = 0; i < 1500; ++i) {
        d.text = "line " + std::to_string(i);
        r->text(d);
    }
    r->endFrame();
    EXPECT_LE(r->textCache().size(), 1024u);
    EXPECT_GT(r->textCache().size(), 100u);
    // Texts not drawn for a while are dropped (every new amount of a counter
    // would otherwise stay until the bound).
    d.text = "still shown";
    for (long long f = 0; f <= sdl::TextCache::kKeepFrames; ++f) {
        r->beginFrame(kBg);
        r->text(d);
        r->endFrame();
    }
    EXPECT_EQ(r->textCache().size(), 1u);
}

TEST(SdlTextLayout, BreaksAtSpacesAndBetweenIdeographsOnly) {
    // Every character is 10 pixels wide.
    const sdl::MeasureFn measure = [](const std::string& s) {
        int n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return 10 * n;
    };
    const auto lines = [&](const std::string& text, double wrap) {
        std::vector<std::string> out;
        for (const auto& l : sdl::layoutText(measure, text, wrap, 20, 16).lines)
            out.push_back(l.text);
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(lines("aaa bbb ccc", 75), (V{"aaa bbb", "ccc"}));
    EXPECT_EQ(lines("aaa\nbbb ccc", 1000), (V{"aaa", "bbb ccc"}));
    EXPECT_EQ(lines("abcdefgh", 30), (V{"abc", "def", "gh"}));
    EXPECT_EQ(lines("お風呂はあたたかい", 40), (V{"お風呂は", "あたたか", "い"}));
    // Closing punctuation stays with the character before it.
    EXPECT_EQ(lines("あいう。えお", 30), (V{"あい", "う。え", "お"}));
    // Hangul words are kept whole, as Korean is written with spaces.
    EXPECT_EQ(lines("목욕탕 환영합니다", 60), (V{"목욕탕", "환영합니다"}));
    EXPECT_EQ(sdl::layoutText(measure, "a\nb\nc", -1, 30, 16).height, 76);
}

TEST(SdlTextLayout, MalformedUtf8AndControlCharactersAreCleaned) {
    EXPECT_EQ(sdl::sanitizeUtf8("a\xff"
                                "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(sdl::sanitizeUtf8("a\tb\r\nc"), "a b\nc");
    EXPECT_EQ(sdl::sanitizeUtf8("\xE3\x81"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // cut short
    EXPECT_EQ(sdl::sanitizeUtf8("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // overlong
    EXPECT_EQ(sdl::sanitizeUtf8("목욕"), "목욕");
}

TEST_F(SdlBackend, MissingFontFamilyIsNamedOnceAndAnotherFontDraws) {
    // A fresh family each run: the library reports a family once per process.
    static int run = 0;
    const std::string family = "Purlo Imaginary Sans " + std::to_string(++run);
    fonts["ft_gone"] = FontSpec{family, 20, false, "fonts-purlo-imaginary"};
    ::testing::internal::CaptureStderr();
    double w = 0, h = 0;
    renderer->measureText("ft_gone", "Hello", -1, -1, w, h);
    const Image img(frame([](Renderer& r) {
        TextDraw d;
        d.font = "ft_gone";
        d.text = "Hello";
        d.x = 50, d.y = 50;
        r.text(d);
        d.font = "ft_never_registered";
        r.text(d);
        r.text(d);
    }));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    EXPECT_GE(litBox(img).right, 50);
    const auto count = [&](const std::string& s) {
        std::size_t n = 0;
        for (std::size_t at = err.find(s); at != std::string::npos; at = err.find(s, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("\"" + family + "\""), 1u) << err;
    EXPECT_NE(err.find("fonts-purlo-imaginary"), std::string::npos) << err;
    EXPECT_EQ(count("ft_never_registered"), 1u) << err;
}

TEST_F(SdlBackend, BadValuesDrawNothingAndDoNotCrash) {
    const Image img(frame([](Renderer& r) {
        SpriteDraw s;
        s.x = std::nan("");
        r.sprite(s);
        s.x = 10, s.xscale = 0;
        r.sprite(s);
        r.rect(0, 0, INFINITY, 10, kRed, 1, false);
        TextDraw t;
        t.font = "ft_latin";
        t.text = "x";
        t.yscale = std::nan("");
        r.text(t);
        t.x = 500, t.yscale = 1, t.wrapWidth = 0.5;  // one letter a line
        t.text = std::string(2000, 'w');
        r.text(t);
    }));
    EXPECT_EQ(img.at(5, 5), kBg);
    EXPECT_FALSE(renderer->screenshot((dir / "no-such-dir" / "x.png").string()));
}

// A picture decoded ahead is handed over once, then read from its file again;
// the ones not taken are dropped; a file that cannot be read is left for the
// draw to report.
TEST_F(SdlBackend, PicturesDecodedAheadAreHandedOverOnceAndTheRestDropped) {
    const std::string strip = writeStrip(dir);
    const std::string other = (dir / "other.png").string();
    fs::copy_file(strip, other);
    const std::string missing = (dir / "missing.png").string();
    const int taken = sdl::picturesTakenAhead();
    sdl::decodeAhead({strip, other, missing, strip});
    fs::remove(strip);
    fs::remove(other);
    SDL_Surface* s = sdl::loadPicture(strip);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 48);
    EXPECT_EQ(s->h, 16);
    SDL_FreeSurface(s);
    EXPECT_EQ(sdl::picturesTakenAhead(), taken + 1);
    EXPECT_EQ(sdl::loadPicture(strip), nullptr);  // handed over once; the file is gone
    EXPECT_EQ(sdl::loadPicture(missing), nullptr);
    sdl::dropDecodedAhead();
    EXPECT_EQ(sdl::loadPicture(other), nullptr);  // dropped, not kept for later
    EXPECT_EQ(sdl::picturesTakenAhead(), taken + 1);
}

// A tiny mono WAV of silence.
std::string writeWav(const fs::path& dir) {
    const std::string path = (dir / "snd.wav").string();
    std::ofstream f(path, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t samples = 4410;
    f.write("RIFF", 4), u32(36 + samples * 2), f.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(44100), u32(88200), u16(2), u16(16);
    f.write("data", 4), u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) u16(0);
    return path;
}

// Updates the audio until it has taken its device (or found none).
sdl::AudioDevice awaitDevice(Audio& audio) {
    for (int i = 0; i < 10000 && sdl::audioDevice(audio) == sdl::AudioDevice::Opening; ++i) {
        audio.update(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return sdl::audioDevice(audio);
}

TEST_F(SdlBackend, EffectsGainSetsAtOnceOrFadesLinearlyAndMusicIsTracked) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    assets.addSound("snd_bgm", writeWav(dir));
    for (bool device : {true, false}) {
        SCOPED_TRACE(device ? "dummy device" : "no device");
        if (!device) setenv("SDL_AUDIODRIVER", "purlo-no-such-driver", 1);
        ::testing::internal::CaptureStderr();
        std::unique_ptr<Audio> audio = sdl::makeAudio(assets);
        sdl::openAudioDevice(*audio);
        EXPECT_EQ(awaitDevice(*audio), device ? sdl::AudioDevice::Open : sdl::AudioDevice::Silent);
        ::testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(audio->effectsGain(), 1);
        audio->setEffectsGain(0.2, 0);
        EXPECT_DOUBLE_EQ(audio->effectsGain(), 0.2);
        audio->setEffectsGain(1, 1000);
        audio->update(250);
        EXPECT_NEAR(audio->effectsGain(), 0.4, 1e-9);
        audio->update(250);
        EXPECT_NEAR(audio->effectsGain(), 0.6, 1e-9);
        for (int i = 0; i < 40; ++i) audio->update(1000.0 / 60);
        EXPECT_DOUBLE_EQ(audio->effectsGain(), 1);
        audio->setEffectsGain(5, 0);  // out of range: clamped
        EXPECT_DOUBLE_EQ(audio->effectsGain(), 1);
        ::testing::internal::CaptureStderr();
        audio->setEffectsGain(std::nan(""), 0);
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("not a number"), std::string::npos);
        EXPECT_DOUBLE_EQ(audio->effectsGain(), 1);

        audio->playMusic("snd_bgm", true);
        EXPECT_EQ(audio->currentMusic(), "snd_bgm");
        EXPECT_TRUE(audio->musicPlaying());
        audio->playSound("snd_bgm");
        if (device) {  // the mixer is only there with a device
            EXPECT_NE(Mix_PlayingMusic(), 0);
            EXPECT_EQ(Mix_Playing(-1), 1);
        }
        audio->stopMusic();
        EXPECT_FALSE(audio->musicPlaying());
        EXPECT_EQ(audio->currentMusic(), "");
    }
    unsetenv("SDL_AUDIODRIVER");
}

// The device opens on its own thread and is taken on an update after it is
// ready: the game's state before that carries over to the device, and effects
// asked for before it are not played late.
TEST_F(SdlBackend, AudioOpenedLateStartsTheMusicAskedForMeanwhileAndDropsEarlierEffects) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    assets.addSound("snd_bgm", writeWav(dir));
    struct Case {
        const char* what;
        bool stopBefore, pauseBefore;
        bool musicAfter, pausedAfter;
    };
    const Case cases[] = {
        {"music asked for before the device", false, false, true, false},
        {"music asked for and stopped before the device", true, false, false, false},
        {"music asked for while the game is hidden", false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Audio> audio = sdl::makeAudio(assets);
        EXPECT_EQ(sdl::audioDevice(*audio), sdl::AudioDevice::Closed);
        audio->playMusic("snd_bgm", true);
        audio->playSound("snd_bgm");
        audio->setEffectsGain(0.5, 0);
        if (c.stopBefore) audio->stopMusic();
        if (c.pauseBefore) audio->setPaused(true);
        sdl::openAudioDevice(*audio);
        sdl::openAudioDevice(*audio);  // once is enough; again is harmless
        EXPECT_EQ(sdl::audioDevice(*audio), sdl::AudioDevice::Opening);
        EXPECT_EQ(audio->musicPlaying(), !c.stopBefore);
        ASSERT_EQ(awaitDevice(*audio), sdl::AudioDevice::Open);
        EXPECT_EQ(Mix_PlayingMusic() != 0, c.musicAfter);
        EXPECT_EQ(Mix_PausedMusic() != 0, c.pausedAfter);
        EXPECT_EQ(audio->musicPlaying(), c.musicAfter);
        EXPECT_EQ(audio->currentMusic(), c.stopBefore ? "" : "snd_bgm");
        EXPECT_EQ(Mix_Playing(-1), 0) << "an effect from before the device was played late";
        EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);  // the gain set before
        if (c.pauseBefore) audio->setPaused(false);
        EXPECT_EQ(Mix_PausedMusic(), 0);
        audio->playSound("snd_bgm");
        EXPECT_EQ(Mix_Playing(-1), 1);
    }
    // Made and dropped before its device is ready: nothing is left behind.
    {
        std::unique_ptr<Audio> audio = sdl::makeAudio(assets);
        sdl::openAudioDevice(*audio);
        audio->playMusic("snd_bgm", true);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlSystem, OnlyWebAndMailAddressesAreHandedToTheDesktop) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.com/terms", true},
        {"HTTP://example.com", true},
        {"mailto:help@example.com", true},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"javascript:alert(1)", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n", false},
        {"", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(sdl::safeUrl(url), ok) << url;
    sdl::SdlSystem sys(nullptr);
    ::testing::internal::CaptureStderr();
    sys.openUrl("file:///etc/passwd");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("not opening"), std::string::npos);
    sys.minimise();
    sys.quit();
    EXPECT_EQ(sys.openedUrls, std::vector<std::string>{"file:///etc/passwd"});
    EXPECT_EQ(sys.minimiseCount, 1);
    EXPECT_TRUE(sys.quitRequested);
}

TEST(SdlSystem, StartedProgramsLeaveNoChildBehind) {
    EXPECT_TRUE(sdl::spawnDetached("true", "x"));
    int status = 0;
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

// Drives the window loop from inside the game: makes the window square (bars
// left and right of the screen), pushes mouse and key events in window points
// and records where the presses arrive: one on the screen, one in a bar.
struct WindowProbe : Entity {
    static inline std::vector<std::string> log;
    static inline std::vector<std::pair<double, double>> presses;
    static inline bool sawSdlSystem = false;
    static constexpr int kSide = 400;
    int frames = 0;
    static SDL_Window* window() {
        for (Uint32 id = 1; id < 16; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
        return nullptr;
    }
    // Pushes a left-button event at logical (x, y) of the letterboxed square window.
    static void push(SDL_Window* w, Uint32 type, double x, double y) {
        const double s = static_cast<double>(kSide) / kScreenH;
        SDL_Event ev{};
        ev.type = type;
        ev.button.windowID = SDL_GetWindowID(w);
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        ev.button.x = static_cast<int>(std::lround((kSide - kScreenW * s) / 2 + x * s));
        ev.button.y = static_cast<int>(std::lround(y * s));
        SDL_PushEvent(&ev);
    }
    void onStep() override {
        SDL_Window* w = window();
        ++frames;
        if (!w || frames > 600) {
            log.push_back(w ? "timeout" : "no window");
            rt().system().quit();
            return;
        }
        sawSdlSystem = dynamic_cast<sdl::SdlSystem*>(&rt().system()) != nullptr;
        if (frames == 1) {
            SDL_SetWindowSize(w, kSide, kSide);
            push(w, SDL_MOUSEBUTTONDOWN, 100, 200);
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            key.key.windowID = SDL_GetWindowID(w);
            key.key.keysym.sym = SDLK_ESCAPE;
            SDL_PushEvent(&key);
        } else if (rt().pointerDown() &&
                   (presses.empty() || presses.back().first != rt().pointerX())) {
            presses.push_back({rt().pointerX(), rt().pointerY()});
            log.push_back("down");
            if (presses.size() == 2) {
                rt().system().quit();
                return;
            }
            push(w, SDL_MOUSEBUTTONUP, 100, 200);
            push(w, SDL_MOUSEBUTTONDOWN, -100, 500);  // in the left bar
        }
    }
    void onBackKey() override { log.push_back("back"); }
};

// In the window a frame that draws what the shown one did is not drawn or
// presented again, unless the window asks for it; a screenshot still shows the
// shown frame at the logical size.
// The window on SDL's dummy drivers, with a runtime of one screen.
class SdlWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setCurrentRuntime(&runtime);
    }
    void TearDown() override {
        setCurrentRuntime(nullptr);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }
    // Runs the window loop with one entity of `Probe` on the screen.
    template <typename Probe>
    int runWith() {
        runtime.registry.add<Probe>("obj_probe");
        runtime.addScreen({"rm_test", false, nullptr});
        runtime.gotoScreen("rm_test");
        runtime.create("obj_probe");
        ::testing::internal::CaptureStderr();
        const int status = sdl::runWindow(runtime);
        ::testing::internal::GetCapturedStderr();
        return status;
    }
    Runtime runtime;
};

// Both ways of drawing the window: in software into its framebuffer (the
// desktop's) and through SDL's renderer (phones', PURLO_RENDERER=gpu).
class SdlWindowWays : public SdlWindow, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        SdlWindow::SetUp();
        setenv("PURLO_RENDERER", GetParam(), 1);
    }
    void TearDown() override {
        unsetenv("PURLO_RENDERER");
        SdlWindow::TearDown();
    }
    bool gpu() const { return std::string(GetParam()) == "gpu"; }
};
INSTANTIATE_TEST_SUITE_P(Ways, SdlWindowWays, ::testing::Values("software", "gpu"));

TEST_P(SdlWindowWays, AnUnchangedFrameIsNotPresentedAndTheScreenshotShowsTheShownFrame) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 144, 256, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    std::map<std::string, FontSpec> fonts{{"ft", FontSpec{"Noto Sans", 16, false, ""}}};
    std::string error;
    ::testing::internal::CaptureStderr();
    auto r = sdl::SdlRenderer::forWindow(window, 72, 128, fonts, error);
    ::testing::internal::GetCapturedStderr();
    ASSERT_NE(r, nullptr) << error;
    EXPECT_EQ(r->drawsInSoftware(), !gpu());
    const auto draw = [&](double x) {
        r->beginFrame(kBlue);
        r->rect(x, 10, x + 20, 30, kRed, 1, false);
        TextDraw t;
        t.font = "ft";
        t.text = "7";
        r->text(t);
        r->endFrame();
    };
    draw(10);
    draw(10);
    draw(10);
    EXPECT_EQ(r->presentedFrames(), 1);
    EXPECT_EQ(r->unchangedFrames(), 2);
    r->invalidate();  // uncovered: shown again, though unchanged
    draw(10);
    EXPECT_EQ(r->presentedFrames(), 2);
    draw(40);  // moved
    EXPECT_EQ(r->presentedFrames(), 3);
    const fs::path dir = scenario::freshTestDir();
    const std::string shot = (dir / "window.png").string();
    ASSERT_TRUE(r->screenshot(shot));
    Image img(shot);
    ASSERT_TRUE(img.ok());
    EXPECT_EQ(img.width(), 72);
    EXPECT_EQ(img.height(), 128);
    EXPECT_TRUE(near(img.at(50, 20), kRed, 8)) << str(img.at(50, 20));
    EXPECT_TRUE(near(img.at(20, 60), kBlue, 8)) << str(img.at(20, 60));
    // Through the renderer a screenshot draws over the back buffer, so the next
    // frame is presented; in software the screenshot is the shown frame itself.
    draw(40);
    EXPECT_EQ(r->presentedFrames(), gpu() ? 4 : 3);
    r.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A press in a bar arrives outside the logical screen (not clamped to its
// edge), so it taps nothing.
TEST_P(SdlWindowWays, PointerArrivesInLogicalUnitsThroughTheLetterboxAndQuitEndsTheLoop) {
    WindowProbe::log.clear();
    WindowProbe::presses.clear();
    EXPECT_EQ(runWith<WindowProbe>(), 0);
    EXPECT_EQ(WindowProbe::log, (std::vector<std::string>{"back", "down", "down"}));
    ASSERT_EQ(WindowProbe::presses.size(), 2u);
    EXPECT_NEAR(WindowProbe::presses[0].first, 100, 3);
    EXPECT_NEAR(WindowProbe::presses[0].second, 200, 3);
    EXPECT_NEAR(WindowProbe::presses[1].first, -100, 3);
    EXPECT_NEAR(WindowProbe::presses[1].second, 500, 3);
    EXPECT_TRUE(WindowProbe::sawSdlSystem);
    // The window's services are gone with it; the runtime is back on its own.
    EXPECT_EQ(dynamic_cast<sdl::SdlSystem*>(&runtime.system()), nullptr);
    runtime.draw();
}

// Sends the game to the background on its second frame and brings it back
// from another thread a while later; records when each frame ran.
class BackgroundProbe : public Entity {
  public:
    static inline std::vector<Uint64> stepsAt;
    static inline std::thread bringBack;
    void onStep() override {
        stepsAt.push_back(SDL_GetTicks64());
        if (stepsAt.size() == 2) {
            SDL_Event away{};
            away.type = SDL_APP_DIDENTERBACKGROUND;
            SDL_PushEvent(&away);
            bringBack = std::thread([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                SDL_Event back{};
                back.type = SDL_APP_DIDENTERFOREGROUND;
                SDL_PushEvent(&back);
            });
        } else if (stepsAt.size() == 7) {
            rt().system().quit();
        }
    }
};

TEST_F(SdlWindow, NothingIsSteppedWhileTheGameIsInTheBackground) {
    EXPECT_EQ(runWith<BackgroundProbe>(), 0);
    if (BackgroundProbe::bringBack.joinable()) BackgroundProbe::bringBack.join();
    const auto& at = BackgroundProbe::stepsAt;
    ASSERT_EQ(at.size(), 7u);
    // About 24 frames would have run in the 400 ms away; none did: one pause
    // after the second frame (a slow frame before the event is read may let a
    // frame or two more run first). The frames back are not a catch-up of the
    // time away (that would run several at once): two of them take a while.
    std::size_t gap = 0;
    for (std::size_t k = 1; k < at.size(); ++k)
        if (at[k] - at[k - 1] >= 350u) {
            EXPECT_EQ(gap, 0u) << "a second pause before frame " << k;
            gap = k;
        }
    ASSERT_GE(gap, 2u);
    ASSERT_LE(gap, 4u);
    EXPECT_GE(at[gap + 2] - at[gap], 20u);
}

// Draws one frame of the test strip and a text, and shoots the window on its
// second step.
class PictureProbe : public Entity {
  public:
    static inline std::string shot;
    int frames = 0;
    void onDraw() override {
        rt().drawSprite("spr_test", 1, 30, 40, 2, 2, 0, kWhite, 1);
        rt().drawState.font = "ft_probe";
        rt().drawText(20, 100, "Purlo");
    }
    void onStep() override {
        if (++frames < 2) return;
        rt().renderer().screenshot(shot);
        rt().system().quit();
    }
};

// The window gets the game ready on another thread while it opens: the first
// frame's pictures are decoded and its fonts opened there, and the frame is
// the one the offscreen renderer draws.
TEST_P(SdlWindowWays, TheGameGetsReadyWhileTheWindowOpensWithItsFirstPicturesAndFontsLoaded) {
    const fs::path dir = scenario::freshTestDir();
    runtime.assets.addSprite({"spr_test", writeStrip(dir), 3, 16, 16, 0, 0, {0, 0, 16, 16}});
    PictureProbe::shot = (dir / "window.png").string();
    const int taken = sdl::picturesTakenAhead();
    bool preparedElsewhere = false;
    const std::thread::id self = std::this_thread::get_id();
    ::testing::internal::CaptureStderr();
    const int status = sdl::runWindow(runtime, [&] {
        preparedElsewhere = std::this_thread::get_id() != self;
        runtime.registry.add<PictureProbe>("obj_probe");
        runtime.registerFont("ft_probe", FontSpec{"Noto Sans", 24, false, ""});
        runtime.addScreen({"rm_test", false, nullptr});
        runtime.gotoScreen("rm_test");
        runtime.create("obj_probe");
        return -1;
    });
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(preparedElsewhere);
    EXPECT_EQ(sdl::picturesTakenAhead(), taken + 1);

    std::unique_ptr<Renderer> offscreen =
        sdl::makeOffscreenRenderer(runtime.assets, runtime.fonts());
    runtime.draw(*offscreen);
    const std::string headless = (dir / "headless.png").string();
    ASSERT_TRUE(offscreen->screenshot(headless));
    const Image a(PictureProbe::shot), b(headless);
    ASSERT_TRUE(a.ok() && b.ok());
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!near(a.at(x, y), b.at(x, y), gpu() ? 8 : 0)) ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(a.at(40, 50), kBlue);
    EXPECT_EQ(a.at(60, 50), kYellow);
    int lit = 0;  // the text is there
    for (int y = 100; y < 140; ++y)
        for (int x = 20; x < 100; ++x) lit += a.at(x, y).r > 128;
    EXPECT_GT(lit, 50);
}

// A game that stops while getting ready ends the run with its status before
// any frame, and its window is never shown.
TEST_F(SdlWindow, AGameThatStopsWhileGettingReadyEndsTheRunWithItsStatus) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(sdl::runWindow(runtime, [] { return 3; }), 3);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(runtime.frame(), 0);
}

}  // namespace
}  // namespace purlo
