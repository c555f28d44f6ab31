// Items and the wish balloons that show them: the item picture (84 x 84,
// centred, the shared hit box 4..80) and the wish balloon over an animal, a
// soft round speech balloon with a tail in two frames (a slow bob, a
// twinkle) with the item inside. The bath items and the sauna snacks share
// them; an item is drawn around (0, 0) in a 100 x 100 design box.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "canvas.h"
#include "registry.h"

namespace artgen {

// A soft round speech balloon with a tail, in a 88-wide frame; returns nothing.
inline void balloon(cairo_t* cr, double bob, Color fill, Color rim) {
    auto shape = [bob](cairo_t* c) {
        cairo_new_sub_path(c);
        roundRect(c, 5, 5 + bob, 78, 74, 30);
        cairo_move_to(c, 30, 74 + bob);
        cairo_curve_to(c, 36, 84 + bob, 38, 92 + bob, 36, 98 + bob);
        cairo_curve_to(c, 46, 94 + bob, 54, 86 + bob, 58, 74 + bob);
        cairo_close_path(c);
    };
    shape(cr);
    stroke(cr, kOutline * 2);
    shape(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillShaded(cr, fill, 0.25, 0.08);
    roundRect(cr, 10, 10 + bob, 68, 64, 26);
    stroke(cr, 2.5, alpha(rim, 0.8));
    shine(cr, 24, 20 + bob, 12, 6, -0.5, 0.85);
}

// Bubbles are drawn a little smaller than their frame, around the tail's tip,
// so a full bath of offers and wishes stays readable.
inline constexpr double kBubbleScale = 0.8;
inline void bubbleScale(cairo_t* cr) {
    cairo_translate(cr, 44, 98);
    cairo_scale(cr, kBubbleScale, kBubbleScale);
    cairo_translate(cr, -44, -98);
}

inline void drawBalloon(cairo_t* cr, int frame, const std::function<void(cairo_t*)>& inside) {
    bubbleScale(cr);
    double bob = frame == 0 ? 2 : 0;
    balloon(cr, bob, pal::white, pal::sky);
    cairo_save(cr);
    cairo_translate(cr, 44, 42 + bob);
    inside(cr);
    cairo_restore(cr);
    if (frame == 1) {
        sparkle(cr, 74, 14, 7, pal::lemon);
        sparkle(cr, 14, 66, 4.5, pal::white);
    }
}

// A wish bubble over an animal: two frames (bobbing), the origin at the tip
// of its tail.
inline Picture bubblePicture(const char* name) {
    Picture p;
    p.name = name;
    p.frames = 2;
    p.width = 88;
    p.height = 112;
    p.xorigin = 44;
    p.yorigin = 108;
    return p;
}

constexpr int kItemSize = 84;
using ItemDrawFn = std::function<void(cairo_t*)>;

// The picture of an item.
inline Picture itemPicture(const std::string& name, ItemDrawFn draw) {
    Picture p = centredPicture(name.c_str(), kItemSize, kItemSize);
    p.bbox = Box{4, 4, kItemSize - 4, kItemSize - 4};
    p.draw = [draw](cairo_t* cr, int) {
        cairo_translate(cr, kItemSize / 2.0, kItemSize / 2.0);
        cairo_scale(cr, 0.8, 0.8);
        draw(cr);
    };
    return p;
}

// The wish balloon showing an item.
inline Picture itemWishPicture(const std::string& name, ItemDrawFn draw) {
    Picture p = bubblePicture(name.c_str());
    p.draw = [draw](cairo_t* cr, int frame) {
        drawBalloon(cr, frame, [draw](cairo_t* c) {
            cairo_scale(c, 0.56, 0.56);
            draw(c);
        });
    };
    return p;
}

}  // namespace artgen
