#include "bath/bath.h"

#include "bath/seating.h"
#include "menus/bg_changer.h"
#include "platform/runtime.h"

namespace purlo {

void ObjBathBackground::onCreate() {
    animSpeed = 0;
    solidHit = false;
    depth = kBackgroundDepth;
}

void buildBathPictures(Runtime& r) {
    if (r.registry.find("obj_bgChanger"))
        r.create("obj_bgChanger", 0, 0, kBackgroundDepth);
    else
        r.create(kBathBackgroundKind, 0, 0, kBackgroundDepth);
    r.create(kBathKind, kBathX, kBathY, kBathDepth);
    r.create(kBathFrontKind, kBathX, kBathY, kBathFrontDepth);
}

void registerBathPictures(Runtime& r) {
    const BathType& wood = bathType(26);
    r.registry.add<ObjBath>(kBathKind, "", wood.back);
    r.registry.add<ObjBathFront>(kBathFrontKind, "", wood.front);
    r.registry.add<ObjBathBackground>(kBathBackgroundKind, "", "spr_bathBg00");
}

}  // namespace purlo
