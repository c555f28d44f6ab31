// The goal panel of the main menu and its OK button.
#include "menus/goal.h"

#include "menus/main_menu.h"
#include "platform/runtime.h"
#include "platform/value.h"
#include "state/game_state.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/progress.h"

namespace purlo {

namespace {

// The panel stands in the open main menu, over its buttons.
constexpr double kGoalDepth = -10002;
constexpr Color kOutline{90, 55, 40};
constexpr Color kWarm{255, 226, 160};
constexpr Color kOrange{255, 170, 70};
constexpr double kPanelAbove = 250;
// The goal panel's current drawing position (scr_drawGoal runs inside its draw).
double gGoalX = 0, gGoalY = 0;

std::string stillNeeded(int text, double count) {
    return langText(text) + "#(" + langText(89) + " : " + numberText(count) + ")";
}

void goalLine(double y, const std::string& text, Color colour) {
    scr_descSmallStyle();
    rt().drawState.color = colour;
    draw_text_outline_line(gGoalX, y, text, 2, kOutline, 8, 30, 440);
}

void twoLines(double u, double r, int unlockText, int regularText, Color first, Color second,
              double (*unlock)(double), double (*regular)(double)) {
    double needU = unlock(u), needR = regular(r);
    goalLine(gGoalY - 100, needU > 0 ? stillNeeded(unlockText, needU) : langText(67), first);
    goalLine(gGoalY - 20, needR > 0 ? stillNeeded(regularText, needR) : langText(68), second);
}

}  // namespace

void scr_drawGoal(double u, double r) {
    twoLines(u, r, 87, 88, kWhite, kWhite, scr_getUnlockAnimal_archive,
             scr_getRegularAnimal_archive);
}

void scr_drawSaunaGoal(double u, double r) {
    twoLines(u, r, 105, 106, kWarm, kOrange, scr_getUnlockSaunaAnimal_archive,
             scr_getRegularSaunaAnimal_archive);
}

void ObjGoalDesc::onDraw() {
    // The panel's position is the anchor of its text: the goal lines stand 100
    // and 20 units above it and the OK button 70 below; the picture's origin
    // is that anchor, so the panel's top hangs 250 units above the position.
    if (!sprite.empty()) rt().drawSprite(sprite, 0, x, y);
    gGoalX = x;
    gGoalY = y;
    scr_descNormalStyle();
    draw_text_outline(x, y - kPanelAbove + 55, langText(14), 2, kOutline, 8);
    double level = gs().achievementLevel;
    if (auto need = levelNeeds(level)) {
        if (level < kSaunaOpenLevel)
            scr_drawGoal(need->first, need->second);
        else
            scr_drawSaunaGoal(need->first, need->second);
    } else if (level == kSaunaOpenLevel) {
        goalLine(y - 60, langText(104), kWhite);
    } else if (level >= kMaxAchievementLevel) {
        goalLine(y - 60, langText(90), kWhite);
    }
}

void ObjGoalDescOK::onClick() {
    rt().destroyAll(kGoalPanelKind);
    destroy();
    createMainMenuButtons();
}

Entity* openGoalPanel(double x, double y) {
    Entity* panel = rt().create(kGoalPanelKind, x, y, kGoalDepth);
    rt().create(kGoalOkKind, x, y + 70, kGoalDepth - 1);
    return panel;
}

void registerGoal(Runtime& r) {
    r.registry.add<ObjGoalDesc>(kGoalPanelKind, "", "spr_goalDesc");
    r.registry.add<ObjGoalDescOK>(kGoalOkKind, kSuperBtnKind, "spr_goalDescOK", {kClickSound});
}

}  // namespace purlo
