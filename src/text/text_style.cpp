/*
 * Maps a text style and the current language to a font name and writes it to the runtime's draw
 * state. The style picks a row and the language code a column of one fixed table. The button,
 * description, shop and dogam setters also set centred alignment and white; the other two change
 * the font alone. What they set stays in the draw state for later drawing, so call a setter before
 * the text it is meant for.
 */
#include "text/text_style.h"

#include <array>

#include "platform/runtime.h"
#include "state/game_state.h"

namespace purlo {

namespace {

// Font columns: langCode 1, 2, 3, 4, 5-10, 11.
enum Column { kColKo, kColEn, kColJa, kColZh, kColGlobal, kColTw, kColumns };

// One row: font names in the order of Column.
struct StyleFonts {
    std::array<std::string, kColumns> font;
};

const std::array<StyleFonts, kTextStyleCount>& styleTable() {
    // Rows must follow the numeric order of TextStyle, which indexes them directly. A style added
    // without a row would get empty font names.
    static const std::array<StyleFonts, kTextStyleCount> table = {{
        {{"ft_menu", "ft_kawaiiBig", "ft_noto_big", "ft_china_big", "ft_noto_global_big",
          "ft_taiwan_big"}},
        // Japanese shows its start label half as large again, drawn at that size.
        {{"ft_start", "ft_start", "ft_noto_start", "ft_china_big", "ft_noto_global_big",
          "ft_taiwan_big"}},
        {{"ft_itemDescription", "ft_kawaii", "ft_noto_normal", "ft_china_normal",
          "ft_noto_global_normal", "ft_taiwan_normal"}},
        {{"ft_itemDescriptionSmall", "ft_kawaiiSmall", "ft_noto_small", "ft_china_small",
          "ft_noto_global_small", "ft_taiwan_small"}},
        {{"ft_itemDescriptionSmall", "ft_kawaii", "ft_noto_small", "ft_china_small",
          "ft_noto_global_normal", "ft_taiwan_small"}},
        {{"ft_itemDescription", "ft_gm_23", "ft_noto_normal", "ft_china_normal",
          "ft_noto_global_normal", "ft_taiwan_normal"}},
        {{"ft_little", "ft_kawaiiSmall", "ft_noto_verySmall", "ft_china_verySmall",
          "ft_noto_global_small", "ft_taiwan_verySmall"}},
        {{"ft_itemNumber", "ft_itemNumber", "ft_itemNumber", "ft_itemNumber", "ft_itemNumber",
          "ft_itemNumber"}},
    }};
    return table;
}

Column columnOf(int langCode) {
    switch (langCode) {
        case 1:
            return kColKo;
        case 3:
            return kColJa;
        case 4:
            return kColZh;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            return kColGlobal;
        case 11:
            return kColTw;
        // Covers English (2) and any code not listed, so an unset or unknown language still gets a
        // usable column.
        default:
            return kColEn;
    }
}

void fontOnly(TextStyle style) {
    // The language is read on each call, so a changed langCode takes effect the next time a style
    // is set.
    rt().drawState.font = styleFont(style, gs().langCode);
}

void centredWhite(TextStyle style) {
    // A reference, so the assignments reach the runtime's own state rather than a copy.
    DrawState& d = rt().drawState;
    d.halign = HAlign::Center;
    d.valign = VAlign::Middle;
    d.color = kWhite;
    fontOnly(style);
}

}  // namespace

const std::string& styleFont(TextStyle style, int langCode) {
    // The style must be below kTextStyleCount, as the index is not checked. Code 7, for example,
    // reads the kColGlobal column. The returned reference points into the static table and stays
    // valid.
    return styleTable()[static_cast<std::size_t>(style)].font[columnOf(langCode)];
}

void scr_menuBtnStyle() {
    centredWhite(TextStyle::MenuBtn);
}
void scr_startBtnStyle() {
    centredWhite(TextStyle::StartBtn);
}
void scr_descNormalStyle() {
    centredWhite(TextStyle::DescNormal);
}
void scr_descSmallStyle() {
    centredWhite(TextStyle::DescSmall);
}
void scr_shopFontStyle() {
    centredWhite(TextStyle::ShopFont);
}
void scr_dogamFontStyle() {
    centredWhite(TextStyle::DogamFont);
}
void scr_setFontLittle18() {
    // Alignment and colour stay as the caller left them.
    fontOnly(TextStyle::Little18);
}
void scr_setItemNumberStyle() {
    fontOnly(TextStyle::ItemNumber);
}

}  // namespace purlo
