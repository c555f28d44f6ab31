// A whole bath drawn small (its back and front parts together, with no
// animals), for the bath rows of the bath-hall upgrade screen. Drawn by the
// baths area so the icon and the bath in the hall never drift apart.
#pragma once

#include <cairo.h>

namespace artgen {

// The number of baths, in the order of the bath rows of the facility table
// (rows 26-33, then 37-42).
constexpr int kBathArtCount = 14;

// Draws bath `index` (0-13 in that order) centred at (cx, cy), `width` wide.
void drawBathMiniature(cairo_t* cr, int index, double cx, double cy, double width);

}  // namespace artgen
