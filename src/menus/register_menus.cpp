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

void ensurePlacer(Runtime& r) {
    if (!r.instanceExists(kPlacerKind)) r.createGlobal(kPlacerKind);
}

}  // namespace

void registerMenus(Runtime& rt) {
    Registry& k = rt.registry;
    const std::vector<std::string> click = {kClickSound};

    // Main menu and its buttons.
    k.add<obj_mainMenu>(kMainMenuKind, "", art::kMenuPanel);
    k.add<obj_shopBtn>("obj_shopBtn", "ojb_superMenuBtn", art::kMenuShopBtn, click);
    k.add<obj_restRoomBtn>("obj_restRoomBtn", "ojb_superMenuBtn", art::kMenuUpgradeBtn, click);
    k.add<obj_dogamBtn>("obj_dogamBtn", "ojb_superMenuBtn", art::kMenuDogamBtn, click);
    k.add<obj_goalBtn>("obj_goalBtn", "ojb_superMenuBtn", art::kMenuGoalBtn, click);
    k.add<obj_helpBtn>("obj_helpBtn", "ojb_superMenuBtn", art::kMenuHelpBtn, click);
    k.add<obj_optionBtn>("obj_optionBtn", "ojb_superMenuBtn", art::kMenuOptionBtn, click);
    k.add<obj_gameEndBtn>("obj_gameEndBtn", "obj_superBtn", art::kMenuEndBtn, click);
    k.add<obj_gameTermsBtn>("obj_gameTermsBtn", "obj_superBtn", art::kMenuTermsBtn, click);
    k.add<obj_gameTermsBtnAndroid>("obj_gameTermsBtnAndroid", "obj_superBtn", art::kMenuTermsBtn,
                                   click);
    k.add<obj_bannerButton>("obj_bannerButton", "obj_superBtn", art::kBanner0, click);

    registerGoal(rt);

    // Options.
    k.add<obj_bgm>("obj_bgm", "", art::kOptionLabelMusic);
    k.add<obj_sfx>("obj_sfx", "", art::kOptionLabelSfx);
    k.add<obj_optionVolumebtn>("obj_optionVolumebtn", "obj_superBtn", art::kSwitchOn, click);
    k.add<obj_optionSFXbtn>("obj_optionSFXbtn", "obj_superBtn", art::kSwitchOn, click);
    k.add<obj_optionBack>("obj_optionBack", "obj_superBtn", art::kOptionBack, click);

    // Go-to buttons.
    k.add<obj_gotoBathBtn>("obj_gotoBathBtn", "obj_superBtn", art::kGotoBath, click);
    k.add<obj_gotoRestRoomBtn>("obj_gotoRestRoomBtn", "obj_superBtn", art::kGotoRestRoom, click);
    k.add<obj_gotoRestRoom2Btn>("obj_gotoRestRoom2Btn", "obj_superBtn", art::kGotoRestRoom2, click);
    k.add<obj_gotoSaunaBtn>("obj_gotoSaunaBtn", "obj_superBtn", art::kGotoSauna, click);
    k.add<obj_gotoRest3Btn>("obj_gotoRest3Btn", "obj_superBtn", art::kGotoRestRoom3, click);
    k.add<obj_gotoPlacer>(kPlacerKind);

    // Caution, title, help.
    k.add<obj_cautionPanel>("obj_cautionPanel", "", art::kCautionPanel);
    k.add<obj_cautionOKbtn>("obj_cautionOKbtn", "obj_superBtn", art::kCautionOK, click);
    k.add<obj_mainTitle>("obj_mainTitle", "", "spr_maintitle_eng", {art::kMusic});
    k.add<obj_mainStartBtn>("obj_mainStartBtn", "ojb_superMenuBtn", art::kStartBtn, click);
    k.add<obj_mainReset>("obj_mainReset", "ojb_superMenuBtn", art::kResetBtn, click);
    k.add<obj_mainTitleCleaner>("obj_mainTitleCleaner", "", art::kTitleCat);
    k.add<obj_firstHelpPanel>("obj_firstHelpPanel", "", art::kHelpPlain);
    k.add<obj_firstHelpOKbtn>("obj_firstHelpOKbtn", "obj_superBtn", art::kHelpOK, click);
    k.add<obj_helpBathMenu>("obj_helpBathMenu", "", art::kHelpPlain);

    addTableScreen(rt, kCautionScreen, [](Runtime& r) {
        ensurePlacer(r);
        r.create("obj_cautionPanel");
    });
    addTableScreen(rt, kTitleScreen, [](Runtime& r) {
        ensurePlacer(r);
        r.create("obj_mainTitle", 0, 0, 1000);
        r.create("obj_mainTitleCleaner", 120, 940, -940);
        r.create("obj_mainStartBtn", kScreenW / 2, 745, -1000);
        r.create("obj_mainReset", 500, 1000, -1000);
    });
    addTableScreen(rt, kHelpScreen, [](Runtime& r) {
        ensurePlacer(r);
        r.create(kBgChangerKind);
        r.create("obj_firstHelpPanel", 10, 172, -100);
    });

    setScreenAfterStart(kCautionScreen);
}

}  // namespace purlo
