// Rest room 3: a spa with a long pool across the room, a waterfall pouring
// into it, stone beds, a sand bath, a mini pool, statues; the six tube
// animals who float across the pool in their swim rings (and their black
// silhouettes for the upgrade list while still locked); the opening panel.
//
// Picture conventions (screen positions are where the game stands them):
//   spr_restRoom3Bg 576 x 1024, origin (0, 0): tiled wall rows 0..330, stone
//     floor 330..680, the pool 680..872 (its water band 690..864), the deck
//     below. Tube animals float with their ring on the water at y 764..769.
//   Facilities have their origin at their foot (bottom centre) unless said
//     otherwise; the towel rack hangs from its top centre.
//   spr_tubeAnimal00..05: 124 x 118, origin (62, 84) at the middle of the swim
//     ring on the water; spr_tubeAnimalShadow00..05 the same in flat ink.
//   spr_waveBigEffect: 4 frames of a ripple ring, origin at its centre.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cat_draw.h"
#include "room_draw.h"

namespace artgen {
namespace {

using room::piece;
using room::placed;

constexpr int kW = 576, kH = 1024;
constexpr double kWallBottom = 330, kPoolTop = 680, kPoolBottom = 872;

// ---- Background -----------------------------------------------------------------

void drawBackground(cairo_t* cr) {
    room::tiles(cr, 0, 0, kW, kWallBottom, 36, lighten(pal::teal, 0.62), alpha(pal::white, 0.7));
    // A tall arched window with a green garden and a bit of sky.
    auto arch = [](cairo_t* k) {
        // The arch is kept as a lambda because its path is needed three times: under the outline
        // and sky, as the clip, and for the white frame. The arc from kPi to 2 * kPi runs over the
        // top since y grows downwards, so the opening peaks at y = 150 - 88 = 62.
        cairo_move_to(k, 200, 300);
        cairo_line_to(k, 200, 150);
        cairo_arc(k, 288, 150, 88, kPi, 2 * kPi);
        cairo_line_to(k, 376, 300);
        cairo_close_path(k);
    };
    arch(cr);
    // Outline goes first and the sky fill covers its inner half, so only the part outside the
    // opening stays visible.
    strokeKeep(cr, kOutlineLarge * 2 + 6, pal::outline);
    fillVertical(cr, 60, 300, {{0, pal::sky}, {0.6, lighten(pal::sky, 0.4)}, {1, pal::mint}});
    cairo_save(cr);
    // Bushes at both ends reach past the window sides and all of them reach below y = 300, so the
    // drawing is clipped to the opening. The clip uses up the path, hence the rebuild before the
    // frame.
    arch(cr);
    cairo_clip(cr);
    for (int i = 0; i < 5; ++i) {
        piece(cr, ell(190 + i * 46, 296, 40, 46), i % 2 ? pal::leaf : pal::green, kOutline);
    }
    puff(cr, 250, 120, 30, 12, 5, 0.3);
    fillFlat(cr, alpha(pal::white, 0.9));
    cairo_restore(cr);
    arch(cr);
    stroke(cr, 8, pal::white);
    line(cr, 288, 62, 288, 300, 6, pal::white);
    line(cr, 200, 200, 376, 200, 6, pal::white);
    // Stone floor.
    room::tiles(cr, 0, kWallBottom, kW, kPoolTop, 64, lighten(pal::sand, 0.35),
                alpha(pal::tan, 0.6));
    line(cr, 0, kWallBottom, kW, kWallBottom, 5, darken(pal::teal, 0.2));
    // The pool: a stone rim, deep water, light ripples.
    cairo_rectangle(cr, 0, kPoolTop, kW, kPoolBottom - kPoolTop);
    fillFlat(cr, pal::bluegrey);
    cairo_rectangle(cr, 0, kPoolTop + 10, kW, kPoolBottom - kPoolTop - 18);
    fillVertical(cr, kPoolTop + 10, kPoolBottom - 8,
                 {{0, pal::waterDeep}, {0.5, pal::water}, {1, pal::waterDeep}});
    // The seed is fixed so the ripples fall in the same places on each run. x, y and w are drawn
    // one after the other in separate initialisers; adding or reordering a draw moves every ripple
    // after it.
    Rand r(303);
    for (int i = 0; i < 26; ++i) {
        double x = r.uniform(0, kW), y = r.uniform(kPoolTop + 24, kPoolBottom - 20);
        double w = r.uniform(16, 40);
        cairo_move_to(cr, x - w, y);
        // Each ripple is 2w wide and bulges 3 units at its middle, as a cubic reaches three
        // quarters of its control height of 4. Long ones may run off the left or right edge, while
        // the y range of 704 to 852 keeps them inside the water.
        cairo_curve_to(cr, x - w / 2, y - 4, x + w / 2, y - 4, x + w, y);
        stroke(cr, 2.2, alpha(pal::foam, 0.7));
    }
    // The two rim strips cover y 680..692 and 862..874, so each hides 2 units of the water's edge,
    // and the lower one ends just where the deck tiles start. They run 4 units past both sides so
    // that their end outlines fall outside the picture.
    for (double y : {kPoolTop, kPoolBottom - 10}) {
        cairo_rectangle(cr, -4, y, kW + 8, 12);
        strokeKeep(cr, kOutline);
        fillShaded(cr, pal::silver, 0.2, 0.1);
    }
    // Deck.
    room::tiles(cr, 0, kPoolBottom + 2, kW, kH, 64, lighten(pal::sand, 0.3), alpha(pal::tan, 0.6));
}

// ---- Facilities -------------------------------------------------------------------

void drawTowels(cairo_t* cr) {
    // Hangs from (70, 0); frame 140 x 96.
    piece(cr, rr(6, 4, 128, 10, 4), pal::woodDark, kOutline);
    const Color cols[] = {pal::rose, pal::sky, pal::lemon, pal::mint};
    for (int i = 0; i < 4; ++i) {
        double x = 14 + i * 30;
        // Odd towels hang 10 units shorter, and the stripe moves up by the same 10, so it stays 24
        // above the hem: hem 84 and stripe 60 for even ones, 74 and 50 for odd ones.
        piece(cr, rr(x, 12, 24, 72 - (i % 2) * 10, 6), cols[i], kOutline);
        line(cr, x + 4, 60 - (i % 2) * 10, x + 20, 60 - (i % 2) * 10, 2.4, alpha(pal::white, 0.8));
    }
}

void drawAloe(cairo_t* cr) {
    // Foot at (40, 118).
    room::groundShadow(cr, 40, 116, 30, 5);
    // Seven leaves fan out around (40, 74), each turned 0.32 radians from the next, with the tip
    // 62 units out. For i = 0 the leaf runs straight up through (40, 76), (40, 40) and (40, 12).
    // The base shifts against the lean, so the leaves cross near the pot. The 40.0 keeps that
    // value a double; an int expression would be a narrowing error inside the braces.
    for (int i = -3; i <= 3; ++i) {
        double a = i * 0.32;
        double tx = 40 + std::sin(a) * 62, ty = 74 - std::cos(a) * 62;
        room::PathFn leaf = [=](cairo_t* k) {
            std::vector<Pt> sp = {
                {40.0 - i * 3, 76}, {40 + std::sin(a) * 34, 76 - std::cos(a) * 36}, {tx, ty}};
            tube(k, sp, 12, 2);
        };
        // For negative i the remainder is -1, which still counts as true, so the two greens
        // alternate across the whole fan.
        piece(cr, leaf, i % 2 ? pal::green : pal::leaf, kOutline);
    }
    // The pot and then its rim are drawn after the leaves to hide their bases.
    piece(
        cr,
        [](cairo_t* k) {
            roundPolygon(k, {{12, 74}, {68, 74}, {60, 116}, {20, 116}}, 5);
        },
        pal::rust, kOutline);
    piece(cr, rr(8, 70, 64, 12, 5), lighten(pal::rust, 0.15), kOutline);
}

void drawMassageCat(cairo_t* cr) {
    // Foot at (90, 118): a mat with a cat in an apron standing at its end.
    room::groundShadow(cr, 80, 112, 76, 6);
    piece(cr, rr(6, 84, 150, 28, 10), pal::lilac, kOutline);
    line(cr, 14, 94, 148, 94, 2, alpha(pal::white, 0.6));
    // Fields of CatLook left out here keep their defaults, and those given must follow the order
    // in which the struct declares them.
    drawCat(cr,
            CatLook{.fur = pal::silver,
                    .fur2 = pal::white,
                    .stripes = pal::slate,
                    .coat = pal::teal,
                    .outfit = CatOutfit::Apron,
                    .towel = true},
            160, 118, 0.72, 0.0, false);
}

void drawWashFace(cairo_t* cr) {
    // Foot at (50, 132): a pedestal basin with a round mirror above.
    piece(cr, ell(50, 22, 28, 22), pal::silver, kOutline);
    ellipse(cr, 50, 22, 20, 15);
    fillFlat(cr, lighten(pal::sky, 0.4));
    shine(cr, 42, 14, 8, 4, -0.5, 0.7);
    room::groundShadow(cr, 50, 130, 26, 4);
    piece(cr, rr(40, 78, 20, 52, 6), pal::white, kOutline);
    // The bowl is drawn over the pedestal, whose top at y 78 disappears behind it: the curve's
    // lowest point is 0.25 * 64 + 0.75 * 90 = 83.5. Water, tap and white balls then go on top.
    piece(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 8, 64);
            cairo_curve_to(k, 10, 90, 90, 90, 92, 64);
            cairo_close_path(k);
        },
        pal::white, kOutline);
    ellipse(cr, 50, 66, 36, 5);
    fillFlat(cr, pal::water);
    piece(cr, rr(44, 50, 8, 14, 3), pal::silver, kOutlineSmall);
    for (int i = 0; i < 3; ++i) piece(cr, ell(20 + i * 8, 56 - i * 2, 4, 4), pal::white, 1.5);
}

void drawSandBath(cairo_t* cr) {
    // Foot at (80, 92): a wooden frame of warm sand.
    piece(cr, rr(4, 38, 152, 52, 8), pal::wood, kOutline);
    piece(cr, rr(14, 46, 132, 34, 6), pal::sand, kInnerLine);
    // The grains follow a fixed pattern, x from 22 to 139 and y cycling through 56, 63 and 70,
    // which keeps them within the sand without any clipping.
    for (int i = 0; i < 10; ++i) {
        circle(cr, 22 + i * 13, 56 + (i % 3) * 7, 1.5);
        fillFlat(cr, alpha(pal::caramel, 0.8));
    }
    piece(cr, ell(130, 40, 10, 10), pal::teal, kOutlineSmall);  // a little scoop
    line(cr, 130, 40, 146, 22, 4, pal::teal);
}

// The frame changes nothing but the water. The arc's control points rise by h = 10, 14 and 18,
// while the droplets cycle with a period of three, so the frame count in kPieces has to stay 3 for
// them to loop evenly.
void drawFishFountain(cairo_t* cr, int frame) {
    // Foot at (50, 112): a stone fish on a plinth, spouting into the pool.
    piece(cr, rr(14, 80, 72, 32, 6), pal::grey, kOutline);
    piece(cr, ell(48, 58, 30, 20), pal::silver, kOutline);
    piece(
        cr,
        [](cairo_t* k) {
            roundPolygon(k, {{20, 58}, {4, 40}, {6, 76}}, 3);
        },
        pal::silver, kOutline);
    circle(cr, 64, 52, 3.5);
    fillFlat(cr, pal::ink);
    line(cr, 40, 48, 44, 68, 1.6, alpha(pal::slate, 0.7));
    // The water arc.
    double h = 10 + frame * 4;
    // The jet starts at (78, 58), the rightmost point of the body ellipse. Its curve is built
    // twice because a stroke uses up the path; the 3 wide blue line over the 6 wide white one
    // leaves a 1.5 white edge on each side.
    cairo_move_to(cr, 78, 58);
    cairo_curve_to(cr, 90, 58 - h, 100, 50 - h, 104, 112);
    stroke(cr, 6, alpha(pal::white, 0.85));
    cairo_move_to(cr, 78, 58);
    cairo_curve_to(cr, 90, 58 - h, 100, 50 - h, 104, 112);
    stroke(cr, 3, pal::water);
    for (int i = 0; i < 3; ++i) {
        circle(cr, 98 + i * 4, 104 - ((frame + i) % 3) * 6, 2.2);
        fillFlat(cr, alpha(pal::foam, 0.9));
    }
}

// Shared base of the three statues. Each calls it first, so the figure overlaps the cap, whose top
// is at y 78; moving the cap means moving all three figures.
void plinth(cairo_t* cr) {
    piece(cr, rr(14, 84, 72, 28, 5), pal::bluegrey, kOutline);
    piece(cr, rr(8, 78, 84, 10, 4), lighten(pal::bluegrey, 0.2), kOutline);
}

void drawDolphinStatue(cairo_t* cr) {
    plinth(cr);
    piece(
        cr,
        [](cairo_t* k) {
            // The four points are smoothed into a curve, and the tube widens along it from 12 at
            // the tail to 22 at the head, so the point order decides which end is thick.
            tube(k, sampleCurve({{28, 78}, {34, 40}, {58, 18}, {80, 26}}, 10), 12, 22);
        },
        pal::silver, kOutline);
    piece(
        cr,
        [](cairo_t* k) {
            roundPolygon(k, {{24, 80}, {12, 70}, {40, 72}}, 3);
        },
        pal::silver, kOutline);
    circle(cr, 70, 22, 2.6);
    fillFlat(cr, pal::ink);
    shine(cr, 48, 26, 10, 4, -0.6, 0.5);
}

void drawTurtleStatue(cairo_t* cr) {
    plinth(cr);
    piece(cr, ell(78, 58, 12, 10), pal::silver, kOutline);
    for (int s : {-1, 1}) piece(cr, ell(50 + s * 24, 74, 9, 6), pal::silver, kOutline);
    // The shell comes after the head and feet so that it covers their inner edges and they seem to
    // stick out from under it.
    piece(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 18, 76);
            cairo_curve_to(k, 18, 34, 82, 34, 82, 76);
            cairo_close_path(k);
        },
        pal::grey, kOutline);
    for (double x : {36.0, 50.0, 64.0}) line(cr, x, 48, x, 72, 1.6, alpha(pal::slate, 0.8));
    circle(cr, 82, 55, 2.2);
    fillFlat(cr, pal::ink);
}

void drawLuckyCatStatue(cairo_t* cr) {
    plinth(cr);
    piece(cr, ell(50, 66, 24, 16), pal::white, kOutline);
    for (int s : {-1, 1})
        piece(
            cr,
            [=](cairo_t* k) {
                // The factors are written 10.0, 24.0 and 20.0 because an int result would be a
                // narrowing error in the braced point list. s mirrors the ear about x = 50.
                roundPolygon(k, {{50 + s * 10.0, 22}, {50 + s * 24.0, 20}, {50 + s * 20.0, 36}}, 2);
            },
            pal::white, kOutline);
    piece(cr, ell(50, 40, 22, 18), pal::white, kOutline);
    piece(cr, rr(68, 16, 12, 30, 6), pal::white, kOutline);  // the raised paw
    for (int s : {-1, 1}) {
        circle(cr, 50 + s * 8, 40, 2.4);
        fillFlat(cr, pal::ink);
    }
    piece(cr, ell(50, 56, 8, 6), pal::gold, kOutlineSmall);
    // The collar is drawn last, across the upper part of the gold bell and over the lower part of
    // the head.
    line(cr, 34, 52, 66, 52, 3, pal::red);
}

void drawMiniPool(cairo_t* cr) {
    // Foot at (80, 84): a round wooden tub of warm water.
    piece(cr, ell(80, 50, 76, 32), pal::wood, kOutlineLarge);
    ellipse(cr, 80, 46, 62, 22);
    fillRadial(cr, 70, 40, 4, 70, {{0, lighten(pal::water, 0.3)}, {1, pal::waterDeep}});
    ellipse(cr, 80, 46, 62, 22);
    stroke(cr, kInnerLine, darken(pal::wood, 0.3));
    for (double x : {30.0, 60.0, 100.0, 130.0})
        line(cr, x, 70, x, 80, 1.6, alpha(pal::woodDark, 0.7));
    for (int i = 0; i < 3; ++i) piece(cr, ell(48 + i * 30, 46, 6, 3), pal::pink, 1.4);  // petals
}

void drawStoneBed(cairo_t* cr) {
    // Foot at (120, 70): a long warm stone slab for two.
    room::groundShadow(cr, 120, 68, 112, 7);
    piece(cr, rr(8, 20, 224, 44, 12), pal::slate, kOutlineLarge);
    piece(cr, rr(14, 14, 212, 16, 8), lighten(pal::slate, 0.25), kOutline);
    for (double x : {80.0, 160.0}) line(cr, x, 34, x, 58, 1.6, alpha(pal::charcoal, 0.5));
    for (int i = 0; i < 6; ++i) {
        circle(cr, 30 + i * 36, 46, 3);
        fillFlat(cr, alpha(pal::orange, 0.45));
    }
}

// Draws both strengths of the waterfall; strong changes just the width w, and everything in the
// column and foam is placed from w around x = 90.
void drawFall(cairo_t* cr, int frame, bool strong) {
    // Foot at (84, 330): rocks at the left of the pool with water pouring down.
    const double w = strong ? 46 : 28;
    auto rock = [&](double x, double y, double rx, double ry, Color c) {
        piece(
            cr, [=](cairo_t* k) { superEllipse(k, x, y, rx, ry, 2.6, 0.08); }, c, kOutlineLarge);
    };
    rock(60, 110, 56, 70, pal::slate);
    rock(130, 170, 38, 62, pal::grey);
    rock(40, 250, 46, 80, pal::grey);
    rock(132, 272, 40, 52, pal::slate);
    for (double x : {40.0, 120.0}) piece(cr, ell(x, 58 + x * 0.2, 18, 10), pal::leaf, kOutline);
    // The fall.
    cairo_rectangle(cr, 90 - w / 2, 40, w, 280);
    strokeKeep(cr, kOutline * 2, alpha(pal::outline, 0.7));
    fillVertical(cr, 40, 320, {{0, pal::water}, {1, lighten(pal::water, 0.35)}});
    cairo_save(cr);
    cairo_rectangle(cr, 90 - w / 2, 40, w, 280);
    cairo_clip(cr);
    for (int i = 0; i < 8; ++i) {
        // fmod sends a streak that has passed the bottom back to the top: i = 6 in frame 3 gives
        // 240 + 42 = 282, which wraps to 2, so y = 42. A streak starting near the bottom is 18
        // long and would overrun the column, so the clip cuts it off.
        double y = 40 + std::fmod(i * 40 + frame * 14, 280);
        // Streaks stand 10 apart from 6 inside the left edge, which gives three columns for the
        // gentle fall (82, 92, 102) and four for the strong one (73 to 103).
        for (double x = 90 - w / 2 + 6; x < 90 + w / 2; x += 10)
            line(cr, x, y, x, y + 18, 2.4, alpha(pal::white, 0.75));
    }
    cairo_restore(cr);
    // Foam where it meets the pool.
    for (int i = 0; i < 5; ++i)
        piece(cr, ell(90 - w / 2 - 6 + i * (w + 12) / 4, 318 - (frame + i) % 2 * 3, 9, 7),
              pal::foam, kOutlineSmall * 0.8);
}

void drawSteam(cairo_t* cr, int frame) {
    // Centred 120 x 90 wisps rising over the mini pool.
    for (int i = 0; i < 3; ++i) {
        // Each wisp is in one of three phases, and each phase is 4 units higher and 0.1 fainter
        // than the one before. Neighbours are one phase apart, and the cycle of three matches the
        // three frames given to the steam picture in build.
        double x = 28 + i * 32, k = (frame + i) % 3;
        cairo_move_to(cr, x, 84 - k * 4);
        cairo_curve_to(cr, x - 12, 60 - k * 4, x + 12, 40 - k * 4, x, 14 - k * 4);
        stroke(cr, 7, alpha(pal::white, 0.55 - k * 0.1));
    }
}

// ---- Tube animals -------------------------------------------------------------------

using E = Extra;

// The poodle and the swan are Looks of the shared animal drawer.
const Look kPoodle{.species = "poodle",
                   .fur = pal::cream,
                   .fur2 = pal::white,
                   .accent = pal::rose,
                   .nose = pal::cocoa,
                   .ear = pal::sand,
                   .cheek = 0.08,
                   .ears = Ears::Floppy,
                   .snout = Snout::Muzzle,
                   .extras = {E::WoolTop, E::Wool}};
const Look kSwan{.species = "swan",
                 .fur = pal::white,
                 .fur2 = pal::white,
                 .nose = pal::orange,
                 .headW = 0.82,
                 .headH = 0.9,
                 .headDy = -14,
                 .ears = Ears::None,
                 .snout = Snout::Beak,
                 .arms = Arms::Wings,
                 .extras = {E::Neck, E::Brows}};

constexpr int kTubeW = 124, kTubeH = 118;
constexpr double kTubeOX = 62, kTubeOY = 84;

// --- The four sea and water animals, drawn for themselves so that each reads
// at a glance by what only it has: the pelican's long bill with its pouch,
// the sea lion's sleek head, whiskered snout and ball, the manatee's broad
// whiskered muzzle, nostrils on top and nailed paddles, the pufferfish's
// spined round body with fins, side eyes and pursed mouth. Each stands in the
// 124 x 118 frame with its waist at the ring (kTubeOX, kTubeOY).

void eyeDot(cairo_t* cr, double x, double y, double r) {
    ellipse(cr, x, y, r * 0.82, r);
    fillFlat(cr, pal::ink);
    circle(cr, x - r * 0.28, y - r * 0.38, r * 0.36);
    fillFlat(cr, pal::white);
}

void cheek(cairo_t* cr, double x, double y, double rx = 6) {
    ellipse(cr, x, y, rx, rx * 0.55);
    fillFlat(cr, alpha(pal::blush, 0.55));
}

void whisker(cairo_t* cr, double x0, double y0, double x1, double y1) {
    line(cr, x0, y0, x1, y1, 1.3, alpha(pal::outline, 0.75));
}

void drawPelican(cairo_t* cr) {
    Figure f(kOutline);
    // Wings folded on the ring, the round white body, the head turned right.
    for (double s : {-1.0, 1.0})
        f.part(ell(62 + s * 30, 74, 12, 17, s * 0.45), lighten(pal::silver, 0.55));
    f.part(ell(62, 72, 27, 22), pal::white);
    f.part(ell(56, 36, 19, 18), pal::white);
    // The crest: three soft feathers on the crown.
    for (int i = 0; i < 3; ++i)
        f.part(
            [i](cairo_t* c) { drop(c, 48 + i * 6, 19 - (i == 1 ? 3 : 0), 4.2, -0.5 + i * 0.45); },
            pal::cream, 1.2);
    // The long bill with its pouch hanging under it.
    f.part(
        [](cairo_t* c) {
            cairo_move_to(c, 64, 46);
            cairo_curve_to(c, 80, 48, 96, 50, 108, 50);
            cairo_curve_to(c, 104, 64, 86, 72, 74, 66);
            cairo_curve_to(c, 68, 62, 64, 54, 64, 46);
            cairo_close_path(c);
        },
        mix(pal::orange, pal::pink, 0.35));
    f.part(poly({{60, 36}, {106, 43}, {116, 49}, {108, 52}, {62, 47}}, 3.5), pal::gold);
    f.custom([](cairo_t* c) {
        line(c, 64, 44, 108, 49, 1.4, alpha(pal::outline, 0.55));  // where the bill shuts
        shine(c, 84, 43, 9, 2, 0.15, 0.55);
        eyeDot(c, 47, 33, 4.2);
        eyeDot(c, 61, 32, 3.6);
        cheek(c, 43, 43, 5);
        // Feather tips on the wings.
        for (int s : {-1, 1})
            for (int i = 0; i < 3; ++i) {
                const double x = 62 + s * (28 + i * 3), y = 78 + i * 4;
                line(c, x, y, x + s * 5, y + 3, 1.2, alpha(pal::outline, 0.45));
            }
    });
    f.render(cr);
}

void drawSeaLion(cairo_t* cr) {
    const Color coat = mix(pal::caramel, pal::cocoa, 0.45);
    Figure f(kOutline);
    // Front flippers raised out to the sides, the sleek tall body, the head.
    for (double s : {-1.0, 1.0}) f.part(ell(62 + s * 32, 60, 19, 8, s * -0.55), darken(coat, 0.28));
    f.part(ell(62, 68, 21, 24), coat);
    f.part(ell(62, 37, 19, 16), coat);
    f.decal(ell(62, 74, 12, 16), lighten(coat, 0.3), ell(62, 68, 21, 24));
    f.part(ell(62, 46, 12, 8), lighten(coat, 0.38), 1.6);
    // The ball it balances on its head.
    f.part(circ(62, 12, 10), pal::red);
    f.custom([coat](cairo_t* c) {
        // The ball's white and blue bands.
        cairo_save(c);
        circle(c, 62, 12, 10);
        cairo_clip(c);
        cairo_rectangle(c, 58, 1, 8, 22);
        fillFlat(c, pal::white);
        cairo_rectangle(c, 66, 1, 6, 22);
        fillFlat(c, pal::sky);
        cairo_restore(c);
        circle(c, 62, 12, 10);
        stroke(c, kInnerLine);
        shine(c, 58, 8, 3, 2);
        shine(c, 54, 28, 6, 3, -0.3, 0.5);  // a wet sheen on the head
        // Tiny ear flaps, not round ears: a sea lion's own.
        for (double s : {-1.0, 1.0}) {
            ellipse(c, 62 + s * 18, 33, 2.2, 4.5, s * 0.6);
            fillFlat(c, darken(coat, 0.45));
        }
        eyeDot(c, 54, 34, 4);
        eyeDot(c, 70, 34, 4);
        ellipse(c, 62, 42, 4.4, 3);
        fillFlat(c, pal::ink);
        cairo_move_to(c, 58, 49);
        cairo_curve_to(c, 60, 51.5, 64, 51.5, 66, 49);
        stroke(c, 1.4, pal::outline);
        for (double s : {-1.0, 1.0})
            for (int i = 0; i < 3; ++i)
                whisker(c, 62 + s * 8, 45 + i * 2.5, 62 + s * 24, 41 + i * 5);
    });
    f.render(cr);
}

void drawManatee(cairo_t* cr) {
    const Color hide = mix(pal::silver, pal::cocoa, 0.28);
    Figure f(kOutline);
    // Paddle flippers on the ring, the big round body and head in one.
    for (double s : {-1.0, 1.0}) f.part(ell(62 + s * 34, 76, 15, 9, s * -0.35), darken(hide, 0.12));
    f.part(ell(62, 62, 33, 28), hide);
    f.part(ell(62, 40, 25, 21), hide);
    // The broad muzzle: two whiskered lobes over the mouth.
    f.part(ell(55, 52, 11, 9), lighten(hide, 0.3), 1.6);
    f.part(ell(69, 52, 11, 9), lighten(hide, 0.3), 1.6);
    // A sprig of sea grass, its favourite food.
    f.part(
        [](cairo_t* c) {
            cairo_move_to(c, 66, 60);
            cairo_curve_to(c, 76, 62, 82, 70, 84, 80);
            cairo_curve_to(c, 78, 74, 72, 68, 64, 63);
            cairo_close_path(c);
        },
        pal::leaf, 1.2);
    f.custom([hide](cairo_t* c) {
        // Nostrils on top of the muzzle, tiny eyes far apart.
        for (int s : {-1, 1}) {
            ellipse(c, 62 + s * 5, 45, 1.8, 1.2);
            fillFlat(c, pal::ink);
            eyeDot(c, 62 + s * 14, 35, 2.6);
            for (int i = 0; i < 4; ++i) {
                circle(c, 62 + s * (4 + i * 3), 53 + (i % 2) * 3, 0.9);
                fillFlat(c, alpha(pal::outline, 0.6));
            }
            // Three little nails on each paddle.
            for (int i = 0; i < 3; ++i) {
                circle(c, 62 + s * (40 + i * 4), 74 + i * 2 - (s < 0 ? 0 : 0), 1.5);
                fillFlat(c, lighten(hide, 0.55));
            }
        }
        cheek(c, 42, 46, 5);
        cheek(c, 82, 46, 5);
        // Soft wrinkles on the brow and the neck.
        for (int i = 0; i < 2; ++i) {
            cairo_arc(c, 62, 30 + i * 5, 9 - i * 2, kPi * 1.2, kPi * 1.8);
            stroke(c, 1.2, alpha(darken(hide, 0.3), 0.6));
        }
        cairo_arc(c, 62, 56, 24, kPi * 0.2, kPi * 0.8);
        stroke(c, 1.2, alpha(darken(hide, 0.3), 0.45));
    });
    f.render(cr);
}

void drawPufferfish(cairo_t* cr) {
    const Color skin = pal::lemon;
    Figure f(kOutline);
    // The tail fin behind, then short spines all round the round body.
    f.part(
        [](cairo_t* c) {
            cairo_move_to(c, 88, 46);
            cairo_curve_to(c, 100, 32, 110, 28, 114, 30);
            cairo_curve_to(c, 108, 42, 108, 52, 114, 62);
            cairo_curve_to(c, 108, 64, 98, 60, 88, 50);
            cairo_close_path(c);
        },
        pal::orange, 1.4);
    for (int i = 0; i < 14; ++i) {
        const double a = kPi * (0.95 + i * 1.1 / 13.0);  // over the top, side to side
        const double bx = 62 + std::cos(a) * 30, by = 46 + std::sin(a) * 30;
        const double tx = 62 + std::cos(a) * 39, ty = 46 + std::sin(a) * 39;
        const double nx = -std::sin(a) * 4, ny = std::cos(a) * 4;
        f.part(poly({{bx - nx, by - ny}, {tx, ty}, {bx + nx, by + ny}}, 1.2), pal::gold, 1.2);
    }
    f.part(circ(62, 46, 31), skin);
    f.decal(ell(62, 64, 26, 16), lighten(pal::cream, 0.4), circ(62, 46, 31));
    // The dorsal fin and a side fin.
    f.part(poly({{56, 16}, {62, 6}, {70, 15}}, 3), pal::orange, 1.2);
    f.part(
        [](cairo_t* c) {
            cairo_move_to(c, 34, 54);
            cairo_curve_to(c, 24, 46, 20, 58, 24, 64);
            cairo_curve_to(c, 28, 66, 32, 62, 34, 58);
            cairo_close_path(c);
        },
        pal::orange, 1.2);
    f.custom([](cairo_t* c) {
        // Brown spots on the back.
        Rand r(7);
        for (int i = 0; i < 6; ++i) {
            circle(c, r.uniform(44, 82), r.uniform(22, 32), r.uniform(1.6, 2.6));
            fillFlat(c, alpha(pal::caramel, 0.7));
        }
        // Big round fish eyes at the sides.
        for (int s : {-1, 1}) {
            circle(c, 62 + s * 13, 42, 8);
            strokeKeep(c, kInnerLine);
            fillFlat(c, pal::white);
            eyeDot(c, 62 + s * 13 + s * 1.5, 43, 4.6);
        }
        // The small pursed mouth.
        ellipse(c, 62, 57, 4.5, 3.6);
        strokeKeep(c, 1.6);
        fillFlat(c, pal::rose);
        ellipse(c, 62, 57, 1.8, 1.4);
        fillFlat(c, darken(pal::rose, 0.4));
        cheek(c, 44, 55, 5);
        cheek(c, 80, 55, 5);
    });
    f.render(cr);
}

// Row by row of tubeAnimalState: a Look of the shared drawer or a drawing
// of its own.
using TubeDraw = void (*)(cairo_t*);
struct TubeArt {
    const char* species;
    const Look* look;
    TubeDraw own;
};
const TubeArt kTubeArt[] = {
    {"poodle", &kPoodle, nullptr},     {"pelican", nullptr, drawPelican},
    {"manatee", nullptr, drawManatee}, {"sea lion", nullptr, drawSeaLion},
    {"swan", &kSwan, nullptr},         {"pufferfish", nullptr, drawPufferfish},
};
static_assert(sizeof kTubeArt / sizeof kTubeArt[0] == 6, "one row per tube animal");
const Color kRings[] = {pal::rose, pal::lemon, pal::sky, pal::orange, pal::mint, pal::lilac};

// Both halves draw the same full ring and differ only in the clip, which splits it at the ring's
// centre line y = 84. They therefore meet exactly, as long as both calls get the same colour.
void swimRing(cairo_t* cr, Color c, bool front) {
    // The ring round the waist: back half before the animal, front half after.
    cairo_save(cr);
    cairo_rectangle(cr, 0, front ? kTubeOY : 0, kTubeW, front ? kTubeH - kTubeOY : kTubeOY);
    cairo_clip(cr);
    cairo_new_path(cr);
    // With the even-odd rule the inner ellipse becomes a hole in the outer one. Its centre sits 2
    // units higher, which makes the near side of the ring look thicker. The usual rule is put back
    // before the stripes are clipped.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ellipse(cr, kTubeOX, kTubeOY, 50, 20);
    ellipse(cr, kTubeOX, kTubeOY - 2, 30, 9);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, c, 0.3, 0.12);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (front) {
        for (int s : {-1, 1}) {  // white stripes
            cairo_save(cr);
            ellipse(cr, kTubeOX, kTubeOY, 50, 20);
            cairo_clip(cr);
            // The stripes are plain rectangles at x 33..47 and 77..91; the clip to the outer
            // ellipse gives them the ring's curved lower edge.
            cairo_rectangle(cr, kTubeOX + s * 22 - 7, kTubeOY, 14, 24);
            fillFlat(cr, alpha(pal::white, 0.9));
            cairo_restore(cr);
        }
        shine(cr, kTubeOX - 24, kTubeOY + 8, 10, 3, -0.1, 0.5);
    }
    cairo_restore(cr);
}

void drawTube(cairo_t* cr, int row) {
    swimRing(cr, kRings[row], false);
    if (TubeDraw own = kTubeArt[row].own) {
        own(cr);
        swimRing(cr, kRings[row], true);
        return;
    }
    cairo_save(cr);
    // The animal's water line sits in the ring.
    const double s = 0.9;
    cairo_translate(cr, kTubeOX - 52 * s, kTubeOY - 99 * s + 4);
    cairo_scale(cr, s, s);
    drawAnimalDry(cr, *kTubeArt[row].look, 0);
    cairo_restore(cr);
    swimRing(cr, kRings[row], true);
}

void drawWaveBig(cairo_t* cr, int frame) {
    // 150 x 44 centred: rings that widen and fade.
    for (int i = 0; i < 2; ++i) {
        // The two rings are half a cycle apart, so one is wide and faint while the other is still
        // narrow. In frame 1, t is 0.25 and 0.75, giving half-widths 51 and 65 and opacities 0.70
        // and 0.40. The modulo 4 matches the picture's four frames.
        double t = (frame + i * 2) % 4 / 4.0;
        ellipse(cr, 75, 22, 44 + t * 28, 9 + t * 9);
        stroke(cr, 3 - t * 1.5, alpha(pal::foam, 0.85 - t * 0.6));
    }
}

// ---- Residents --------------------------------------------------------------------

using room::Prop;
using room::Resident;

// Each row becomes one picture at the end of build. The last value is given for one row only; the
// others take the default of Resident.
const Resident kResidents[] = {
    {"spr_rest3Massage00", 33, 0.8, Prop::Blanket},
    {"spr_rest3WashFace00", 2, 0.76, Prop::Towel},
    {"spr_rest3SandBath00", 4, 0.8, Prop::Sand},
    {"spr_rest3StoneBed01", 22, 0.8, Prop::Towel},
    {"spr_rest3StoneBed02", 24, 0.8, Prop::Goggles, true},
};

// The facility pictures, row by row (row N of restRoom3State), also shown
// fitted on a soft spot as frame N of the upgrade list's icon strip.
struct Piece {
    const char* name;
    int w, h;
    // The origin repeats the foot or hanging point that the drawing function is built around, so
    // the two must be changed together.
    double ox, oy;
    int frames;
    // A plain function pointer taking a frame number. Stills fit through stillFrame, and the fall
    // through gentleFall.
    void (*draw)(cairo_t*, int);
};

// Gives a drawing function without a frame the signature Piece needs. The function is a template
// argument, so each use makes its own ordinary function and nothing has to be captured.
template <void (*F)(cairo_t*)>
void stillFrame(cairo_t* cr, int) {
    F(cr);
}
void gentleFall(cairo_t* cr, int frame) {
    drawFall(cr, frame, false);
}

// Row order is also the frame order of the icon strip. The strong fall is added separately in
// build, since a row here would add a frame and break the one-to-one match with the facility rows.
const Piece kPieces[] = {
    {"spr_rest3Towel", 140, 96, 70, 0, 1, stillFrame<drawTowels>},
    {"spr_rest3Aloe", 80, 122, 40, 118, 1, stillFrame<drawAloe>},
    {"spr_rest3MassageCat", 200, 124, 90, 118, 1, stillFrame<drawMassageCat>},
    {"spr_rest3WashFace", 100, 136, 50, 132, 1, stillFrame<drawWashFace>},
    {"spr_rest3Sand", 160, 96, 80, 92, 1, stillFrame<drawSandBath>},
    {"spr_rest3FishFountain", 112, 116, 50, 112, 3, drawFishFountain},
    {"spr_rest3Sculpture00", 100, 116, 50, 112, 1, stillFrame<drawDolphinStatue>},
    {"spr_rest3Sculpture01", 100, 116, 50, 112, 1, stillFrame<drawTurtleStatue>},
    {"spr_rest3Sculpture02", 100, 116, 50, 112, 1, stillFrame<drawLuckyCatStatue>},
    {"spr_rest3MiniPool", 160, 88, 80, 84, 1, stillFrame<drawMiniPool>},
    {"spr_rest3StoneBed", 240, 74, 120, 70, 1, stillFrame<drawStoneBed>},
    {"spr_rest3Fall00", 176, 336, 84, 330, 4, gentleFall},
};
static_assert(sizeof kPieces / sizeof kPieces[0] == 12, "one picture per rest room 3 row");

constexpr int kIcon = 120;

// The frame number of the strip arrives here as the row, and indexes kPieces unchecked.
void drawIcon(cairo_t* cr, int row) {
    const Piece& f = kPieces[row];
    circle(cr, kIcon / 2.0, kIcon / 2.0 + 2, 54);
    fillRadial(cr, kIcon / 2.0 - 12, kIcon / 2.0 - 12, 4, 60,
               {{0, alpha(pal::white, 0.95)}, {1, alpha(mix(pal::cream, pal::teal, 0.25), 0.75)}});
    // The longer side is fitted to 96 and the whole frame, not the foot, is centred on the spot at
    // (60, 62). The stone bed, 240 x 74, gets s = 0.4, so it measures 96 x 29.6 and starts at (12,
    // 47.2). Animated pieces show their frame 0.
    const double s = std::min(96.0 / f.w, 96.0 / f.h);
    cairo_save(cr);
    cairo_translate(cr, kIcon / 2.0 - f.w * s / 2, kIcon / 2.0 + 2 - f.h * s / 2);
    cairo_scale(cr, s, s);
    f.draw(cr, 0);
    cairo_restore(cr);
}

template <typename F>
Picture still(const char* name, int w, int h, double ox, double oy, F draw) {
    Picture p = placed(name, w, h, ox, oy);
    p.draw = [draw](cairo_t* cr, int) { draw(cr); };
    return p;
}

void build(Area& a) {
    a.pictures.push_back(still("spr_restRoom3Bg", kW, kH, 0, 0, drawBackground));

    for (const Piece& f : kPieces) {
        Picture p = placed(f.name, f.w, f.h, f.ox, f.oy, f.frames);
        p.draw = f.draw;
        a.pictures.push_back(p);
    }
    Picture icons = centredPicture("spr_facil3Icon", kIcon, kIcon, 12);
    icons.draw = drawIcon;
    a.pictures.push_back(icons);
    Picture strong = placed("spr_rest3Fall01", 176, 336, 84, 330, 4);
    strong.draw = [](cairo_t* cr, int frame) { drawFall(cr, frame, true); };
    a.pictures.push_back(strong);
    Picture steam = centredPicture("spr_rest3Steam", 120, 90, 3);
    steam.draw = drawSteam;
    a.pictures.push_back(steam);

    for (int row = 0; row < 6; ++row) {
        for (int shadow = 0; shadow < 2; ++shadow) {
            std::string name = std::string(shadow ? "spr_tubeAnimalShadow0" : "spr_tubeAnimal0") +
                               std::to_string(row);
            Picture p = placed("", kTubeW, kTubeH, kTubeOX, kTubeOY);
            p.name = name;
            const TubeArt& t = kTubeArt[row];
            p.params = t.look ? describeLook(*t.look) : t.species;
            p.draw = [row, shadow](cairo_t* cr, int) {
                if (!shadow) {
                    drawTube(cr, row);
                    return;
                }
                cairo_push_group(cr);
                drawTube(cr, row);
                cairo_pattern_t* fig = cairo_pop_group(cr);
                setColor(cr, pal::ink);
                cairo_mask(cr, fig);
                cairo_pattern_destroy(fig);
            };
            a.pictures.push_back(p);
        }
    }
    Picture wave = centredPicture("spr_waveBigEffect", 150, 44, 4);
    wave.draw = drawWaveBig;
    a.pictures.push_back(wave);

    a.pictures.push_back(room::offerPanel(
        "spr_restRoom3ReadyPanel", pal::teal, lighten(pal::teal, 0.62), [](cairo_t* cr) {
            // A small swim ring and a drop in the corners.
            piece(cr, ell(52, 44, 20, 9), pal::rose, kOutlineSmall);
            ellipse(cr, 52, 43, 10, 4);
            fillFlat(cr, lighten(pal::teal, 0.62));
            drop(cr, 500, 46, 11, 0);
            strokeKeep(cr, kOutlineSmall * 2);
            fillShaded(cr, pal::water, 0.5, 0.1);
        }));
    a.pictures.push_back(room::buyButton("spr_restRoom3BuyBtn", 200, 72, pal::green));
    // The video sign on a locked tube animal's button: a little screen with a play mark.
    Picture video = centredPicture("spr_tubeVideoIcon", 56, 44);
    video.draw = [](cairo_t* cr, int) {
        piece(cr, rr(6, 5, 44, 34, 9), pal::white, kOutlineSmall);
        piece(
            cr,
            [](cairo_t* k) {
                roundPolygon(k, {{23, 13}, {37, 22}, {23, 31}}, 2.5);
            },
            pal::rose, kOutlineSmall * 0.8);
    };
    a.pictures.push_back(video);

    for (const Resident& r : kResidents) a.pictures.push_back(room::residentPicture(r));
}

}  // namespace

// build is local to this file through the unnamed namespace, so it is handed over here by name.
ARTGEN_AREA("restroom3", build, "room_draw.h", "ui_draw.h", "animal_draw.h", "animal_draw.cpp",
            "area_animals.cpp", "cat_draw.h", "cat_draw.cpp");

}  // namespace artgen
