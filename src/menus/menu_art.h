// Picture and sound names of the menus, options, caution, title and help
// screens, with the sizes the layout expects (logical units = pixels). Every
// button picture has two frames: 0 normal, 1 pressed; origin at its centre
// unless noted.
#pragma once

#include "ui/walking_cleaner.h"

namespace purlo::art {

// Main menu panel, 556 x 640, origin top-left; drawn at (10, 172).
constexpr const char* kMenuPanel = "spr_mainMenuPanel";
// Labelled menu button, 240 x 100, plain and with an icon badge at its left
// (shop, upgrade, collection book, goal).
constexpr const char* kMenuBtn = "spr_menuBtn";
constexpr const char* kMenuShopBtn = "spr_menuShopBtn";
constexpr const char* kMenuUpgradeBtn = "spr_menuUpgradeBtn";
constexpr const char* kMenuDogamBtn = "spr_menuDogamBtn";
constexpr const char* kMenuGoalBtn = "spr_menuGoalBtn";
// Help button (a question mark) and options button (a gear), 240 x 100.
constexpr const char* kMenuHelpBtn = "spr_menuHelpBtn";
constexpr const char* kMenuOptionBtn = "spr_menuOptionBtn";
// Small labelled button, 220 x 76, plain and with an icon badge at its left
// (game end, terms).
constexpr const char* kMenuSmallBtn = "spr_menuSmallBtn";
constexpr const char* kMenuEndBtn = "spr_menuEndBtn";
constexpr const char* kMenuTermsBtn = "spr_menuTermsBtn";
// Cross-promotion banners of the two promoted games, 240 x 90.
constexpr const char* kBanner0 = "spr_bannerGame00";
constexpr const char* kBanner1 = "spr_bannerGame01";

// Options: label plate 280 x 90 (text drawn on it; the music and effects
// plates carry an icon badge at their left), switch pictures 110 x 90, back
// button 220 x 76.
constexpr const char* kOptionLabel = "spr_optionLabel";
constexpr const char* kOptionLabelMusic = "spr_optionLabelMusic";
constexpr const char* kOptionLabelSfx = "spr_optionLabelSfx";
constexpr const char* kSwitchOn = "spr_menuOK";
constexpr const char* kSwitchOff = "spr_menuCancle";
constexpr const char* kOptionBack = "spr_optionBack";

// Go-to buttons, 130 x 130; the label sits 14 above the centre.
constexpr const char* kGotoBath = "spr_gotoBathBtn";
constexpr const char* kGotoRestRoom = "spr_gotoRestRoomBtn";
constexpr const char* kGotoRestRoom2 = "spr_gotoRestRoom2Btn";
constexpr const char* kGotoSauna = "spr_gotoSaunaBtn";
constexpr const char* kGotoRestRoom3 = "spr_gotoRestRoom3Btn";

// Caution screen: panel 520 x 300 origin top-left, OK button 180 x 70, the
// studio logo 320 x 110.
constexpr const char* kCautionPanel = "spr_cautionPanel";
constexpr const char* kCautionOK = "spr_cautionOKbtn";
constexpr const char* kStudioLogo = "spr_studioLogo";

// Title: full-screen pictures 576 x 1024, origin top-left, one per language
// (see titlePicture()); start button 280 x 100; reset button 130 x 56; the
// walking cat 120 x 140, origin bottom centre, facing right, 4 walking frames.
constexpr const char* kStartBtn = "spr_mainStartBtn";
constexpr const char* kResetBtn = "spr_mainReset";
constexpr const char* kTitleCat = kWalkingCleanerSprite;

// Help: pages 556 x 680, origin top-left, six frames each; the plain panel
// spr_helpRecPanel the same size, one frame; OK button 170 x 70.
constexpr const char* kHelpPlain = "spr_helpRecPanel";
// The pages whose texts the game draws: the panel with its empty ribbon (the
// same size), the page's illustration alone (12 frames: first-run pages, then
// the detailed ones; origin top centre) and the page counter (6 frames,
// origin centre).
constexpr const char* kHelpTextPanel = "spr_helpTextPanel";
constexpr const char* kHelpScene = "spr_helpScene";
constexpr const char* kHelpPageBadge = "spr_helpPageBadge";
constexpr const char* kHelpOK = "spr_firstHelpOKbtn";

// Labels on a button with an icon badge at its left are centred on the space
// right of the badge: this far right of the button's centre.
constexpr double kBadgeLabelShift = 25;

constexpr const char* kMusic = "snd_mainBGM00";

}  // namespace purlo::art
