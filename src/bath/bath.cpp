/*
 * Creates the hall's still pictures, layered by the depth each is given.
 */
#include "bath/bath.h"

#include "bath/seating.h"
#include "platform/runtime.h"
#include "ui/background.h"

namespace purlo {

void buildBathPictures(Runtime& r) {
    r.create(kBgChangerKind, 0, 0, kBackgroundDepth);
    r.create(kBathKind, kBathX, kBathY, kBathDepth);
    r.create(kBathFrontKind, kBathX, kBathY, kBathFrontDepth);
}

void registerBathPictures(Runtime& r) {
    // Row 26 supplies just the pictures the two kinds are registered with; the controller applies
    // the selected bath.
    const BathType& wood = bathType(26);
    r.registry.add<ObjBath>(kBathKind, "", wood.back);
    r.registry.add<ObjBathFront>(kBathFrontKind, "", wood.front);
}

}  // namespace purlo
