// The options inside the main menu: music and effects switches, the back
// button and the Android terms button.
#include <algorithm>

#include "menus/main_menu.h"
#include "menus/menu_art.h"
#include "menus/menu_common.h"
#include "menus/menu_kinds.h"
#include "platform/runtime.h"
#include "save/save.h"
#include "state/effects_gain.h"
#include "state/game_state.h"
#include "text/text_style.h"

namespace purlo {

namespace {
constexpr double kLabelX = 220, kSwitchX = 440;
}

// The back button is made first because it keeps the ids of the other controls; destroying it
// takes them all down.
void openOptions() {
    gs().isSetting = 1;
    destroyMainMenuButtons();
    auto* back =
        rt().createAs<obj_optionBack>("obj_optionBack", kMenuColRight, kMenuRow3, kMenuButtonDepth);
    if (!back) return;
    menuAdopt(back);
    back->adopt(rt().create("obj_bgm", kLabelX, kMenuRow1, kMenuButtonDepth));
    back->adopt(rt().create("obj_optionVolumebtn", kSwitchX, kMenuRow1, kMenuButtonDepth));
    back->adopt(rt().create("obj_sfx", kLabelX, kMenuRow2, kMenuButtonDepth));
    back->adopt(rt().create("obj_optionSFXbtn", kSwitchX, kMenuRow2, kMenuButtonDepth));
    back->adopt(rt().create("obj_gameTermsBtnAndroid", kMenuColLeft, kMenuRow3, kMenuTopDepth));
}

void obj_optionLabel::onDraw() {
    drawSelf();
    scr_menuBtnStyle();
    // Centred on the plate right of its icon badge.
    drawFittedLabel(x + art::kBadgeLabelShift, y, langText(label()), 180, 0.8);
}

void OptionSwitch::onCreate() {
    obj_superBtn::onCreate();
    // Picks the picture for the stored setting at once, replacing the one the kind was registered
    // with.
    onStep();
}

void OptionSwitch::onStep() {
    sprite = flag() != 0 ? art::kSwitchOn : art::kSwitchOff;
}

void OptionSwitch::onClick() {
    // The new state is the opposite of the stored one: 0 turns on, any other value turns off.
    // flag() is a reference into the game state, so the assignment below changes the setting
    // itself, and the save must follow it to write the new value.
    const bool on = flag() == 0;
    turn(on);
    flag() = on ? 1 : 0;
    onStep();
    scr_gameSave();
}

double& obj_optionVolumebtn::flag() const {
    return gs().BGM;
}

void obj_optionVolumebtn::turn(bool on) {
    if (on)
        startMusic();
    else
        stopMusic();
}

double& obj_optionSFXbtn::flag() const {
    return gs().SFX;
}

void obj_optionSFXbtn::turn(bool on) {
    setEffectsOn(on);
}

void obj_optionBack::onCreate() {
    obj_superBtn::onCreate();
    sprite = art::kOptionBack;
}

void obj_optionBack::adopt(Entity* e) {
    // Ids are kept, not pointers, so a control that has gone in the meantime is simply not found
    // in onDestroy.
    if (e) owned_.push_back(e->id);
}

void obj_optionBack::onDestroy() {
    for (long long id : owned_)
        if (Entity* e = rt().byId(id)) e->destroy();
    owned_.clear();
}

void obj_optionBack::onClick() {
    // Only marks the button; it is removed at the end of the pass, so the lines after this still
    // run on a live object.
    destroy();
    createMainMenuButtons();
    gs().isSetting = 0;
}

}  // namespace purlo
