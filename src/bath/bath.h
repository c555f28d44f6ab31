// The bath hall's fixed pictures: the bath in use (obj_bath) behind the
// animals, its front part (obj_bathFront) in front of them, and the chosen
// background behind everything.
#pragma once

#include "platform/entity.h"

namespace purlo {

class Runtime;

constexpr const char* kBathKind = "obj_bath";
constexpr const char* kBathFrontKind = "obj_bathFront";

// Where both bath pictures stand, and their depths around the animals
// (animals draw at -y, from about -380 to -850).
constexpr double kBathX = 288, kBathY = 620;
constexpr double kBathDepth = 1000, kBathFrontDepth = -950;

// Picture entities without behaviour of their own.
class ObjBath : public Entity {
  public:
    void onCreate() override {
        animSpeed = 0;
        solidHit = false;
    }
};
class ObjBathFront : public Entity {
  public:
    void onCreate() override {
        animSpeed = 0;
        solidHit = false;
    }
};

// Creates the fixed pictures of the bath hall: the chosen background (through
// the background changer), the bath and its front.
void buildBathPictures(Runtime& rt);

void registerBathPictures(Runtime& rt);

}  // namespace purlo
