// The attendant cat who strolls across the title screen sweeping with his
// broom: a walk cycle of eight frames, facing right (the game mirrors it to walk left). The origin
// is between the feet, so the entity's y is the floor line.
#include <cmath>

#include "cat_draw.h"
#include "registry.h"

namespace artgen {
namespace {

constexpr int kFrames = 8;
constexpr int kW = 140, kH = 150;
constexpr double kFeetX = 74, kFeetY = 142;

void drawWalkFrame(cairo_t* cr, int frame) {
    const double phase = 2 * 3.14159265358979323846 * frame / kFrames;
    // A soft floor shadow that shrinks a little as the body rises.
    softShadow(cr, kFeetX + 2, kFeetY - 1, 30 - 2 * std::fabs(std::cos(phase)), 5.5);
    CatLook look;
    look.broom = true;
    drawCat(cr, look, kFeetX, kFeetY, 1.0, phase);
}

void build(Area& a) {
    Picture p;
    p.name = "spr_managerBath00";
    p.frames = kFrames;
    p.width = kW;
    p.height = kH;
    p.xorigin = kFeetX;
    p.yorigin = kFeetY;
    p.draw = drawWalkFrame;
    a.pictures.push_back(std::move(p));
}

}  // namespace

ARTGEN_AREA("title_cat", build, "cat_draw.h", "cat_draw.cpp");

}  // namespace artgen
