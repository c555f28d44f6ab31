/*
 * Keeps one table of named fonts and serves it in two ways: a lookup by name, and a pass that
 * hands each entry to the runtime. Small builders fix the package per family, so a row gives
 * little more than a name and a size. The table is built on the first call of gameFonts and never
 * changes afterwards, so both uses see the same entries.
 */
#include "text/fonts.h"

#include "platform/runtime.h"

namespace purlo {

namespace {

constexpr const char* kCjkPackage = "fonts-noto-cjk";
constexpr const char* kNotoPackage = "fonts-noto-core";
constexpr const char* kRoundPackage = "fonts-comfortaa";

// Size classes on the logical screen.
constexpr int kBig = 34;
constexpr int kNormal = 26;
constexpr int kSmall = 22;
constexpr int kVerySmall = 18;

// The family picks the regional face; the KR, JP, SC and TC faces used below share this one
// package.
GameFont cjk(const char* name, const char* family, int size) {
    return {name, FontSpec{family, size, true, kCjkPackage}};
}
GameFont noto(const char* name, int size) {
    return {name, FontSpec{"Noto Sans", size, true, kNotoPackage}};
}
GameFont round(const char* name, int size) {
    return {name, FontSpec{"Comfortaa", size, true, kRoundPackage}};
}

}  // namespace

const std::vector<GameFont>& gameFonts() {
    // Sizes derived from the classes use integer arithmetic: kBig * 3 / 2 is 51, and kBig - 2 is
    // 32. The static keeps the entries in place, so pointers into them stay valid.
    static const std::vector<GameFont> fonts = {
        // Korean; ft_start also serves English, ft_itemDescription the floating numbers.
        cjk("ft_menu", "Noto Sans CJK KR", kBig),
        cjk("ft_start", "Noto Sans CJK KR", 40),
        cjk("ft_itemDescription", "Noto Sans CJK KR", kNormal),
        cjk("ft_itemDescriptionSmall", "Noto Sans CJK KR", kSmall),
        cjk("ft_little", "Noto Sans CJK KR", kVerySmall),
        // English.
        round("ft_kawaiiBig", kBig),
        round("ft_kawaii", kNormal),
        round("ft_kawaiiSmall", 20),
        round("ft_gm_23", 23),
        // Japanese.
        cjk("ft_noto_big", "Noto Sans CJK JP", kBig),
        cjk("ft_noto_normal", "Noto Sans CJK JP", kNormal),
        cjk("ft_noto_small", "Noto Sans CJK JP", kSmall),
        cjk("ft_noto_verySmall", "Noto Sans CJK JP", kVerySmall),
        cjk("ft_noto_start", "Noto Sans CJK JP", kBig * 3 / 2),
        // Chinese, simplified.
        cjk("ft_china_big", "Noto Sans CJK SC", kBig),
        cjk("ft_china_normal", "Noto Sans CJK SC", kNormal),
        cjk("ft_china_small", "Noto Sans CJK SC", kSmall),
        cjk("ft_china_verySmall", "Noto Sans CJK SC", kVerySmall),
        // Chinese for Taiwan and Hong Kong.
        cjk("ft_taiwan_big", "Noto Sans CJK TC", kBig),
        cjk("ft_taiwan_normal", "Noto Sans CJK TC", kNormal),
        cjk("ft_taiwan_small", "Noto Sans CJK TC", kSmall),
        cjk("ft_taiwan_verySmall", "Noto Sans CJK TC", kVerySmall),
        // Spanish, Portuguese, Russian, Vietnamese, Malay, Indonesian.
        noto("ft_noto_global_big", kBig - 2),
        noto("ft_noto_global_normal", kNormal - 2),
        noto("ft_noto_global_small", kSmall - 2),
        // Item counts, every language.
        noto("ft_itemNumber", 20),
    };
    return fonts;
}

const FontSpec* gameFont(const std::string& name) {
    // The match is exact and case-sensitive, and the first of two equal names would win. The
    // result points into the table, so the caller must not free it.
    for (const GameFont& f : gameFonts())
        if (f.name == name) return &f.spec;
    return nullptr;
}

void registerFonts(Runtime& runtime) {
    // Registration follows table order; a new row above is registered without a change here.
    for (const GameFont& f : gameFonts()) runtime.registerFont(f.name, f.spec);
}

}  // namespace purlo
