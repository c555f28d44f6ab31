// Outlined text (copy positions, colours, line breaks, scale and wrap) and the
// fonts the text styles choose per language.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "state/game_state.h"
#include "text/fonts.h"
#include "text/outline.h"
#include "text/text_style.h"

namespace purlo {
namespace {

// Checks outlined text and the per-language font styles without painting anything. The renderer
// here stores every text draw in order, and the fixture makes a runtime on it the current one,
// because the drawing and style routines take no runtime argument. The outline tests set the draw
// state, call a routine and compare the stored draws: the outline copies come first and the text
// itself last, so it lies on top. The style tests set the language code in the global game state,
// call a routine and read back the runtime's draw state.
class TextLog : public Renderer {
  public:
    std::vector<TextDraw> texts;
    void beginFrame(Color) override {}
    void endFrame() override {}
    void sprite(const SpriteDraw&) override {}
    void rect(double, double, double, double, Color, double, bool) override {}
    void text(const TextDraw& d) override { texts.push_back(d); }
    void measureText(const std::string&, const std::string&, double, double, double& w,
                     double& h) override {
        // Every text measures 0 by 0, so no position expected below depends on the real size of a
        // font.
        w = h = 0;
    }
    bool screenshot(const std::string&) override { return false; }
};

// Neither colour is the black or white used elsewhere here, so a draw that took its colour from
// the wrong source shows up.
constexpr Color kPink{243, 116, 248};
constexpr Color kGold{250, 200, 40};

// The log is declared before the runtime, so it is built first and destroyed last, and the
// runtime's pointer to it holds for the runtime's whole life.
class Outline : public ::testing::Test {
  protected:
    Outline() : runtime(Services{&log}) {}
    void SetUp() override {
        setCurrentRuntime(&runtime);
        // The game state is global; the reset keeps a language code set by one test from reaching
        // the next.
        gs() = GameState{};
    }
    void TearDown() override { setCurrentRuntime(nullptr); }
    TextLog log;
    Runtime runtime;
};

// Expects one draw per angle, in the order given, and then the text itself at (x, y). Angles run
// counterclockwise from the right; y grows downwards, hence the minus before the sine.
void expectCopiesAt(const std::vector<TextDraw>& texts, double x, double y, double r,
                    const std::vector<double>& degrees) {
    ASSERT_EQ(texts.size(), degrees.size() + 1);
    for (std::size_t i = 0; i < degrees.size(); ++i) {
        // The arc cosine of -1 is pi, so this turns degrees into radians.
        const double a = degrees[i] * std::acos(-1.0) / 180.0;
        EXPECT_NEAR(texts[i].x, x + r * std::cos(a), 1e-9) << degrees[i];
        EXPECT_NEAR(texts[i].y, y - r * std::sin(a), 1e-9) << degrees[i];
    }
    // The text's own position goes through no trigonometry, so it is compared exactly, while the
    // copies get a tolerance.
    EXPECT_EQ(texts.back().x, x);
    EXPECT_EQ(texts.back().y, y);
}

TEST_F(Outline, EightCopiesSitAtFortyFiveDegreeSteps) {
    runtime.drawState.color = kGold;
    draw_text_outline(100, 200, "Hi", 4, kBlack, 8);
    expectCopiesAt(log.texts, 100, 200, 4, {45, 90, 135, 180, 225, 270, 315, 360});
    // 90 degrees is straight up, 270 straight down.
    EXPECT_NEAR(log.texts[1].x, 100, 1e-9);
    // Index 1 is the copy at 90 degrees: 200 - 4 = 196. Index 5 is the one at 270 degrees: 200 + 4
    // = 204.
    EXPECT_NEAR(log.texts[1].y, 196, 1e-9);
    EXPECT_NEAR(log.texts[5].y, 204, 1e-9);
    // Written as i + 1 < size because size - 1 would wrap to a huge number if nothing had been
    // drawn.
    for (std::size_t i = 0; i + 1 < log.texts.size(); ++i) EXPECT_EQ(log.texts[i].color, kBlack);
    EXPECT_EQ(log.texts.back().color, kGold);
    // The copies are drawn in the outline colour, yet the caller's current colour must be the same
    // afterwards.
    EXPECT_EQ(runtime.drawState.color, kGold);
}

TEST_F(Outline, TenCopiesStartAtFortyFiveAndStepThirtySix) {
    runtime.drawState.color = kWhite;
    draw_text_outline(50, 60, "x", 3, kPink, 10);
    // The step is 360 / 10 = 36 degrees, but the start stays at 45, so the last copy is at 45 + 9
    // * 36 = 369, just past a full turn.
    expectCopiesAt(log.texts, 50, 60, 3, {45, 81, 117, 153, 189, 225, 261, 297, 333, 369});
    EXPECT_EQ(log.texts.front().color, kPink);
    EXPECT_EQ(log.texts.back().color, kWhite);
    EXPECT_EQ(runtime.drawState.color, kWhite);
}

TEST_F(Outline, CopyCountFollowsNAndNothingButTheTextWhenNIsNotPositive) {
    for (int n : {1, 3, 7, 9, 11, 12}) {
        // Draws pile up in the log, so it is emptied before each count.
        log.texts.clear();
        draw_text_outline(0, 0, "t", 4, kBlack, n);
        EXPECT_EQ(log.texts.size(), static_cast<std::size_t>(n) + 1) << n;
    }
    for (int n : {0, -5}) {
        log.texts.clear();
        draw_text_outline(0, 0, "t", 4, kBlack, n);
        ASSERT_EQ(log.texts.size(), 1u) << n;
        // No colour is set in this test, so white is what the fresh runtime is expected to start
        // with.
        EXPECT_EQ(log.texts[0].color, kWhite);
    }
}

TEST_F(Outline, HashIsALineBreakInEveryCopy) {
    // The trailing # must become a line break too, not be dropped.
    draw_text_outline(0, 0, "one#two#", 4, kBlack, 8);
    for (const TextDraw& d : log.texts) EXPECT_EQ(d.text, "one\ntwo\n");
}

TEST_F(Outline, ScaledAndWrappedVariantsPassTheirExtraNumbersToEveryCopy) {
    runtime.drawState.color = kGold;
    draw_text_outline_ext(10, 20, "a#b", 4, kBlack, 8, 0.9, 1.5);
    ASSERT_EQ(log.texts.size(), 9u);
    for (const TextDraw& d : log.texts) {
        EXPECT_EQ(d.xscale, 0.9);
        EXPECT_EQ(d.yscale, 1.5);
        EXPECT_EQ(d.text, "a\nb");
    }
    EXPECT_EQ(log.texts.back().color, kGold);
    EXPECT_EQ(runtime.drawState.color, kGold);

    // Without this the count below would be 9 + 11 = 20. The current colour is still the gold set
    // at the top.
    log.texts.clear();
    draw_text_outline_line(10, 20, "long text", 4, kPink, 10, 30, 370);
    ASSERT_EQ(log.texts.size(), 11u);
    for (const TextDraw& d : log.texts) {
        EXPECT_EQ(d.lineSep, 30);
        EXPECT_EQ(d.wrapWidth, 370);
    }
    EXPECT_EQ(log.texts.front().color, kPink);
    EXPECT_EQ(log.texts.back().color, kGold);
    EXPECT_EQ(runtime.drawState.color, kGold);
}

TEST_F(Outline, CurrentFontAndAlignmentApplyToEveryCopy) {
    runtime.drawState.font = "ft_kawaii";
    runtime.drawState.halign = HAlign::Right;
    runtime.drawState.valign = VAlign::Bottom;
    draw_text_outline(0, 0, "t", 2, kBlack, 8);
    for (const TextDraw& d : log.texts) {
        EXPECT_EQ(d.font, "ft_kawaii");
        EXPECT_EQ(d.halign, HAlign::Right);
        EXPECT_EQ(d.valign, VAlign::Bottom);
    }
}

struct StyleCase {
    void (*routine)();
    const char* name;
    // True when the routine also sets centred, middle alignment and white; false when it must
    // leave alignment and colour alone.
    bool setsLayout;
    const char* fonts[6];  // langCode 1, 2, 3, 4, 5-10, 11
};

// Rows differ in single columns, so one cannot be derived from another: the shop style takes small
// fonts in some languages and normal ones in others.
const StyleCase kStyles[] = {
    {scr_menuBtnStyle,
     "scr_menuBtnStyle",
     true,
     {"ft_menu", "ft_kawaiiBig", "ft_noto_big", "ft_china_big", "ft_noto_global_big",
      "ft_taiwan_big"}},
    {scr_startBtnStyle,
     "scr_startBtnStyle",
     true,
     {"ft_start", "ft_start", "ft_noto_start", "ft_china_big", "ft_noto_global_big",
      "ft_taiwan_big"}},
    {scr_descNormalStyle,
     "scr_descNormalStyle",
     true,
     {"ft_itemDescription", "ft_kawaii", "ft_noto_normal", "ft_china_normal",
      "ft_noto_global_normal", "ft_taiwan_normal"}},
    {scr_descSmallStyle,
     "scr_descSmallStyle",
     true,
     {"ft_itemDescriptionSmall", "ft_kawaiiSmall", "ft_noto_small", "ft_china_small",
      "ft_noto_global_small", "ft_taiwan_small"}},
    {scr_shopFontStyle,
     "scr_shopFontStyle",
     true,
     {"ft_itemDescriptionSmall", "ft_kawaii", "ft_noto_small", "ft_china_small",
      "ft_noto_global_normal", "ft_taiwan_small"}},
    {scr_dogamFontStyle,
     "scr_dogamFontStyle",
     true,
     {"ft_itemDescription", "ft_gm_23", "ft_noto_normal", "ft_china_normal",
      "ft_noto_global_normal", "ft_taiwan_normal"}},
    {scr_setFontLittle18,
     "scr_setFontLittle18",
     false,
     {"ft_little", "ft_kawaiiSmall", "ft_noto_verySmall", "ft_china_verySmall",
      "ft_noto_global_small", "ft_taiwan_verySmall"}},
    {scr_setItemNumberStyle,
     "scr_setItemNumberStyle",
     false,
     {"ft_itemNumber", "ft_itemNumber", "ft_itemNumber", "ft_itemNumber", "ft_itemNumber",
      "ft_itemNumber"}},
};

// Maps codes 5 to 10 to the shared column 4 and 11 to column 5. The code must be at least 1, since
// 0 would give index -1.
int columnOf(int lang) {
    return lang <= 4 ? lang - 1 : lang <= 10 ? 4 : 5;
}

TEST_F(Outline, StylesChooseTheFontOfTheLanguageAndSetLayoutUnlessFontOnly) {
    for (const StyleCase& s : kStyles) {
        for (int lang = 1; lang <= 11; ++lang) {
            gs().langCode = lang;
            // Left, top and pink differ from what a layout style sets, so both a missing change
            // and an unwanted one are seen, and nothing carries over from the previous routine.
            runtime.drawState.font = "";
            runtime.drawState.halign = HAlign::Left;
            runtime.drawState.valign = VAlign::Top;
            runtime.drawState.color = kPink;
            s.routine();
            const std::string trace = std::string(s.name) + " lang " + std::to_string(lang);
            EXPECT_EQ(runtime.drawState.font, s.fonts[columnOf(lang)]) << trace;
            EXPECT_EQ(runtime.drawState.halign, s.setsLayout ? HAlign::Center : HAlign::Left)
                << trace;
            EXPECT_EQ(runtime.drawState.valign, s.setsLayout ? VAlign::Middle : VAlign::Top)
                << trace;
            EXPECT_EQ(runtime.drawState.color, s.setsLayout ? kWhite : kPink) << trace;
            EXPECT_NE(gameFont(runtime.drawState.font), nullptr) << trace << " unregistered font";
        }
    }
}

TEST_F(Outline, EveryStyleFontIsRegisteredWithTheRuntime) {
    registerFonts(runtime);
    for (const StyleCase& s : kStyles)
        for (const char* f : s.fonts) {
            // Ends the test on a missing name before the lookup below relies on it.
            ASSERT_TRUE(runtime.fonts().count(f)) << f;
            const FontSpec& spec = runtime.fonts().at(f);
            EXPECT_FALSE(spec.family.empty()) << f;
            EXPECT_GT(spec.pixelSize, 0) << f;
            EXPECT_FALSE(spec.package.empty()) << f;
        }
    // Korean and the CJK scripts use Noto Sans CJK faces, English Comfortaa.
    EXPECT_EQ(runtime.fonts().at("ft_menu").family, "Noto Sans CJK KR");
    EXPECT_EQ(runtime.fonts().at("ft_noto_normal").family, "Noto Sans CJK JP");
    EXPECT_EQ(runtime.fonts().at("ft_china_small").family, "Noto Sans CJK SC");
    EXPECT_EQ(runtime.fonts().at("ft_taiwan_big").family, "Noto Sans CJK TC");
    EXPECT_EQ(runtime.fonts().at("ft_kawaii").family, "Comfortaa");
    EXPECT_EQ(runtime.fonts().at("ft_noto_global_normal").family, "Noto Sans");
    // The Japanese start label is drawn half as large again with its own
    // font, not scaled up after drawing.
    EXPECT_EQ(runtime.fonts().at("ft_noto_start").pixelSize * 2,
              runtime.fonts().at("ft_noto_big").pixelSize * 3);
}

TEST_F(Outline, AnUnknownLanguageCodeUsesTheEnglishFonts) {
    // Codes below and above the range 1 to 11. The font is spelled out because columnOf would put
    // 12 in the last column, not the English one.
    for (int lang : {0, 12, -3}) {
        gs().langCode = lang;
        scr_menuBtnStyle();
        EXPECT_EQ(runtime.drawState.font, "ft_kawaiiBig") << lang;
    }
}

}  // namespace
}  // namespace purlo
