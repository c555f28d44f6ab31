/*
 * Puts together the strip along the top of the screen from separate entities: one button at the
 * left end and three displays. The two batch functions differ only in the button they pass to
 * createBar. The displays read the game state again at each draw, so code that changes money or
 * reputation need not notify them. The kinds are created by name, so registerTopBar has to run
 * before a bar is built.
 */
#include "bath/topbar.h"

#include "bath/bath_ui.h"
#include "menus/main_menu.h"
#include "menus/super_btn.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "text/lang.h"
#include "text/outline.h"
#include "text/text_style.h"

namespace purlo {

namespace {

constexpr double kBarY = 35;
constexpr double kBarDepth = -1100;
constexpr Color kCounterOutline{70, 45, 30};
constexpr Color kReputationOutline{243, 116, 248};

// obj_guiMenuBtn: the main menu's button on the play screens.
struct ObjGuiMenuBtn : obj_superBtn {
    void onCreate() override {
        obj_superBtn::onCreate();
        depth = kBarDepth;
    }
    void onClick() override { toggleMainMenu(); }
};

// obj_upgradeExit: back to the play screen the player came from.
struct ObjUpgradeExit : obj_superBtn {
    void onCreate() override {
        obj_superBtn::onCreate();
        // Set after the base class's onCreate, so the bar's depth has the last word.
        depth = kBarDepth;
    }
    void onClick() override {
        gs().isMainMenu = 0;
        const std::string& room = gs().currentRoom;
        // A currentRoom without a registered screen leads to the bath hall. The conditional yields
        // a new string, so gotoScreen receives a copy rather than a reference into the game state.
        rt().gotoScreen(rt().screenDef(room) ? room : "rm_bath00");
    }
};

// A counter: its panel, its icon at 0.8 scale and the value 20 units to its
// right.
class Counter : public Entity {
  public:
    // A pointer to member picks the field, which lets one class serve both currencies. The icon is
    // held as a bare pointer, so it must outlive the counter, as the string constants passed below
    // do.
    Counter(double GameState::*field, const char* icon) : field_(field), icon_(icon) {}
    void onCreate() override {
        depth = kBarDepth;
        solidHit = false;
    }
    void onDraw() override {
        drawSelf();
        rt().drawSprite(icon_, 0, x, y, 0.8, 0.8);
        scr_descNormalStyle();
        DrawState& d = rt().drawState;
        d.halign = HAlign::Left;
        d.valign = VAlign::Middle;
        d.color = kWhite;
        draw_text_outline(x + 20, y, formatAmount(gs().*field_), 2, kCounterOutline, 8);
    }

  private:
    double GameState::*field_;
    const char* icon_;
};

struct ObjGuiMoney : Counter {
    ObjGuiMoney() : Counter(&GameState::money, kAcornIcon) {}
};
struct ObjGuiGoldMoney : Counter {
    ObjGuiGoldMoney() : Counter(&GameState::goldMoney, kGoldAcornIcon) {}
};

// obj_guiReputation: "Reputation 1234", right-aligned at its position.
struct ObjGuiReputation : Entity {
    void onCreate() override {
        depth = kBarDepth;
        solidHit = false;
    }
    void onDraw() override {
        drawSelf();
        scr_descNormalStyle();
        DrawState& d = rt().drawState;
        d.halign = HAlign::Right;
        d.valign = VAlign::Middle;
        d.color = kWhite;
        const int lang = gs().langCode;
        // The text is anchored at its right end, so a longer one grows leftwards towards the gold
        // counter. Outside these three languages it is drawn at 80 % width: 200 units become 160.
        const double squeeze = (lang == kKorean || lang == kJapanese || lang == kChinese) ? 1 : 0.8;
        draw_text_outline_ext(x, y, langText(8) + " " + formatAmount(gs().reputation), 2,
                              kReputationOutline, 8, squeeze, 1);
    }
};

// Does not look for an existing bar: a second call on the same screen would stack another set on
// the first. Only the item tray is guarded against a duplicate.
void createBar(const char* leftButton) {
    Runtime& r = rt();
    r.create(leftButton, 60, kBarY);
    r.create("obj_guiMoney", 150, kBarY);
    r.create("obj_guiGoldMoney", 320, kBarY);
    r.create("obj_guiReputation", 570, kBarY);
    // The bath hall's item tray comes with its bar.
    if (r.screen() && r.currentScreen() == "rm_bath00" && !r.instanceExists("obj_itemController"))
        r.create("obj_itemController");
}

}  // namespace

void gui_main_batch() {
    createBar("obj_guiMenuBtn");
}
void gui_shop_batch() {
    createBar("obj_upgradeExit");
}

void registerTopBar(Runtime& rt) {
    // Comes before the kinds below, two of which name obj_superBtn as their parent.
    registerCommonButtons(rt);
    Registry& r = rt.registry;
    r.add<ObjGuiMenuBtn>("obj_guiMenuBtn", "obj_superBtn", "spr_guiMenuBtn", {kClickSound});
    r.add<ObjUpgradeExit>("obj_upgradeExit", "obj_superBtn", "spr_upgradeExit", {kClickSound});
    r.add<ObjGuiMoney>("obj_guiMoney", "", "spr_guiMoney");
    r.add<ObjGuiGoldMoney>("obj_guiGoldMoney", "", "spr_guiGoldMoney");
    r.add<ObjGuiReputation>("obj_guiReputation", "", "spr_guiReputation");
}

}  // namespace purlo
