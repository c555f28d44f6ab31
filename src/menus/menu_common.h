// Shared pieces of the menus subsystem: the layout of the main menu and the
// music switch.
#pragma once

#include <string>

#include "ui/labels.h"
#include "ui/screens.h"
#include "ui/super_btn.h"
#include "ui/topbar.h"

namespace purlo {

// The main menu panel's two button columns and rows (its corner kMenuX,
// kMenuY and its depth kMenuDepth are in ui/topbar.h).
constexpr double kMenuColLeft = 160, kMenuColRight = 416;
constexpr double kMenuRow1 = kMenuY + 230, kMenuRow2 = kMenuY + 345, kMenuRow3 = kMenuY + 460;
constexpr double kMenuBottomRow = kMenuY + 575;
// Depths: its buttons just above the panel, and one layer more for the
// buttons drawn "one drawing layer above the menu".
constexpr double kMenuButtonDepth = kMenuDepth - 1;
constexpr double kMenuTopDepth = kMenuDepth - 2;
constexpr double kBannerDepth = -20000;  // above everything else

// Starts the music unless it already plays; stops it. Both check the audio
// service, so calling them twice does no harm.
void startMusic();
void stopMusic();

}  // namespace purlo
