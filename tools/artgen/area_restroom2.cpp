// Rest room 2: a cosy lounge with a café corner, a ramen stand, a barber
// chair, massage beds, an ice cream freezer and the crane game; its opening
// panel; the crane's popups; and the residents who sit at the facilities.
//
// Picture conventions (screen positions are where the game stands them):
//   spr_restRoom2Bg 576 x 1024, origin (0, 0): wall rows 0..300 with a low
//     cabinet at the left (top 188) and a stepped stand at the right on which
//     the ramen wait while the snack shelf is not bought; wooden floor below.
//   Moving facilities keep their contact points: the coffee machine's bottom
//     is 70 below its position, the cake showcase's 6 below, a ramen cup's top
//     is its position. Other facilities have their origin at their foot
//     (bottom centre) unless said otherwise.
//   spr_craneMachine: 13 frames, origin at the top centre; frame 0 is the
//     machine at rest, frames 1..12 one play (claw down, grab, up, drop).
//   Residents: see room_draw.h.
#include <cmath>
#include <string>
#include <vector>

#include "room_draw.h"

namespace artgen {
namespace {

using room::piece;
using room::placed;

constexpr int kW = 576, kH = 1024;
constexpr double kWallBottom = 300, kLedgeTop = 188;

// ---- Background -----------------------------------------------------------------

void drawBackground(cairo_t* cr) {
    // Wallpaper: warm peach with soft vertical stripes and tiny acorns.
    cairo_rectangle(cr, 0, 0, kW, kWallBottom);
    fillVertical(cr, 0, kWallBottom,
                 {{0, lighten(pal::ginger, 0.62)}, {1, lighten(pal::ginger, 0.5)}});
    for (double x = 12; x < kW; x += 48) {
        cairo_rectangle(cr, x, 0, 18, kWallBottom);
        fillFlat(cr, alpha(pal::white, 0.18));
    }
    Rand r(202);
    for (double y = 90; y < 230; y += 46)
        for (double x = 30 + (int(y) % 2) * 24; x < kW; x += 96) {
            ellipse(cr, x, y + r.uniform(-3, 3), 4, 4.6);
            fillFlat(cr, alpha(pal::caramel, 0.35));
        }
    // Wainscot.
    cairo_rectangle(cr, 0, 236, kW, kWallBottom - 236);
    fillVertical(cr, 236, kWallBottom, {{0, pal::wood}, {1, darken(pal::wood, 0.12)}});
    for (double x = 0; x < kW; x += 36)
        line(cr, x, 238, x, kWallBottom, 1.5, alpha(pal::woodDark, 0.55));
    line(cr, 0, 236, kW, 236, 4, pal::woodDark);
    // Floor boards.
    room::boards(cr, 0, kWallBottom, kW, kH, 44, pal::tan, 7);
    // A light from the window at the upper left spreads over the floor.
    cairo_rectangle(cr, 0, kWallBottom, kW, kH - kWallBottom);
    fillRadial(cr, 200, 520, 20, 520, {{0, alpha(pal::white, 0.2)}, {1, alpha(pal::white, 0)}});
    line(cr, 0, kWallBottom, kW, kWallBottom, 5, pal::woodDark);
    // Low cabinet at the left: the coffee machine and the cake case stand on it
    // until the café counter comes.
    piece(cr, rr(-6, kLedgeTop, 214, kWallBottom - kLedgeTop + 6, 6), pal::wood, kOutlineLarge);
    piece(cr, rr(-6, kLedgeTop - 6, 220, 14, 5), lighten(pal::wood, 0.15), kOutline);
    for (double x : {30.0, 130.0}) {
        piece(cr, rr(x - 22, 214, 80, 76, 6), darken(pal::wood, 0.06), kInnerLine);
        circle(cr, x + 48, 252, 3.5);
        fillFlat(cr, pal::gold);
    }
    // Stepped stand at the right where the ramen wait (cup bottoms 209..259).
    const double steps[][2] = {{378, 209}, {390, 224}, {400, 240}, {410, 259}};
    for (const auto& s : steps)
        piece(cr, rr(s[0], s[1], 470 - s[0], kWallBottom - s[1] + 4, 4), darken(pal::wood, 0.04),
              kOutline);
}

// ---- Facilities -------------------------------------------------------------------

void drawMats(cairo_t* cr) {
    const Color cols[] = {pal::rose, pal::teal, pal::gold};
    for (int i = 0; i < 3; ++i) {
        double cx = 38 + i * 62, cy = 44;
        piece(
            cr, [=](cairo_t* k) { superEllipse(k, cx, cy, 30, 22, 3.2); }, cols[i], kOutline);
        ellipse(cr, cx, cy, 16, 9);
        fillFlat(cr, alpha(pal::white, 0.3));
        circle(cr, cx, cy, 3);
        fillFlat(cr, darken(cols[i], 0.3));
    }
}

void drawFishTank(cairo_t* cr, int frame) {
    // Stand.
    piece(cr, rr(28, 104, 104, 44, 6), pal::woodDark, kOutline);
    piece(cr, rr(20, 98, 120, 12, 4), pal::wood, kOutline);
    // Glass.
    roundRect(cr, 14, 8, 132, 92, 10);
    strokeKeep(cr, kOutline * 2);
    fillVertical(cr, 8, 100, {{0, lighten(pal::water, 0.3)}, {1, pal::waterDeep}});
    cairo_save(cr);
    roundRect(cr, 14, 8, 132, 92, 10);
    cairo_clip(cr);
    // Sand, weed, bubbles, fish.
    ellipse(cr, 80, 104, 80, 16);
    fillFlat(cr, pal::sand);
    for (int i = 0; i < 3; ++i) {
        double x = 30 + i * 46, sway = std::sin(frame * 1.57 + i) * 4;
        line(cr, x, 98, x + sway, 60, 5, pal::leaf);
    }
    for (int i = 0; i < 4; ++i) {
        double y = 86 - std::fmod(frame * 14 + i * 22, 76);
        circle(cr, 118 + (i % 2) * 6, y, 3);
        stroke(cr, 1.4, alpha(pal::white, 0.9));
    }
    const Color fish[] = {pal::orange, pal::lemon, pal::rose};
    for (int i = 0; i < 3; ++i) {
        double t = frame / 4.0 + i / 3.0;
        double x = 26 + std::fmod(t, 1.0) * 110, y = 32 + i * 20 + std::sin(t * kTau) * 4;
        piece(cr, ell(x, y, 10, 6), fish[i], kOutlineSmall);
        piece(
            cr,
            [=](cairo_t* k) {
                roundPolygon(k, {{x - 8, y}, {x - 16, y - 6}, {x - 16, y + 6}}, 1.5);
            },
            fish[i], kOutlineSmall);
        circle(cr, x + 5, y - 1, 1.4);
        fillFlat(cr, pal::ink);
    }
    cairo_restore(cr);
    shine(cr, 34, 22, 16, 5, -0.4, 0.55);
    roundRect(cr, 14, 8, 132, 92, 10);
    stroke(cr, kInnerLine, alpha(pal::white, 0.6));
    piece(cr, rr(10, 2, 140, 12, 5), pal::slate, kOutline);
}

void drawShelf(cairo_t* cr) {
    // Frame x 0..92; shelf boards at frame y 50, 90, 130, 172.
    piece(cr, rr(4, 4, 84, 178, 6), darken(pal::wood, 0.18), kOutlineLarge);
    cairo_rectangle(cr, 12, 12, 68, 164);
    fillFlat(cr, darken(pal::wood, 0.35));
    for (double y : {50.0, 90.0, 130.0, 172.0}) piece(cr, rr(2, y, 88, 9, 3), pal::wood, kOutline);
    // Little snacks beside the cups' places.
    piece(cr, rr(14, 30, 12, 20, 3), pal::lemon, kOutlineSmall);
    piece(cr, rr(68, 112, 12, 18, 3), pal::mint, kOutlineSmall);
    piece(cr, ell(20, 164, 8, 8), pal::caramel, kOutlineSmall);
}

void drawRamen(cairo_t* cr, Color lid, Color band) {
    // Cup 36 wide, top at frame y 2, bottom 34.
    piece(
        cr,
        [](cairo_t* k) {
            roundPolygon(k, {{3, 6}, {37, 6}, {33, 34}, {7, 34}}, 3);
        },
        pal::white, kOutline);
    cairo_rectangle(cr, 6, 14, 28, 10);
    fillFlat(cr, band);
    piece(cr, rr(1, 1, 38, 8, 3), lid, kOutlineSmall);
    circle(cr, 20, 19, 3.5);
    fillFlat(cr, pal::white);
}

void drawEggSteamer(cairo_t* cr, int frame) {
    // Foot at (40, 86).
    room::groundShadow(cr, 40, 84, 34, 5);
    piece(cr, rr(8, 40, 64, 44, 10), pal::wood, kOutline);
    for (double y : {52.0, 66.0}) line(cr, 12, y, 68, y, 2, alpha(pal::woodDark, 0.7));
    piece(cr, rr(4, 32, 72, 12, 5), lighten(pal::wood, 0.12), kOutline);
    for (int i = 0; i < 3; ++i) piece(cr, ell(22 + i * 18, 28, 8, 10), pal::cream, kOutlineSmall);
    for (int i = 0; i < 3; ++i) {
        double x = 20 + i * 20, d = frame ? 4 : 0;
        cairo_move_to(cr, x, 18);
        cairo_curve_to(cr, x - 6, 12 - d, x + 6, 6 - d, x, -2 + 6);
        stroke(cr, 3, alpha(pal::white, 0.75));
    }
}

void drawTable(cairo_t* cr) {
    // 240 wide; origin at the middle of the table top (120, 24).
    room::groundShadow(cr, 120, 100, 110, 8);
    for (double x : {30.0, 200.0}) piece(cr, rr(x, 30, 14, 68, 4), pal::woodDark, kOutline);
    piece(cr, rr(6, 10, 228, 30, 12), pal::wood, kOutlineLarge);
    ellipse(cr, 120, 22, 96, 7);
    fillFlat(cr, alpha(pal::white, 0.22));
    piece(cr, ell(120, 20, 18, 7), pal::cream, kOutlineSmall);  // a little vase mat
    piece(cr, rr(113, 2, 14, 16, 5), pal::sky, kOutlineSmall);
    piece(cr, ell(120, 0 + 4, 6, 5), pal::rose, kOutlineSmall);
}

void drawCounter(cairo_t* cr) {
    // Origin top-left; the top surface is at frame y 6 (screen 136).
    piece(cr, rr(-8, 10, 218, 164, 6), pal::cocoa, kOutlineLarge);
    for (double x : {14.0, 80.0, 146.0})
        piece(cr, rr(x, 32, 52, 110, 6), darken(pal::cocoa, 0.08), kInnerLine);
    piece(cr, rr(-8, 2, 222, 14, 5), pal::sand, kOutline);
    // A little chalk menu sign at the front.
    piece(cr, rr(60, 60, 90, 48, 6), pal::charcoal, kOutline);
    line(cr, 72, 76, 134, 76, 2, alpha(pal::white, 0.8));
    line(cr, 72, 90, 116, 90, 2, alpha(pal::white, 0.6));
    piece(cr, ell(138, 92, 5, 6), pal::cocoa, kOutlineSmall * 0.6);
}

void drawCoffeeMachine(cairo_t* cr) {
    // Frame 64 x 84; bottom at frame y 80 (the position is 70 above it).
    piece(cr, rr(6, 10, 52, 70, 8), pal::red, kOutline);
    piece(cr, rr(12, 16, 40, 18, 5), pal::silver, kInnerLine);
    circle(cr, 22, 25, 3);
    fillFlat(cr, pal::mint);
    circle(cr, 32, 25, 3);
    fillFlat(cr, pal::lemon);
    piece(cr, rr(14, 40, 36, 26, 4), darken(pal::charcoal, 0.1), kInnerLine);
    piece(cr, rr(26, 40, 12, 8, 2), pal::silver, kOutlineSmall * 0.6);
    piece(cr, rr(22, 52, 18, 14, 3), pal::white, kOutlineSmall * 0.8);
    piece(cr, rr(2, 76, 60, 6, 3), darken(pal::red, 0.25), kOutlineSmall);
    shine(cr, 16, 18, 6, 3, -0.3, 0.5);
}

void drawCakeCase(cairo_t* cr) {
    // Frame 84 x 64; bottom at frame y 60.
    piece(cr, rr(4, 44, 76, 16, 4), pal::wood, kOutline);
    roundRect(cr, 6, 8, 72, 38, 10);
    strokeKeep(cr, kOutline * 2);
    fillFlat(cr, alpha(lighten(pal::sky, 0.5), 1));
    piece(cr, rr(14, 26, 22, 16, 3), pal::pink, kOutlineSmall);
    line(cr, 14, 32, 36, 32, 2.4, pal::white);
    circle(cr, 25, 23, 3);
    fillFlat(cr, pal::cherry);
    piece(cr, rr(44, 24, 24, 18, 4), pal::caramel, kOutlineSmall);
    line(cr, 44, 30, 68, 30, 2.4, pal::cocoa);
    shine(cr, 20, 14, 10, 3, -0.2, 0.6);
}

void drawBarberChair(cairo_t* cr) {
    // Foot at (60, 146).
    room::groundShadow(cr, 60, 144, 44, 6);
    piece(cr, rr(40, 112, 40, 10, 3), pal::silver, kOutline);
    piece(cr, rr(52, 96, 16, 20, 3), pal::silver, kOutline);
    piece(cr, ell(60, 138, 40, 8), pal::slate, kOutline);
    piece(cr, rr(22, 14, 76, 70, 14), pal::rose, kOutline);  // back
    piece(cr, rr(14, 76, 92, 24, 10), pal::rose, kOutline);  // seat
    piece(cr, rr(6, 62, 18, 12, 5), pal::silver, kOutline);  // arm rests
    piece(cr, rr(96, 62, 18, 12, 5), pal::silver, kOutline);
    piece(cr, rr(40, 2, 40, 14, 6), pal::cream, kOutlineSmall);  // head rest
    for (double x : {40.0, 60.0, 80.0})
        line(cr, x, 22, x, 72, 1.6, alpha(darken(pal::rose, 0.3), 0.6));
    // A striped barber pole beside it.
    piece(cr, rr(104, 14, 12, 60, 6), pal::white, kOutlineSmall);
    for (double y : {22.0, 38.0, 54.0}) line(cr, 104, y + 8, 116, y, 3, pal::red);
}

void drawFreezer(cairo_t* cr) {
    // Foot at (66, 116).
    room::groundShadow(cr, 66, 114, 60, 6);
    piece(cr, rr(8, 42, 116, 72, 10), pal::white, kOutline);
    cairo_rectangle(cr, 12, 80, 108, 10);
    fillFlat(cr, pal::sky);
    roundRect(cr, 12, 32, 108, 18, 6);
    strokeKeep(cr, kOutline * 2);
    fillFlat(cr, lighten(pal::sky, 0.5));
    const Color scoops[] = {pal::pink, pal::cream, pal::mint, pal::cocoa};
    for (int i = 0; i < 4; ++i) piece(cr, ell(28 + i * 25, 40, 10, 6), scoops[i], kOutlineSmall);
    shine(cr, 30, 36, 16, 3, -0.1, 0.6);
    // Cone sign on top.
    piece(
        cr,
        [](cairo_t* k) {
            roundPolygon(k, {{58, 18}, {76, 18}, {67, 36}}, 2);
        },
        pal::tan, kOutlineSmall);
    piece(cr, ell(67, 12, 11, 9), pal::pink, kOutlineSmall);
    for (double x : {24.0, 108.0}) piece(cr, ell(x, 114, 6, 3), pal::slate, kOutlineSmall);
}

void drawMassageBed(cairo_t* cr, bool right) {
    // Foot at (110, 88).
    room::groundShadow(cr, 110, 86, 100, 7);
    for (double x : {24.0, 186.0}) piece(cr, rr(x, 40, 12, 46, 3), pal::woodDark, kOutline);
    piece(cr, rr(8, 26, 204, 22, 10), right ? pal::lilac : pal::sky, kOutline);
    piece(cr, rr(right ? 168 : 14, 20, 38, 14, 6), pal::white, kOutlineSmall);  // pillow
    line(cr, 20, 42, 200, 42, 2, alpha(pal::white, 0.5));
    // A folded towel and a small aroma bottle at the foot end.
    double fx = right ? 40 : 176;
    piece(cr, rr(fx - 16, 12, 32, 12, 4), pal::mint, kOutlineSmall);
    piece(cr, rr(fx - 5, -1 + 2, 10, 12, 3), pal::gold, kOutlineSmall * 0.7);
}

void drawTree(cairo_t* cr) {
    // Foot at (55, 168).
    room::groundShadow(cr, 55, 166, 40, 6);
    piece(cr, rr(40, 140, 30, 26, 4), pal::red, kOutline);
    piece(cr, rr(49, 128, 12, 16, 2), pal::woodDark, kOutline);
    for (int t = 0; t < 3; ++t) {
        double by = 134 - t * 36, hw = 50 - t * 12;
        piece(
            cr,
            [=](cairo_t* k) {
                roundPolygon(k, {{55 - hw, by}, {55 + hw, by}, {55, by - 56}}, 6);
            },
            pal::leaf, kOutline);
    }
    const Color balls[] = {pal::red, pal::gold, pal::sky, pal::rose, pal::lemon, pal::red};
    const double pos[][2] = {{34, 120}, {72, 110}, {48, 86}, {70, 78}, {42, 58}, {60, 44}};
    for (int i = 0; i < 6; ++i) piece(cr, ell(pos[i][0], pos[i][1], 5, 5), balls[i], kOutlineSmall);
    star(cr, 55, 22, 14, 6, 5, 0);
    strokeKeep(cr, kOutline);
    fillShaded(cr, pal::gold, 0.4, 0.1);
}

void drawGarland(cairo_t* cr) {
    // Frame 200 x 50, origin top-left.
    cairo_move_to(cr, 4, 8);
    cairo_curve_to(cr, 50, 40, 150, 40, 196, 8);
    stroke(cr, 9, pal::outline);
    cairo_move_to(cr, 4, 8);
    cairo_curve_to(cr, 50, 40, 150, 40, 196, 8);
    stroke(cr, 5, pal::leaf);
    const Color bulbs[] = {pal::red,   pal::gold, pal::sky, pal::rose,
                           pal::lemon, pal::mint, pal::red};
    for (int i = 0; i < 7; ++i) {
        double t = (i + 0.5) / 7.0, u = 1 - t;
        double x = u * u * u * 4 + 3 * u * u * t * 50 + 3 * u * t * t * 150 + t * t * t * 196;
        double y = u * u * u * 8 + 3 * u * u * t * 40 + 3 * u * t * t * 40 + t * t * t * 8;
        piece(cr, ell(x, y + 7, 4.5, 6), bulbs[i], kOutlineSmall * 0.8);
    }
    for (double x : {4.0, 196.0}) piece(cr, ell(x, 8, 7, 7), pal::red, kOutlineSmall);
}

// ---- Crane machine ------------------------------------------------------------------

constexpr int kCraneFrames = 13;

// Claw position and opening of each frame: x, drop (0 at the top), open 0..1,
// and whether it carries a prize.
struct ClawPose {
    double x, drop, open;
    bool prize;
};
constexpr ClawPose kPoses[kCraneFrames] = {
    {40, 0, 0.3, false}, {58, 0, 0.3, false}, {78, 0, 0.6, false}, {96, 0, 1, false},
    {96, 30, 1, false},  {96, 62, 1, false},  {96, 70, 0.2, true}, {96, 44, 0.2, true},
    {96, 8, 0.2, true},  {72, 0, 0.2, true},  {46, 0, 0.2, true},  {40, 0, 0.9, false},
    {40, 0, 0.3, false}};

void drawPlush(cairo_t* cr, double x, double y, Color c, double s = 1) {
    for (int k : {-1, 1}) piece(cr, ell(x + k * 9 * s, y - 9 * s, 5 * s, 5 * s), c, kOutlineSmall);
    piece(cr, ell(x, y, 13 * s, 11 * s), c, kOutlineSmall);
    for (int k : {-1, 1}) {
        circle(cr, x + k * 4.5 * s, y - 1, 1.6 * s);
        fillFlat(cr, pal::ink);
    }
    ellipse(cr, x + 8 * s, y + 4 * s, 3 * s, 2 * s);
    fillFlat(cr, alpha(pal::blush, 0.5));
}

void drawCrane(cairo_t* cr, int frame) {
    // Frame 170 x 256, origin at the top centre (85, 0).
    const ClawPose& p = kPoses[frame];
    room::groundShadow(cr, 88, 250, 78, 6);
    // Cabinet.
    piece(cr, rr(10, 170, 150, 80, 10), pal::purple, kOutlineLarge);
    piece(cr, rr(26, 186, 48, 40, 6), darken(pal::purple, 0.4), kInnerLine);  // chute
    piece(cr, rr(96, 188, 46, 22, 6), pal::lilac, kInnerLine);                // controls
    piece(cr, ell(108, 196, 5, 5), pal::red, kOutlineSmall * 0.7);
    line(cr, 128, 202, 128, 190, 3, pal::charcoal);
    piece(cr, ell(128, 188, 5, 5), pal::gold, kOutlineSmall * 0.7);
    piece(cr, rr(104, 218, 30, 10, 3), pal::charcoal, kOutlineSmall * 0.7);  // coin slot
    // Marquee.
    piece(cr, rr(4, 4, 162, 34, 14), pal::rose, kOutlineLarge);
    for (int i = 0; i < 7; ++i) {
        circle(cr, 20 + i * 22, 21, 4);
        fillFlat(cr, i % 2 ? pal::lemon : pal::white);
    }
    // Glass box.
    roundRect(cr, 14, 38, 142, 134, 8);
    strokeKeep(cr, kOutlineLarge * 2);
    fillVertical(cr, 38, 172, {{0, lighten(pal::sky, 0.55)}, {1, lighten(pal::lilac, 0.4)}});
    cairo_save(cr);
    roundRect(cr, 14, 38, 142, 134, 8);
    cairo_clip(cr);
    // The prize pile.
    const Color plush[] = {pal::pink, pal::lemon, pal::mint, pal::tan, pal::sky, pal::rose};
    const double pile[][2] = {{82, 160}, {110, 158}, {136, 162}, {96, 146}, {124, 144}, {68, 150}};
    for (int i = 0; i < 6; ++i) {
        if (p.prize && i == 3) continue;  // the one the claw carries
        drawPlush(cr, pile[i][0], pile[i][1], plush[i]);
    }
    // Prize drop hole at the left.
    cairo_rectangle(cr, 18, 150, 44, 24);
    fillFlat(cr, alpha(pal::navy, 0.35));
    // Rail and claw.
    piece(cr, rr(14, 40, 142, 8, 2), pal::slate, kOutline);
    double cy = 52 + p.drop;
    line(cr, p.x, 46, p.x, cy, 3, pal::charcoal);
    piece(cr, rr(p.x - 10, cy - 4, 20, 10, 3), pal::silver, kOutlineSmall);
    for (int s : {-1, 1}) {
        double a = s * (0.25 + p.open * 0.55);
        double tx = p.x + std::sin(a) * 18, ty = cy + 6 + std::cos(a) * 18;
        cairo_move_to(cr, p.x + s * 6, cy + 6);
        cairo_line_to(cr, tx, ty);
        cairo_line_to(cr, tx - s * 6, ty + 5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, 7, pal::outline);
        cairo_move_to(cr, p.x + s * 6, cy + 6);
        cairo_line_to(cr, tx, ty);
        cairo_line_to(cr, tx - s * 6, ty + 5);
        stroke(cr, 3.5, pal::silver);
    }
    if (p.prize) drawPlush(cr, p.x, cy + 22, plush[3]);
    cairo_restore(cr);
    // Glass glints.
    line(cr, 26, 56, 40, 84, 4, alpha(pal::white, 0.6));
    line(cr, 30, 96, 36, 108, 3, alpha(pal::white, 0.45));
}

void drawCraneLight(cairo_t* cr) {
    glow(cr, 22, 22, 6, 22, alpha(pal::lemon, 0.85));
    star(cr, 22, 22, 12, 5, 4, 0);
    fillFlat(cr, pal::white);
}

// ---- Popups ------------------------------------------------------------------------

void drawCranePopup(cairo_t* cr, bool result) {
    ui::panel(cr, ui::Rect{26, 6, 504, result ? 318.0 : 246.0}, 34,
              result ? pal::gold : pal::purple, lighten(result ? pal::lemon : pal::lilac, 0.55),
              14);
    // A little claw badge at the top corner.
    ui::badge(cr, 70, 40, 24, pal::rose);
    line(cr, 70, 24, 70, 36, 3, pal::charcoal);
    for (int s : {-1, 1}) line(cr, 70 + s * 4, 38, 70 + s * 12, 52, 4, pal::silver);
    if (result)
        for (int i = 0; i < 4; ++i) sparkle(cr, 110 + i * 110, 28 + (i % 2) * 10, 9, pal::white);
}

// ---- Opening panel --------------------------------------------------------------------

void drawLounge2Deco(cairo_t* cr) {
    // A tiny ramen cup and mug in the corners of the panel.
    cairo_save(cr);
    cairo_translate(cr, 28, 28);
    drawRamen(cr, pal::red, pal::gold);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 480, 26);
    piece(cr, rr(0, 6, 28, 28, 6), pal::cream, kOutlineSmall);
    piece(cr, rr(26, 12, 9, 14, 4), pal::cream, kOutlineSmall);
    line(cr, 5, 14, 23, 14, 3, pal::cocoa);
    cairo_restore(cr);
}

// ---- Residents --------------------------------------------------------------------

using room::Prop;
using room::Resident;

// Bath animal rows: 9 piglet, 4 bear cub, 0 tabby cat, 1 puppy, 2 rabbit, 3 hamster,
// 5 panda, 7 raccoon, 8 koala, 10 sheep, 13 penguin, 18 squirrel, 20 otter,
// 23 monkey, 32 red panda, 33 capybara, 35 alpaca, 43 beaver, 14 duck, 15 chick.
const Resident kResidents[] = {
    {"spr_rest2TablePig", 9, 0.82, Prop::IceCream},
    {"spr_rest2TableBear", 4, 0.86, Prop::Bowl},
    {"spr_rest2TableSeat", 20, 0.82, Prop::Bowl, true},
    {"spr_rest2Barber00", 10, 0.8, Prop::Cape},
    {"spr_rest2Barber01", 35, 0.8, Prop::Cape},
    {"spr_rest2MassageL00", 33, 0.8, Prop::Blanket},
    {"spr_rest2MassageL01", 8, 0.8, Prop::Blanket},
    {"spr_rest2MassageL02", 5, 0.8, Prop::Blanket},
    {"spr_rest2MassageL03", 34, 0.8, Prop::Blanket},
    {"spr_rest2Coffee00", 0, 0.72, Prop::Mug},
    {"spr_rest2Coffee01", 2, 0.72, Prop::Mug},
    {"spr_rest2Coffee02", 32, 0.72, Prop::Mug},
    {"spr_rest2MassageR00", 7, 0.8, Prop::Towel, true},
    {"spr_rest2MassageR01", 13, 0.8, Prop::Towel, true},
    {"spr_rest2IceLook00", 3, 0.7, Prop::None},
    {"spr_rest2IceLook01", 15, 0.7, Prop::None, true},
    {"spr_rest2IceLook02", 18, 0.7, Prop::IceCream},
    {"spr_rest2IceLook03", 14, 0.7, Prop::None},
    {"spr_rest2Crane00", 23, 0.74, Prop::None},
    {"spr_rest2Crane01", 1, 0.74, Prop::None, true},
    {"spr_rest2Crane02", 43, 0.74, Prop::None},
    {"spr_rest2Crane03", 16, 0.74, Prop::None, true},
};

template <typename F>
Picture still(const char* name, int w, int h, double ox, double oy, F draw) {
    Picture p = placed(name, w, h, ox, oy);
    p.draw = [draw](cairo_t* cr, int) { draw(cr); };
    return p;
}

void build(Area& a) {
    a.pictures.push_back(still("spr_restRoom2Bg", kW, kH, 0, 0, drawBackground));

    a.pictures.push_back(still("spr_rest2Mats", 200, 80, 100, 70, drawMats));
    Picture tank = placed("spr_rest2FishTank", 160, 150, 80, 148, 4);
    tank.draw = drawFishTank;
    a.pictures.push_back(tank);
    a.pictures.push_back(still("spr_rest2Shelf", 92, 186, 0, 0, drawShelf));
    const Color lids[][2] = {{pal::red, pal::gold},
                             {pal::cherry, pal::orange},
                             {pal::sky, pal::teal},
                             {pal::lemon, pal::gold}};
    for (int i = 0; i < 4; ++i) {
        std::string name = "spr_rest2Ramen0" + std::to_string(i + 1);
        Color lid = lids[i][0], band = lids[i][1];
        Picture p = placed("", 40, 36, 20, 0);
        p.name = name;
        p.draw = [lid, band](cairo_t* cr, int) { drawRamen(cr, lid, band); };
        a.pictures.push_back(p);
    }
    Picture steamer = placed("spr_rest2EggSteamer", 80, 90, 40, 86, 2);
    steamer.draw = drawEggSteamer;
    a.pictures.push_back(steamer);
    a.pictures.push_back(still("spr_rest2Table", 240, 104, 120, 24, drawTable));
    a.pictures.push_back(still("spr_rest2Counter", 210, 176, 0, 6, drawCounter));
    a.pictures.push_back(still("spr_rest2CoffeeMachine", 64, 84, 32, 10, drawCoffeeMachine));
    a.pictures.push_back(still("spr_rest2CakeCase", 84, 64, 42, 54, drawCakeCase));
    a.pictures.push_back(still("spr_rest2BarberChair", 122, 150, 60, 146, drawBarberChair));
    a.pictures.push_back(still("spr_rest2Freezer", 132, 120, 66, 116, drawFreezer));
    a.pictures.push_back(still("spr_rest2MassageBedLeft", 220, 92, 110, 88,
                               [](cairo_t* cr) { drawMassageBed(cr, false); }));
    a.pictures.push_back(still("spr_rest2MassageBedRight", 220, 92, 110, 88,
                               [](cairo_t* cr) { drawMassageBed(cr, true); }));
    a.pictures.push_back(still("spr_rest2Tree", 110, 172, 55, 168, drawTree));
    a.pictures.push_back(still("spr_rest2Garland", 200, 52, 0, 0, drawGarland));

    Picture crane = placed("spr_craneMachine", 170, 256, 85, 0, kCraneFrames);
    crane.draw = drawCrane;
    crane.bbox = Box{10, 4, 160, 250};
    a.pictures.push_back(crane);
    Picture light = centredPicture("spr_craneLight", 44, 44);
    light.draw = [](cairo_t* cr, int) { drawCraneLight(cr); };
    a.pictures.push_back(light);

    a.pictures.push_back(
        still("spr_cranePopup", 556, 258, 0, 0, [](cairo_t* cr) { drawCranePopup(cr, false); }));
    a.pictures.push_back(still("spr_cranePopupResult", 556, 330, 0, 0,
                               [](cairo_t* cr) { drawCranePopup(cr, true); }));
    // The play button has a third, locked frame for too few gold acorns.
    a.pictures.push_back(room::dimmableButton(
        "spr_cranePlayBtn", 150, 70, pal::green, [](cairo_t* cr, const ui::Rect& f, bool dim) {
            ui::iconCheck(cr, f.cx(), f.cy(), f.h * 0.72, dim ? pal::silver : pal::white);
        }));
    a.pictures.push_back(ui::buttonPicture(
        "spr_craneNoBtn", 150, 70, pal::rose,
        [](cairo_t* cr, ui::Rect f) { ui::iconCross(cr, f.cx(), f.cy(), f.h * 0.7); }));

    a.pictures.push_back(room::offerPanel("spr_restRoom2ReadyPanel", pal::lilac,
                                          lighten(pal::lilac, 0.6), drawLounge2Deco));
    a.pictures.push_back(room::buyButton("spr_restRoom2BuyBtn", 200, 72, pal::green));

    for (const Resident& r : kResidents) a.pictures.push_back(room::residentPicture(r));
}

}  // namespace

ARTGEN_AREA("restroom2", build, "room_draw.h", "ui_draw.h", "animal_draw.h", "animal_draw.cpp",
            "area_animals.cpp");

}  // namespace artgen
