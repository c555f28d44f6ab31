// The title screen: the title picture by language with the music rule, the
// start and reset buttons and the walking cat.
#include "menus/menu_art.h"
#include "menus/menu_common.h"
#include "menus/menu_kinds.h"
#include "platform/runtime.h"
#include "save/save.h"
#include "state/game_state.h"
#include "text/text_style.h"

namespace purlo {

namespace {
constexpr double kCatFloorY = 940;

// Only a firstGame of exactly 1 leads to the help screen; any other value goes to the bath hall.
std::string startTarget() {
    return gs().firstGame == 1 ? kHelpScreen : kScreenBath;
}
}  // namespace

// Codes without a case of their own, such as 2 or 5, get the English picture.
std::string titlePicture(int langCode) {
    switch (langCode) {
        case 1:
            return "sprite140_maintitle_0";
        case 3:
            return "spr_maintitle_ja";
        case 4:
            return "spr_maintitle_china";
        case 6:
            return "spr_maintitle_ptBR";
        case 7:
            return "spr_maintitle_ru";
        case 8:
            return "spr_maintitle_vi";
        case 11:
            return "spr_maintitle_taiwan";
        default:
            return "spr_maintitle_eng";
    }
}

void obj_mainTitle::onCreate() {
    x = 0;
    y = 0;
    // The title is scenery: with this off it takes no pointer events, and an animation speed of 0
    // holds its frame.
    solidHit = false;
    animSpeed = 0;
    sprite = titlePicture(gs().langCode);
    if (gs().BGM != 0)
        startMusic();
    else
        stopMusic();
}

void obj_mainTitle::onDraw() {
    drawSelf();
}

void obj_mainStartBtn::onCreate() {
    ojb_superMenuBtn::onCreate();
    sprite = art::kStartBtn;
    toRoom = startTarget();
}

void obj_mainStartBtn::onClick() {
    // Worked out again because firstGame may have changed since the button was created.
    toRoom = startTarget();
    gs().isMainMenu = 0;
    rt().gotoScreen(toRoom);
}

void obj_mainStartBtn::onDraw() {
    drawButton();
    scr_startBtnStyle();
    // From frame 1 on the label sits 3 units lower, so that it moves with the button's picture.
    drawLabel(x, y + (frame >= 1 ? 3 : 0), langText(4), 1, 1);
}

void obj_mainReset::onCreate() {
    ojb_superMenuBtn::onCreate();
    sprite = art::kResetBtn;
    toRoom = startTarget();
}

void obj_mainReset::onClick() {
    gs().isMainMenu = 0;
    // The order matters: reset first, then load, and only then startTarget(), so that the target
    // follows the firstGame of the loaded state and not the old one.
    scr_gameReset();
    scr_gameLoad();
    // The reloaded counts may differ from what the kept bath hall shows.
    gs().isItemBlockChanged = 1;
    toRoom = startTarget();
    rt().gotoScreen(toRoom);
}

void obj_mainReset::onDraw() {
    drawButton();
    scr_descSmallStyle();
    rt().drawState.color = kBlack;
    rt().drawText(x, y + (frame >= 1 ? 2 : 0), "RESET");
    // The draw state belongs to the runtime, not to this button, so the black set for the text is
    // put back to white for whatever is drawn next.
    rt().drawState.color = kWhite;
}

void obj_mainTitleCleaner::onCreate() {
    WalkingCleaner::onCreate();
    sprite = art::kTitleCat;
    // Set after the parent's handler so that this floor height wins over any y set there.
    y = kCatFloorY;
}

}  // namespace purlo
