// The ten bath items (tray pictures, dragged items) and the bubbles above the
// bathing animals: the ten wish balloons, the acorn bubble and the empty one.
//
// Picture conventions:
//   spr_item00 .. spr_item09: 84 x 84, origin at the centre (42, 42). The tray
//     draws them at the block position and the dragged item at 1.5 size. The
//     hit box, the same on every item (blocks and dragged items use that of
//     spr_item09), is the square 4..80 so the whole block is easy to grab.
//   spr_itemBallon00 .. 09 and spr_dotoriEffect: 2 frames of 88 x 112 (a slow
//     bob with a twinkle), origin (44, 108): the bubble entity stands 40 above
//     the animal, so the tail's tip ends about 50 above the animal's
//     position, just over its ears, and the balloon floats above the head.
//   spr_void: 2 x 2, fully transparent, origin (0, 0): the bubble shows nothing.
#include <cmath>
#include <functional>
#include <string>

#include "acorn_draw.h"
#include "balloon_draw.h"
#include "canvas.h"
#include "registry.h"

namespace artgen {
namespace {

// Each item is drawn around (0, 0) in a 100 x 100 design box (-50..50); the
// tray picture scales that into the 84 x 84 frame.

// A small white bubble highlight.
void bubbleDot(cairo_t* cr, double x, double y, double r) {
    circle(cr, x, y, r);
    fillFlatKeep(cr, alpha(pal::white, 0.8));
    stroke(cr, 1.6, alpha(pal::sky, 0.9));
}

// A bottle symmetric about x = 0, standing on y = 48: its mouth `neck` wide
// on each side at `top`, its right shoulder the curve from there through c1
// and c2 to `shoulder`, then straight down to a rounded base.
void bottlePath(cairo_t* c, double neck, double top, Pt c1, Pt c2, Pt shoulder) {
    const double w = shoulder.x;
    cairo_move_to(c, -neck, top);
    cairo_line_to(c, neck, top);
    cairo_curve_to(c, c1.x, c1.y, c2.x, c2.y, w, shoulder.y);
    cairo_line_to(c, w, 38);
    cairo_curve_to(c, w, 46, w - 6, 48, w - 14, 48);
    cairo_line_to(c, -(w - 14), 48);
    cairo_curve_to(c, -(w - 6), 48, -w, 46, -w, 38);
    cairo_line_to(c, -w, shoulder.y);
    cairo_curve_to(c, -c2.x, c2.y, -c1.x, c1.y, -neck, top);
    cairo_close_path(c);
}

void sportsDrink(cairo_t* cr) {
    Figure f;
    f.part([](cairo_t* c) { roundRect(c, -10, -46, 20, 14, 4); }, pal::blue);
    f.part(
        [](cairo_t* c) {
            bottlePath(c, 10, -34, {12, -26}, {22, -24}, {22, -12});
        },
        mix(pal::sky, pal::white, 0.55));
    f.part([](cairo_t* c) { cairo_rectangle(c, -22, -4, 44, 30); }, pal::blue, kInnerLine)
        .clips.push_back([](cairo_t* c) { roundRect(c, -22, -40, 44, 88, 10); });
    f.custom([](cairo_t* c) {
        // A white drop on the label, and the shine of the plastic.
        drop(c, 0, 12, 8);
        fillFlat(c, pal::white);
        shine(c, -13, -8, 4, 16, 0, 0.8);
        cairo_move_to(c, -22, 34);
        cairo_line_to(c, 22, 34);
        stroke(c, kInnerLine, alpha(pal::blue, 0.7));
    });
    f.render(cr);
}

void milk(cairo_t* cr) {
    Figure f;
    auto bottle = [](cairo_t* c) { bottlePath(c, 13, -40, {14, -24}, {24, -18}, {24, -2}); };
    f.part(bottle, pal::white);
    f.custom([bottle](cairo_t* c) {
        // Glass over milk: a faint blue rim at the shoulders.
        cairo_save(c);
        bottle(c);
        cairo_clip(c);
        cairo_rectangle(c, -30, -44, 60, 22);
        fillFlat(c, alpha(pal::sky, 0.5));
        roundRect(c, -24, 4, 48, 22, 2);
        fillFlat(c, pal::sky);
        cairo_restore(c);
        // A little cow spot logo on the label.
        ellipse(c, -4, 14, 7, 5, 0.3);
        fillFlat(c, pal::navy);
        ellipse(c, 8, 13, 4, 3);
        fillFlat(c, pal::navy);
        shine(c, -15, -4, 4, 14, 0, 0.9);
    });
    // Paper cap.
    f.part([](cairo_t* c) { ellipse(c, 0, -42, 16, 6); }, pal::cream);
    f.part([](cairo_t* c) { roundRect(c, -15, -48, 30, 8, 3); }, pal::rose);
    f.render(cr);
}

void towel(cairo_t* cr) {
    Figure f;
    for (int k = 0; k < 3; ++k) {
        double y = 28 - k * 24;
        Color col = k == 1 ? pal::mint : pal::pink;
        f.part([y](cairo_t* c) { roundRect(c, -42, y - 14, 84, 28, 12); }, col);
        f.custom([y, k](cairo_t* c) {
            cairo_move_to(c, -30, y - 2);
            cairo_line_to(c, 30, y - 2);
            cairo_move_to(c, -30, y + 6);
            cairo_line_to(c, 30, y + 6);
            stroke(c, 3, alpha(k == 1 ? pal::teal : pal::rose, 0.7));
            shine(c, -20, y - 8, 14, 3, 0, 0.6);
        });
    }
    f.render(cr);
}

void scrubBrush(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, -0.6);
    Figure f;
    f.part([](cairo_t* c) { roundRect(c, -7, -2, 14, 54, 7); }, pal::wood);
    f.part([](cairo_t* c) { ellipse(c, 0, -22, 24, 30); }, pal::wood);
    // Bristles, seen from the side.
    f.part([](cairo_t* c) { ellipse(c, -14, -22, 10, 26); }, pal::lemon, kInnerLine);
    f.custom([](cairo_t* c) {
        for (int k = -3; k <= 3; ++k) {
            cairo_move_to(c, -22, -22 + k * 7);
            cairo_line_to(c, -8, -22 + k * 7);
        }
        stroke(c, 1.6, alpha(pal::ginger, 0.8));
        circle(c, 0, 42, 3);
        fillFlat(c, pal::outline);
        shine(c, 8, -34, 5, 8, 0, 0.6);
    });
    f.render(cr);
    cairo_restore(cr);
}

void bathSalts(cairo_t* cr) {
    Figure f;
    auto jar = [](cairo_t* c) { roundRect(c, -28, -24, 56, 70, 16); };
    f.part(jar, alpha(pal::white, 0.85));
    f.custom([jar](cairo_t* c) {
        cairo_save(c);
        jar(c);
        cairo_clip(c);
        Rand r(4);
        const Color salts[] = {pal::lilac, pal::pink, pal::sky, pal::white};
        for (int i = 0; i < 36; ++i) {
            double x = r.uniform(-26, 26), y = r.uniform(-4, 46);
            roundRect(c, x - 5, y - 5, 10, 10, 3);
            fillFlat(c, salts[i % 4]);
        }
        cairo_restore(c);
        roundRect(c, -18, 6, 36, 22, 6);
        fillFlatKeep(c, pal::white);
        stroke(c, kInnerLine);
        star(c, 0, 17, 7, 3.2, 5);
        fillFlat(c, pal::purple);
        shine(c, -19, -10, 4, 14, 0, 0.8);
    });
    f.part([](cairo_t* c) { roundRect(c, -24, -40, 48, 18, 6); }, pal::purple);
    f.custom([](cairo_t* c) { shine(c, -12, -34, 10, 3, 0, 0.6); });
    f.render(cr);
}

void soap(cairo_t* cr) {
    Figure f;
    f.part([](cairo_t* c) { superEllipse(c, 0, 14, 40, 22, 2.6); }, darken(pal::pink, 0.05));
    f.part([](cairo_t* c) { superEllipse(c, 0, 6, 36, 18, 2.6); }, pal::pink);
    f.custom([](cairo_t* c) {
        heart(c, 0, 4, 16);
        fillFlat(c, alpha(pal::rose, 0.8));
        shine(c, -18, -2, 10, 5, -0.2, 0.7);
    });
    f.render(cr);
    bubbleDot(cr, 26, -24, 9);
    bubbleDot(cr, 8, -32, 6);
    bubbleDot(cr, 36, -40, 5);
    bubbleDot(cr, -24, -22, 6);
}

void toothpaste(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, -0.7);
    Figure f;
    f.part(
        [](cairo_t* c) {
            cairo_move_to(c, -16, -30);
            cairo_line_to(c, 16, -30);
            cairo_line_to(c, 24, 40);
            cairo_line_to(c, -24, 40);
            cairo_close_path(c);
        },
        pal::white);
    f.part([](cairo_t* c) { roundRect(c, -26, 36, 52, 10, 3); }, pal::white);
    f.part([](cairo_t* c) { roundRect(c, -10, -44, 20, 16, 4); }, pal::blue);
    f.custom([](cairo_t* c) {
        cairo_move_to(c, -18, -8);
        cairo_line_to(c, 18, -8);
        cairo_line_to(c, 21, 16);
        cairo_line_to(c, -21, 16);
        cairo_close_path(c);
        fillFlat(c, pal::mint);
        line(c, -18, 24, 18, 24, 3.5, pal::blue);
        sparkle(c, 0, 4, 7);
        for (int k = -2; k <= 2; ++k) {
            cairo_move_to(c, k * 9, 37);
            cairo_line_to(c, k * 9, 45);
        }
        stroke(c, 1.5, alpha(pal::grey, 0.9));
    });
    f.render(cr);
    cairo_restore(cr);
}

void cola(cairo_t* cr) {
    Figure f;
    // Straw first, behind the glass rim.
    f.part([](cairo_t* c) { tube(c, {{6, 20}, {14, -40}, {26, -46}}, 7, 7); }, pal::rose, 0);
    auto glass = [](cairo_t* c) {
        cairo_move_to(c, -26, -30);
        cairo_line_to(c, 26, -30);
        cairo_line_to(c, 20, 44);
        cairo_curve_to(c, 19, 48, 16, 48, 14, 48);
        cairo_line_to(c, -14, 48);
        cairo_curve_to(c, -16, 48, -19, 48, -20, 44);
        cairo_close_path(c);
    };
    f.part(glass, alpha(pal::white, 0.6));
    f.custom([glass](cairo_t* c) {
        cairo_save(c);
        glass(c);
        cairo_clip(c);
        cairo_rectangle(c, -30, -18, 60, 70);
        fillShaded(c, mix(pal::cocoa, pal::rust, 0.3), 0.2, 0.2);
        // Ice cubes and fizz.
        roundRect(c, -18, -20, 16, 14, 3);
        roundRect(c, 2, -16, 14, 13, 3);
        fillFlat(c, alpha(pal::white, 0.75));
        Rand r(7);
        for (int i = 0; i < 9; ++i) {
            circle(c, r.uniform(-16, 16), r.uniform(2, 42), r.uniform(1.5, 3));
            fillFlat(c, alpha(pal::white, 0.55));
        }
        cairo_restore(c);
        cairo_move_to(c, -26, -18);
        cairo_line_to(c, 26, -18);
        stroke(c, kInnerLine, alpha(pal::outline, 0.8));
        shine(c, -17, 10, 3.5, 18, 0, 0.8);
    });
    // A lemon slice on the rim.
    f.part(
        [](cairo_t* c) {
            cairo_arc(c, -22, -30, 14, kPi, 2 * kPi);
            cairo_close_path(c);
        },
        pal::lemon);
    f.render(cr);
}

void honeyWater(cairo_t* cr) {
    Figure f;
    auto mug = [](cairo_t* c) { roundRect(c, -28, -20, 48, 66, 12); };
    f.part(
        [](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_arc(c, 22, 12, 16, -kPi / 2, kPi / 2);
            cairo_arc_negative(c, 22, 12, 8, kPi / 2, -kPi / 2);
            cairo_close_path(c);
        },
        alpha(pal::white, 0.8));
    f.part(mug, alpha(pal::white, 0.6));
    f.custom([mug](cairo_t* c) {
        cairo_save(c);
        mug(c);
        cairo_clip(c);
        cairo_rectangle(c, -30, -8, 60, 60);
        fillShaded(c, pal::gold, 0.3, 0.15);
        cairo_restore(c);
        cairo_move_to(c, -28, -8);
        cairo_line_to(c, 20, -8);
        stroke(c, kInnerLine, alpha(pal::ginger, 0.9));
        shine(c, -18, 14, 4, 16, 0, 0.8);
    });
    // The honey dipper leaning in the mug.
    f.part([](cairo_t* c) { tube(c, {{-2, 8}, {6, -30}, {10, -42}}, 5, 5); }, pal::wood, 0);
    f.part([](cairo_t* c) { ellipse(c, 11, -44, 9, 11, 0.2); }, pal::wood);
    f.custom([](cairo_t* c) {
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(c, 3 + k * 0.5, -44 + k * 5);
            cairo_line_to(c, 19 + k * 0.5, -42 + k * 5);
        }
        stroke(c, 1.8, pal::woodDark);
        drop(c, 6, -28, 4, kPi);
        fillFlat(c, pal::gold);
    });
    f.render(cr);
}

void dumplings(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, -0.5);
    Figure f;
    f.part([](cairo_t* c) { roundRect(c, -3, -50, 6, 100, 3); }, pal::wood, 0);
    const Color balls[] = {pal::pink, pal::cream, pal::green};
    for (int k = 0; k < 3; ++k) {
        double y = -28 + k * 25;
        f.part([y](cairo_t* c) { circle(c, 0, y, 15); }, balls[k]);
        f.custom([y](cairo_t* c) { shine(c, -6, y - 6, 5, 3.5, -0.6, 0.7); });
    }
    f.render(cr);
    cairo_restore(cr);
}

const ItemDrawFn kItems[10] = {sportsDrink, milk,       towel, scrubBrush, bathSalts,
                               soap,        toothpaste, cola,  honeyWater, dumplings};

void build(Area& a) {
    for (int i = 0; i < 10; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "spr_item%02d", i);
        a.pictures.push_back(itemPicture(name, kItems[i]));
        std::snprintf(name, sizeof name, "spr_itemBallon%02d", i);
        a.pictures.push_back(itemWishPicture(name, kItems[i]));
    }
    Picture acorn = bubblePicture("spr_dotoriEffect");
    acorn.draw = [](cairo_t* cr, int frame) {
        bubbleScale(cr);
        double bob = frame == 0 ? 2 : 0;
        balloon(cr, bob, mix(pal::white, pal::lemon, 0.3), pal::gold);
        drawAcorn(cr, 44, 42 + bob, 52, false, frame == 0 ? -0.22 : -0.1);
        if (frame == 1)
            sparkle(cr, 72, 16, 8, pal::lemon);
        else
            sparkle(cr, 18, 62, 5, pal::white);
    };
    a.pictures.push_back(std::move(acorn));

    Picture none;
    none.name = "spr_void";
    none.width = 2;
    none.height = 2;
    none.bbox = Box{0, 0, 2, 2};
    none.draw = [](cairo_t*, int) {};
    a.pictures.push_back(std::move(none));
}

}  // namespace

ARTGEN_AREA("items", build, "acorn_draw.h", "balloon_draw.h");

}  // namespace artgen
