// The ten sauna items and what shows them: five raw snacks (egg, sweet
// potato, potato, corn, chestnuts) and their baked forms, the wish balloons
// of the sauna guests and the glow under a snack on the grill.
//
// Picture conventions:
//   spr_saunaItem00 .. 04 (raw), 05 .. 09 (baked; item r + 5 is raw item r
//     baked): 84 x 84, origin at the centre, the shared hit box 4..80 of the
//     bath items, so the tray, the dragged item (1.5 size), the grill (0.7)
//     and the return effects (0.8) all use the one picture. Baked items are
//     browned, split or charred where it suits them, and steam.
//   spr_saunaItemBallon05 .. 09: the wish balloon showing baked item 5 .. 9,
//     2 frames of 88 x 112 with the origin at the tip of the tail, as the
//     bath's wish balloons.
//   spr_saunaBakedEffet: 2 frames of 64 x 48, origin at the centre: a warm
//     glow of embers that flickers under a snack on the grill.
#include <cmath>
#include <cstdio>
#include <functional>

#include "balloon_draw.h"
#include "canvas.h"
#include "registry.h"

namespace artgen {
namespace {

// Items are drawn around (0, 0) in a 100 x 100 design box (-50..50).

// Three soft curls of steam rising from (x, y).
void steam(cairo_t* cr, double x, double y) {
    for (int i = -1; i <= 1; ++i) {
        double sx = x + i * 13, top = y - 22 + std::abs(i) * 5;
        cairo_move_to(cr, sx, y);
        cairo_curve_to(cr, sx - 7, y - 7, sx + 7, y - 12, sx, top);
        stroke(cr, 6.5, alpha(pal::outline, 0.35));
        cairo_move_to(cr, sx, y);
        cairo_curve_to(cr, sx - 7, y - 7, sx + 7, y - 12, sx, top);
        stroke(cr, 4, alpha(pal::white, 0.95));
    }
}

// A few dark grill or char marks across a shape.
void charMarks(cairo_t* cr, const std::function<void(cairo_t*)>& clip, double y0, double y1,
               double slope) {
    cairo_save(cr);
    clip(cr);
    cairo_clip(cr);
    for (double y = y0; y <= y1; y += 14)
        line(cr, -50, y + slope * 50, 50, y - slope * 50, 4.5, alpha(pal::cocoa, 0.55));
    cairo_restore(cr);
}

// --- Egg --------------------------------------------------------------------------

void eggPath(cairo_t* c) {
    cairo_move_to(c, 0, -40);
    cairo_curve_to(c, 24, -40, 32, -2, 30, 14);
    cairo_curve_to(c, 28, 34, 14, 40, 0, 40);
    cairo_curve_to(c, -14, 40, -28, 34, -30, 14);
    cairo_curve_to(c, -32, -2, -24, -40, 0, -40);
    cairo_close_path(c);
}

void egg(cairo_t* cr) {
    Figure f;
    f.part(eggPath, pal::cream);
    f.custom([](cairo_t* c) { shine(c, -11, -18, 7, 12, -0.3, 0.8); });
    f.render(cr);
}

// The sauna's baked egg: a brown shell, a crack showing the white, steam.
void bakedEgg(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 0, 9);
    cairo_scale(cr, 0.86, 0.86);
    Figure f;
    f.part(eggPath, pal::caramel);
    f.decal([](cairo_t* c) { ellipse(c, 8, 18, 20, 16); }, darken(pal::caramel, 0.1), eggPath);
    f.custom([](cairo_t* c) {
        // A little crack near the top.
        cairo_move_to(c, -14, -22);
        cairo_line_to(c, -7, -17);
        cairo_line_to(c, -2, -23);
        cairo_line_to(c, 4, -16);
        cairo_line_to(c, 10, -22);
        stroke(c, 2.2, pal::outline);
        for (Pt p : {Pt{-14, 2}, Pt{12, -4}, Pt{4, 22}, Pt{-10, 24}, Pt{18, 12}}) {
            circle(c, p.x, p.y, 1.6);
            fillFlat(c, alpha(pal::cocoa, 0.6));
        }
        shine(c, -11, -8, 6, 10, -0.3, 0.55);
    });
    f.render(cr);
    steam(cr, 4, -40);
    cairo_restore(cr);
}

// --- Sweet potato ---------------------------------------------------------------------

void sweetPotatoPath(cairo_t* c) {
    tube(c, {{-32, 14}, {-16, 4}, {6, -2}, {24, -12}, {33, -21}}, 20, 12);
}

void sweetPotato(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 0, 6);
    Figure f;
    f.part([](cairo_t* c) { tube(c, {{-32, 15}, {-39, 23}}, 5, 2.5); }, pal::cocoa, 0);
    f.part(sweetPotatoPath, mix(pal::purple, pal::rose, 0.45));
    f.custom([](cairo_t* c) {
        for (Pt p : {Pt{-24, 4}, Pt{-2, -2}, Pt{20, -10}, Pt{-12, 14}, Pt{10, 6}}) {
            cairo_move_to(c, p.x - 3, p.y);
            cairo_line_to(c, p.x + 3, p.y - 1);
            stroke(c, 1.6, alpha(pal::outline, 0.45));
        }
        shine(c, -8, -6, 12, 4, -0.35, 0.55);
    });
    f.render(cr);
    cairo_restore(cr);
}

// Split open along its length: golden flesh between purple skins, steam.
void bakedSweetPotato(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 0, 10);
    Figure f;
    auto skin = [](cairo_t* c) {
        tube(c, {{-32, 14}, {-16, 2}, {6, -4}, {24, -14}, {33, -23}}, 24, 14);
    };
    f.part(skin, darken(mix(pal::purple, pal::rose, 0.45), 0.15));
    auto flesh = [](cairo_t* c) {
        tube(c, {{-27, 9}, {-14, 0}, {6, -6}, {22, -14}, {28, -20}}, 12, 6);
    };
    f.part(flesh, pal::gold, kInnerLine);
    f.decal(
        [](cairo_t* c) {
            tube(c, {{-20, 3}, {5, -5}, {20, -13}}, 5, 3);
        },
        lighten(pal::lemon, 0.2), flesh);
    f.custom([](cairo_t* c) {
        for (Pt p : {Pt{-24, 18}, Pt{16, -2}, Pt{30, -12}}) {
            circle(c, p.x, p.y, 2.6);
            fillFlat(c, alpha(pal::outline, 0.5));
        }
    });
    f.render(cr);
    cairo_restore(cr);
    steam(cr, 6, -16);
}

// --- Potato -------------------------------------------------------------------------

void potatoPath(cairo_t* c) {
    smoothClosed(
        c, {{-34, -6}, {-20, -28}, {6, -30}, {30, -18}, {36, 6}, {22, 28}, {-6, 30}, {-30, 20}});
}

void potatoEyes(cairo_t* c) {
    for (Pt p : {Pt{-16, -12}, Pt{12, -16}, Pt{20, 10}, Pt{-8, 14}, Pt{-24, 6}}) {
        ellipse(c, p.x, p.y, 2.4, 1.6, 0.4);
        fillFlat(c, alpha(pal::cocoa, 0.7));
    }
}

void potato(cairo_t* cr) {
    Figure f;
    f.part(potatoPath, pal::tan);
    f.custom([](cairo_t* c) {
        potatoEyes(c);
        shine(c, -12, -16, 10, 5, -0.4, 0.5);
    });
    f.render(cr);
}

// Baked in its jacket, split in a cross with a pat of butter melting in.
void bakedPotato(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 0, 8);
    Figure f;
    f.part(potatoPath, darken(pal::tan, 0.12));
    f.part([](cairo_t* c) { ellipse(c, 0, -6, 22, 13); }, pal::lemon, kInnerLine);
    f.part([](cairo_t* c) { roundRect(c, -9, -16, 18, 12, 3); }, lighten(pal::gold, 0.35), 1.6);
    f.custom([](cairo_t* c) {
        potatoEyes(c);
        drop(c, 8, -2, 3, kPi);
        fillFlat(c, alpha(pal::gold, 0.9));
        shine(c, -4, -13, 4, 2, -0.3, 0.8);
    });
    f.render(cr);
    cairo_restore(cr);
    steam(cr, 0, -18);
}

// --- Corn -----------------------------------------------------------------------------

void cobPath(cairo_t* c) {
    cairo_save(c);
    cairo_rotate(c, 0.55);
    roundRect(c, -14, -40, 28, 76, 14);
    cairo_restore(c);
}

void kernels(cairo_t* c, Color k) {
    cairo_save(c);
    cobPath(c);
    cairo_clip(c);
    cairo_rotate(c, 0.55);
    for (int row = 0; row < 9; ++row)
        for (int col = -1; col <= 1; ++col) {
            double x = col * 8.5, y = -34 + row * 8.5;
            roundRect(c, x - 3.4, y - 3.2, 6.8, 6.4, 2.4);
            fillFlat(c, alpha(lighten(k, 0.3), 0.8));
        }
    cairo_restore(c);
}

void husk(Figure& f, bool open) {
    Color leaf = open ? mix(pal::green, pal::sand, 0.55) : pal::green;
    for (int s : {-1, 1}) {
        double k = s;
        f.part(
            [k, open](cairo_t* c) {
                cairo_save(c);
                cairo_rotate(c, 0.55);
                double spread = open ? 12 : 4;
                smoothClosed(c, {{k * 2, 40},
                                 {k * (12 + spread), 30},
                                 {k * (16 + spread), 10},
                                 {k * (9 + spread * 0.5), 4},
                                 {k * 4, 24}});
                cairo_restore(c);
            },
            leaf);
    }
}

void corn(cairo_t* cr) {
    Figure f;
    f.part(cobPath, pal::lemon);
    f.custom([](cairo_t* c) { kernels(c, pal::lemon); });
    husk(f, false);
    f.render(cr);
}

// Grilled on the cob: golden kernels with dark grill stripes, the husk
// pulled back, steam.
void bakedCorn(cairo_t* cr) {
    Figure f;
    f.part(cobPath, pal::gold);
    f.custom([](cairo_t* c) {
        kernels(c, pal::gold);
        charMarks(c, cobPath, -30, 30, 0.6);
    });
    husk(f, true);
    f.render(cr);
    steam(cr, -14, -28);
}

// --- Chestnuts --------------------------------------------------------------------------

void nutPath(cairo_t* c, double x, double y, double s) {
    cairo_move_to(c, x, y - 20 * s);
    cairo_curve_to(c, x + 10 * s, y - 18 * s, x + 24 * s, y - 2 * s, x + 22 * s, y + 10 * s);
    cairo_curve_to(c, x + 20 * s, y + 20 * s, x - 20 * s, y + 20 * s, x - 22 * s, y + 10 * s);
    cairo_curve_to(c, x - 24 * s, y - 2 * s, x - 10 * s, y - 18 * s, x, y - 20 * s);
    cairo_close_path(c);
}

void chestnuts(cairo_t* cr, bool baked) {
    Figure f;
    const Pt at[2] = {{-14, 4}, {14, 8}};
    for (int i = 0; i < 2; ++i) {
        const double x = at[i].x, y = at[i].y, s = i ? 1.0 : 1.1;
        auto shell = [x, y, s](cairo_t* c) { nutPath(c, x, y, s); };
        f.part(shell, baked ? darken(pal::brown, 0.12) : pal::brown);
        f.decal([x, y, s](cairo_t* c) { cairo_rectangle(c, x - 30, y + 7 * s, 60, 20); }, pal::sand,
                shell);
        if (baked) {
            // The roasted shell split in an X, the yellow nut showing.
            f.part(
                [x, y, s](cairo_t* c) {
                    roundPolygon(c,
                                 {{x - 9 * s, y - 12 * s},
                                  {x, y - 6 * s},
                                  {x + 9 * s, y - 12 * s},
                                  {x + 5 * s, y - 2 * s},
                                  {x - 5 * s, y - 2 * s}},
                                 3);
                },
                pal::gold, 1.8);
        }
        f.custom(
            [x, y, s](cairo_t* c) { shine(c, x - 8 * s, y - 8 * s, 5 * s, 3 * s, -0.5, 0.7); });
    }
    f.render(cr);
    if (baked) steam(cr, 0, -18);
}

const ItemDrawFn kSaunaItems[10] = {
    egg,      sweetPotato,      potato,      corn,      [](cairo_t* c) { chestnuts(c, false); },
    bakedEgg, bakedSweetPotato, bakedPotato, bakedCorn, [](cairo_t* c) { chestnuts(c, true); },
};

// Embers glowing under a snack on the grill; frame 1 flickers brighter.
void bakedGlow(cairo_t* cr, int frame) {
    const double k = frame ? 1.0 : 0.8;
    glow(cr, 32, 26, 4, 24 * k, alpha(pal::orange, 0.75));
    glow(cr, 32, 28, 2, 13 * k, alpha(pal::lemon, 0.8));
    for (Pt p : {Pt{18, 32}, Pt{44, 30}, Pt{30, 38}}) {
        circle(cr, p.x + (frame ? 1 : 0), p.y, 2.2);
        fillFlat(cr, alpha(pal::lemon, 0.9));
    }
}

void build(Area& a) {
    for (int i = 0; i < 10; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "spr_saunaItem%02d", i);
        a.pictures.push_back(itemPicture(name, kSaunaItems[i]));
        if (i < 5) continue;
        std::snprintf(name, sizeof name, "spr_saunaItemBallon%02d", i);
        a.pictures.push_back(itemWishPicture(name, kSaunaItems[i]));
    }
    Picture g = centredPicture("spr_saunaBakedEffet", 64, 48, 2);
    g.draw = bakedGlow;
    a.pictures.push_back(std::move(g));
}

}  // namespace

ARTGEN_AREA("sauna_items", build, "balloon_draw.h");

}  // namespace artgen
