// The tray slots' pull gesture and the page arrow shared by the item trays.
#include "ui/tray.h"

#include "platform/runtime.h"
#include "ui/labels.h"
#include "ui/super_btn.h"
#include "ui/tray_item.h"

namespace purlo {

// Page 0 starts at 50, any other page one page width further right. Slot 3 of page 0 stands at
// 350.
double traySlotX(int page, int k) {
    return (page == 0 ? 50 : 50 + kTrayPageWidth) + 100.0 * k;
}

void drawTrayStrip(const char* picture, Color fallback, double fallbackAlpha) {
    if (rt().assets.sprite(picture))
        rt().drawSprite(picture, 0, 0, kTrayY - 60);
    else
        rt().drawRect(0, kTrayY - 60, kScreenW, kScreenH, fallback, fallbackAlpha);
}

// --- Slot ----------------------------------------------------------------------------------

void obj_traySlot::onPress() {
    // Only arms the pull; onStep measures it from this height.
    readyDrag = 1;
    startMouseY = rt().pointerY();
}

void obj_traySlot::onStep() {
    if (readyDrag != 0) {
        // Screen y grows downwards, so an upward pull is positive: from 900 to 860 gives 40. A
        // downward one is negative.
        dragScore = startMouseY - rt().pointerY();
        if (dragScore > kTrayPull) {
            canDrag = 1;
            readyDrag = 0;
            dragScore = 0;
        }
    }
    const ItemRow* held = row();
    // With no row or a count of 0, `canDrag` stays set until the release, and the item appears if
    // the count rises meanwhile.
    if (canDrag != 0 && held && held->count > 0) {
        if (auto* item = rt().createAs<obj_trayItem>(held->itemKind, x - 10, y - 10)) {
            item->index = index;
            // Ties the item to this slot by id.
            item->parentItemBlockInst = id;
            item->isDrag = 1;
        }
        // Cleared even when no item could be created. Left set, it would make another item on
        // every step.
        canDrag = 0;
        readyDrag = 0;
        dragScore = 0;
    }
}

// A release anywhere ends the pull, not only one over the slot.
void obj_traySlot::onGlobalRelease() {
    readyDrag = 0;
    canDrag = 0;
    dragScore = 0;
}

void obj_traySlot::onDraw() {
    const ItemRow* held = row();
    // A slot without a row draws nothing; one with a count of 0 still shows its picture and
    // number.
    if (!held) return;
    rt().drawSprite(picture(), 0, x, y);
    drawItemCount(x, y, held->count, countOutline());
}

void obj_traySlot::dumpFields(nlohmann::json& out) const {
    out["index"] = index;
    out["readyDrag"] = readyDrag;
    out["startMouseY"] = startMouseY;
    out["dragScore"] = dragScore;
    out["canDrag"] = canDrag;
}

// --- Page arrow ------------------------------------------------------------------------------

void obj_trayPageArrow::onCreate() {
    sprite = kTrayRightArrowPicture;
}

// Sets state and picture together but moves no slots, so the caller must have them on the matching
// page.
void obj_trayPageArrow::point(bool left) {
    state = left ? kArrowLeft : kArrowRight;
    sprite = left ? kTrayLeftArrowPicture : kTrayRightArrowPicture;
}

// A press turns the page at once and enters a stop state, in which further presses shift nothing
// until the release.
void obj_trayPageArrow::onPress() {
    if (inactive()) return;
    double shift = 0;
    if (state == kArrowRight) {
        shift = -kTrayPageWidth;
        state = kArrowStopRight;
        sprite = kTrayLeftArrowPicture;
    } else if (state == kArrowLeft) {
        shift = kTrayPageWidth;
        state = kArrowStopLeft;
        sprite = kTrayRightArrowPicture;
    }
    // The shift is relative: turning right brings a slot at 50 + kTrayPageWidth to 50, and turning
    // left takes it back.
    if (shift != 0) rt().forEach(slotKind(), [&](Entity& b) { b.x += shift; });
    rt().playSound(kClickSound);
}

// The arrow now points the other way, so the next press undoes the last turn.
void obj_trayPageArrow::onGlobalRelease() {
    if (inactive()) return;
    if (state == kArrowStopRight)
        state = kArrowLeft;
    else if (state == kArrowStopLeft)
        state = kArrowRight;
}

void obj_trayPageArrow::dumpFields(nlohmann::json& out) const {
    out["state"] = state;
}

}  // namespace purlo
