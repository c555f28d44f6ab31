// Small pieces the help pages are illustrated with: guests in the bath, the
// acorn, bubbles, the tapping paw, items and the tray, hearts and badges,
// the shop, the book, the acorn pack, the sauna hut. Each draws at a centre
// point and a scale, in the shared outlined style.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "canvas.h"

namespace artgen::help {

enum class Guest { Cat, Bear, Rabbit, Dog, Panda, Duck };
enum class Item { Towel, Milk, Soap, Drink, Dumplings, Salts };

// A guest sitting in water up to the chest; (x, y) is the water line centre.
void guest(cairo_t* cr, Guest g, double x, double y, double s, bool happy = false);
// A dark, unknown guest with a question mark.
void mysteryGuest(cairo_t* cr, double x, double y, double s);
// A stretch of bath: wooden rim and water between x0 and x1 from y down to bottom.
void bathWater(cairo_t* cr, double x0, double x1, double y, double bottom);
void acorn(cairo_t* cr, double x, double y, double s, bool gold = false);
// The wish balloon, 2r wide, centred at (x, y), its tail pointing down left.
void bubble(cairo_t* cr, double x, double y, double r, Color fill = pal::white);
void item(cairo_t* cr, Item it, double x, double y, double s);
// The item tray: blocks of the given items side by side from (x, y) centre of
// the first block, `gap` apart; `lit` marks one block (-1 none).
void tray(cairo_t* cr, const std::vector<Item>& items, double x, double y, double gap, int lit);
// A white pointing paw whose fingertip is at (x, y), with tap rings.
void tapPaw(cairo_t* cr, double x, double y, double s, bool rings = true);
// A dashed curved arrow through the points, ending in a head.
void arrow(cairo_t* cr, const std::vector<Pt>& pts, Color c, bool dashed = true);
void heartIcon(cairo_t* cr, double x, double y, double s);
// A rounded pill with an icon drawn by the caller at its left and `text` in it.
void pill(cairo_t* cr, double x, double y, double w, double h, Color fill, const std::string& text,
          Color textColor = pal::white);
void upArrow(cairo_t* cr, double x, double y, double s, Color c = pal::green);
void medal(cairo_t* cr, double x, double y, double s, const std::string& text);
void levelStar(cairo_t* cr, double x, double y, double s, const std::string& text);
void shop(cairo_t* cr, double x, double y, double s);
// A facility for sale: a massage chair on a card.
void massageChair(cairo_t* cr, double x, double y, double s);
void giftBox(cairo_t* cr, double x, double y, double s, bool lucky);
// A small wooden bath seen from the front holding `guests` guests.
void smallBath(cairo_t* cr, double x, double y, double w, int guests);
void book(cairo_t* cr, double x, double y, double s);
void sack(cairo_t* cr, double x, double y, double s);
void clockIcon(cairo_t* cr, double x, double y, double s);
void saunaHut(cairo_t* cr, double x, double y, double s);
void lounge(cairo_t* cr, double x, double y, double s);
void bell(cairo_t* cr, double x, double y, double s);
void ticket(cairo_t* cr, double x, double y, double s);
void videoScreen(cairo_t* cr, double x, double y, double s);
void checkMark(cairo_t* cr, double x, double y, double s);
void clipboard(cairo_t* cr, double x, double y, double s);
void steamWisp(cairo_t* cr, double x, double y, double s);
// How a ribbon's tails sit: each reaches `reach` beyond its end of the band
// and `tuck` under it, `drop` lower than the band, with a notch `notch` out
// from the end; the band's edges bow up by `sag` toward the middle.
struct RibbonShape {
    double tuck, reach, notch, drop, sag;
};
// A heading ribbon `w` wide centred on cx, from `top` down `h`, with forked
// tails behind both ends.
void ribbon(cairo_t* cr, double cx, double w, double top, double h, const RibbonShape& shape,
            Color band, Color tails);
// Plain digits and Latin letters inside the illustrations (numbers, "VIP").
void label(cairo_t* cr, double x, double y, double size, const std::string& text, Color fill,
           double edge = 3, int align = 1);

}  // namespace artgen::help
