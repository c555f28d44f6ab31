/*
 * Raises the achievement level and shows the popup for an animal's own level-up. The controller
 * calls checkAchievementLevel each step; it picks the condition for the current level, and
 * raiseLevel then writes the new level, shows the toast and saves. The popup is independent of
 * this: createLevelUpPopup fills it with an animal row and a reputation gain, and it never touches
 * achievementLevel. Popup and OK button point at each other, and whichever goes first clears the
 * other's pointer.
 */
#include "bath/levels.h"

#include <array>
#include <cmath>

#include "bath/bath_links.h"
#include "bath/earnings.h"
#include "menus/super_btn.h"
#include "platform/runtime.h"
#include "platform/value.h"
#include "save/safe_index.h"
#include "state/game_state.h"
#include "text/outline.h"
#include "text/text_style.h"

namespace purlo {

namespace {

using Need = std::pair<double, double>;

// Levels 1 to 19: discovered bath animals and bath regulars.
constexpr std::array<Need, 19> kBathNeeds = {{{7, 1},
                                              {9, 2},
                                              {11, 3},
                                              {13, 4},
                                              {15, 5},
                                              {17, 6},
                                              {19, 7},
                                              {21, 8},
                                              {23, 9},
                                              {25, 10},
                                              {27, 12},
                                              {29, 14},
                                              {32, 16},
                                              {35, 18},
                                              {38, 20},
                                              {41, 22},
                                              {44, 24},
                                              {47, 27},
                                              {50, 30}}};
// Levels 21 to 39: discovered sauna animals and sauna regulars.
constexpr std::array<Need, 19> kSaunaNeeds = {{{3, 0},
                                               {3, 1},
                                               {4, 2},
                                               {5, 3},
                                               {6, 4},
                                               {8, 5},
                                               {10, 6},
                                               {12, 7},
                                               {14, 9},
                                               {15, 10},
                                               {16, 11},
                                               {18, 12},
                                               {20, 13},
                                               {22, 15},
                                               {23, 17},
                                               {24, 19},
                                               {25, 21},
                                               {26, 23},
                                               {27, 25}}};

constexpr const char* kPopupKind = "obj_levelUpPopup";
constexpr const char* kPopupButtonKind = "obj_levelUpPopupBtn";
constexpr double kPopupDepth = -10000;
constexpr Color kTextOutline{90, 55, 40};

// Infinity and NaN fail here as well as fractions such as 19.5, so a level that passes can be
// turned into a table index.
bool isWholeLevel(double level) {
    return std::isfinite(level) && level == std::floor(level);
}

// The new level is stored before the toast and the save, so both run with it in place. Asking for
// the level already reached does nothing, which avoids a second toast and save.
void raiseLevel(double level) {
    if (gs().achievementLevel == level) return;
    gs().achievementLevel = level;
    bathlink::levelToast();
    bathlink::save();
}

// The OK button of the level-up popup: closes the popup.
class ObjLevelUpPopupBtn : public obj_superBtn {
  public:
    // Null once the popup is gone; onClick then removes only the button.
    ObjLevelUpPopup* popup = nullptr;
    void onClick() override {
        if (popup) {
            // Clearing this link first keeps the popup's onDestroy from destroying the button
            // whose click is still being handled; the button removes itself at the end.
            popup->okButton = nullptr;
            popup->destroy();
        }
        destroy();
    }
};

}  // namespace

// Gives what must be met to leave a level, not to enter it. Level 1 reads element 0, {7, 1}; level
// 21 reads element 0 of the sauna table, {3, 0}; level 39 reads its last, {27, 25}. Level 20 is in
// neither table and yields nothing.
std::optional<Need> levelNeeds(double level) {
    if (!isWholeLevel(level)) return std::nullopt;
    if (level >= 1 && level <= 19) return kBathNeeds[static_cast<std::size_t>(level - 1)];
    if (level >= 21 && level <= 39) return kSaunaNeeds[static_cast<std::size_t>(level - 21)];
    return std::nullopt;
}

// This and the sauna variant do the same work; the two differ only in which branch of
// checkAchievementLevel calls them.
void scr_archivementReward(double level) {
    raiseLevel(level);
}
void scr_archivementSaunaReward(double level) {
    raiseLevel(level);
}

// Returns true when the level went up. It rises by at most one per call, so a player who already
// meets several levels climbs one each step, with a toast and a save for every one.
bool checkAchievementLevel() {
    double level = gs().achievementLevel;
    // A level that is not a whole 1..39 (a damaged save) is left alone.
    if (!isWholeLevel(level) || level < 1 || level >= kMaxAchievementLevel) return false;
    // This level has no pair of counts: the only condition is that saunaUnlock is exactly 1.
    if (level == kSaunaOpenLevel) {
        if (gs().saunaUnlock != 1) return false;
        scr_archivementReward(level + 1);
        return true;
    }
    auto need = levelNeeds(level);
    // A level without a table entry stays where it is.
    if (!need) return false;
    // Below the sauna level the bath counts decide, above it the sauna counts. The table pair is
    // passed on in its own order, animals first and regulars second.
    if (level < kSaunaOpenLevel) {
        if (!scr_isLevelUP(need->first, need->second)) return false;
        scr_archivementReward(level + 1);
    } else {
        if (!scr_isSaunaLevelUP(need->first, need->second)) return false;
        scr_archivementSaunaReward(level + 1);
    }
    return true;
}

void ObjArchivementController::onStep() {
    // The result can be ignored, because the next step checks again from the stored level.
    checkAchievementLevel();
}

// Runs before createLevelUpPopup fills in the animal and the reputation, so neither may be used
// here.
void ObjLevelUpPopup::onCreate() {
    depth = kPopupDepth;
    // The button's place is relative to the popup: for a popup at (0, 290) it is (273, 543). One
    // depth unit less puts it in front.
    auto* btn =
        rt().createAs<ObjLevelUpPopupBtn>(kPopupButtonKind, x + 273, y + 253, kPopupDepth - 1);
    if (btn) btn->popup = this;
    okButton = btn;
    rt().playSound("snd_findAnimal");
}

// Covers a popup that is removed other than by its button. The button's back pointer is cleared
// before the button is destroyed, so it cannot reach a popup that is going away.
void ObjLevelUpPopup::onDestroy() {
    if (okButton) {
        if (auto* b = dynamic_cast<ObjLevelUpPopupBtn*>(okButton)) b->popup = nullptr;
        okButton->destroy();
        okButton = nullptr;
    }
}

void ObjLevelUpPopup::onDraw() {
    drawSelf();
    // Looked up on every draw instead of being stored. If the row does not exist, the picture and
    // name are left out and the level shows as 0.
    const AnimalRow* a = rowAt(gs().animalState, resultAnimalID);
    double cx = x + 273;
    if (a)
        if (const Kind* k = rt().registry.find(a->animalKind); k && !k->sprite.empty())
            rt().drawSprite(k->sprite, 0, cx, y + 118);
    scr_descNormalStyle();
    if (a) draw_text_outline(cx, y + 30, a->name, 2, kTextOutline, 8);
    // Ten visits make one level: 37 visits give LV3.
    double step = a ? std::floor(a->visitCount / 10) : 0;
    draw_text_outline(cx, y + 162, langText(37) + " UP! (LV" + numberText(step) + ")", 2,
                      kTextOutline, 8);
    draw_text_outline(cx, y + 189, langText(8) + " +" + numberText(resultReputation), 2,
                      kTextOutline, 8);
}

void ObjLevelUpPopup::dumpFields(nlohmann::json& out) const {
    out["resultAnimalID"] = resultAnimalID;
    out["resultReputation"] = resultReputation;
}

ObjLevelUpPopup* createLevelUpPopup(double animal, double reputation) {
    auto* p = rt().createAs<ObjLevelUpPopup>(kPopupKind, 0, 290);
    if (!p) return nullptr;
    // Set only after creation, in time for the drawing that reads them.
    p->resultAnimalID = animal;
    p->resultReputation = reputation;
    return p;
}

void registerLevels(Runtime& r) {
    // The shared buttons are registered first, ahead of the popup's button kind, which names
    // obj_superBtn as its parent.
    registerCommonButtons(r);
    r.registry.add<ObjArchivementController>("obj_archivementController");
    r.registry.add<ObjLevelUpPopup>(kPopupKind, "obj_superPopup", "spr_levelUpPopup",
                                    {"snd_findAnimal"});
    r.registry.add<ObjLevelUpPopupBtn>(kPopupButtonKind, "obj_superBtn", "spr_levelUpPopupBtn",
                                       {kClickSound});
}

}  // namespace purlo
