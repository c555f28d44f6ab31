// The dragged tray item shared by the bath's items and the sauna's snacks.
#include "ui/tray_item.h"

#include <cmath>

#include "platform/runtime.h"

namespace purlo {

namespace {
constexpr const char* kMoveSound = "snd_moveItem";
}  // namespace

void obj_trayItem::onCreate() {
    maskSprite = hitShape();
    depth = kTrayItemDepth;
    homeX = x;
    homeY = y;
    rt().playSound(kMoveSound);
}

void obj_trayItem::onStep() {
    if (Entity* slot = rt().byId(parentItemBlockInst)) {
        homeX = slot->x;
        homeY = slot->y;
    }
    if (isDrag != 0) {
        x = rt().pointerX();
        y = rt().pointerY();
    }
    if (isCancel != 0) {
        isDrag = 0;
        moveTowards(homeX, homeY, kTrayItemReturnSpeed);
        if (std::hypot(homeX - x, homeY - y) <= kTrayItemReturnSpeed) {
            // Close enough: land on the slot rather than overshoot it.
            speed = 0;
            x = homeX;
            y = homeY;
        }
        if (y > kTrayItemHomeY) destroy();
    }
}

void obj_trayItem::cancel() {
    if (isCancel == 0) cancelFrame = rt().frame();
    isCancel = 1;
}

bool obj_trayItem::onOffer() const {
    return alive() && (isCancel == 0 || cancelFrame == rt().frame());
}

void obj_trayItem::onGlobalRelease() {
    cancel();
}

void obj_trayItem::onPress() {
    isDrag = 1;
    if (held() <= 0) cancel();
}

void obj_trayItem::onPointerEnter() {
    onPress();
}

// Leaving the screen mid-drag: the item goes back to the tray.
void obj_trayItem::onScreenEnd() {
    cancel();
}

void obj_trayItem::onDraw() {
    if (sprite.empty()) return;
    rt().drawSprite(sprite, 0, x, y, 1.5, 1.5, 0, blend, alpha);
}

void obj_trayItem::dumpFields(nlohmann::json& out) const {
    out["index"] = index;
    out["parentItemBlockInst"] = parentItemBlockInst;
    out["isDrag"] = isDrag;
    out["isCancel"] = isCancel;
}

std::vector<obj_trayItem*> trayItemsOver(const char* kind, const Entity& receiver) {
    std::vector<obj_trayItem*> out;
    // Let go on a picture laid over the receiver: it is out of reach there.
    if (!receiver.hasBox() || rt().pointerShielded(receiver)) return out;
    rt().forEach(kind, [&](Entity& e) {
        auto* item = dynamic_cast<obj_trayItem*>(&e);
        if (!item || !item->onOffer()) return;
        if (item->isDrag != 0) {
            // The release may come before this frame's step moved it.
            item->x = rt().pointerX();
            item->y = rt().pointerY();
        }
        if (item->hasBox() && item->box().overlaps(receiver.box())) out.push_back(item);
    });
    return out;
}

}  // namespace purlo
