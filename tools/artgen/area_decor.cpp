// The bath floor's furniture: the shower stall fixture (spr_showerSet) and the
// decorations of the bath hall and rest room 1, each shown once its facility is
// bought, and rest room 1's two doors (spr_restDoor, 2 frames: rows 44, 45). Standing things have
// their origin in the middle of their floor line, so the game can draw them in front of what stands
// behind them; wall things (mirror, air conditioner, wind chime) have it where they hang.
//
// The barbell and the massage chair have extra pictures with an animal using
// them (area_decor_animals.cpp); the shapes here are the empty furniture.
#include <cmath>
#include <cstring>

#include "canvas.h"
#include "decor_draw.h"
#include "registry.h"
#include "ui_draw.h"

namespace artgen {
namespace {

// A soft shadow on the floor under a standing thing, falling to the lower right.
void floorShadow(cairo_t* cr, double cx, double y, double rx) {
    softShadow(cr, cx + rx * 0.12, y - 2, rx, rx * 0.16 + 3, 0.16);
}

// ---- The shower stall ---------------------------------------------------------
// 150 x 270, origin (70, 100): the stall stands at (x, 230) and its spot at
// (x - 10, 260), so the showering visitor's feet (80 below the spot) meet the
// tray at frame y 210.
void showerSet(cairo_t* cr, int) {
    // Tiled back panel of the stall, a shade cooler than the wall.
    roundRect(cr, 8, 30, 124, 200, 14);
    fillFlat(cr, alpha(pal::sky, 0.35));
    cairo_save(cr);
    roundRect(cr, 8, 30, 124, 200, 14);
    cairo_clip(cr);
    for (double y = 30; y < 230; y += 24) line(cr, 8, y, 132, y, 1.2, alpha(pal::white, 0.8));
    for (double x = 8; x < 132; x += 24) line(cr, x, 30, x, 230, 1.2, alpha(pal::white, 0.8));
    cairo_restore(cr);
    roundRect(cr, 8, 30, 124, 200, 14);
    stroke(cr, 2, alpha(pal::outline, 0.35));
    Figure f(kOutline);
    // The pipe down the wall, its bend and the shower head over the spot.
    f.part(
        [](cairo_t* c) {
            tube(c, {{112, 236}, {112, 60}, {104, 34}, {80, 28}, {62, 34}}, 8, 8);
        },
        pal::silver);
    f.part(poly({{42, 34}, {80, 34}, {74, 52}, {48, 52}}, 5), pal::silver);
    f.custom([](cairo_t* c) {
        for (int i = 0; i < 5; ++i) {
            circle(c, 51 + i * 5, 48, 1.3);
            fillFlat(c, pal::slate);
        }
        shine(c, 100, 100, 2, 30, 0, 0.6);
    });
    // Hot and cold knobs.
    f.part(rr(96, 150, 32, 14, 7), pal::silver);
    f.part([](cairo_t* c) { circle(c, 98, 157, 7); }, pal::red);
    f.part([](cairo_t* c) { circle(c, 126, 157, 7); }, pal::blue);
    // The floor tray with its drain.
    f.part(ell(66, 214, 62, 15), pal::white);
    f.custom([](cairo_t* c) {
        ellipse(c, 66, 212, 52, 10);
        fillFlat(c, alpha(pal::water, 0.55));
        ellipse(c, 66, 213, 6, 2.5);
        fillFlat(c, pal::slate);
    });
    f.render(cr);
}

// ---- Bath hall ------------------------------------------------------------------

// Shampoo, rinse and soap on a little wooden caddy. 120 x 100, origin (60, 94).
void shampoo(cairo_t* cr, int) {
    floorShadow(cr, 60, 94, 48);
    Figure f(kOutline);
    f.part(poly({{18, 20}, {32, 20}, {36, 64}, {14, 64}}, 6), pal::rose);
    f.part(rr(19, 8, 12, 14, 3), pal::white);
    f.part(poly({{44, 28}, {62, 28}, {66, 66}, {40, 66}}, 6), pal::mint);
    f.part(rr(47, 16, 12, 14, 3), pal::white);
    f.part(ell(88, 60, 20, 9), pal::lemon);
    f.part(rr(6, 60, 108, 30, 8), pal::wood);
    f.custom([](cairo_t* c) {
        line(c, 12, 75, 108, 75, 2, pal::woodDark);
        circle(c, 25, 42, 4.5);
        fillFlat(c, pal::white);
        circle(c, 53, 46, 4.5);
        fillFlat(c, pal::white);
        shine(c, 20, 34, 2, 8, 0, 0.6);
        shine(c, 46, 40, 2, 8, 0, 0.6);
        for (int i = 0; i < 3; ++i) {
            circle(c, 80 + i * 9, 46 - (i % 2) * 6, 3 + i % 2);
            fillFlatKeep(c, alpha(pal::foam, 0.9));
            stroke(c, 1.2, alpha(pal::waterDeep, 0.7));
        }
    });
    f.render(cr);
}

// ---- Rest room 1 ------------------------------------------------------------------

// An oval rug with a striped border. 240 x 100, origin (120, 50): it lies flat.
void carpet(cairo_t* cr, int) {
    Figure f(kOutline);
    f.part(ell(120, 50, 112, 40), pal::rose);
    f.part(ell(120, 50, 92, 30), pal::pink, kInnerLine);
    f.custom([](cairo_t* c) {
        for (int i = 0; i < 5; ++i) {
            heart(c, 72 + i * 24, 50 + (i % 2 ? -6 : 6), 7);
            fillFlat(c, alpha(pal::white, 0.8));
        }
    });
    f.render(cr);
}

// A plastic bath basin with a towel and a rubber duck. 100 x 90, origin (50, 84).
void bushBall(cairo_t* cr, int) {
    floorShadow(cr, 50, 84, 40);
    Figure f(kOutline);
    f.part(poly({{6, 36}, {94, 36}, {82, 82}, {18, 82}}, 8), pal::sky);
    f.part(ell(50, 36, 45, 10), lighten(pal::sky, 0.3));
    f.part(rr(14, 22, 44, 18, 7), pal::white);
    f.part([](cairo_t* c) { circle(c, 72, 22, 11); }, pal::lemon);
    f.part(ell(70, 34, 14, 8), pal::lemon);
    f.custom([](cairo_t* c) {
        roundPolygon(c, {{82, 20}, {90, 23}, {82, 26}}, 1.5);
        fillFlat(c, pal::orange);
        circle(c, 75, 19, 1.8);
        fillFlat(c, pal::ink);
        line(c, 16, 30, 56, 30, 2, pal::rose);
        for (double x : {30.0, 50.0, 70.0}) line(c, x, 50, x - 2, 74, 2, pal::blue);
    });
    f.render(cr);
}

// A fish-shaped wind chime hanging from a string. 70 x 130, origin (35, 0): it
// hangs from its top.
void fishBell(cairo_t* cr, int) {
    Figure f(kOutline);
    f.custom([](cairo_t* c) { line(c, 35, 0, 35, 30, 2, pal::outline); });
    f.part(ell(35, 44, 22, 16), pal::sky);
    f.part(poly({{12, 44}, {0, 34}, {0, 56}}, 3), pal::blue);
    f.part([](cairo_t* c) { tube(c, {{35, 60}, {35, 92}}, 2, 2); }, pal::white, 0);
    f.part(rr(24, 90, 22, 34, 4), pal::cream);
    f.custom([](cairo_t* c) {
        circle(c, 46, 40, 3);
        fillFlat(c, pal::ink);
        for (int i = 0; i < 3; ++i) {
            ellipse(c, 28 + i * 6, 48, 3, 4);
            fillFlat(c, alpha(pal::white, 0.6));
        }
        line(c, 28, 104, 42, 104, 1.6, pal::cherry);
    });
    f.render(cr);
}

// A pedal waste bin. 70 x 90, origin (35, 86).
void trashBox(cairo_t* cr, int) {
    floorShadow(cr, 35, 86, 28);
    Figure f(kOutline);
    f.part(poly({{10, 24}, {60, 24}, {55, 84}, {15, 84}}, 6), pal::mint);
    f.part(rr(6, 14, 58, 14, 6), darken(pal::mint, 0.15));
    f.part(rr(28, 6, 14, 10, 4), pal::teal);
    f.custom([](cairo_t* c) {
        for (double x : {24.0, 35.0, 46.0}) line(c, x, 36, x, 74, 2, alpha(pal::teal, 0.7));
    });
    f.render(cr);
}

// A washbasin on a pedestal with a tap. 130 x 160, origin (65, 154).
void washStand(cairo_t* cr, int) {
    floorShadow(cr, 65, 154, 40);
    Figure f(kOutline);
    f.part(poly({{52, 80}, {78, 80}, {84, 152}, {46, 152}}, 6), pal::white);
    f.part(poly({{8, 56}, {122, 56}, {108, 92}, {22, 92}}, 12), pal::white);
    f.part(ell(65, 58, 52, 10), pal::silver);
    f.part(
        [](cairo_t* c) {
            tube(c, {{65, 56}, {65, 34}, {82, 34}, {86, 44}}, 7, 6);
        },
        pal::silver);
    f.custom([](cairo_t* c) {
        ellipse(c, 65, 60, 44, 6);
        fillFlat(c, alpha(pal::water, 0.7));
        shine(c, 30, 70, 10, 5);
    });
    f.render(cr);
}

// A round mirror in a wooden frame on the wall. 100 x 130, origin (50, 65).
void mirror(cairo_t* cr, int) {
    Figure f(kOutline);
    f.part(ell(50, 65, 44, 58), pal::wood);
    f.part(ell(50, 65, 34, 47), pal::foam, kInnerLine);
    f.custom([](cairo_t* c) {
        cairo_save(c);
        ellipse(c, 50, 65, 34, 47);
        cairo_clip(c);
        for (int i = 0; i < 2; ++i) {
            cairo_move_to(c, 24 + i * 14, 50);
            cairo_line_to(c, 44 + i * 14, 24);
        }
        stroke(c, 5, alpha(pal::white, 0.9));
        cairo_restore(c);
        sparkle(c, 70, 92, 6);
    });
    f.render(cr);
}

// An electric fan whose blades turn (3 frames). 100 x 150, origin (50, 146).
void fan(cairo_t* cr, int frame) {
    floorShadow(cr, 50, 146, 30);
    Figure f(kOutline);
    f.part(ell(50, 138, 30, 8), pal::sky);
    f.part(rr(45, 70, 10, 70, 4), pal::silver);
    f.part([](cairo_t* c) { circle(c, 50, 50, 42); }, alpha(pal::white, 0.9));
    const double turn = frame * kTau / 9;
    f.custom([turn](cairo_t* c) {
        for (int i = 0; i < 3; ++i) {
            const double a = turn + i * kTau / 3;
            cairo_save(c);
            cairo_translate(c, 50, 50);
            cairo_rotate(c, a);
            ellipse(c, 0, -20, 11, 19);
            fillShadedKeep(c, pal::sky);
            stroke(c, 1.6);
            cairo_restore(c);
        }
        circle(c, 50, 50, 8);
        fillShadedKeep(c, pal::blue);
        stroke(c, 1.6);
        // The guard.
        for (int i = 0; i < 8; ++i) {
            const double a = i * kTau / 8;
            cairo_move_to(c, 50 + 10 * std::cos(a), 50 + 10 * std::sin(a));
            cairo_line_to(c, 50 + 41 * std::cos(a), 50 + 41 * std::sin(a));
        }
        stroke(c, 1.2, alpha(pal::slate, 0.7));
    });
    f.render(cr);
}

// A round-backed wooden chair. 100 x 130, origin (50, 126).
void centerChair(cairo_t* cr, int) {
    floorShadow(cr, 50, 126, 34);
    Figure f(kOutline);
    f.part(rr(18, 78, 8, 48, 3), pal::woodDark);
    f.part(rr(74, 78, 8, 48, 3), pal::woodDark);
    f.part(rr(20, 10, 60, 56, 20), pal::wood);
    f.part(rr(10, 64, 80, 18, 8), pal::wood);
    f.part(rr(28, 22, 44, 34, 12), pal::rose, kInnerLine);
    f.custom([](cairo_t* c) {
        heart(c, 50, 40, 9);
        fillFlat(c, alpha(pal::white, 0.8));
    });
    f.render(cr);
}

void towelRoll(Figure& f, double x, double y, double w, Color c) {
    f.part(rr(x, y, w, 16, 7), c);
    f.custom(
        [=](cairo_t* k) { line(k, x + 6, y + 9, x + w - 6, y + 9, 2, alpha(pal::white, 0.8)); });
}

// A shelf of folded towels. 140 x 170, origin (70, 166).
void towelDesk(cairo_t* cr, int) {
    floorShadow(cr, 70, 166, 56);
    Figure f(kOutline);
    f.part(rr(8, 10, 124, 156, 8), pal::wood);
    f.part(rr(18, 20, 104, 136, 4), pal::woodDark, kInnerLine);
    for (double y : {64.0, 110.0}) f.part(rr(14, y, 112, 8, 3), pal::wood);
    towelRoll(f, 24, 48, 44, pal::pink);
    towelRoll(f, 72, 48, 44, pal::sky);
    towelRoll(f, 24, 32, 44, pal::lemon);
    towelRoll(f, 24, 94, 44, pal::mint);
    towelRoll(f, 72, 94, 44, pal::white);
    towelRoll(f, 72, 140, 44, pal::rose);
    f.render(cr);
}

// A barbell resting on its stand. 150 x 100, origin (75, 96).
void weighter(cairo_t* cr, int) {
    floorShadow(cr, 75, 96, 60);
    Figure f(kOutline);
    f.part(rr(30, 48, 10, 46, 3), pal::slate);
    f.part(rr(110, 48, 10, 46, 3), pal::slate);
    f.part(rr(22, 88, 106, 8, 3), pal::slate);
    f.part(rr(6, 40, 138, 8, 4), pal::silver);
    for (double x : {12.0, 120.0}) {
        f.part(rr(x, 18, 18, 52, 6), pal::charcoal);
        f.part(rr(x + (x < 60 ? 16 : -10), 26, 12, 36, 5), pal::red);
    }
    f.render(cr);
}

// A soft stack of fluffy towels. 90 x 80, origin (45, 76).
void towels(cairo_t* cr, int) {
    floorShadow(cr, 45, 76, 36);
    Figure f(kOutline);
    const Color cols[] = {pal::sky, pal::pink, pal::mint, pal::lemon};
    for (int i = 0; i < 4; ++i) towelRoll(f, 8 + (i % 2) * 4, 56 - i * 15, 70, cols[i]);
    f.render(cr);
}

// A row of three lockers with little keys. 160 x 210, origin (80, 206).
void leftCabinet(cairo_t* cr, int) {
    floorShadow(cr, 80, 206, 66);
    Figure f(kOutline);
    f.part(rr(8, 8, 144, 198, 8), pal::bluegrey);
    for (int i = 0; i < 3; ++i) {
        const double x = 16 + i * 44;
        const Color door = i == 1 ? pal::sky : lighten(pal::bluegrey, 0.35);
        f.part(rr(x, 16, 40, 182, 5), door, kInnerLine);
        f.custom([x](cairo_t* c) {
            for (int k = 0; k < 3; ++k)
                line(c, x + 10, 30 + k * 8, x + 30, 30 + k * 8, 2, alpha(pal::slate, 0.6));
            circle(c, x + 32, 110, 4);
            fillFlatKeep(c, pal::gold);
            stroke(c, 1.2);
            roundRect(c, x + 10, 150, 20, 14, 3);
            fillFlatKeep(c, pal::white);
            stroke(c, 1.2);
        });
    }
    f.render(cr);
}

// A low wooden table. 200 x 100, origin (100, 96).
void tvTable(cairo_t* cr, int) {
    floorShadow(cr, 100, 96, 80);
    Figure f(kOutline);
    f.part(rr(22, 40, 12, 56, 4), pal::woodDark);
    f.part(rr(166, 40, 12, 56, 4), pal::woodDark);
    f.part(rr(6, 24, 188, 22, 8), pal::wood);
    f.part(rr(30, 56, 140, 10, 4), pal::woodDark);
    f.custom([](cairo_t* c) { line(c, 16, 32, 184, 32, 2, alpha(pal::white, 0.5)); });
    f.render(cr);
}

// A little TV on short feet, its screen glowing (2 frames). 140 x 120, origin (70, 116).
void tv(cairo_t* cr, int frame) {
    floorShadow(cr, 70, 116, 46);
    Figure f(kOutline);
    f.part(rr(36, 100, 12, 16, 3), pal::charcoal);
    f.part(rr(92, 100, 12, 16, 3), pal::charcoal);
    f.part(rr(6, 12, 128, 92, 14), pal::rose);
    f.part(rr(16, 22, 96, 72, 10), frame ? pal::sky : lighten(pal::sky, 0.25), kInnerLine);
    f.custom([frame](cairo_t* c) {
        // A fish swims across the screen.
        const double fx = frame ? 70 : 56;
        ellipse(c, fx, 58, 14, 9);
        fillFlat(c, pal::orange);
        roundPolygon(c, {{fx - 12, 58}, {fx - 22, 50}, {fx - 22, 66}}, 2);
        fillFlat(c, pal::orange);
        circle(c, fx + 7, 56, 2);
        fillFlat(c, pal::ink);
        shine(c, 34, 36, 12, 6);
        for (int i = 0; i < 2; ++i) {
            circle(c, 123, 44 + i * 18, 4.5);
            fillFlatKeep(c, pal::white);
            stroke(c, 1.2);
        }
    });
    f.render(cr);
}

// A front-loading washing machine whose drum turns (3 frames). 130 x 150,
// origin (65, 146).
void dryMachine(cairo_t* cr, int frame) {
    floorShadow(cr, 65, 146, 52);
    Figure f(kOutline);
    f.part(rr(8, 8, 114, 138, 12), pal::white);
    f.part(rr(16, 16, 98, 20, 6), pal::silver, kInnerLine);
    f.part([](cairo_t* c) { circle(c, 65, 90, 38); }, pal::silver);
    f.part([](cairo_t* c) { circle(c, 65, 90, 29); }, pal::water, kInnerLine);
    const double turn = frame * kTau / 3;
    f.custom([turn](cairo_t* c) {
        cairo_save(c);
        circle(c, 65, 90, 28);
        cairo_clip(c);
        const Color socks[] = {pal::rose, pal::lemon, pal::mint};
        for (int i = 0; i < 3; ++i) {
            const double a = turn + i * kTau / 3;
            ellipse(c, 65 + 14 * std::cos(a), 94 + 14 * std::sin(a), 10, 6, a);
            fillFlat(c, socks[i]);
        }
        cairo_restore(c);
        shine(c, 52, 78, 10, 6);
        circle(c, 100, 26, 5);
        fillFlatKeep(c, pal::mint);
        stroke(c, 1.2);
        roundRect(c, 26, 21, 40, 10, 3);
        fillFlatKeep(c, pal::navy);
        stroke(c, 1.2);
    });
    f.render(cr);
}

// A bathroom scale with a round dial. 100 x 50, origin (50, 46).
void scaler(cairo_t* cr, int) {
    floorShadow(cr, 50, 46, 40);
    Figure f(kOutline);
    f.part(rr(6, 12, 88, 32, 12), pal::pink);
    f.part(ell(50, 22, 14, 8), pal::white, kInnerLine);
    f.custom([](cairo_t* c) {
        line(c, 50, 22, 56, 17, 1.6, pal::cherry);
        for (double x : {28.0, 72.0}) {
            ellipse(c, x, 34, 10, 5);
            fillFlat(c, alpha(pal::rose, 0.7));
        }
    });
    f.render(cr);
}

// A round robot vacuum cleaner with a happy face. 90 x 50, origin (45, 46).
void robotCleaner(cairo_t* cr, int) {
    floorShadow(cr, 45, 46, 38);
    Figure f(kOutline);
    f.part(ell(45, 30, 40, 16), pal::charcoal);
    f.part(ell(45, 24, 36, 12), pal::silver, kInnerLine);
    f.custom([](cairo_t* c) {
        circle(c, 36, 23, 2.4);
        fillFlat(c, pal::ink);
        circle(c, 54, 23, 2.4);
        fillFlat(c, pal::ink);
        cairo_move_to(c, 41, 27);
        cairo_curve_to(c, 43, 30, 47, 30, 49, 27);
        stroke(c, 1.4, pal::outline);
        circle(c, 45, 15, 2.6);
        fillFlat(c, pal::mint);
    });
    f.render(cr);
}

// A drinks vending machine. 140 x 230, origin (70, 226).
void japangi(cairo_t* cr, int) {
    floorShadow(cr, 70, 226, 60);
    Figure f(kOutline);
    f.part(rr(8, 8, 124, 218, 12), pal::red);
    f.part(rr(18, 18, 104, 110, 6), pal::foam, kInnerLine);
    f.part(rr(28, 176, 70, 26, 5), pal::charcoal, kInnerLine);
    f.custom([](cairo_t* c) {
        const Color cans[] = {pal::blue, pal::lemon, pal::mint, pal::orange, pal::rose, pal::sky};
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 4; ++i) {
                const double x = 26 + i * 24, y = 26 + row * 34;
                roundRect(c, x, y, 16, 26, 4);
                fillFlatKeep(c, cans[(row * 4 + i) % 6]);
                stroke(c, 1.2);
                circle(c, x + 8, y + 32, 2.4);
                fillFlat(c, pal::cherry);
            }
        shine(c, 40, 40, 16, 8);
        roundRect(c, 106, 140, 14, 30, 3);
        fillFlatKeep(c, pal::silver);
        stroke(c, 1.2);
    });
    f.render(cr);
}

// A wall air conditioner with a cool breeze. 180 x 90, origin (90, 40).
void aircon(cairo_t* cr, int) {
    Figure f(kOutline);
    f.part(rr(6, 6, 168, 56, 16), pal::white);
    f.part(rr(18, 44, 144, 10, 4), pal::silver, kInnerLine);
    f.custom([](cairo_t* c) {
        circle(c, 154, 20, 3.5);
        fillFlat(c, pal::mint);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(c, 40 + i * 48, 66);
            cairo_curve_to(c, 34 + i * 48, 74, 46 + i * 48, 78, 40 + i * 48, 86);
        }
        stroke(c, 2.4, alpha(pal::sky, 0.9));
    });
    f.render(cr);
}

// A big padded massage chair. 150 x 170, origin (75, 166).
void elecChair(cairo_t* cr, int) {
    floorShadow(cr, 75, 166, 60);
    Figure f(kOutline);
    f.part(rr(30, 8, 90, 110, 30), pal::cocoa);
    f.part(rr(40, 18, 70, 90, 24), pal::brown, kInnerLine);
    f.part(rr(26, 100, 98, 34, 12), pal::cocoa);
    f.part(poly({{44, 130}, {106, 130}, {116, 164}, {34, 164}}, 8), pal::charcoal);
    f.part(rr(8, 74, 30, 56, 12), pal::brown);
    f.part(rr(112, 74, 30, 56, 12), pal::brown);
    f.custom([](cairo_t* c) {
        for (int i = 0; i < 3; ++i) {
            circle(c, 75, 36 + i * 22, 6);
            fillFlat(c, alpha(pal::tan, 0.8));
        }
        circle(c, 126, 88, 4);
        fillFlat(c, pal::mint);
    });
    f.render(cr);
}

// A hot and cold water dispenser with a blue bottle on top. 90 x 190, origin (45, 186).
void waterMachine(cairo_t* cr, int) {
    floorShadow(cr, 45, 186, 34);
    Figure f(kOutline);
    f.part(rr(12, 70, 66, 116, 10), pal::white);
    f.part(poly({{24, 66}, {66, 66}, {70, 28}, {56, 10}, {34, 10}, {20, 28}}, 10),
           alpha(pal::water, 0.9));
    f.part(rr(20, 100, 50, 40, 6), pal::silver, kInnerLine);
    f.part(rr(28, 104, 10, 12, 3), pal::red);
    f.part(rr(52, 104, 10, 12, 3), pal::blue);
    f.custom([](cairo_t* c) {
        shine(c, 34, 34, 6, 14);
        roundRect(c, 26, 150, 38, 8, 3);
        fillFlat(c, alpha(pal::slate, 0.5));
    });
    f.render(cr);
}

// Rest room 1's doors: frame 0 the plain door (row 44), 1 the second (row 45).
void restDoor(cairo_t* cr, int frame) {
    const double x = 12, y = 16, w = 106, h = 200;
    roundRect(cr, x - 6, y - 6, w + 12, h + 6, 10);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, pal::woodDark);
    if (frame == 0) {
        // A paper sliding door with a short teal curtain over its top.
        cairo_rectangle(cr, x, y, w, h);
        fillFlatKeep(cr, lighten(pal::cream, 0.4));
        stroke(cr, 2.5, pal::outline);
        for (double gx = x + w / 3; gx < x + w - 1; gx += w / 3) {
            cairo_move_to(cr, gx, y);
            cairo_line_to(cr, gx, y + h);
        }
        for (double gy = y + h / 5; gy < y + h - 1; gy += h / 5) {
            cairo_move_to(cr, x, gy);
            cairo_line_to(cr, x + w, gy);
        }
        stroke(cr, 3, pal::wood);
        for (int i = 0; i < 3; ++i) {
            const double cx = x + w / 6 + i * w / 3;
            ui::sticker(
                cr, [=](cairo_t* c) { roundRect(c, cx - w / 6 + 2, y - 2, w / 3 - 4, 62, 6); },
                pal::teal, kOutlineSmall);
        }
        ui::pawPrint(cr, x + w / 2, y + 30, 18, alpha(pal::white, 0.85));
    } else {
        // A warm wooden door with a round window and a brass knob.
        roundRect(cr, x, y, w, h, 8);
        strokeKeep(cr, 2.5);
        fillShaded(cr, pal::rose, 0.25, 0.12);
        roundRect(cr, x + 14, y + 100, w - 28, 80, 8);
        stroke(cr, 2.5, darken(pal::rose, 0.35));
        circle(cr, x + w / 2, y + 52, 26);
        strokeKeep(cr, kOutlineSmall * 2);
        fillVertical(cr, y + 26, y + 78, {{0, pal::sky}, {1, lighten(pal::sky, 0.5)}});
        shine(cr, x + w / 2 - 8, y + 44, 8, 5);
        heart(cr, x + w / 2, y + 140, 22);
        fillFlat(cr, alpha(pal::white, 0.7));
        circle(cr, x + w - 16, y + 116, 7);
        strokeKeep(cr, 2.5);
        fillShaded(cr, pal::gold);
    }
}

const std::vector<DecorArt> kDecor = {
    {"spr_showerSet", 150, 270, 1, 70, 100, showerSet},
    {"spr_shampoo", 120, 100, 1, 60, 94, shampoo},
    {"spr_carpet", 240, 100, 1, 120, 50, carpet},
    {"spr_bushBall", 100, 90, 1, 50, 84, bushBall},
    {"spr_fishBell", 70, 130, 1, 35, 0, fishBell},
    {"spr_trashBox", 70, 90, 1, 35, 86, trashBox},
    {"spr_washStand", 130, 160, 1, 65, 154, washStand},
    {"spr_mirror", 100, 130, 1, 50, 65, mirror},
    {"spr_fan", 100, 150, 3, 50, 146, fan},
    {"spr_centerChair", 100, 130, 1, 50, 126, centerChair},
    {"spr_towelDesk", 140, 170, 1, 70, 166, towelDesk},
    {"spr_weighter", 150, 100, 1, 75, 96, weighter},
    {"spr_towel", 90, 80, 1, 45, 76, towels},
    {"spr_leftCabinet", 160, 210, 1, 80, 206, leftCabinet},
    {"spr_tvTable", 200, 100, 1, 100, 96, tvTable},
    {"spr_tv", 140, 120, 2, 70, 116, tv},
    {"spr_dryMachine", 130, 150, 3, 65, 146, dryMachine},
    {"spr_scaler", 100, 50, 1, 50, 46, scaler},
    {"spr_robotCleaner", 90, 50, 1, 45, 46, robotCleaner},
    {"spr_japangi", 140, 230, 1, 70, 226, japangi},
    {"spr_aircon", 180, 90, 1, 90, 40, aircon},
    {"spr_elecChair", 150, 170, 1, 75, 166, elecChair},
    {"spr_waterMachine", 90, 190, 1, 45, 186, waterMachine},
    {"spr_restDoor", 130, 220, 2, 65, 216, restDoor},
};

void build(Area& a) {
    for (const DecorArt& d : kDecor) {
        Picture p;
        p.name = d.name;
        p.frames = d.frames;
        p.width = d.width;
        p.height = d.height;
        p.xorigin = d.xorigin;
        p.yorigin = d.yorigin;
        p.draw = d.draw;
        a.pictures.push_back(std::move(p));
    }
}

}  // namespace

const std::vector<DecorArt>& decorArt() {
    return kDecor;
}

const DecorArt* findDecor(const char* name) {
    for (const DecorArt& d : kDecor)
        if (std::strcmp(d.name, name) == 0) return &d;
    return nullptr;
}

void drawDecorFitted(cairo_t* cr, const DecorArt& d, int frame, double cx, double cy, double size) {
    const double s = std::min(1.0, size / std::max(d.width, d.height));
    cairo_save(cr);
    cairo_translate(cr, cx - d.width * s / 2, cy - d.height * s / 2);
    cairo_scale(cr, s, s);
    cairo_rectangle(cr, 0, 0, d.width, d.height);
    cairo_clip(cr);
    d.draw(cr, frame);
    cairo_restore(cr);
}

ARTGEN_AREA("decor", build, "decor_draw.h", "ui_draw.h");

}  // namespace artgen
