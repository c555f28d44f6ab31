// Checks of the shipped Language.json that catch real faults players would
// see: empty texts, characters the chosen font cannot draw, animals sharing a
// name, and tables shorter than the catalogues they name.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <string>

#include "platform/sdl/sdl_fonts.h"
#include "restrooms/acorn_pack.h"
#include "state/game_state.h"
#include "text/fonts.h"
#include "text/lang.h"
#include "text/text_style.h"
#include "visitors/popup_parts.h"

namespace purlo {
namespace {

class ShippedTexts : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        gs() = GameState{};
        std::string error;
        loaded = loadLanguageFile(std::string(PURLO_ASSET_SRC) + "/Language.json", error);
        loadError = error;
    }
    void SetUp() override { ASSERT_TRUE(loaded) << loadError; }

    static inline bool loaded = false;
    static inline std::string loadError;
};

// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::vector<char32_t> codePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

TEST_F(ShippedTexts, EveryTableIsLongEnoughAndEveryTextIsPresentInAllLanguages) {
    const std::map<std::string, std::size_t> minimum = {
        {"Language", 129},         {"facil_lang", 46},       {"animal_lang", 50},
        {"sauna_animal_lang", 32}, {"sauna_facil_lang", 15}, {"background_lang", 14},
        {"cloth_lang", 11},        {"repu_lang", 40},        {"facil2_lang", 19},
        {"facil3_lang", 12},       {"tube_lang", 6}};
    for (const LangMember& m : kLangTables) {
        const TextTable& t = gs().*m.table;
        auto need = minimum.find(m.member);
        if (need != minimum.end()) {
            EXPECT_GE(t.size(), need->second) << m.member;
        }
        for (std::size_t n = 0; n < t.size(); ++n)
            for (int lang = 1; lang <= 11; ++lang)
                EXPECT_FALSE(t.text(static_cast<long long>(n), lang).empty())
                    << m.member << " entry " << n << " language " << kLangMembers[lang];
    }
}

TEST_F(ShippedTexts, NoTwoAnimalsOfATableShareANameWithinALanguage) {
    const TextTable* tables[] = {&gs().animal_langData, &gs().sauna_animal_langData,
                                 &gs().tube_langData};
    for (const TextTable* t : tables)
        for (int lang = 1; lang <= 11; ++lang) {
            std::map<std::string, std::size_t> seen;
            for (std::size_t n = 0; n < t->size(); ++n) {
                const std::string& name = t->text(static_cast<long long>(n), lang);
                auto [it, fresh] = seen.emplace(name, n);
                EXPECT_TRUE(fresh) << kLangMembers[lang] << ": entries " << it->second << " and "
                                   << n << " are both \"" << name << "\"";
            }
        }
}

// Every character of every text has a glyph in every font that the styles of
// its language use (the '#' line break is not drawn). The item-number style
// only ever draws counts, so it is left out.
TEST_F(ShippedTexts, EveryCharacterHasAGlyphInTheFontsOfItsLanguage) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (int lang = 1; lang <= 11; ++lang) {
        std::set<std::string> fontNames;
        for (int s = 0; s < kTextStyleCount; ++s)
            if (static_cast<TextStyle>(s) != TextStyle::ItemNumber)
                fontNames.insert(styleFont(static_cast<TextStyle>(s), lang));
        std::set<char32_t> used;
        for (const LangMember& m : kLangTables) {
            const TextTable& t = gs().*m.table;
            for (std::size_t n = 0; n < t.size(); ++n)
                for (char32_t cp : codePoints(t.text(static_cast<long long>(n), lang)))
                    if (cp != '#' && cp != '\n' && cp != ' ') used.insert(cp);
        }
        for (const std::string& fontName : fontNames) {
            const FontSpec* spec = gameFont(fontName);
            ASSERT_NE(spec, nullptr) << fontName;
            sdl::FontFile file;
            ASSERT_TRUE(sdl::matchFontFile(spec->family, spec->bold, file)) << spec->family;
            ASSERT_TRUE(file.familyOk)
                << spec->family << " is not installed (" << spec->package << ")";
            TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), 20, file.index);
            ASSERT_NE(font, nullptr) << file.path;
            std::string missing;
            for (char32_t cp : used)
                if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)))
                    missing += " " + std::to_string(static_cast<unsigned>(cp));
            EXPECT_TRUE(missing.empty()) << kLangMembers[lang] << " in " << fontName << " ("
                                         << spec->family << ") lacks code points" << missing;
            TTF_CloseFont(font);
        }
    }
    TTF_Quit();
}

// The size of a text drawn in a style's font for a language: its widest line
// and its lines' height ("#" breaks lines).
struct TextSize {
    double w = 0, h = 0;
};
TextSize measure(TextStyle style, int lang, const std::string& text) {
    TextSize out;
    const FontSpec* spec = gameFont(styleFont(style, lang));
    if (!spec) return out;
    TTF_Font* font = sdl::FontLibrary::instance().font(*spec);
    if (!font) return out;
    std::string line;
    int lines = 0;
    auto flush = [&] {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, line.empty() ? " " : line.c_str(), &w, &h);
        out.w = std::max(out.w, static_cast<double>(w));
        ++lines;
        line.clear();
    };
    for (char c : text) {
        if (c == '#' || c == '\n')
            flush();
        else
            line += c;
    }
    flush();
    out.h = lines * static_cast<double>(TTF_FontLineSkip(font));
    return out;
}

// The texts of rest room 1 and its visitors in their boxes. Every one is
// shrunk to fit its box when it must; none may shrink below 0.6 of its size,
// where it stops being easy to read on a phone.
TEST_F(ShippedTexts, RestRoomAndVisitorTextsFitTheirBoxesInEveryLanguage) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    struct Box {
        int text;
        TextStyle style;
        double w, h;
        double xs;  // width scale in every language but Korean
        const char* where;
    };
    const Box boxes[] = {
        {76, TextStyle::DescNormal, kPopupTextW, kPopupTextH, 0.9, "master popup"},
        {115, TextStyle::DescNormal, kPopupTextW, kPopupTextH, 1, "ticket popup"},
        {78, TextStyle::DescNormal, kPopupTextW, kPopupTextH, 1, "bell video popup"},
        {79, TextStyle::DescNormal, kPopupTextW, kPopupTextH, 1, "video loading"},
        {91, TextStyle::DescNormal, kPopupTextW, kPopupTextH, 1, "worker popup"},
        {82, TextStyle::DescNormal, kResultTextW, 44, 1, "result: discovery"},
        {83, TextStyle::DescNormal, kResultTextW, 44, 1, "result: level up"},
        {85, TextStyle::DescNormal, kTrophyTextW, kTrophyTextH, 1, "trophy popup"},
        {77, TextStyle::DescNormal, 250, 64, 0.8, "bell balloon"},
        {7, TextStyle::DescSmall, kHintWidth, 30, 1, "acorn pack hint"},
    };
    for (const Box& b : boxes)
        for (int lang = 1; lang <= 11; ++lang) {
            const TextSize t = measure(b.style, lang, gs().langData.text(b.text, lang));
            ASSERT_GT(t.w, 0) << b.where;
            const double xs = lang == 1 ? 1 : b.xs;
            const double scale = std::min({1.0, b.w / (t.w * xs), b.h / t.h});
            EXPECT_GE(scale, 0.6) << b.where << " (text " << b.text << ") in " << kLangMembers[lang]
                                  << " is " << t.w * xs << " x " << t.h << " for a box of " << b.w
                                  << " x " << b.h;
        }
    sdl::FontLibrary::instance().closeAll();
    TTF_Quit();
}

}  // namespace
}  // namespace purlo

namespace purlo {
namespace {

// The upgrade screens' texts in the fonts of every language, measured as the
// screens draw them: a text wider than its box is narrowed to fit, so here
// each must need no more than a modest narrowing to stay easy to read.
TEST_F(ShippedTexts, UpgradeScreenTextsFitTheirBoxesInEveryLanguage) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    struct Box {
        const char* what;
        TextStyle style;
        double width;
        std::vector<std::string> (*texts)(int lang);
    };
    static auto general = [](std::initializer_list<int> ns, int lang) {
        std::vector<std::string> out;
        for (int n : ns) {
            std::string line;
            // Notices break at '#': every line is a box of its own.
            for (char c : gs().langData.text(n, lang) + "#") {
                if (c != '#') {
                    line += c;
                    continue;
                }
                out.push_back(line);
                line.clear();
            }
        }
        return out;
    };
    const Box boxes[] = {
        {"facility names", TextStyle::ShopFont, 364,
         [](int lang) {
             std::vector<std::string> out;
             for (const TextTable* t :
                  {&gs().facil_langData, &gs().facil2_langData, &gs().facil3_langData,
                   &gs().sauna_facil_langData, &gs().background_langData, &gs().cloth_langData})
                 for (std::size_t n = 0; n < t->size(); ++n)
                     out.push_back(t->text(static_cast<long long>(n), lang));
             return out;
         }},
        {"button labels", TextStyle::ShopFont, 124,
         [](int lang) {
             return general({31, 32, 70, 71}, lang);
         }},
        {"in-use label (beside its check badge)", TextStyle::ShopFont, 96,
         [](int lang) { return general({33}, lang); }},
        {"reputation line", TextStyle::DescSmall, 364,
         [](int lang) {
             return std::vector<std::string>{gs().langData.text(8, lang) + ": +26000"};
         }},
        {"titles", TextStyle::ShopFont, 330,
         [](int lang) {
             return general({5, 6, 111, 92, 122, 102, 109}, lang);
         }},
        {"notices", TextStyle::ShopFont, 380,
         [](int lang) {
             return general({101, 114, 120}, lang);
         }},
    };
    constexpr double kLeastScale = 0.62;
    for (int lang = 1; lang <= 11; ++lang)
        for (const Box& box : boxes) {
            const FontSpec* spec = gameFont(styleFont(box.style, lang));
            ASSERT_NE(spec, nullptr);
            sdl::FontFile file;
            ASSERT_TRUE(sdl::matchFontFile(spec->family, spec->bold, file)) << spec->family;
            TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), spec->pixelSize, file.index);
            ASSERT_NE(font, nullptr) << file.path;
            if (spec->bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
            for (const std::string& text : box.texts(lang)) {
                int w = 0, h = 0;
                ASSERT_EQ(TTF_SizeUTF8(font, text.c_str(), &w, &h), 0);
                EXPECT_GE(box.width / std::max(w, 1), kLeastScale)
                    << kLangMembers[lang] << " " << box.what << ": \"" << text << "\" is " << w
                    << " wide for a box of " << box.width;
            }
            TTF_CloseFont(font);
        }
    TTF_Quit();
}

// Rest rooms 2 and 3 and the crane: where each text of the general table is
// drawn, in which style, and the box it must fit once shrunk to the box's
// width as the fitted labels do. `drawScale` is the scale the game draws it
// at before fitting; none may end below half its size.
TEST_F(ShippedTexts, RestRoomTwoAndThreeTextsFitTheirBoxesInEveryLanguage) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    struct Box {
        const char* where;
        int text;
        TextStyle style;
        double width, height;
        double drawScale = 1;
    };
    const Box boxes[] = {
        {"rest room 2 offer panel", 114, TextStyle::DescNormal, 480, 140},
        {"rest room 3 offer panel", 120, TextStyle::DescNormal, 480, 140},
        {"opening panels' buy button", 31, TextStyle::MenuBtn, 120, 50},
        {"crane play popup", 112, TextStyle::DescNormal, 414, 106, 0.9},
        {"crane result: caught", 113, TextStyle::DescNormal, 460, 33, 0.85},
        // On the go-to button's light band (30 high), outline included.
        {"rest room 3 go-to button", 122, TextStyle::DescNormal, 112, 40},
        {"tube row, locked", 123, TextStyle::ShopFont, 364, 70},
    };
    for (const Box& b : boxes)
        for (int lang = 1; lang <= 11; ++lang) {
            const std::string text = gs().langData.text(b.text, lang);
            const TextSize t = measure(b.style, lang, text);
            ASSERT_GT(t.w, 0) << b.where;
            const double w = t.w * b.drawScale, h = t.h * b.drawScale;
            const double fit = w > b.width ? b.width / w : 1;
            EXPECT_LE(h * fit, b.height + 0.5)
                << b.where << " (text " << b.text << ") in " << kLangMembers[lang] << " is "
                << h * fit << " high: \"" << text << "\"";
            EXPECT_GE(fit * b.drawScale, 0.5) << b.where << " (text " << b.text << ") in "
                                              << kLangMembers[lang] << " shrinks to " << fit;
        }
    sdl::FontLibrary::instance().closeAll();
    TTF_Quit();
}

// The texts of the shops and collection books in the boxes their rows give
// them, measured as the rows draw them: a text too wide for its box is
// narrowed to fit; none may need narrowing below 0.75 of its width. `scale`
// is the narrowing a row applies first (item names at 90 % in some
// languages, the find-now lines at 70-80 %).
TEST_F(ShippedTexts, ShopAndBookTextsFitTheirBoxesInEveryLanguage) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    struct Box {
        const char* what;
        TextStyle style;
        double width;
        std::vector<std::string> (*texts)(int lang);
        double (*scale)(int lang);
    };
    static const auto one = [](int) { return 1.0; };
    static const auto entries = [](std::initializer_list<int> ns, int lang) {
        std::vector<std::string> out;
        for (int n : ns) out.push_back(gs().langData.text(n, lang));
        return out;
    };
    // The lucky box's line: text 84, ": ", an item's name and its amount.
    static const auto wonLines = [](int first, int last, const char* amount, int lang) {
        std::vector<std::string> out;
        for (int n = first; n <= last; ++n)
            out.push_back(gs().langData.text(84, lang) + ": " + gs().langData.text(n, lang) +
                          amount);
        return out;
    };
    const Box boxes[] = {
        {"header titles", TextStyle::ShopFont, 330,
         [](int l) {
             return entries({5, 92}, l);
         },
         one},
        {"buy and set buttons", TextStyle::ShopFont, 124,
         [](int l) {
             return entries({31, 32}, l);
         },
         one},
        {"lucky-box button", TextStyle::ShopFont, 112,
         [](int l) {
             return entries({34, 69}, l);
         },
         one},
        {"lucky popup's title", TextStyle::ShopFont, 230, [](int l) { return entries({29}, l); },
         one},
        {"offer rows", TextStyle::ShopFont, 228,
         [](int l) {
             return entries({27, 28, 29, 30}, l);
         },
         one},
        {"item names", TextStyle::ShopFont, 228,
         [](int l) {
             return entries({17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 95, 96, 97, 98, 99}, l);
         },
         [](int l) { return l >= 5 && l <= 10 ? 0.9 : 1.0; }},
        {"bath lucky line", TextStyle::ShopFont, 360,
         [](int l) { return wonLines(17, 26, " X25", l); }, one},
        {"sauna lucky line", TextStyle::DogamFont, 360,
         [](int l) { return wonLines(95, 99, " X 3", l); }, one},
        {"VIP level", TextStyle::DogamFont, 140,
         [](int l) { return std::vector<std::string>{gs().langData.text(36, l) + " 99"}; }, one},
        {"find-now lines", TextStyle::DogamFont, 396,
         [](int l) {
             return entries({74, 75}, l);
         },
         [](int l) { return l == 1                        ? 1.0
                            : l == 7 || l == 9 || l == 10 ? 0.7
                                                          : 0.8; }},
        {"reputation needed", TextStyle::DogamFont, 396,
         [](int l) { return std::vector<std::string>{gs().langData.text(86, l) + ": 160000"}; },
         one},
        {"animal names", TextStyle::DogamFont, 250,
         [](int l) {
             std::vector<std::string> out;
             for (const TextTable* t : {&gs().animal_langData, &gs().sauna_animal_langData})
                 for (std::size_t n = 0; n < t->size(); ++n)
                     out.push_back(t->text(static_cast<long long>(n), l));
             return out;
         },
         one},
    };
    for (int lang = 1; lang <= 11; ++lang)
        for (const Box& box : boxes)
            for (const std::string& text : box.texts(lang)) {
                const double drawn = measure(box.style, lang, text).w * box.scale(lang);
                ASSERT_GT(drawn, 0) << box.what;
                EXPECT_LE(drawn * 0.75, box.width)
                    << box.what << ", " << kLangMembers[lang] << ": \"" << text << "\" is " << drawn
                    << " wide for a box of " << box.width;
            }
    sdl::FontLibrary::instance().closeAll();
    TTF_Quit();
}

}  // namespace
}  // namespace purlo
