// The bath floor's furniture, drawn once and used twice: as the pictures the
// decorations and the shower stalls show in the bath hall and rest room 1
// (area_decor.cpp) and, scaled down, as the facility icons of the upgrade
// screens (area_facility_icons.cpp).
#pragma once

#include <cairo.h>

#include <vector>

#include "registry.h"

namespace artgen {

struct DecorArt {
    const char* name;  // the picture's name
    int width, height, frames;
    double xorigin, yorigin;  // usually the middle of the floor line
    void (*draw)(cairo_t*, int frame);
};

// Every furniture picture, in no particular order.
const std::vector<DecorArt>& decorArt();

// The furniture picture of that name, or null.
const DecorArt* findDecor(const char* name);

// Draws frame `frame` of a furniture picture scaled to fit a box of `size`
// centred at (cx, cy).
void drawDecorFitted(cairo_t* cr, const DecorArt& d, int frame, double cx, double cy, double size);

}  // namespace artgen
