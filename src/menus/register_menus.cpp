// Registration of every kind and screen of the menus subsystem.
#include "menus/goal.h"
#include "menus/main_menu.h"
#include "menus/menu_art.h"
#include "menus/menu_kinds.h"
#include "platform/runtime.h"
#include "state/startup.h"
#include "ui/background.h"

namespace purlo {

namespace {

constexpr const char* kPlacerKind = "obj_gotoPlacer";

// Each screen below calls this first, since any of them may be the one opened first. The placer is
// made as a global instance, and the check keeps it to one.
void ensurePlacer(Runtime& r) {
    if (!r.instanceExists(kPlacerKind)) r.createGlobal(kPlacerKind);
}

}  // namespace

void registerMenus(Runtime& rt) {
    Registry& k = rt.registry;
    // One click sound list shared by the button kinds below.
    const std::vector<std::string> click = {kClickSound};

    // Main menu and its buttons.
    k.add<obj_mainMenu>(kMainMenuKind, "", art::kMenuPanel);
    k.add<obj_shopBtn>("obj_shopBtn", kSuperMenuBtnKind, art::kMenuShopBtn, click);
    k.add<obj_restRoomBtn>("obj_restRoomBtn", kSuperMenuBtnKind, art::kMenuUpgradeBtn, click);
    k.add<obj_dogamBtn>("obj_dogamBtn", kSuperMenuBtnKind, art::kMenuDogamBtn, click);
    k.add<obj_goalBtn>("obj_goalBtn", kSuperMenuBtnKind, art::kMenuGoalBtn, click);
    k.add<obj_helpBtn>("obj_helpBtn", kSuperMenuBtnKind, art::kMenuHelpBtn, click);
    k.add<obj_optionBtn>("obj_optionBtn", kSuperMenuBtnKind, art::kMenuOptionBtn, click);
    k.add<obj_gameEndBtn>("obj_gameEndBtn", kSuperBtnKind, art::kMenuEndBtn, click);
    k.add<obj_gameTermsBtn>("obj_gameTermsBtn", kSuperBtnKind, art::kMenuTermsBtn, click);
    // A separate kind with the same picture as obj_gameTermsBtn; this is the one openOptions()
    // places beside the back button.
    k.add<obj_gameTermsBtnAndroid>("obj_gameTermsBtnAndroid", kSuperBtnKind, art::kMenuTermsBtn,
                                   click);
    k.add<obj_bannerButton>("obj_bannerButton", kSuperBtnKind, art::kBanner0, click);

    registerGoal(rt);

    // Options.
    k.add<obj_bgm>("obj_bgm", "", art::kOptionLabelMusic);
    k.add<obj_sfx>("obj_sfx", "", art::kOptionLabelSfx);
    // The picture given for both switches is only a starting value: OptionSwitch picks on or off
    // from the stored setting when it is created and at every step.
    k.add<obj_optionVolumebtn>("obj_optionVolumebtn", kSuperBtnKind, art::kSwitchOn, click);
    k.add<obj_optionSFXbtn>("obj_optionSFXbtn", kSuperBtnKind, art::kSwitchOn, click);
    k.add<obj_optionBack>("obj_optionBack", kSuperBtnKind, art::kOptionBack, click);

    // Go-to buttons.
    registerGotoButtons(rt);
    k.add<obj_gotoPlacer>(kPlacerKind);

    // Caution, title, help.
    k.add<obj_cautionPanel>("obj_cautionPanel", "", art::kCautionPanel);
    k.add<obj_cautionOKbtn>("obj_cautionOKbtn", kSuperBtnKind, art::kCautionOK, click);
    // The English picture is likewise a starting value, which obj_mainTitle::onCreate replaces by
    // language. The names used here and in create() calls are plain strings, so a renamed kind
    // must be changed in both.
    k.add<obj_mainTitle>("obj_mainTitle", "", "spr_maintitle_eng", {art::kMusic});
    k.add<obj_mainStartBtn>("obj_mainStartBtn", kSuperMenuBtnKind, art::kStartBtn, click);
    k.add<obj_mainReset>("obj_mainReset", kSuperMenuBtnKind, art::kResetBtn, click);
    k.add<obj_mainTitleCleaner>("obj_mainTitleCleaner", "", art::kTitleCat);
    k.add<obj_firstHelpPanel>("obj_firstHelpPanel", "", art::kHelpPlain);
    k.add<obj_firstHelpOKbtn>("obj_firstHelpOKbtn", kSuperBtnKind, art::kHelpOK, click);
    k.add<obj_helpBathMenu>(kHelpBathMenuKind, "", art::kHelpPlain);

    // The setup functions capture nothing and work on the runtime handed to them, so they do not
    // depend on this function's locals still existing when a screen opens.
    addTableScreen(rt, kCautionScreen, [](Runtime& r) {
        ensurePlacer(r);
        r.create("obj_cautionPanel");
    });
    addTableScreen(rt, kTitleScreen, [](Runtime& r) {
        ensurePlacer(r);
        r.create("obj_mainTitle", 0, 0, 1000);
        // obj_mainTitleCleaner::onCreate sets y to its own floor constant, also 940, so a new
        // floor height has to be changed in both places.
        r.create("obj_mainTitleCleaner", 120, 940, -940);
        r.create("obj_mainStartBtn", kScreenW / 2, 745, -1000);
        // In the corner, its bottom edge 4 units above the screen's.
        r.create("obj_mainReset", 500, 994, -1000);
    });
    addTableScreen(rt, kHelpScreen, [](Runtime& r) {
        ensurePlacer(r);
        r.create(kBgChangerKind);
        r.create("obj_firstHelpPanel", 10, 172, -100);
    });

    // The caution screen is the entry point. The title's start button later leads on to the help
    // screen or the bath hall, depending on firstGame.
    setScreenAfterStart(kCautionScreen);
}

}  // namespace purlo
