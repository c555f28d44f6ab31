// The achievement levels' raise, watcher and level-up popup.
#include "ui/levels.h"

#include <cmath>

#include "platform/runtime.h"
#include "platform/value.h"
#include "save/save.h"
#include "state/game_state.h"
#include "state/safe_index.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/toast.h"

namespace purlo {

namespace {

// Moves the achievement level up and shows VIP-step popups one at a time. The watcher's step first
// tests the current level against its need, then opens an announcement waiting for this screen.
// Announcements wait in gs().vipWaiting, tagged with the screen they fell due on. A popup and its
// OK button know each other by id, and whichever closes first clears the link before taking the
// other down.
constexpr double kPopupDepth = -10000;
// The band of the panel under the portrait (y 150-213) holds the two lines,
// one in each half; the portrait keeps to the room above it, under the ribbon.
constexpr double kBandLine1 = 166, kBandLine2 = 196;
constexpr double kPortraitTop = 62, kPortraitBottom = 146;
constexpr Color kTextOutline{90, 55, 40};

// The early return keeps a repeated call from making a second toast. The level is stored before
// the toast and the save, so both see the new value.
void raiseLevel(double level) {
    if (gs().achievementLevel == level) return;
    gs().achievementLevel = level;
    scr_createArchivementToast();
    scr_gameSave();
}

// The OK button of the level-up popup: closes the popup.
class ObjLevelUpPopupBtn : public obj_superBtn {
  public:
    long long popupID = 0;  // the popup it closes
    void onClick() override {
        if (auto* popup = rt().byIdAs<ObjLevelUpPopup>(popupID)) {
            // Cleared first so that the popup's onDestroy does not find this button and destroy it
            // as well; the button removes itself below.
            popup->okButtonID = 0;
            popup->destroy();
        }
        destroy();
    }
};

}  // namespace

void scr_archivementReward(double level) {
    raiseLevel(level);
}
void scr_archivementSaunaReward(double level) {
    raiseLevel(level);
}

bool checkAchievementLevel() {
    double level = gs().achievementLevel;
    // A level that is not a whole 1..39 (a damaged save) is left alone.
    if (!isWholeLevel(level) || level < 1 || level >= kMaxAchievementLevel) return false;
    // This level waits for the sauna to be unlocked instead of for animal counts, so it is settled
    // before levelNeeds is asked.
    if (level == kSaunaOpenLevel) {
        if (gs().saunaUnlock != 1) return false;
        scr_archivementReward(level + 1);
        return true;
    }
    auto need = levelNeeds(level);
    if (!need) return false;
    if (level < kSaunaOpenLevel) {
        // At level 1 the need is {7, 1}: seven discovered bath animals and one with ten visits
        // raise the level to 2.
        if (!scr_isLevelUP(need->first, need->second)) return false;
        scr_archivementReward(level + 1);
    } else {
        if (!scr_isSaunaLevelUP(need->first, need->second)) return false;
        scr_archivementSaunaReward(level + 1);
    }
    return true;
}

void ObjArchivementController::onStep() {
    checkAchievementLevel();
    openWaitingVipStep();
}

namespace {

bool wayClear() {
    return !popupOpen() && gs().isMainMenu != 1;
}

}  // namespace

void announceVipStep(void (*open)(double, double, double), double animal, double reputation,
                     double step) {
    const std::string screen = rt().currentScreen();
    bool waiting = false;
    // An older announcement for this screen goes first, so a new one queues behind it even when
    // the way is clear.
    for (const VipAnnouncement& v : gs().vipWaiting) waiting = waiting || v.screen == screen;
    if (!waiting && wayClear()) {
        open(animal, reputation, step);
        return;
    }
    // The values are stored as they are now; later visits do not change what the popup will say.
    gs().vipWaiting.push_back({screen, open, animal, reputation, step});
}

bool openWaitingVipStep() {
    if (!wayClear()) return false;
    auto& q = gs().vipWaiting;
    const std::string screen = rt().currentScreen();
    for (auto it = q.begin(); it != q.end(); ++it) {
        // Announcements for other screens keep their place until their own screen is shown.
        if (it->screen != screen) continue;
        // Copied out because erase destroys the entry, and v is still needed to open the popup.
        // The entry leaves the queue before the opener runs, so it cannot be opened twice.
        const VipAnnouncement v = *it;
        q.erase(it);
        if (v.open) v.open(v.animal, v.reputation, v.step);
        return true;
    }
    return false;
}

void ObjLevelUpPopup::onCreate() {
    depth = kPopupDepth;
    auto* btn =
        rt().createAs<ObjLevelUpPopupBtn>(kLevelUpPopupBtnKind, x + 273, y + 253, kPopupDepth - 1);
    if (btn) {
        btn->popupID = id;
        okButtonID = btn->id;
    }
    rt().playSound("snd_findAnimal");
}

void ObjLevelUpPopup::onDestroy() {
    if (auto* b = rt().byIdAs<ObjLevelUpPopupBtn>(okButtonID)) {
        // Unlinks the button before destroying it, so it no longer refers to a popup that is going
        // away.
        b->popupID = 0;
        b->destroy();
    }
    okButtonID = 0;
}

void ObjLevelUpPopup::onDraw() {
    drawSelf();
    // With no row for resultAnimalID the portrait and name are left out, while the two VIP lines
    // are still drawn.
    const AnimalRow* a = rowAt(gs().animalState, resultAnimalID);
    double cx = x + 273;
    if (a)
        if (const Kind* k = rt().registry.find(a->animalKind); k && !k->sprite.empty())
            drawVipPortrait(k->sprite, cx, y);
    scr_descNormalStyle();
    if (a) draw_text_outline(cx, y + 30, a->name, 2, kTextOutline, 8);
    drawVipLines(cx, y, vipStep, resultReputation);
}

void drawVipPortrait(const std::string& picture, double cx, double popupY) {
    const SpriteInfo* p = rt().spriteInfo(picture);
    if (!p) return;
    // The picture's visible part (its hit box), as large as the room allows
    // and never larger than drawn elsewhere, centred in it.
    const double room = kPortraitBottom - kPortraitTop, h = p->bbox.bottom - p->bbox.top;
    const double s = h > room ? room / h : 1;
    // Distance from the picture's origin to the middle of its visible part. With a box from 20 to
    // 188 and origin 0, s is 84 / 168 = 0.5 and middle is 104, so the picture is drawn at popupY +
    // 104 - 52 = popupY + 52 and its visible part spans 62 to 146.
    const double middle = (p->bbox.top + p->bbox.bottom) / 2 - p->yorigin;
    rt().drawSprite(picture, 0, cx, popupY + (kPortraitTop + kPortraitBottom) / 2 - middle * s, s,
                    s);
}

void drawVipLines(double cx, double popupY, double step, double reputation) {
    // The small style keeps each line inside its half of the band.
    scr_descSmallStyle();
    draw_text_outline(cx, popupY + kBandLine1, langText(37) + " UP! (LV" + numberText(step) + ")",
                      2, kTextOutline, 8);
    draw_text_outline(cx, popupY + kBandLine2, langText(8) + " +" + numberText(reputation), 2,
                      kTextOutline, 8);
}

void ObjLevelUpPopup::dumpFields(nlohmann::json& out) const {
    out["resultAnimalID"] = resultAnimalID;
    out["resultReputation"] = resultReputation;
    out["vipStep"] = vipStep;
}

ObjLevelUpPopup* createLevelUpPopup(double animal, double reputation, double step) {
    auto* p = rt().createAs<ObjLevelUpPopup>(kLevelUpPopupKind, 0, 290);
    if (!p) return nullptr;
    // Filled in after createAs returns, so onCreate must not rely on these fields.
    p->resultAnimalID = animal;
    p->resultReputation = reputation;
    p->vipStep = step;
    return p;
}

void registerLevels(Runtime& r) {
    r.registry.add<ObjArchivementController>(kArchivementControllerKind);
    r.registry.add<ObjLevelUpPopup>(kLevelUpPopupKind, kSuperPopupKind, "spr_levelUpPopup",
                                    {"snd_findAnimal"});
    r.registry.add<ObjLevelUpPopupBtn>(kLevelUpPopupBtnKind, kSuperBtnKind, "spr_levelUpPopupBtn",
                                       {kClickSound});
}

}  // namespace purlo
