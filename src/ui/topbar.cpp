// The top bar's counters and left button, and the main menu's toggle.
#include "ui/topbar.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"
#include "state/game_state.h"
#include "text/lang.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/effects.h"
#include "ui/labels.h"
#include "ui/screens.h"
#include "ui/super_btn.h"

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
        depth = kBarDepth;
    }
    void onClick() override { leaveToCurrentRoom(); }
};

// Width left for a counter's text inside its panel picture: from `textX`
// to the panel's right end (or, right-aligned, from the panel's left end to
// `textX`). 0 without a panel picture: no limit.
double panelRoom(const Entity& e, double textX, bool rightAligned) {
    const SpriteInfo* p = e.spriteInfo();
    if (!p) return 0;
    constexpr double kPadding = 12;
    if (rightAligned) return textX - (e.x - p->xorigin) - kPadding;
    return e.x - p->xorigin + p->width - kPadding - textX;
}

// A value the top bar shows that jumps when it changes: the change is seen
// each frame, and for a few frames after it the value is drawn a little
// larger, swelling and settling back.
class Jumping {
  public:
    void start(double v) { seen_ = v; }
    // Returns how much the value dropped this frame (0 when it did not).
    double see(double v) {
        if (!std::isfinite(v) || !std::isfinite(seen_) || v == seen_) {
            seen_ = v;
            return 0;
        }
        const double drop = seen_ - v;
        seen_ = v;
        left_ = kFrames;
        return drop > 0 ? drop : 0;
    }
    void step() {
        if (left_ > 0) --left_;
    }
    double scale() const {
        return 1 + kSwell * std::sin(kPi * (kFrames - left_) / static_cast<double>(kFrames));
    }
    int left() const { return left_; }

  private:
    static constexpr int kFrames = 18;
    static constexpr double kSwell = 0.22, kPi = 3.141592653589793;
    double seen_ = 0;
    int left_ = 0;
};

// A counter: its panel, its icon at 0.8 scale and the value 20 units to its
// right. When the value changes it jumps (icon and number swell for a moment);
// a balance spent also shows "-amount" sinking under it.
class Counter : public Entity {
  public:
    Counter(double GameState::*field, const char* icon) : field_(field), icon_(icon) {}
    void onCreate() override {
        depth = kBarDepth;
        solidHit = false;
        jump_.start(gs().*field_);
    }
    void onStep() override {
        jump_.step();
        if (const double spent = jump_.see(gs().*field_); spent > 0)
            scr_spendText(x + kSpendDX, y + kSpendDY, spent);
    }
    void onDraw() override {
        drawSelf();
        const double s = jump_.scale();
        rt().drawSprite(icon_, 0, x, y, 0.8 * s, 0.8 * s);
        scr_descNormalStyle();
        rt().drawState.halign = HAlign::Left;
        const std::string text = formatAmount(gs().*field_);
        // Squeezed to stay inside its panel however large the balance grows.
        const double room = panelRoom(*this, x + 20, false);
        const double w = rt().textWidth(text) * s;
        const double fit = room > 0 && w > room ? room / w : 1;
        draw_text_outline_ext(x + 20, y, text, 2, kCounterOutline, 8, fit * s, s);
    }
    void dumpFields(nlohmann::json& out) const override { out["jump"] = jump_.left(); }

  private:
    // Where "-amount" starts: under the number.
    static constexpr double kSpendDX = 56, kSpendDY = 26;
    double GameState::*field_;
    const char* icon_;
    Jumping jump_;
};

// obj_guiReputation: "Reputation 1234", right-aligned at its position; it
// jumps as the counters do when the reputation changes.
struct ObjGuiReputation : Entity {
    Jumping jump;
    void onCreate() override {
        depth = kBarDepth;
        solidHit = false;
        jump.start(gs().reputation);
    }
    void onStep() override {
        jump.step();
        jump.see(gs().reputation);
    }
    void dumpFields(nlohmann::json& out) const override { out["jump"] = jump.left(); }
    void onDraw() override {
        // The panel is a tab on the screen's right edge; the text is
        // right-aligned at the display's position, inside it.
        drawSelf();
        const double textX = x;
        scr_descNormalStyle();
        rt().drawState.halign = HAlign::Right;
        const int lang = gs().langCode;
        const double squeeze = (lang == kKorean || lang == kJapanese || lang == kChinese) ? 1 : 0.8;
        const std::string text = langText(8) + " " + formatAmount(gs().reputation);
        const double room = panelRoom(*this, textX, true);
        const double s = jump.scale();
        const double w = rt().textWidth(text) * squeeze * s;
        const double fit = room > 0 && w > room ? squeeze * s * room / w : squeeze * s;
        draw_text_outline_ext(textX, y, text, 2, kReputationOutline, 8, fit, s);
    }
};

void createBar(const char* leftButton) {
    Runtime& r = rt();
    r.create(leftButton, 60, kBarY);
    r.create(kGuiMoneyKind, 150, kBarY);
    r.create(kGuiGoldMoneyKind, 320, kBarY);
    r.create(kGuiReputationKind, 570, kBarY);
}

}  // namespace

void leaveToCurrentRoom() {
    gs().isMainMenu = 0;
    const std::string& room = gs().currentRoom;
    rt().gotoScreen(screenBuilt(room) ? room : kScreenBath);
}

void gui_main_batch() {
    createBar(kGuiMenuBtnKind);
}
void gui_shop_batch() {
    createBar(kUpgradeExitKind);
}

void toggleMainMenu() {
    if (!rt().instanceExists(kMainMenuKind)) {
        rt().create(kMainMenuKind, kMenuX, kMenuY, kMenuDepth);
        gs().isMainMenu = 1;
    } else {
        gs().isMainMenu = 0;
    }
}

bool mainMenuOpen() {
    return rt().instanceExists(kMainMenuKind);
}

void registerTopBar(Runtime& rt) {
    Registry& r = rt.registry;
    r.add<ObjGuiMenuBtn>(kGuiMenuBtnKind, kSuperBtnKind, "spr_guiMenuBtn", {kClickSound});
    r.add<ObjUpgradeExit>(kUpgradeExitKind, kSuperBtnKind, "spr_upgradeExit", {kClickSound});
    r.add(kGuiMoneyKind, "", "spr_guiMoney",
          [] { return std::make_unique<Counter>(&GameState::money, kAcornIcon); });
    r.add(kGuiGoldMoneyKind, "", "spr_guiGoldMoney",
          [] { return std::make_unique<Counter>(&GameState::goldMoney, kGoldAcornIcon); });
    r.add<ObjGuiReputation>(kGuiReputationKind, "", "spr_guiReputation");
}

}  // namespace purlo
