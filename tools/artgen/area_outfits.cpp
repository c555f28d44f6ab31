// The outfit icons of the outfit screen: spr_clothIcon, one frame per outfit
// row (outfits.h), the master cat standing in that outfit on a soft round
// spot. Origin at the centre of the frame.
#include "cat_draw.h"
#include "outfits.h"
#include "registry.h"

namespace artgen {
namespace {

constexpr int kIcon = 150;

void drawOutfitIcon(cairo_t* cr, int frame) {
    circle(cr, kIcon / 2.0, kIcon / 2.0 + 4, 62);
    fillRadial(cr, kIcon / 2.0 - 14, kIcon / 2.0 - 12, 4, 70,
               {{0, alpha(pal::white, 0.95)}, {1, alpha(pal::cream, 0.7)}});
    softShadow(cr, kIcon / 2.0 + 2, 137, 28, 5);
    // The tall hats need the room above the head: the cat stands a bit lower
    // and smaller than on the play screens.
    drawCat(cr, masterCatLook(frame), kIcon / 2.0 - 2, 138, 0.78, 0.9, false);
}

void build(Area& a) {
    Picture p = centredPicture("spr_clothIcon", kIcon, kIcon, kOutfitCount);
    p.draw = drawOutfitIcon;
    a.pictures.push_back(std::move(p));
}

}  // namespace

ARTGEN_AREA("outfits", build, "outfits.h", "cat_draw.h", "cat_draw.cpp");

}  // namespace artgen
