// Text styles: each chooses the font for one purpose by `langCode`; all but
// the last two also set centred alignment and white colour in the runtime's
// drawing state.
#pragma once

#include <string>

namespace purlo {

void scr_menuBtnStyle();
void scr_startBtnStyle();
void scr_descNormalStyle();
void scr_descSmallStyle();
void scr_shopFontStyle();
void scr_dogamFontStyle();
void scr_setFontLittle18();     // font only
void scr_setItemNumberStyle();  // font only

enum class TextStyle {
    MenuBtn,
    StartBtn,
    DescNormal,
    DescSmall,
    ShopFont,
    DogamFont,
    Little18,
    ItemNumber
};
constexpr int kTextStyleCount = 8;

// The font a style uses for a language code (any code outside 1-11 counts as English).
const std::string& styleFont(TextStyle style, int langCode);

}  // namespace purlo
