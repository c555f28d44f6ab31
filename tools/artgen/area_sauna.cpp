// The sauna room and everything in it but its guests and snacks: the room
// with its benches, the door, the stove and its flame for each firewood, the
// heat timer's icon, the fire worker (asleep, on duty, carrying wood), its
// countdown icon and popup, the tray, the help button and picture, the
// decorations bought on the upgrade screen, the sweat of the guests, the
// opening screen's pictures, and the fire and sizzle sounds.
//
// Picture conventions (origin top-left unless said otherwise):
//   spr_saunaRoom, spr_saunaReadyRoom  576 x 1024, the room behind everything;
//     a bench under each of the twelve seats (src/sauna/seat_places.h; a
//     guest's feet stand on the seat point).
//   spr_saunaDoor        100 x 204, stands at (0, 680); guests step out at its foot.
//   spr_fireWork00 .. 07 the stove for firewood 6, 7, 8, 9, 10, 12, 13, 14:
//     184 x 184, standing at (186, 676); its hit box is the whole stove;
//     2 frames: 0 burning (embers in its window), 1 out (cold, ash).
//   spr_fireLevel00 .. 07 5 frames of 168 x 150, origin (84, 60) at the grill's
//     middle (the stove's top + (90, 53)): 0 out (empty), 1-2 burning, 3-4 blazing.
//   spr_saunaTimer       52 x 52 centred: a flame in a round badge.
//   spr_saunaFireAlbaRest 2 frames, spr_saunaFireAlba 2 frames,
//   spr_saunaFireAlbaWalk 8 frames: 140 x 150, origin (74, 142) at the feet.
//   spr_saunaFireAlbaTimer 60 x 60 centred; spr_saunaFireAlbaPopup 556 x 300,
//     origin (-10, 0) as the other offer panels.
//   spr_saunaItemTray    576 x 124, drawn from y 900.
//   spr_saunaHelpBtn     2 frames of 68 x 68 centred; spr_saunaItemHelp
//     576 x 540, origin (0, 200): drawn at (0, 490) it spans y 290 to 830,
//     its caption bands around y 328 and y 756 where the game writes how to
//     bake and how to light the fire.
//   spr_saunaCandle (4 frames), spr_saunaSandClock (4 frames): 60 x 84, origin
//     (30, 80); spr_saunaTherometer 44 x 104 centred; spr_saunaRightChair
//     104 x 104, origin (52, 100); spr_saunaBucket (the bucket and its
//     ladle) 56 x 80, origin (28, 76) at its foot.
//   spr_saunaSweatLight, spr_saunaSweatHeavy: 2 frames of 96 x 72 centred,
//     drops at both sides of a guest's head; heavy adds steam.
//   spr_saunaReadyStove 184 x 184; spr_saunaReadyGrill 140 x 60 centred;
//   spr_saunaReadySteam 4 frames of 140 x 160, origin (70, 160);
//   spr_saunaBuyPanel 500 x 300; spr_saunaBuyBtn 3 frames (normal, pressed,
//     dimmed) of 210 x 76 centred.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "canvas.h"
#include "cat_draw.h"
#include "registry.h"
#include "sauna/seat_places.h"
#include "sound.h"
#include "ui_draw.h"

namespace artgen {
namespace {

// --- The room -----------------------------------------------------------------------

// Seat positions (the feet of a seated guest), where the game seats its guests.
Pt seatPoint(int i) {
    const auto& p = purlo::sauna_seats::kPlaces[static_cast<std::size_t>(i)];
    return {p.x, p.y};
}

void planks(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Color c,
            std::uint64_t seed) {
    Rand rnd(seed);
    for (double x = x0; x < x1; x += w) {
        cairo_rectangle(cr, x, y0, w, y1 - y0);
        fillFlat(cr, mix(c, rnd.uniform(0, 1) < 0.5 ? pal::sand : pal::woodDark,
                         rnd.uniform(0.02, 0.12)));
        line(cr, x, y0, x, y1, 1.6, alpha(darken(c, 0.35), 0.6));
        for (int k = 0; k < 2; ++k) {
            double gy = rnd.uniform(y0, y1);
            ellipse(cr, x + w * rnd.uniform(0.3, 0.7), gy, 3, 6);
            stroke(cr, 1, alpha(darken(c, 0.3), 0.35));
        }
    }
}

// A bench slab under a seat: a lighter top, a front face, two short posts.
void bench(cairo_t* cr, Pt seat) {
    const double w = 112, left = std::clamp(seat.x - w / 2, -12.0, 576 - w + 12);
    const double top = seat.y - 22;
    for (double px : {left + 14, left + w - 24}) {
        roundRect(cr, px, top + 18, 10, 34, 3);
        fillShadedKeep(cr, pal::woodDark, 0.15, 0.1);
        stroke(cr, kInnerLine, pal::outline);
    }
    roundRect(cr, left, top, w, 12, 4);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, lighten(pal::wood, 0.12), 0.3, 0.1);
    roundRect(cr, left + 2, top + 11, w - 4, 10, 3);
    fillFlatKeep(cr, darken(pal::wood, 0.14));
    stroke(cr, kInnerLine, pal::outline);
    line(cr, left + 8, top + 3.5, left + w - 8, top + 3.5, 1.4, alpha(pal::white, 0.4));
    // The slats of the seat and the bench's front board.
    for (double x = left + 22; x < left + w - 10; x += 22)
        line(cr, x, top + 1.5, x, top + 10.5, 1.3, alpha(pal::woodDark, 0.6));
    line(cr, left + 6, top + 16, left + w - 6, top + 16, 1.2, alpha(pal::outline, 0.3));
}

void lamp(cairo_t* cr, double x, double y) {
    glow(cr, x, y + 16, 10, 70, alpha(pal::lemon, 0.35));
    line(cr, x, 0, x, y, 2.5, pal::outline);
    Figure f(kOutline);
    f.part(
        [x, y](cairo_t* c) {
            roundPolygon(c, {{x - 22, y + 18}, {x - 9, y}, {x + 9, y}, {x + 22, y + 18}}, 4);
        },
        pal::wood);
    f.part([x, y](cairo_t* c) { ellipse(c, x, y + 21, 9, 6); }, pal::lemon);
    f.render(cr);
}

// The sauna bucket with its ladle (bought on the upgrade screen), its foot
// at (28, 76).
void drawBucket(cairo_t* cr) {
    Figure b(kOutline);
    b.part(
        [](cairo_t* c) {
            roundPolygon(c, {{8, 44}, {48, 44}, {42, 76}, {14, 76}}, 5);
        },
        pal::wood);
    b.part([](cairo_t* c) { tube(c, {{26, 48}, {40, 14}, {48, 8}}, 4, 4); }, pal::woodDark);
    b.render(cr);
    for (double y : {52.0, 66.0}) line(cr, 11, y, 45, y, 2, pal::slate);
    line(cr, 14, 47, 42, 47, 1.4, alpha(pal::white, 0.35));
}

void drawRoom(cairo_t* cr, bool closed) {
    // Walls of warm planks, the floor of darker boards.
    planks(cr, 0, 0, 576, 880, 48, pal::tan, 7);
    cairo_rectangle(cr, 0, 0, 576, 880);
    fillVertical(cr, 0, 880, {{0, alpha(pal::caramel, 0.25)}, {1, alpha(pal::cocoa, 0.18)}});
    // A beam under the ceiling and a skirting board.
    cairo_rectangle(cr, 0, 72, 576, 16);
    fillFlatKeep(cr, pal::woodDark);
    stroke(cr, kInnerLine, pal::outline);
    planks(cr, 0, 880, 576, 1024, 96, darken(pal::wood, 0.2), 9);
    cairo_rectangle(cr, 0, 872, 576, 10);
    fillFlatKeep(cr, pal::woodDark);
    stroke(cr, kInnerLine, pal::outline);
    // Soft warm haze and steam near the top.
    for (int i = 0; i < 5; ++i)
        glow(cr, 60 + i * 115, 150 + (i % 2) * 40, 10, 90, alpha(pal::white, 0.10));
    lamp(cr, 288, 18);
    // The benches, from the back (top) to the front.
    Pt order[12];
    for (int i = 0; i < 12; ++i) order[i] = seatPoint(i);
    std::sort(order, order + 12, [](Pt a, Pt b) { return a.y < b.y; });
    for (Pt s : order) bench(cr, s);
    if (closed) {
        // Cold and unlit: dimmer, cooler.
        cairo_rectangle(cr, 0, 0, 576, 1024);
        fillFlat(cr, alpha(pal::navy, 0.28));
    }
}

void drawDoor(cairo_t* cr) {
    Figure f(kOutlineLarge);
    f.part([](cairo_t* c) { roundRect(c, 4, 4, 92, 200, 10); }, pal::woodDark);
    f.part([](cairo_t* c) { roundRect(c, 14, 14, 72, 190, 6); }, pal::wood);
    f.part([](cairo_t* c) { ellipse(c, 50, 60, 20, 24); }, pal::sky);
    f.part([](cairo_t* c) { circle(c, 76, 118, 6); }, pal::gold);
    f.render(cr);
    glow(cr, 50, 60, 4, 18, alpha(pal::white, 0.6));
    shine(cr, 44, 52, 6, 9, -0.4, 0.7);
    for (double y : {100.0, 150.0}) line(cr, 20, y, 80, y, 1.5, alpha(pal::outline, 0.35));
}

// --- The stove and its flame -----------------------------------------------------------

struct FirewoodLook {
    Color body, trim, log, ember;
};

// Better firewood: fancier stoves and logs, hotter embers.
const FirewoodLook kFirewood[8] = {
    {pal::charcoal, pal::slate, pal::tan, pal::orange},
    {pal::charcoal, pal::rust, pal::sand, pal::orange},
    {pal::slate, pal::rust, pal::brown, pal::fox},
    {pal::slate, pal::gold, pal::rust, pal::fox},
    {pal::navy, pal::gold, pal::cocoa, pal::ginger},
    {pal::navy, pal::silver, pal::charcoal, pal::gold},
    {pal::purple, pal::gold, pal::purple, pal::gold},
    {pal::rust, pal::lemon, pal::gold, pal::lemon},
};

void logPile(cairo_t* cr, double x, double y, Color log) {
    Figure f(kOutline);
    for (int i = 0; i < 3; ++i) {
        double lx = x + (i == 2 ? 12 : i * 24), ly = y - (i == 2 ? 18 : 0);
        f.part([lx, ly](cairo_t* c) { roundRect(c, lx, ly - 14, 30, 16, 7); }, log);
        f.part([lx, ly](cairo_t* c) { ellipse(c, lx + 26, ly - 6, 6, 7.5); }, lighten(log, 0.35),
               1.6);
    }
    f.render(cr);
}

void drawStove(cairo_t* cr, int look, bool cold) {
    const FirewoodLook& fw = kFirewood[look];
    // Feet, body, the stone basket on top.
    Figure f(kOutlineLarge);
    for (double fx : {30.0, 140.0})
        f.part([fx](cairo_t* c) { roundRect(c, fx, 160, 16, 20, 4); }, darken(fw.body, 0.2));
    f.part([](cairo_t* c) { roundRect(c, 14, 70, 156, 96, 14); }, fw.body);
    f.part([](cairo_t* c) { roundRect(c, 8, 60, 168, 16, 7); }, fw.trim);
    f.part([](cairo_t* c) { roundRect(c, 44, 98, 96, 52, 12); }, darken(fw.body, 0.35));
    f.render(cr);
    // The firebox window: glowing embers, or cold and dark with grey ash and
    // two charred logs, so that an unlit stove reads as out at a glance.
    cairo_save(cr);
    roundRect(cr, 48, 102, 88, 44, 10);
    cairo_clip(cr);
    if (cold) {
        cairo_rectangle(cr, 40, 96, 110, 56);
        fillVertical(cr, 100, 148, {{0, darken(fw.body, 0.7)}, {1, darken(fw.body, 0.5)}});
        for (double lx : {60.0, 88.0}) {
            roundRect(cr, lx, 126, 38, 11, 5);
            strokeKeep(cr, kOutlineSmall);
            fillFlat(cr, darken(pal::cocoa, 0.45));
        }
        ellipse(cr, 92, 146, 40, 9);
        fillFlat(cr, pal::grey);
        for (double ax : {72.0, 100.0, 114.0}) {
            circle(cr, ax, 140, 2.2);
            fillFlat(cr, pal::silver);
        }
    } else {
        fillRadial(cr, 92, 146, 4, 60,
                   {{0, pal::lemon}, {0.45, fw.ember}, {1, darken(fw.ember, 0.3)}});
        cairo_paint(cr);
    }
    cairo_restore(cr);
    for (double x : {62.0, 92.0, 122.0}) line(cr, x, 100, x, 148, 3, darken(fw.body, 0.15));
    // Rivets on the trim and a shine on the body.
    for (double x = 22; x <= 162; x += 28) {
        circle(cr, x, 68, 2.6);
        fillFlat(cr, lighten(fw.trim, 0.4));
    }
    shine(cr, 34, 86, 10, 5, -0.4, 0.35);
    // The stones on the grill (the flame sits among them).
    Rand rnd(11);
    for (int i = 0; i < 9; ++i) {
        double sx = 26 + i * 16 + rnd.uniform(-3, 3), sy = 54 - (i % 2) * 6;
        ellipse(cr, sx, sy, 11, 8);
        strokeKeep(cr, kOutline);
        fillShaded(cr, cold ? pal::grey : mix(pal::grey, fw.ember, 0.25), 0.3, 0.1);
    }
    // The firewood in use, stacked at the stove's foot.
    logPile(cr, 104, 182, fw.log);
}

void flameShape(cairo_t* c, double x, double y, double w, double h, double lean) {
    cairo_move_to(c, x - w, y);
    cairo_curve_to(c, x - w, y - h * 0.45, x - w * 0.2 + lean, y - h * 0.6, x + lean, y - h);
    cairo_curve_to(c, x + w * 0.3 + lean, y - h * 0.6, x + w, y - h * 0.45, x + w, y);
    cairo_curve_to(c, x + w, y + w * 0.6, x - w, y + w * 0.6, x - w, y);
    cairo_close_path(c);
}

// Frame 0 out (nothing over the cold stones), 1-2 burning, 3-4 blazing with sparks.
void drawFlame(cairo_t* cr, int look, int frame) {
    const FirewoodLook& fw = kFirewood[look];
    const double cx = 84, cy = 60;
    if (frame == 0) return;  // out: the cold stove shows it
    const bool strong = frame >= 3;
    const double flick = (frame % 2) ? 1 : -1;
    glow(cr, cx, cy, 20, strong ? 84 : 64, alpha(fw.ember, strong ? 0.5 : 0.35));
    const double hs = strong ? 1.45 : 1.0;
    const double tongues[][3] = {
        {-50, 0.7, -4}, {-24, 1.0, 3}, {0, 1.2, -2}, {24, 1.0, 4}, {50, 0.7, -3}};
    for (const auto& t : tongues) {
        double x = cx + t[0], y = cy + 10, h = 44 * t[1] * hs + flick * 3;
        flameShape(cr, x, y, 13, h, t[2] * flick);
        strokeKeep(cr, kOutline * 1.6);
        fillRadial(cr, x, y, 2, h, {{0, pal::lemon}, {0.5, fw.ember}, {1, darken(fw.ember, 0.1)}});
        flameShape(cr, x, y + 2, 6, h * 0.55, t[2] * flick * 0.5);
        fillFlat(cr, alpha(pal::lemon, 0.9));
    }
    if (strong) {
        Rand rnd(frame);
        for (int i = 0; i < 7; ++i) {
            circle(cr, cx + rnd.uniform(-70, 70), cy - rnd.uniform(30, 58), rnd.uniform(1.8, 3.2));
            fillFlat(cr, alpha(pal::lemon, 0.95));
        }
    }
}

// --- The fire worker ----------------------------------------------------------------------

constexpr double kFeetX = kCatFeetX, kFeetY = kCatFeetY;

CatLook fireWorker() {
    CatLook l;
    l.fur = pal::grey;
    l.fur2 = pal::white;
    l.stripes = pal::slate;
    l.coat = pal::red;
    l.outfit = CatOutfit::Apron;
    l.towel = true;
    return l;
}

void shadow(cairo_t* cr) {
    catShadow(cr);
}

// A round fan held up, waving the fire.
void fan(cairo_t* cr, double x, double y, double tilt) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    Figure f(kOutline);
    f.part([](cairo_t* c) { roundRect(c, -3, 0, 6, 26, 3); }, pal::woodDark);
    f.part([](cairo_t* c) { circle(c, 0, -10, 17); }, pal::lemon);
    f.render(cr);
    for (int i = -2; i <= 2; ++i) line(cr, 0, 0, i * 7, -24, 1.2, alpha(pal::outline, 0.4));
    cairo_restore(cr);
}

void drawWorkerRest(cairo_t* cr, int frame) {
    shadow(cr);
    drawSleepingCat(cr, fireWorker(), kFeetX, kFeetY - 4, frame ? 1.02 : 1.0);
    // "z" marks drift up.
    for (int i = 0; i <= frame; ++i) {
        double s = 9 + i * 4, zx = 104 + i * 12, zy = 64 - i * 16;
        cairo_move_to(cr, zx - s / 2, zy - s / 2);
        cairo_line_to(cr, zx + s / 2, zy - s / 2);
        cairo_line_to(cr, zx - s / 2, zy + s / 2);
        cairo_line_to(cr, zx + s / 2, zy + s / 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeKeep(cr, 6);
        stroke(cr, 2.8, pal::white);
    }
}

void drawWorkerOnDuty(cairo_t* cr, int frame) {
    shadow(cr);
    drawCat(cr, fireWorker(), kFeetX, kFeetY, 0.85, 0.9, false);
    fan(cr, 108, 70, frame ? -0.5 : -0.1);
    for (int i = 0; i < 3; ++i) {
        double y = 56 + i * 12;
        cairo_move_to(cr, 122, y);
        cairo_curve_to(cr, 128, y - 4, 132, y + 4, 138, y);
        stroke(cr, 2, alpha(pal::white, frame ? 0.9 : 0.5));
    }
}

void drawWorkerWalk(cairo_t* cr, int frame) {
    shadow(cr);
    drawCat(cr, fireWorker(), kFeetX, kFeetY, 0.85, 2 * kPi * frame / 8, true);
    // An armful of logs.
    double bob = std::sin(2 * kPi * frame / 8) * 1.5;
    logPile(cr, 70, 92 + bob, pal::tan);
}

// --- Icons, tray, help, popup -----------------------------------------------------------------

void flameIcon(cairo_t* cr, double cx, double cy, double s) {
    circle(cr, cx, cy, 24 * s);
    strokeKeep(cr, kOutlineSmall * 2);
    fillShaded(cr, pal::cream, 0.2, 0.08);
    flameShape(cr, cx, cy + 12 * s, 11 * s, 30 * s, 2 * s);
    strokeKeep(cr, kOutlineSmall * 1.4);
    fillRadial(cr, cx, cy + 12 * s, 2, 30 * s,
               {{0, pal::lemon}, {0.6, pal::orange}, {1, pal::red}});
}

void drawDutyIcon(cairo_t* cr) {
    circle(cr, 30, 32, 25);
    strokeKeep(cr, kOutlineSmall * 2);
    fillShaded(cr, pal::sky, 0.25, 0.1);
    ui::catHeadPath(cr, 30, 34, 15, 12, {{-13, -4}, {-11, -18}, {-3, -10}}, 2);
    strokeKeep(cr, kOutlineSmall * 1.6);
    fillShaded(cr, pal::grey, 0.25, 0.1);
    for (int s : {-1, 1}) {
        circle(cr, 30 + s * 6, 33, 1.8);
        fillFlat(cr, pal::ink);
    }
    flameShape(cr, 48, 52, 6, 16, 1);
    strokeKeep(cr, 3);
    fillFlat(cr, pal::orange);
}

void drawTray(cairo_t* cr) {
    roundRect(cr, -10, 8, 596, 140, 22);
    strokeKeep(cr, kOutlineLarge * 2);
    fillShaded(cr, pal::woodDark, 0.2, 0.1);
    planks(cr, 0, 18, 576, 124, 64, pal::wood, 3);
    roundRect(cr, 0, 14, 576, 10, 4);
    fillFlat(cr, alpha(pal::white, 0.18));
}

void drawHelpPicture(cairo_t* cr) {
    ui::panel(cr, ui::Rect{18, 4, 540, 528}, 30, pal::wood, pal::cream, 14);
    // Caption bands: the game writes how to bake at the middle of the top one
    // (y 38 of the picture) and how to light the fire in the bottom one (y 466).
    roundRect(cr, 36, 8, 504, 64, 18);
    fillFlat(cr, alpha(pal::caramel, 0.45));
    roundRect(cr, 36, 404, 504, 124, 18);
    fillFlat(cr, alpha(pal::caramel, 0.45));
    // A raw egg pulled up from the tray onto a little stove, and baked.
    const double sx = 288, sy = 230;
    Figure st(kOutline);
    st.part([=](cairo_t* c) { roundRect(c, sx - 80, sy, 160, 84, 14); }, pal::charcoal);
    st.part([=](cairo_t* c) { roundRect(c, sx - 90, sy - 12, 180, 16, 6); }, pal::slate);
    st.render(cr);
    for (int i = 0; i < 3; ++i) {
        flameShape(cr, sx - 44 + i * 44, sy - 10, 11, 34, 0);
        strokeKeep(cr, 4);
        fillFlat(cr, pal::orange);
    }
    auto egg = [](cairo_t* c, double x, double y, Color fill) {
        ellipse(c, x, y, 22, 28);
        strokeKeep(c, kOutline * 2);
        fillShaded(c, fill, 0.3, 0.1);
        shine(c, x - 8, y - 11, 5, 8, -0.3, 0.7);
    };
    egg(cr, 110, 340, pal::cream);
    egg(cr, 470, 124, pal::caramel);
    // Arrows: up from the tray to the stove; from the stove to the baked egg.
    auto arrow = [](cairo_t* c, double x0, double y0, double x1, double y1) {
        cairo_move_to(c, x0, y0);
        cairo_curve_to(c, x0, (y0 + y1) / 2, (x0 + x1) / 2, y1, x1, y1);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        strokeKeep(c, 11);
        stroke(c, 5, pal::lemon);
        circle(c, x1, y1, 7);
        fillFlatKeep(c, pal::lemon);
        stroke(c, 2.5);
    };
    arrow(cr, 134, 304, 214, 230);
    arrow(cr, 360, 180, 442, 134);
    ui::pawPrint(cr, 470, 340, 26, alpha(pal::outline, 0.4));
}

void drawFireWorkerPanel(cairo_t* cr) {
    ui::panel(cr, ui::Rect{4, 4, 548, 288}, 30, pal::rust, pal::cream, 14);
    flameIcon(cr, 52, 52, 0.9);
}

// --- Decorations ---------------------------------------------------------------------------

void drawCandle(cairo_t* cr, int frame) {
    const double cx = 30, base = 80;
    Figure f(kOutline);
    f.part([=](cairo_t* c) { roundRect(c, cx - 18, base - 10, 36, 10, 4); }, pal::gold);
    f.part([=](cairo_t* c) { roundRect(c, cx - 9, base - 44, 18, 36, 5); }, pal::cream);
    f.render(cr);
    line(cr, cx, base - 44, cx, base - 50, 2, pal::outline);
    const double sway[4] = {0, 2, 0, -2};
    glow(cr, cx, base - 60, 4, 26, alpha(pal::lemon, 0.5));
    flameShape(cr, cx, base - 50, 6, 22 + (frame % 2) * 3, sway[frame]);
    strokeKeep(cr, 3.5);
    fillRadial(cr, cx, base - 52, 1, 20, {{0, pal::white}, {0.4, pal::lemon}, {1, pal::orange}});
}

void drawSandClock(cairo_t* cr, int frame) {
    const double cx = 30, base = 80;
    const double fill = frame / 4.0;
    Figure f(kOutline);
    f.part([=](cairo_t* c) { roundRect(c, cx - 22, base - 8, 44, 8, 3); }, pal::woodDark);
    f.part([=](cairo_t* c) { roundRect(c, cx - 22, base - 76, 44, 8, 3); }, pal::woodDark);
    auto glass = [=](cairo_t* c) {
        cairo_move_to(c, cx - 16, base - 68);
        cairo_line_to(c, cx + 16, base - 68);
        cairo_curve_to(c, cx + 16, base - 50, cx + 3, base - 44, cx + 3, base - 38);
        cairo_curve_to(c, cx + 3, base - 32, cx + 16, base - 26, cx + 16, base - 8);
        cairo_line_to(c, cx - 16, base - 8);
        cairo_curve_to(c, cx - 16, base - 26, cx - 3, base - 32, cx - 3, base - 38);
        cairo_curve_to(c, cx - 3, base - 44, cx - 16, base - 50, cx - 16, base - 68);
        cairo_close_path(c);
    };
    f.part(glass, alpha(pal::sky, 0.55));
    f.custom([=](cairo_t* c) {
        cairo_save(c);
        glass(c);
        cairo_clip(c);
        cairo_rectangle(c, cx - 20, base - 62 + fill * 18, 40, 24 - fill * 18);
        fillFlat(c, pal::gold);
        cairo_rectangle(c, cx - 20, base - 8 - 6 - fill * 14, 40, 6 + fill * 14);
        fillFlat(c, pal::gold);
        line(c, cx, base - 40, cx, base - 12, 1.5, pal::gold);
        cairo_restore(c);
        shine(c, cx - 9, base - 58, 3, 7, -0.2, 0.6);
    });
    f.render(cr);
}

void drawThermometer(cairo_t* cr) {
    const double cx = 22, cy = 52;
    Figure f(kOutline);
    f.part([=](cairo_t* c) { roundRect(c, cx - 18, cy - 48, 36, 96, 14); }, pal::wood);
    f.part([=](cairo_t* c) { roundRect(c, cx - 5, cy - 38, 10, 64, 5); }, pal::white);
    f.part([=](cairo_t* c) { circle(c, cx, cy + 30, 9); }, pal::red);
    f.render(cr);
    roundRect(cr, cx - 2.5, cy - 18, 5, 46, 2.5);
    fillFlat(cr, pal::red);
    for (int i = 0; i < 5; ++i)
        line(cr, cx + 7, cy - 32 + i * 12, cx + 12, cy - 32 + i * 12, 1.5, pal::outline);
}

void drawChair(cairo_t* cr) {
    Figure f(kOutline);
    f.part([](cairo_t* c) { roundRect(c, 14, 10, 76, 50, 10); }, pal::wood);
    f.part([](cairo_t* c) { roundRect(c, 6, 56, 92, 16, 6); }, lighten(pal::wood, 0.1));
    for (double x : {12.0, 80.0})
        f.part([x](cairo_t* c) { roundRect(c, x, 70, 12, 30, 4); }, pal::woodDark);
    f.render(cr);
    for (double y : {24.0, 38.0}) line(cr, 22, y, 82, y, 1.5, alpha(pal::outline, 0.35));
    // A folded towel on the seat.
    roundRect(cr, 28, 46, 46, 14, 5);
    strokeKeep(cr, kOutline * 1.2);
    fillShaded(cr, pal::pink, 0.3, 0.1);
}

// --- Sweat ------------------------------------------------------------------------------------

void sweatDrop(cairo_t* cr, double x, double y, double r) {
    drop(cr, x, y, r, kPi);
    strokeKeep(cr, 3);
    fillShaded(cr, pal::water, 0.5, 0.1);
    circle(cr, x - r * 0.35, y - r * 0.1, r * 0.3);
    fillFlat(cr, alpha(pal::white, 0.85));
}

void drawSweat(cairo_t* cr, bool heavy, int frame) {
    const double slide = frame ? 4 : 0;
    sweatDrop(cr, 14, 32 + slide, 5);
    sweatDrop(cr, 82, 26 + slide * 0.6, 5.5);
    if (!heavy) return;
    sweatDrop(cr, 8, 50 + slide, 4);
    sweatDrop(cr, 88, 46 + slide, 4.5);
    for (int i = -1; i <= 1; ++i) {
        double sx = 48 + i * 14, y0 = 30;
        cairo_move_to(cr, sx, y0);
        cairo_curve_to(cr, sx - 6, y0 - 8 - slide, sx + 6, y0 - 14, sx, y0 - 24 - slide);
        stroke(cr, 5.5, alpha(pal::outline, 0.3));
        cairo_move_to(cr, sx, y0);
        cairo_curve_to(cr, sx - 6, y0 - 8 - slide, sx + 6, y0 - 14, sx, y0 - 24 - slide);
        stroke(cr, 3.2, alpha(pal::white, 0.95));
    }
}

// --- The opening screen -----------------------------------------------------------------------

void drawReadyGrill(cairo_t* cr) {
    Rand rnd(5);
    for (int i = 0; i < 6; ++i) {
        ellipse(cr, 24 + i * 18 + rnd.uniform(-2, 2), 34 - (i % 2) * 5, 11, 8);
        strokeKeep(cr, kOutline);
        fillShaded(cr, pal::silver, 0.3, 0.1);
    }
}

void drawReadySteam(cairo_t* cr, int frame) {
    for (int i = -1; i <= 1; ++i) {
        double x = 70 + i * 30, y = 150 - frame * 8 - (i + 1) * 4;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x - 14, y - 30, x + 14, y - 60, x, y - 96);
        stroke(cr, 9, alpha(pal::white, 0.35 - frame * 0.05));
    }
}

void drawBuyPanel(cairo_t* cr) {
    ui::panel(cr, ui::Rect{4, 4, 492, 288}, 30, pal::rust, pal::cream, 14);
    flameIcon(cr, 48, 48, 0.8);
}

void drawBuyButton(cairo_t* cr, int frame) {
    const Color base = frame == 2 ? pal::grey : pal::orange;
    ui::Rect f = ui::button(cr, 210, 76, base, frame == 1);
    ui::acornMark(cr, f.x + 28, f.cy(), 40);
}

// --- Sounds ------------------------------------------------------------------------------------

// Feeding the fire: a soft whoosh and a few crackles of catching wood.
Wave fireWood() {
    Signal s = noise(0.55, 900, 5, 21, 0.04);
    const double pops[] = {0.08, 0.17, 0.23, 0.34, 0.41};
    for (int i = 0; i < 5; ++i) mixInto(s, noise(0.03, 4200, 90, 30 + i), pops[i], 0.55);
    mixInto(s, tone(0.3, 180, 120, 9), 0, 0.25);
    return finish(s, 5000, 0.6);
}

// A snack meeting the hot stones: a bright hiss that fades.
Wave sizzle() {
    Signal s = noise(0.7, 7000, 4.5, 41, 0.01);
    mixInto(s, noise(0.5, 2500, 7, 42), 0.02, 0.35);
    for (int i = 0; i < 6; ++i) mixInto(s, noise(0.02, 8000, 120, 50 + i), 0.05 + i * 0.09, 0.3);
    return finish(s, 9000, 0.45);
}

void build(Area& a) {
    for (bool closed : {false, true}) {
        Picture room;
        room.name = closed ? "spr_saunaReadyRoom" : "spr_saunaRoom";
        room.width = 576;
        room.height = 1024;
        room.draw = [closed](cairo_t* cr, int) { drawRoom(cr, closed); };
        a.pictures.push_back(room);
    }
    Picture door;
    door.name = "spr_saunaDoor";
    door.width = 100;
    door.height = 208;
    door.draw = [](cairo_t* cr, int) { drawDoor(cr); };
    a.pictures.push_back(door);

    for (int i = 0; i < 8; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "spr_fireWork%02d", i);
        Picture stove;
        stove.name = name;
        stove.width = 184;
        stove.height = 188;
        stove.frames = 2;
        stove.bbox = Box{6, 30, 178, 182};
        stove.draw = [i](cairo_t* cr, int f) { drawStove(cr, i, f == 1); };
        a.pictures.push_back(stove);
        std::snprintf(name, sizeof name, "spr_fireLevel%02d", i);
        Picture flame;
        flame.name = name;
        flame.frames = 5;
        flame.width = 168;
        flame.height = 150;
        flame.xorigin = 84;
        flame.yorigin = 60;
        flame.draw = [i](cairo_t* cr, int f) { drawFlame(cr, i, f); };
        a.pictures.push_back(flame);
    }
    Picture timer = centredPicture("spr_saunaTimer", 52, 52);
    timer.draw = [](cairo_t* cr, int) { flameIcon(cr, 26, 26, 1); };
    a.pictures.push_back(timer);

    Picture rest = catPicture("spr_saunaFireAlbaRest", 2);
    rest.bbox = Box{20, 60, 130, 146};
    rest.draw = drawWorkerRest;
    a.pictures.push_back(rest);
    Picture duty = catPicture("spr_saunaFireAlba", 2);
    duty.draw = drawWorkerOnDuty;
    a.pictures.push_back(duty);
    Picture walk = catPicture("spr_saunaFireAlbaWalk", 8);
    walk.draw = drawWorkerWalk;
    a.pictures.push_back(walk);
    Picture dutyIcon = centredPicture("spr_saunaFireAlbaTimer", 60, 60);
    dutyIcon.draw = [](cairo_t* cr, int) { drawDutyIcon(cr); };
    a.pictures.push_back(dutyIcon);
    Picture panel;
    panel.name = "spr_saunaFireAlbaPopup";
    panel.width = 556;
    panel.height = 300;
    panel.xorigin = -10;
    panel.draw = [](cairo_t* cr, int) { drawFireWorkerPanel(cr); };
    a.pictures.push_back(panel);

    // Its buttons: watch (a play mark; locked, a stopwatch) and no thanks.
    Picture ok = centredPicture("spr_saunaFireAlbaPopupOK", 130, 70, 3);
    ok.bbox = Box{2, 2, 128, 68};
    ok.draw = [](cairo_t* cr, int f) {
        ui::Rect face = ui::button(cr, 130, 70, f == 2 ? pal::grey : pal::orange, f == 1);
        if (f == 2) {
            circle(cr, face.cx(), face.cy(), 16);
            strokeKeep(cr, 5);
            fillFlat(cr, pal::white);
            line(cr, face.cx(), face.cy(), face.cx() + 6, face.cy() - 9, 3, pal::outline);
        } else {
            roundPolygon(cr,
                         {{face.cx() - 10, face.cy() - 14},
                          {face.cx() + 15, face.cy()},
                          {face.cx() - 10, face.cy() + 14}},
                         3);
            strokeKeep(cr, 5);
            fillFlat(cr, pal::white);
        }
    };
    a.pictures.push_back(ok);
    a.pictures.push_back(ui::buttonPicture(
        "spr_saunaFireAlbaPopupNo", 130, 70, pal::slate,
        [](cairo_t* cr, ui::Rect f) { ui::iconCross(cr, f.cx(), f.cy(), f.h * 0.62); }));

    Picture tray;
    tray.name = "spr_saunaItemTray";
    tray.width = 576;
    tray.height = 124;
    tray.draw = [](cairo_t* cr, int) { drawTray(cr); };
    a.pictures.push_back(tray);
    a.pictures.push_back(ui::buttonPicture(
        "spr_saunaHelpBtn", 68, 68, pal::teal,
        [](cairo_t* cr, ui::Rect f) { ui::iconQuestion(cr, f.cx(), f.cy(), f.h * 0.7); }));
    Picture help;
    help.name = "spr_saunaItemHelp";
    help.width = 576;
    help.height = 540;
    help.yorigin = 200;
    help.draw = [](cairo_t* cr, int) { drawHelpPicture(cr); };
    a.pictures.push_back(help);

    Picture candle;
    candle.name = "spr_saunaCandle";
    candle.frames = 4;
    candle.width = 60;
    candle.height = 84;
    candle.xorigin = 30;
    candle.yorigin = 80;
    candle.draw = drawCandle;
    a.pictures.push_back(candle);
    Picture clock = candle;
    clock.name = "spr_saunaSandClock";
    clock.draw = drawSandClock;
    a.pictures.push_back(clock);
    Picture thermo = centredPicture("spr_saunaTherometer", 44, 104);
    thermo.draw = [](cairo_t* cr, int) { drawThermometer(cr); };
    a.pictures.push_back(thermo);
    // Still pictures standing on the floor, their origin at their foot.
    auto standing = [&a](const char* name, int w, int h, double ox, double oy,
                         void (*draw)(cairo_t*)) {
        Picture p;
        p.name = name;
        p.width = w;
        p.height = h;
        p.xorigin = ox;
        p.yorigin = oy;
        p.draw = [draw](cairo_t* cr, int) { draw(cr); };
        a.pictures.push_back(p);
    };
    standing("spr_saunaRightChair", 104, 104, 52, 100, drawChair);
    standing("spr_saunaBucket", 56, 80, 28, 76, drawBucket);

    for (bool heavy : {false, true}) {
        Picture sweat =
            centredPicture(heavy ? "spr_saunaSweatHeavy" : "spr_saunaSweatLight", 96, 72, 2);
        sweat.draw = [heavy](cairo_t* cr, int f) { drawSweat(cr, heavy, f); };
        a.pictures.push_back(sweat);
    }

    Picture rstove;
    rstove.name = "spr_saunaReadyStove";
    rstove.width = 184;
    rstove.height = 188;
    rstove.draw = [](cairo_t* cr, int) { drawStove(cr, 0, true); };
    a.pictures.push_back(rstove);
    Picture rgrill = centredPicture("spr_saunaReadyGrill", 140, 60);
    rgrill.draw = [](cairo_t* cr, int) { drawReadyGrill(cr); };
    a.pictures.push_back(rgrill);
    Picture steam;
    steam.name = "spr_saunaReadySteam";
    steam.frames = 4;
    steam.width = 140;
    steam.height = 160;
    steam.xorigin = 70;
    steam.yorigin = 160;
    steam.draw = drawReadySteam;
    a.pictures.push_back(steam);
    Picture buyPanel;
    buyPanel.name = "spr_saunaBuyPanel";
    buyPanel.width = 500;
    buyPanel.height = 300;
    buyPanel.draw = [](cairo_t* cr, int) { drawBuyPanel(cr); };
    a.pictures.push_back(buyPanel);
    Picture buy = centredPicture("spr_saunaBuyBtn", 210, 76, 3);
    buy.bbox = Box{2, 2, 208, 74};
    buy.draw = drawBuyButton;
    a.pictures.push_back(buy);

    a.sounds.push_back({"snd_fireWood", fireWood, ""});
    a.sounds.push_back({"snd_sizzle", sizzle, ""});
}

}  // namespace

ARTGEN_AREA("sauna", build, "cat_draw.h", "cat_draw.cpp", "ui_draw.h",
            "../../src/sauna/seat_places.h");

}  // namespace artgen
