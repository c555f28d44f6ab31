// The browser build cuts each font to the texts of the languages web/fonts.txt
// names for it: every font a text style picks for a language must name that
// language there (or "*"), or the page would draw those texts without glyphs.
// (The rising "+N" amounts use ft_itemDescription in every language; they are
// digits and signs, which every cut font keeps.)
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "text/fonts.h"
#include "text/text_style.h"
#include "text/text_table.h"

namespace purlo {
namespace {

std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    const auto b = s.find_last_not_of(" \t");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// "family|bold" -> the languages of its line.
std::map<std::string, std::set<std::string>> shippedFonts() {
    std::ifstream in(std::string(PURLO_ASSET_SRC) + "/../web/fonts.txt");
    std::map<std::string, std::set<std::string>> out;
    std::string line;
    while (std::getline(in, line)) {
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        std::stringstream fields(line);
        std::string family, weight, file, languages;
        std::getline(fields, family, '|');
        std::getline(fields, weight, '|');
        std::getline(fields, file, '|');
        std::getline(fields, languages, '|');
        std::stringstream words(languages);
        std::set<std::string>& set = out[trimmed(family) + "|" + trimmed(weight)];
        for (std::string w; words >> w;) set.insert(w);
    }
    return out;
}

TEST(WebFonts, EveryStylesFontKeepsTheTextsOfItsLanguages) {
    const auto shipped = shippedFonts();
    ASSERT_FALSE(shipped.empty()) << "web/fonts.txt is missing or empty";
    for (int style = 0; style < kTextStyleCount; ++style) {
        for (int code = 1; code < kLangSlots; ++code) {
            const std::string& name = styleFont(static_cast<TextStyle>(style), code);
            const FontSpec* spec = gameFont(name);
            ASSERT_NE(spec, nullptr) << name;
            const std::string key = spec->family + "|" + (spec->bold ? "bold" : "regular");
            auto it = shipped.find(key);
            ASSERT_NE(it, shipped.end()) << key << " is not in web/fonts.txt";
            EXPECT_TRUE(it->second.count("*") || it->second.count(kLangMembers[code]))
                << name << " (" << key << ") draws " << kLangMembers[code]
                << " texts; web/fonts.txt must name that language for it";
        }
    }
}

}  // namespace
}  // namespace purlo
