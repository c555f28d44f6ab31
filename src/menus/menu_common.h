// Shared pieces of the menus subsystem: the layout of the main menu, the save
// call of the switches and the help pages, and label drawing.
#pragma once

#include <string>

#include "menus/super_btn.h"

namespace purlo {

// The main menu panel's top-left corner and its two button columns and rows.
constexpr double kMenuX = 10, kMenuY = 172;
constexpr double kMenuColLeft = 160, kMenuColRight = 416;
constexpr double kMenuRow1 = kMenuY + 230, kMenuRow2 = kMenuY + 345, kMenuRow3 = kMenuY + 460;
constexpr double kMenuBottomRow = kMenuY + 575;
// Depths: the panel, its buttons just above it, and one layer more for the
// buttons drawn "one drawing layer above the menu". The menu stands in front
// of the level-up popup (-10000, its button one layer up) and of the
// particles (-10000), so an opened menu covers them whole.
constexpr double kMenuDepth = -10010;
constexpr double kMenuButtonDepth = kMenuDepth - 1;
constexpr double kMenuTopDepth = kMenuDepth - 2;
constexpr double kBannerDepth = -20000;  // above everything else

// The effects group's gain while effects are on.
constexpr double kEffectsOnGain = 0.3;
constexpr int kEffectsFadeMs = 150;

// Writes the game at once (the switches and the last help page).
void menuSave();

// Starts the music unless it already plays; stops it. Both check the audio
// service, so calling them twice does no harm.
void startMusic();
void stopMusic();

// Text N of the language table with the outline every label uses (black, r 4,
// 8 copies), drawn at (x, y) scaled by xs, ys in the current style.
void drawLabel(double x, double y, const std::string& text, double xs = 1, double ys = 1);

// The same, shrunk (keeping its proportions) so that it is no wider than
// `maxWidth` in the current font.
void drawFittedLabel(double x, double y, const std::string& text, double maxWidth,
                     double scale = 1);

// The play screens: the bath hall, the sauna and the three rest rooms.
bool isPlayScreen(const std::string& screen);

}  // namespace purlo
