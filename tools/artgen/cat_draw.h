// The bathhouse's cats standing on two legs: the attendant who sweeps the
// title screen and the bath hall, the master with his travel hat or one of his
// eleven outfits, the part-time worker. One
// routine draws them all, facing right, so they read as one family.
#pragma once

#include <cairo.h>

#include <string>

#include "canvas.h"
#include "outfits.h"
#include "registry.h"

namespace artgen {

enum class CatOutfit { Happi, Traveller, Apron };

struct CatLook {
    Color fur = pal::ginger;
    Color fur2 = pal::cream;   // muzzle, belly, paws
    Color stripes = pal::fox;  // tabby stripes on the head
    Color coat = pal::blue;    // happi coat, travel coat or apron
    CatOutfit outfit = CatOutfit::Happi;
    bool towel = true;   // folded towel on the head
    bool broom = false;  // sweeps with a broom held in the near paw
    // When set, the cat wears this outfit instead of `outfit`, `coat` and
    // `towel` (the master cat's outfits, outfits.h).
    const Outfit* wear = nullptr;
};

// The frame every standing cat picture shares: 140 x 150 with its origin
// between the feet, so the entity's y is the floor line.
constexpr int kCatFrameW = 140, kCatFrameH = 150;
constexpr double kCatFeetX = 74, kCatFeetY = 142;
// A picture of `frames` such frames (the caller sets `draw`).
Picture catPicture(const std::string& name, int frames);
// The soft floor shadow under a standing cat, `rx` wide.
void catShadow(cairo_t* cr, double rx = 30);

// The master cat in outfit row `row` (0-10; any other row wears row 0).
CatLook masterCatLook(int row);
// Rest room 1's cleaning cat (in the room and on its upgrade icon).
CatLook loungeCleaningCatLook();

// Draws the cat with its feet centred at (x, y), about 128 * scale tall.
// `phase` (radians) drives the walk: legs, arms, tail and bobbing; `walking`
// false stands still.
void drawCat(cairo_t* cr, const CatLook& look, double x, double y, double scale, double phase,
             bool walking = true);

// A cat curled up asleep (the part-time worker before a video wakes it),
// centred at (x, y) on its base, about 70 * scale wide.
void drawSleepingCat(cairo_t* cr, const CatLook& look, double x, double y, double scale);

}  // namespace artgen
