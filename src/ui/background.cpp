// The background changer.
#include "ui/background.h"

#include "platform/runtime.h"
#include "state/game_state.h"

namespace purlo {

std::string backgroundPicture(double row) {
    int r = 0;
    // The range test runs first, so NaN, negatives and huge values never reach the cast. A
    // fraction such as 2.5 fails the last test and also keeps row 0.
    if (row >= 0 && row < kBackgroundCount && row == static_cast<int>(row))
        r = static_cast<int>(row);
    std::string name = "spr_bathBg";
    if (r < 10) name += '0';
    return name + std::to_string(r);
}

void obj_bgChanger::onCreate() {
    x = 0;
    y = 0;
    depth = kBackgroundDepth;
    solidHit = false;
    animSpeed = 0;
    sprite = backgroundPicture(gs().selectedBgRoom);
}

void obj_bgChanger::onScreenStart() {
    // Chosen again here, so a background selected after creation shows on the next screen start.
    sprite = backgroundPicture(gs().selectedBgRoom);
}

void obj_bgChanger::onDraw() {
    drawSelf();
}

void registerBackground(Runtime& rt) {
    rt.registry.add<obj_bgChanger>(kBgChangerKind, "", "spr_bathBg00");
}

}  // namespace purlo
