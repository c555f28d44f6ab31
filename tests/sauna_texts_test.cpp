// The sauna's shipped texts fit their boxes in all eleven languages, measured
// with the game's own fonts: the opening panel's offer (wrapped above the buy
// button), the snack help's caption, the fire worker's offer and its loading
// note, the buy label, and the level-up popup's lines for every sauna animal.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/sdl/sdl_renderer.h"
#include "state/game_state.h"
#include "state/startup.h"
#include "text/fonts.h"
#include "text/lang.h"
#include "text/outline.h"
#include "text/text_style.h"

namespace purlo {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(hashToLineBreaks(text));
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class SaunaTexts : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        setCurrentRuntime(&runtime);
        gs() = GameState{};
        std::string error;
        ASSERT_TRUE(loadLanguageFile(std::string(PURLO_ASSET_SRC) + "/Language.json", error))
            << error;
        registerFonts(runtime);
        renderer = sdl::SdlRenderer::offscreen(576, 1024, runtime.fonts(), error);
        ASSERT_NE(renderer, nullptr) << error;
        runtime.setRenderer(renderer.get());
    }
    void TearDown() override {
        setCurrentRuntime(nullptr);
        renderer.reset();
        TTF_Quit();
    }
    void language(int lang) {
        gs() = GameState{};
        std::string error;
        ASSERT_TRUE(loadLanguageFile(std::string(PURLO_ASSET_SRC) + "/Language.json", error));
        gs().langCode = lang;
        buildStartState(20454.375);
    }
    // Widest line of `text` in the current style, times `scale`.
    double widest(const std::string& text, double scale = 1) {
        double w = 0;
        for (const std::string& line : linesOf(text)) w = std::max(w, runtime.textWidth(line));
        return w * scale;
    }

    Runtime runtime;
    std::unique_ptr<sdl::SdlRenderer> renderer;
};

TEST_F(SaunaTexts, EverySaunaTextFitsItsBoxInEveryLanguage) {
    for (int lang = 1; lang <= 11; ++lang) {
        SCOPED_TRACE("langCode " + std::to_string(lang));
        language(lang);
        scr_descNormalStyle();
        ASSERT_GT(widest(langText(31)), 0) << "the fonts measure nothing";
        // The opening panel: wrapped 440 wide, 34 apart, centred 96 below the
        // panel's top; it must stay clear of the buy button 203 below it.
        double w = 0, h = 0;
        renderer->measureText(runtime.drawState.font, hashToLineBreaks(langText(101)), 440, 34, w,
                              h);
        EXPECT_LE(w, 440);
        EXPECT_LE(96 + h / 2, 203 - 40) << "the offer runs into the buy button";
        EXPECT_GE(96 - h / 2, 16) << "the offer runs over the panel's top";
        // The snack help's caption: one or two lines within its 496-wide band.
        EXPECT_LE(widest(langText(103)), 490) << langText(103);
        EXPECT_LE(linesOf(langText(103)).size(), 2u);
        // The fire worker's offer and its loading note shrink to 500 wide at
        // most; shrinking below 0.7 would be hard to read.
        for (int t : {100, 79}) {
            EXPECT_LE(linesOf(langText(t)).size(), 4u) << t;
            EXPECT_LE(widest(langText(t), 0.7), 500) << langText(t);
        }
        // The buy label shrinks to 130 wide; the same limit of 0.7.
        EXPECT_LE(widest(langText(31), 0.7), 130) << langText(31);
        // The level-up popup: the animal's name and the two lines, centred on
        // a panel 546 wide.
        for (const SaunaAnimalRow& a : gs().animalSaunaState)
            EXPECT_LE(widest(a.name), 440) << a.name;
        EXPECT_LE(widest(langText(37) + " UP! (LV99)"), 440);
        EXPECT_LE(widest(langText(8) + " +99999"), 440);
    }
}

}  // namespace
}  // namespace purlo
