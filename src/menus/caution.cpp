// The caution screen shown after start-up.
#include "menus/menu_art.h"
#include "menus/menu_common.h"
#include "menus/menu_kinds.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "text/outline.h"
#include "text/text_style.h"

namespace purlo {

namespace {
constexpr double kCautionX = 28, kCautionY = 300, kCautionW = 520;
// The three lines: their width scale, the widest they may be, and an outline
// thinner than the labels' so the sentences stay legible.
constexpr double kCautionXScale = 0.9, kCautionTextW = 460, kCautionOutline = 3;
}  // namespace

void obj_cautionPanel::onCreate() {
    x = kCautionX;
    y = kCautionY;
    sprite = art::kCautionPanel;
    rt().create("obj_cautionOKbtn", kScreenW / 2, y + 213, depth - 1);
}

void obj_cautionPanel::onDraw() {
    drawSelf();
    scr_descNormalStyle();
    for (int i = 0; i < 3; ++i) {
        // 0.9 width, narrower still where a line would reach the panel's rim.
        const std::string& line = langText(i);
        const double w = rt().textWidth(line) * kCautionXScale;
        const double xs = w > kCautionTextW ? kCautionXScale * kCautionTextW / w : kCautionXScale;
        draw_text_outline_ext(x + kCautionW / 2, y + 58 + 46 * i, line, kCautionOutline, kBlack, 8,
                              xs, 1);
    }
    rt().drawSprite(art::kStudioLogo, 0, kScreenW / 2, 900);
}

void obj_cautionOKbtn::onCreate() {
    obj_superBtn::onCreate();
    sprite = art::kCautionOK;
}

void obj_cautionOKbtn::onDraw() {
    drawButton();
    scr_menuBtnStyle();
    drawLabel(x, y + (frame >= 1 ? 3 : 0), "OK", 0.9, 0.9);
}

void obj_cautionOKbtn::onRelease() {
    frame = 0;
    canClick = false;
    rt().gotoScreen(kTitleScreen);
}

}  // namespace purlo
