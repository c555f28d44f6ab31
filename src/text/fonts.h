// The game's fonts by name (`ft_menu`, ...), each a Debian-packaged face at a
// pixel size on the 576 x 1024 logical screen: Noto Sans CJK for Korean,
// Japanese and both Chinese scripts, Noto Sans for the other scripts, the
// rounded Comfortaa for the English "kawaii" fonts.
#pragma once

#include <string>
#include <vector>

#include "platform/services.h"

namespace purlo {

class Runtime;

struct GameFont {
    std::string name;
    FontSpec spec;
};

// Every font the text styles use.
const std::vector<GameFont>& gameFonts();
// The FontSpec of a font by name, or null.
const FontSpec* gameFont(const std::string& name);
// Registers every font with the runtime.
void registerFonts(Runtime& runtime);

}  // namespace purlo
