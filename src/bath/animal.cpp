/*
 * Runs a seated animal's cycle of bathing, then offering acorns or wishing for an item. The step
 * compares elapsed seconds with the bath length and picks the next state, using a list shared by
 * the animals to cap how many offer or wish. Input handlers mark their outcome in state or
 * hasItem, and a later step acts on it: kPaying leads to pay(), hasItem to the reputation reward.
 * onCreate joins the list and creates the bubble and water ring; onDestroy undoes both.
 */
#include "bath/animal.h"

#include <vector>

#include "bath/earnings.h"
#include "bath/items.h"
#include "bath/seating.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "state/safe_index.h"
#include "ui/effects.h"
#include "ui/super_btn.h"
#include "ui/topbar.h"

namespace purlo {

namespace {

constexpr const char* kVoid = "spr_void";
constexpr const char* kAcornBubble = "spr_dotoriEffect";
constexpr int kBobFirstFrames = 60;  // 1 second

std::string balloonPicture(double item) {
    // The fallback row 0 keeps the index in 0..9, so one digit is enough: item 7 gives
    // spr_itemBallon07.
    int row = rowIndexOr(10, item, 0);
    return std::string("spr_itemBallon0") + static_cast<char>('0' + row);
}

// Every live bath animal, kept by the animals themselves: the state counts run
// several times a frame and need not walk every entity of the screen.
std::vector<ObjAnimals*>& liveAnimals() {
    static std::vector<ObjAnimals*> list;
    return list;
}

// Bath animals of this runtime in `state` (destroyed ones excluded). Animals
// sit only in the bath hall, so these are the ones on its screen.
int animalsInState(const ObjAnimals& self, double state) {
    int n = 0;
    // The list is static and so spans runtimes; comparing addresses keeps another runtime's
    // animals out of the count.
    const Runtime* here = &self.rt();
    for (const ObjAnimals* a : liveAnimals())
        if (a->alive() && a->state == state && &a->rt() == here) ++n;
    return n;
}

}  // namespace

int ObjAnimals::row() const {
    return rowIndexOr(gs().animalState.size(), animalID, -1);
}

void ObjAnimals::onCreate() {
    liveAnimals().push_back(this);
    maskSprite = kAnimalHitShape;
    animSpeed = 0;
    frame = 0;
    alpha = 1;
    if (Entity* steam = scr_steamEffect(x, y - 40)) {
        steam->depth = kBubbleDepth;
        steamEffectID = steam->id;
    }
    // A depth one greater than the animal's own puts the ring just behind it.
    if (Entity* wave = rt().create(kWaveEffectKind, x, y + 34, -y + 1)) waveEffectID = wave->id;
    state = kBathing;
    hasItem = 0;
    dung = 0;
    alarm[kBobTimer] = kBobFirstFrames;

    // The row is found by kind name. Without a match animalID stays -1, and the figures below are
    // worked out as for row 0.
    animalID = -1;
    const auto& table = gs().animalState;
    for (std::size_t r = 0; r < table.size(); ++r)
        if (table[r].animalKind == kind->name) {
            animalID = static_cast<double>(r);
            break;
        }
    hp = 0;
    double id = animalID < 0 ? 0 : animalID;
    // With the default weights, row 4 gets 10 + 0.5 * 4 = 12 seconds and 1 + 1 * 4 = 5 money.
    maxHP = standardHP + weightHP * id;
    money = standardMoney + weightMoney * id;
    tempMaxHP = maxHP;
    choosedItem = rt().rng.irandom(9);
    createTime = rt().now();
    depth = -y;
    setBubble(kVoid);
}

void ObjAnimal013::onCreate() {
    // The base must run first, as it writes both fields from the row it found; row 13 then gives
    // 16.5 seconds and 14 money by default.
    ObjAnimals::onCreate();
    maxHP = standardHP + weightHP * 13;
    money = standardMoney + weightMoney * 13;
}

void ObjAnimals::onDestroy() {
    std::erase(liveAnimals(), this);
    if (Entity* steam = steamEffect()) steam->destroy();
    if (Entity* wave = waveEffect()) wave->destroy();
    // Cleared ids make later lookups return null without asking the runtime.
    steamEffectID = waveEffectID = 0;
}

Entity* ObjAnimals::steamEffect() const {
    return steamEffectID ? rt().byId(steamEffectID) : nullptr;
}

Entity* ObjAnimals::waveEffect() const {
    return waveEffectID ? rt().byId(waveEffectID) : nullptr;
}

void ObjAnimals::setBubble(const std::string& picture) {
    Entity* steam = steamEffect();
    // The step calls this every frame, so the frame is reset only when the picture changes;
    // otherwise a bubble's animation would never advance.
    if (steam && steam->sprite != picture) {
        steam->sprite = picture;
        steam->frame = 0;
    }
}

void ObjAnimals::restartCycle() {
    state = kBathing;
    hasItem = 0;
    tempMaxHP = maxHP;
    createTime = rt().now();
    choosedItem = rt().rng.irandom(9);
}

void ObjAnimals::pay() {
    // An animal without a row is paid at multiplier 1.
    const AnimalRow* r = rowAt(gs().animalState, animalID);
    double amount = money * (r ? r->payMultiplier : 1);
    scr_flyAcorn(x, y - 10, amount);
    scr_plusText(x, y - 10, amount);
    // Taps lowered this cycle's length, so the next one starts from the full bath again.
    tempMaxHP = maxHP;
    createTime = rt().now();
    state = kBathing;
    choosedItem = rt().rng.irandom(9);
}

void ObjAnimals::onStep() {
    // Replaces the estimate from onCreate, so pay() below uses the current worth.
    money = scr_calMoney(animalID);
    hp = static_cast<double>(secondSpan(createTime, rt().now()));

    if (state == kBathing) {
        setBubble(kVoid);
        // hp holds whole seconds: a 12-second bath tapped three times ends at 9, while one of 12.5
        // ends at 13.
        if (tempMaxHP <= hp) {
            if (rt().rng.irandom(1) == 0) {
                state = kOffering;
            } else if (animalsInState(*this, kWishing) < kMaxWishing) {
                // The count was taken before this animal joined, so the sixth wish is still
                // allowed. When refused, it stays bathing and draws again next step.
                state = kWishing;
                alarm[kWishTimer] = kWishFrames;
            }
        }
    }
    // Tested separately from the branch above, so a new offer gets its bubble in the same step.
    // The count includes this animal: nine may offer, and a tenth returns to bathing with its
    // createTime unchanged.
    if (state == kOffering) {
        if (animalsInState(*this, kOffering) < kOfferLimit)
            setBubble(kAcornBubble);
        else
            state = kBathing;
    }
    if (state == kWishing) {
        setBubble(balloonPicture(choosedItem));
        if (hasItem == 1) {
            scr_add_reputation_item(*this, choosedItem);
            setBubble(kVoid);
        }
    }
    if (state == kPaying) pay();
    depth = -y;
}

void ObjAnimals::onAlarm(int n) {
    if (n == kSplashTimer) {
        frame = 0;
    } else if (n == kBobTimer) {
        dung = dung == 0 ? 2 : 0;
        // The next bob comes after a random time of up to three seconds; the minimum of one frame
        // covers a draw near zero.
        alarm[kBobTimer] = std::max(1, static_cast<int>(rt().rng.random(0, 3) * kFps));
    } else if (n == kWishTimer) {
        // An item handed over in this frame's pointer events has left the
        // tray already: this frame's step serves it and restarts the cycle.
        if (state == kWishing && hasItem == 1) return;
        restartCycle();
    }
}

void ObjAnimals::onPress() {
    if (rt().instanceExists(kHelpBathMenuKind) || rt().instanceExists(kMainMenuKind)) return;
    if (pointerOnButton()) return;  // the go-to buttons stand over the big baths
    // Shortens the bath by a second whatever the state, even when the tap also collects or serves.
    tempMaxHP -= 1;
    if (state == kBathing || state == kWishing) {
        frame = 1;
        alarm[kSplashTimer] = kSplashFrames;
        rt().playSound("snd_water01");
    }
    // The worker cat on duty hands the wished item over without a drag.
    if (gs().isItemAlba == 1 && state == kWishing && hasItem == 0) {
        if (ItemRow* item = rowAt(gs().itemState, choosedItem); item && item->count > 0) {
            item->count -= 1;
            // Blocks a second tap or a drop from taking another item before the step serves this
            // one.
            hasItem = 1;
            if (auto* cat = rt().findFirstAs<ItemGiver>(kAlbaCatKind)) {
                // Read before give(), so both effects start from where the cat stood before that
                // call.
                double cx = cat->x, cy = cat->y - 20;
                cat->give(*this);
                scr_clickBurst(cx, cy);
                scr_itemAuto(cx, cy, static_cast<int>(choosedItem), x, y);
            }
            if (item->count <= 0) gs().isItemBlockChanged = 1;
        }
    }
    scr_clickBurst(rt().pointerX(), rt().pointerY());
    if (state == kOffering) {
        // Leaving kOffering at once means a further tap or slide cannot collect the same offer
        // twice; the payment itself waits for the step.
        state = kPaying;
        rt().playSound("snd_getDotori");
    }
}

void ObjAnimals::onPointerEnter() {
    if (pointerOnButton()) return;
    if (state == kOffering) {
        state = kPaying;
        rt().playSound("snd_getDotori");
    }
}

void ObjAnimals::onGlobalRelease() {
    Entity* item = scr_itemOver(*this);
    if (!item) return;
    int wanted = itemIndex(*item);
    ItemRow* row = rowAt(gs().itemState, wanted);
    // The stock is checked again at the drop, since a tap served by the cat may have used the last
    // one. A mismatch, an animal already served or an empty row sends the item to the cancel
    // branch.
    if (state == kWishing && hasItem == 0 && row && wanted == choosedItem && row->count > 0) {
        row->count -= 1;
        hasItem = 1;
        if (row->count <= 0) gs().isItemBlockChanged = 1;
        scr_itemTaken(*item);
    } else {
        scr_itemCancel(*item);
    }
}

void ObjAnimals::onDraw() {
    if (sprite.empty()) return;
    bool small = bathDrawsSmall(gs().selectedBath);
    double s = small ? 0.9 : 1;
    // Subtracting dung lifts the picture by 0 or 2 units; in small baths it is drawn at 0.9 scale
    // and 7 units lower.
    rt().drawSprite(sprite, static_cast<int>(frame), x, y - dung + (small ? 7 : 0), s, s, 0, blend,
                    alpha);
}

void ObjAnimals::dumpFields(nlohmann::json& out) const {
    out["animalID"] = animalID;
    out["bathPosID"] = bathPosID;
    out["state"] = state;
    out["createTime"] = createTime;
    out["hp"] = hp;
    out["maxHP"] = maxHP;
    out["tempMaxHP"] = tempMaxHP;
    out["standardHP"] = standardHP;
    out["weightHP"] = weightHP;
    out["standardMoney"] = standardMoney;
    out["weightMoney"] = weightMoney;
    out["money"] = money;
    out["choosedItem"] = choosedItem;
    out["hasItem"] = hasItem;
    out["dung"] = dung;
    out["steamEffectID"] = steamEffectID;
    out["waveEffectID"] = waveEffectID;
    out["wishTimer"] = alarm[kWishTimer];
}

}  // namespace purlo
