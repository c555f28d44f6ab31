// The crane game: the machine, its light, the play popup and the result.
#include "restrooms/crane.h"

#include <cmath>
#include <vector>

#include "platform/kind.h"
#include "platform/runtime.h"
#include "platform/value.h"
#include "save/save.h"
#include "state/game_state.h"
#include "state/safe_index.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/labels.h"
#include "ui/progress.h"
#include "ui/topbar.h"

namespace purlo {

namespace {

// 12 frames of play at this speed take about three seconds.
constexpr double kPlaySpeed = 0.07;
constexpr double kPopupX = 0, kPopupY = 290;
// The buttons sit one depth step in front of their popup, just as the light sits one step in front
// of the machine.
constexpr double kPopupDepth = -10000, kPopupButtonDepth = -10001;
constexpr double kLightDX = 60, kLightDY = 15;
// The light stays on for 180 counts after the screen starts, then toggles every 120.
constexpr int kLightFirst = 3 * 60, kLightEvery = 2 * 60;
constexpr int kLockedFrame = 2;
constexpr Color kNameColour{255, 214, 120};
constexpr double kTextWidth = 460;
constexpr double kPopupCX = 278;
// The play popup: the question in the band from 16 to 120 below its top
// (Korean at its full width, the other languages narrower), then the price,
// above the buttons (top 168).
constexpr double kAskTextY = 68, kAskTextH = 104, kAskNarrow = 0.9;
constexpr double kPriceY = 140, kPriceIconScale = 0.7;
// The result's three lines under the animal, above its OK button (top 248).
constexpr double kResultLineY = 166, kResultLineStep = 30, kResultLineScale = 0.85;

object392* theCrane() {
    return rt().findFirstAs<object392>(kCraneKind);
}

bool menuOpen() {
    return gs().isMainMenu != 0;
}

// A sauna row carries its own portrait, while a bath row only names a kind whose sprite comes from
// the registry. A missing row or kind gives an empty string, and the result popup then draws no
// picture.
std::string cranePicture(const CraneCatch& c) {
    if (c.whereAnimal == 1) {
        const SaunaAnimalRow* a = rowAt(gs().animalSaunaState, c.resultAnimalID);
        return a ? a->portrait : "";
    }
    const AnimalRow* a = rowAt(gs().animalState, c.resultAnimalID);
    if (!a) return "";
    const Kind* k = rt().registry.find(a->animalKind);
    return k ? k->sprite : "";
}

std::string craneName(const CraneCatch& c) {
    if (c.whereAnimal == 1) {
        const SaunaAnimalRow* a = rowAt(gs().animalSaunaState, c.resultAnimalID);
        return a ? a->name : "";
    }
    const AnimalRow* a = rowAt(gs().animalState, c.resultAnimalID);
    return a ? a->name : "";
}

double craneVisits(const CraneCatch& c) {
    if (c.whereAnimal == 1) {
        const SaunaAnimalRow* a = rowAt(gs().animalSaunaState, c.resultAnimalID);
        return a ? a->visitCount : 0;
    }
    const AnimalRow* a = rowAt(gs().animalState, c.resultAnimalID);
    return a ? a->visitCount : 0;
}

}  // namespace

// --- The catch ---------------------------------------------------------------------

double craneWorth(const CraneCatch& c) {
    // A catch of nobody is worth 0, so the index -1 never reaches the two money functions.
    if (c.resultAnimalID < 0) return 0;
    return c.whereAnimal == 1 ? scr_calSaunaMoney(c.resultAnimalID)
                              : scr_calMoney(c.resultAnimalID);
}

CraneCatch scr_craneCatch() {
    // The play's payment is saved with its catch (or its refund), never before.
    gs().goldAwaitingResult = 0;
    // Both tables go into one pool, so the odds follow the number of animals and not the table:
    // with 4 bath and 2 sauna animals unlocked, each has 1 chance in 6.
    std::vector<CraneCatch> candidates;
    for (std::size_t i = 0; i < gs().animalState.size(); ++i)
        if (gs().animalState[i].unlocked == 1) candidates.push_back({double(i), 0});
    if (gs().saunaUnlock == 1)
        for (std::size_t i = 0; i < gs().animalSaunaState.size(); ++i)
            if (gs().animalSaunaState[i].unlocked == 1) candidates.push_back({double(i), 1});
    // This returns the default catch, index -1, without saving. The result popup recognises it by
    // that index, gives the price back and saves.
    if (candidates.empty()) return {};
    CraneCatch c = rt().rng.choose(candidates);
    // The index was collected by the loops above, so it is within the table that whereAnimal
    // names.
    if (c.whereAnimal == 1)
        gs().animalSaunaState[static_cast<std::size_t>(c.resultAnimalID)].visitCount +=
            kCraneVisits;
    else
        gs().animalState[static_cast<std::size_t>(c.resultAnimalID)].visitCount += kCraneVisits;
    // The visits are added first because the worth is computed from the current count. The result
    // popup calls craneWorth again later and so shows the same gain while the visits stay
    // unchanged.
    gs().reputation += craneWorth(c);
    scr_gameSave();
    return c;
}

// --- The machine -------------------------------------------------------------------

void object392::onCreate() {
    obj_restFacilParents2::onCreate();
    animSpeed = 0;
    frame = 0;
    // Only the light's id is kept, so onDestroy can look it up again and skip it if it no longer
    // exists.
    if (Entity* light = rt().create(kCraneLightKind, x + kLightDX, y + kLightDY, depth - 1))
        goldEffect = light->id;
}

void object392::onStep() {
    obj_restFacilParents2::onStep();
    // A moving claw counts as playing, which makes onPress refuse a new popup until the play is
    // settled.
    if (animSpeed > 0) state = 1;
}

void object392::onPress() {
    if (state != 0 || !visible || menuOpen()) return;
    rt().playSound(kClickSound);
    // The test uses the parent kind under which both crane popups are registered, so the question
    // does not open on top of another popup.
    if (!rt().instanceExists(kSuperPopupKind))
        rt().create(kCranePopupKind, kPopupX, kPopupY, kPopupDepth);
}

// State stays 1 beyond the end of the animation, until the result's OK calls settle. Clearing
// resultShown_ marks this play's catch as still owed.
void object392::play() {
    state = 1;
    resultShown_ = false;
    frame = 0;
    animSpeed = kPlaySpeed;
}

void object392::onAnimationEnd() {
    // The end of an animation counts only while a play is running; a machine at rest has speed 0.
    if (animSpeed <= 0) return;
    animSpeed = 0;
    frame = 0;
    // Creating the result popup is what draws the catch, so an existing one must not be doubled.
    // The flag then tells onScreenEnd that nothing is owed any more.
    if (!rt().instanceExists(kCraneResultKind)) {
        rt().create(kCraneResultKind, kPopupX, kPopupY, kPopupDepth);
        resultShown_ = true;
    }
}

void object392::settle() {
    state = 0;
    resultShown_ = false;
}

// Leaving the room while the claw is still moving: the play was paid for, so
// its catch is granted at once (without the popup) rather than lost.
void object392::onScreenEnd() {
    if (state == 1 && !resultShown_ && animSpeed > 0) {
        animSpeed = 0;
        frame = 0;
        scr_craneCatch();
        resultShown_ = true;
    }
}

void object392::onDestroy() {
    if (Entity* light = rt().byId(goldEffect)) light->destroy();
}

void object392::dumpFields(nlohmann::json& out) const {
    obj_restFacilParents2::dumpFields(out);
    out["state"] = state;
    out["goldEffect"] = goldEffect;
}

void object427::onCreate() {
    sprite = "spr_craneLight";
    visible = false;
}

// Ownership is read at each screen start. Without the machine the light stays hidden and its alarm
// is set to -1, so it does not blink.
void object427::onScreenStart() {
    const bool owned = roomOwned(RoomTable::RestRoom2, kCraneRow);
    visible = owned;
    alarm[0] = owned ? kLightFirst : -1;
}

void object427::onAlarm(int n) {
    if (n != 0) return;
    visible = !visible;
    alarm[0] = kLightEvery;
}

// --- Popups ------------------------------------------------------------------------

Entity* CranePopupBase::button(const char* kind, double dx, double dy) {
    // The offsets count from the popup's own position. The id is remembered so that the button
    // goes when the popup does.
    Entity* b = rt().create(kind, x + dx, y + dy, kPopupButtonDepth);
    if (b) buttons_.push_back(b->id);
    return b;
}

void CranePopupBase::onDestroy() {
    for (long long id : buttons_)
        if (Entity* b = rt().byId(id)) b->destroy();
}

void obj_cranePopup::onCreate() {
    sprite = "spr_cranePopup";
    button(kCraneOKKind, 203, 203);
    button(kCraneNoKind, 351, 202);
}

void obj_cranePopup::onDraw() {
    drawSelf();
    scr_descNormalStyle();
    const double xs = gs().langCode == 1 ? 1 : kAskNarrow;
    drawFittedLabel(x + kPopupCX, y + kAskTextY, langText(112), kTextWidth, xs, 1, kAskTextH);
    // The price under the question, clear of the buttons.
    rt().drawSprite(kGoldAcornIcon, 0, x + kPopupCX - 30, y + kPriceY, kPriceIconScale,
                    kPriceIconScale);
    // The amount is written out in the text, so it has to be changed together with
    // kCranePlayPrice.
    drawLabel(x + kPopupCX + 12, y + kPriceY, " -10");
}

// The press only arms the button and shows it pushed in; the payment waits for the release.
// Without enough gold there is no click sound.
void obj_cranePopupOKbtn::onPress() {
    canClick = true;
    frame = 1;
    if (gs().goldMoney >= kCranePlayPrice) rt().playSound(kClickSound);
}

void obj_cranePopupOKbtn::onRelease() {
    // The gold is checked again here because it may have changed since the press. A release that
    // was not preceded by a press on this button does nothing.
    if (menuOpen() || !canClick || gs().goldMoney < kCranePlayPrice) {
        canClick = false;
        frame = 0;
        return;
    }
    canClick = false;
    frame = 0;
    object392* crane = theCrane();
    // This test comes before the payment, so a missing or busy machine costs nothing. Since play()
    // sets state 1 at once, a second release cannot pay twice.
    if (!crane || crane->state != 0) return;
    crane->play();
    // Shown paid at once, but held back from every save until the catch.
    gs().goldMoney -= kCranePlayPrice;
    // With 25 gold acorns, goldMoney drops to 15 and 10 wait here until scr_craneCatch sets the
    // waiting amount back to 0.
    gs().goldAwaitingResult += kCranePlayPrice;
    for (Entity* p : rt().all(kCranePopupKind)) p->destroy();
}

void obj_cranePopupOKbtn::onDraw() {
    // The locked frame overrides the pressed one and is decided at each draw, so the button
    // changes as soon as the gold does.
    const bool locked = gs().goldMoney < kCranePlayPrice;
    rt().drawSprite(sprite, locked ? kLockedFrame : static_cast<int>(frame), x, y);
}

void obj_cranePopupNobtn::onRelease() {
    if (menuOpen() || !canClick) return;
    obj_superBtn::onRelease();
    for (Entity* p : rt().all(kCranePopupKind)) p->destroy();
}

void obj_cranePopupResult::onCreate() {
    sprite = "spr_cranePopupResult";
    button(kCraneResultOKKind, 283, 283);
    rt().playSound("snd_findAnimal");
    // The catch is granted and saved as the popup opens, not when OK is pressed. The two fields
    // keep it for drawing.
    const CraneCatch c = scr_craneCatch();
    resultAnimalID = c.resultAnimalID;
    whereAnimal = c.whereAnimal;
    // Nobody to catch (a save without any discovered animal): the play is refunded.
    if (c.resultAnimalID < 0) {
        // The waiting amount is already 0 by now, so the refund goes straight to goldMoney: 15
        // becomes 25 again. The save is needed because an empty catch returns before its own.
        gs().goldMoney += kCranePlayPrice;
        scr_gameSave();
    }
}

void obj_cranePopupResult::onDraw() {
    drawSelf();
    const CraneCatch c{resultAnimalID, whereAnimal};
    const double cx = x + kPopupCX;
    if (std::string pic = cranePicture(c); !pic.empty()) rt().drawSprite(pic, 0, cx, y + 116);
    scr_descNormalStyle();
    rt().drawState.color = kNameColour;
    drawFittedLabel(cx, y + 36, craneName(c), kTextWidth);
    rt().drawState.color = kWhite;
    // The visits already include this catch's 10, so 37 before the play is 47 here and shows LV4,
    // one above the earlier 3.
    const double step = std::floor(craneVisits(c) / 10);
    const std::string lines[] = {langText(113), langText(37) + " UP! (LV" + numberText(step) + ")",
                                 langText(8) + " +" + numberText(craneWorth(c))};
    // The lines fall at 166, 196 and 226 below the popup's top.
    for (int i = 0; i < 3; ++i)
        drawFittedLabel(cx, y + kResultLineY + i * kResultLineStep, lines[i], kTextWidth,
                        kResultLineScale);
}

void obj_cranePopupResult::dumpFields(nlohmann::json& out) const {
    out["resultAnimalID"] = resultAnimalID;
    out["whereAnimal"] = whereAnimal;
}

void obj_cranePopupOKbtnResult::onRelease() {
    if (menuOpen() || !canClick) return;
    obj_superBtn::onRelease();
    // Settling here rather than at the end of the animation keeps the machine from being pressed
    // while the result is still open. Destroying the popup also removes this button through the
    // popup's onDestroy.
    if (object392* crane = theCrane()) crane->settle();
    for (Entity* p : rt().all(kCraneResultKind)) p->destroy();
}

void registerCrane(Runtime& r) {
    r.registry.add<object392>(kCraneKind, kRestFacil2Kind, "spr_craneMachine", {kClickSound});
    r.registry.add<object427>(kCraneLightKind, "", "spr_craneLight");
    // The second argument is the parent kind. object392::onPress looks for kSuperPopupKind, so a
    // popup meant to block the machine has to be registered under it.
    r.registry.add<obj_cranePopup>(kCranePopupKind, kSuperPopupKind, "spr_cranePopup");
    r.registry.add<obj_cranePopupOKbtn>(kCraneOKKind, kSuperBtnKind, "spr_cranePlayBtn",
                                        {kClickSound});
    r.registry.add<obj_cranePopupNobtn>(kCraneNoKind, kSuperBtnKind, "spr_craneNoBtn",
                                        {kClickSound});
    r.registry.add<obj_cranePopupResult>(kCraneResultKind, kSuperPopupKind, "spr_cranePopupResult",
                                         {"snd_findAnimal"});
    r.registry.add<obj_cranePopupOKbtnResult>(kCraneResultOKKind, kSuperBtnKind, "spr_btnOK",
                                              {kClickSound});
}

}  // namespace purlo
