// The acorn, the game's money, and its gold twin: drawn by the counters, the
// flying rewards and the acorn bubble alike, so they always match.
#pragma once

#include <cairo.h>

#include "canvas.h"

namespace artgen {

// An acorn centred at (cx, cy), `size` tall (cap and nut), tilted by `tilt`
// radians. `gold` draws the gold acorn.
inline void drawAcorn(cairo_t* cr, double cx, double cy, double size, bool gold = false,
                      double tilt = -0.18) {
    const double s = size / 100.0;
    const double line = size >= 60 ? kOutline : kOutlineSmall;
    const Color nut = gold ? pal::gold : pal::caramel;
    const Color cap = gold ? darken(pal::ginger, 0.08) : pal::cocoa;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, s, s);
    Figure f(line / s);
    // The nut: round at the top, pointed at the bottom.
    f.part(
        [](cairo_t* c) {
            cairo_move_to(c, -34, -8);
            cairo_curve_to(c, -36, 22, -16, 40, 0, 50);
            cairo_curve_to(c, 16, 40, 36, 22, 34, -8);
            cairo_close_path(c);
        },
        nut, 0);
    // The cap with its stem.
    f.part([](cairo_t* c) { tube(c, {{2, -30}, {6, -42}, {14, -48}}, 9, 7); }, darken(cap, 0.1), 0);
    auto capPath = [](cairo_t* c) {
        cairo_move_to(c, -42, -6);
        cairo_curve_to(c, -44, -30, -22, -40, 0, -40);
        cairo_curve_to(c, 22, -40, 44, -30, 42, -6);
        cairo_curve_to(c, 28, 0, -28, 0, -42, -6);
        cairo_close_path(c);
    };
    f.part(capPath, cap, 0);
    f.custom([gold, capPath](cairo_t* c) {
        // Cap scales.
        cairo_save(c);
        capPath(c);
        cairo_clip(c);
        for (int row = 0; row < 3; ++row)
            for (int k = -4; k <= 4; ++k) {
                double x = k * 11 + (row % 2) * 5.5, y = -30 + row * 9;
                cairo_move_to(c, x - 5, y);
                cairo_line_to(c, x, y + 5);
                cairo_line_to(c, x + 5, y);
            }
        setColor(c, alpha(gold ? pal::lemon : pal::brown, 0.8));
        cairo_set_line_width(c, 2.6);
        cairo_stroke(c);
        cairo_restore(c);
        shine(c, -14, 14, 9, 15, 0.5, 0.55);
        circle(c, 0, 49, 3);
        fillFlat(c, alpha(pal::outline, 0.7));
        if (gold) {
            sparkle(c, 22, 18, 9);
            sparkle(c, -24, -24, 6);
        }
    });
    f.render(cr);
    cairo_restore(cr);
}

}  // namespace artgen
