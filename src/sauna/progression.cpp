// Serving a baked snack, and the sauna level-up popup.
#include "sauna/progression.h"

#include <cmath>

#include "platform/runtime.h"
#include "platform/value.h"
#include "sauna/sauna.h"
#include "sauna/tray.h"
#include "save/save.h"
#include "state/game_state.h"
#include "state/safe_index.h"
#include "state/sauna_rules.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/effects.h"
#include "ui/levels.h"
#include "ui/progress.h"

namespace purlo {

namespace {

// Pays for a baked snack served to a sauna animal and shows the popup for a new VIP step.
// scr_add_reputation_saunaItem plays the effects, counts the visit, adds the reputation and saves.
// When the visit completes a ten, it hands announceVipStep a callback that opens the popup through
// createSaunaLevelUpPopup, which fills in the animal, the worth and the step.
constexpr double kPopupX = 0, kPopupY = 290;
constexpr const char* kPopupPicture = "spr_levelUpPopup";
constexpr const char* kPopupBtnPicture = "spr_levelUpPopupBtn";
constexpr Color kOutline{90, 55, 40};
constexpr Color kWarmName{255, 214, 150};

}  // namespace

void scr_add_reputation_saunaItem(double row, double x, double y, double h, double animal) {
    scr_heartBurst(x, y + 20 - h);
    const ItemRow* baked = saunaItem(row);
    // The chance comes from the price of the raw snack, kRawSaunaItems rows before the baked one.
    // If that row is missing the chance is 0, and the heart is always given.
    const ItemRow* raw = saunaItem(row - kRawSaunaItems);
    const double chance = raw ? raw->price * 100 / 10000 : 0;
    // The draw is a whole number from 0 to 50. A raw price of 1000 gives a chance of 10, so 0 to 9
    // win: 10 in 51.
    if (rt().rng.irandom(50) < chance) {
        scr_flyGold(x, y - h, 1);
        scr_plusGoldText(x, y - h, 1);
    } else {
        const double reward = baked ? baked->reward : 0;
        scr_flyHeart(x, y - h, reward);
        scr_repuText(x, y - h, reward);
    }
    rt().playSound(kItemSound);
    if (SaunaAnimalRow* a = saunaAnimal(animal)) {
        const double before = a->visitCount;
        a->visitCount += 1;
        // Worked out after the visit was counted, so `visitCount` already includes this one.
        const double worth = scr_calSaunaMoney(animal);
        gs().reputation += worth;
        // Compares whole tens before and after: going from 9 to 10 visits gives 0 < 1 and
        // announces step 1, from 10 to 11 gives 1 and 1 and announces nothing.
        if (std::floor(before / 10) < std::floor(a->visitCount / 10))
            announceVipStep(
                [](double id, double r, double s) { createSaunaLevelUpPopup(id, r, s); }, animal,
                worth, std::floor(a->visitCount / 10));
    }
    scr_gameSave();
}

void ObjSaunalevelUpPopup::onCreate() {
    depth = kSaunaPopupDepth;
    if (auto* b = rt().createAs<ObjSaunalevelUpPopupBtn>(kSaunaLevelUpPopupBtnKind, x + 273,
                                                         y + 253, depth - 1)) {
        b->popupID = id;
        okButton = b->id;
    }
    rt().playSound(kFindSound);
}

void ObjSaunalevelUpPopup::onDestroy() {
    // Closing the popup by another way than its button must not leave the button behind.
    if (Entity* b = entityOf(kSaunaLevelUpPopupBtnKind, okButton)) b->destroy();
    okButton = 0;
}

void ObjSaunalevelUpPopup::onDraw() {
    drawSelf();
    // An unknown animal gives null; portrait and name are then left out, but the VIP lines are
    // still drawn.
    const SaunaAnimalRow* a = saunaAnimal(resultAnimalID);
    const double cx = x + 273;
    if (a) drawVipPortrait(a->portrait, cx, y);
    scr_descNormalStyle();
    DrawState& d = rt().drawState;
    if (a) {
        d.color = kWarmName;
        draw_text_outline(cx, y + 30, a->name, 2, kOutline, 8);
    }
    d.color = kWhite;
    drawVipLines(cx, y, vipStep, resultReputation);
}

void ObjSaunalevelUpPopup::dumpFields(nlohmann::json& out) const {
    out["resultAnimalID"] = resultAnimalID;
    out["resultReputation"] = resultReputation;
    out["vipStep"] = vipStep;
}

void ObjSaunalevelUpPopupBtn::onClick() {
    if (Entity* p = entityOf(kSaunaLevelUpPopupKind, popupID)) p->destroy();
    destroy();
}

ObjSaunalevelUpPopup* createSaunaLevelUpPopup(double animal, double reputation, double step) {
    auto* p = rt().createAs<ObjSaunalevelUpPopup>(kSaunaLevelUpPopupKind, kPopupX, kPopupY,
                                                  kSaunaPopupDepth);
    if (!p) return nullptr;
    // The results are filled in after creation, so onCreate must not rely on them.
    p->resultAnimalID = animal;
    p->resultReputation = reputation;
    p->vipStep = step;
    return p;
}

void registerSaunaProgression(Runtime& rt) {
    Registry& r = rt.registry;
    r.add<ObjSaunalevelUpPopup>(kSaunaLevelUpPopupKind, kSuperPopupKind, kPopupPicture,
                                {kFindSound});
    r.add<ObjSaunalevelUpPopupBtn>(kSaunaLevelUpPopupBtnKind, kSuperBtnKind, kPopupBtnPicture,
                                   {kClickSound});
}

}  // namespace purlo
