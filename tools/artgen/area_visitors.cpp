// The timed visitors of rest room 1: the master cat in his eleven outfits
// (idle looks and walking, from the outfit table outfits.h), the part-time
// worker asleep and at work, the bell with its balloon, the pass ticket and
// its hint bubble, the travel cards of the ticket animation, and the popups
// with their buttons.
//
//   spr_masterCat00 .. 10   5 frames: idle looks 0-3 (standing, humming, a
//                           sparkle, a heart), 4 the base look (pressed);
//                           140 x 150, origin at the feet.
//   spr_masterWalk00 .. 10  8 walking frames facing right, same frame.
//   spr_albaCatSleep        2 frames (asleep, nudged), 150 x 90, origin at
//                           the middle of its base.
//   spr_sleepEffect         3 frames of a rising "z z z", 70 x 70, centred.
//   spr_albaCat             8 walking frames, spr_albaCatGive 1 frame, as the
//                           master's frame.
//   spr_albaTimer           a stopwatch, 60 x 60, centred (drawn at half size).
//   spr_adBell              2 frames (still, ringing), 90 x 110, origin at its foot.
//   spr_bellBalloon         270 x 96, its tail rising toward the bell at its
//                           upper right; origin and text in the middle of its box.
//   spr_passTicket          76 x 50, centred; the count is drawn at its right.
//   spr_ticketHint          96 x 64, centred, its tail pointing down.
//   spr_ticketBG            3 travel cards, 526 x 420, origin top-left.
//   spr_visitorPopup, spr_masterResultPopup, spr_masterTrophyPopup
//                           panels 556 x 300 drawn 10 right of the popup's x
//                           (origin (-10, 0)), so they stand centred at x 0.
//   spr_visitorPopupOK      3 frames: normal, pressed, locked (no video yet).
//   spr_visitorPopupNo      2 frames.
#include <cmath>
#include <cstdio>
#include <string>

#include "canvas.h"
#include "cat_draw.h"
#include "outfits.h"
#include "registry.h"
#include "sound.h"
#include "ui_draw.h"

namespace artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFeetX = kCatFeetX, kFeetY = kCatFeetY;

void floorShadow(cairo_t* cr) {
    catShadow(cr, 28);
}

void note(cairo_t* cr, double x, double y) {
    circle(cr, x, y, 5);
    fillFlat(cr, pal::outline);
    cairo_move_to(cr, x + 4.5, y);
    cairo_line_to(cr, x + 4.5, y - 18);
    cairo_line_to(cr, x + 11, y - 14);
    stroke(cr, 2.4, pal::outline);
}

// Idle look `frame` of the master in outfit `row`.
void drawMasterIdle(cairo_t* cr, int row, int frame) {
    floorShadow(cr);
    const CatLook look = masterCatLook(row);
    const double squash = frame == 4 ? 0.95 : 1;
    cairo_save(cr);
    cairo_translate(cr, kFeetX, kFeetY);
    cairo_scale(cr, 1, squash);
    cairo_translate(cr, -kFeetX, -kFeetY);
    // The idle looks stand in slightly different poses of the stride.
    const double phase[5] = {0.9, 1.2, 0.6, 1.0, 0.9};
    drawCat(cr, look, kFeetX, kFeetY, 0.9, phase[frame], false);
    cairo_restore(cr);
    if (frame == 1) note(cr, 118, 40);
    if (frame == 2) {
        sparkle(cr, 116, 34, 9);
        sparkle(cr, 24, 56, 6);
    }
    if (frame == 3 || frame == 4) {
        heart(cr, 118, 34, frame == 4 ? 22 : 16);
        fillFlatKeep(cr, pal::rose);
        stroke(cr, 2.2);
    }
}

// The worker cat: a tan tabby in a teal apron.
CatLook workerLook() {
    CatLook look;
    look.fur = pal::tan;
    look.fur2 = pal::white;
    look.stripes = pal::caramel;
    look.coat = pal::teal;
    look.outfit = CatOutfit::Apron;
    return look;
}

void drawWorkerCat(cairo_t* cr, double phase, bool walking) {
    drawCat(cr, workerLook(), kFeetX, kFeetY, 0.85, phase, walking);
}

void drawSleepZ(cairo_t* cr, int frame) {
    for (int i = 0; i <= frame; ++i) {
        const double s = 10 + i * 4;
        const double x = 16 + i * 16, y = 58 - i * 18;
        cairo_move_to(cr, x - s / 2, y - s / 2);
        cairo_line_to(cr, x + s / 2, y - s / 2);
        cairo_line_to(cr, x - s / 2, y + s / 2);
        cairo_line_to(cr, x + s / 2, y + s / 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeKeep(cr, 6.5);
        stroke(cr, 3, pal::white);
    }
}

void drawBell(cairo_t* cr, int frame) {
    const double cx = 45, foot = 106;
    Figure f(kOutline);
    f.part([=](cairo_t* c) { roundRect(c, cx - 26, foot - 12, 52, 12, 4); }, pal::woodDark);
    f.part([=](cairo_t* c) { roundRect(c, cx - 4, foot - 40, 8, 30, 3); }, pal::wood);
    f.render(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, foot - 40);
    cairo_rotate(cr, frame == 1 ? 0.35 : 0);
    Figure b(kOutline);
    b.part(
        [](cairo_t* c) {
            cairo_move_to(c, -26, -4);
            cairo_curve_to(c, -24, -30, -18, -52, 0, -54);
            cairo_curve_to(c, 18, -52, 24, -30, 26, -4);
            cairo_close_path(c);
        },
        pal::gold);
    b.part([](cairo_t* c) { ellipse(c, 0, -4, 28, 6); }, darken(pal::gold, 0.15));
    b.part([](cairo_t* c) { circle(c, 0, 2, 6); }, pal::orange);
    b.part([](cairo_t* c) { circle(c, 0, -58, 5); }, pal::gold);
    b.custom([](cairo_t* c) { shine(c, -10, -36, 5, 10); });
    b.render(cr);
    cairo_restore(cr);
    if (frame == 1) {
        for (int side : {-1, 1}) {
            for (int i = 0; i < 2; ++i) {
                cairo_arc(cr, cx + side * 10, foot - 80, 30 + i * 9,
                          side < 0 ? kPi * 1.05 : -kPi * 0.3, side < 0 ? kPi * 1.3 : -kPi * 0.05);
                stroke(cr, 3, pal::outline);
            }
        }
    }
}

void drawTicket(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    auto shape = [](cairo_t* c) {
        cairo_new_path(c);
        roundRect(c, -32, -19, 64, 38, 6);
        cairo_new_sub_path(c);
        cairo_arc_negative(c, -32, 0, 7, kPi / 2, -kPi / 2);
        cairo_new_sub_path(c);
        cairo_arc(c, 32, 0, 7, kPi / 2, 3 * kPi / 2);
    };
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shape(cr);
    strokeKeep(cr, kOutlineSmall * 2);
    fillShaded(cr, pal::lemon, 0.3, 0.12);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (double y = -14; y <= 14; y += 7) {
        cairo_move_to(cr, 12, y);
        cairo_line_to(cr, 12, y + 3.5);
    }
    stroke(cr, 2, alpha(pal::outline, 0.6));
    ui::pawPrint(cr, -8, 0, 22, pal::rust);
    cairo_restore(cr);
}

// One of the travel cards the small master walks across.
void drawTravelCard(cairo_t* cr, int frame) {
    const double w = 526, h = 420;
    ui::panel(cr, ui::Rect{4, 4, w - 8, h - 12}, 26, pal::wood, pal::cream, 14);
    cairo_save(cr);
    roundRect(cr, 22, 22, w - 44, h - 48, 16);
    cairo_clip(cr);
    const Color skies[3] = {pal::sky, lighten(pal::rose, 0.35), lighten(pal::lemon, 0.3)};
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, h, {{0, skies[frame]}, {1, lighten(skies[frame], 0.5)}});
    circle(cr, 420, 90, 34);
    fillFlat(cr, alpha(pal::white, 0.85));
    if (frame == 0) {  // mountains
        roundPolygon(cr, {{40, 330}, {170, 120}, {300, 330}}, 12);
        fillShadedKeep(cr, pal::bluegrey);
        stroke(cr, 3);
        roundPolygon(cr, {{200, 330}, {340, 150}, {500, 330}}, 12);
        fillShadedKeep(cr, pal::slate);
        stroke(cr, 3);
        roundPolygon(cr, {{146, 158}, {170, 120}, {194, 158}}, 6);
        fillFlat(cr, pal::white);
    } else if (frame == 1) {  // seaside
        cairo_rectangle(cr, 0, 250, w, 120);
        fillVertical(cr, 250, 370, {{0, pal::water}, {1, pal::waterDeep}});
        for (double x = 30; x < w; x += 80) {
            cairo_move_to(cr, x, 280);
            cairo_curve_to(cr, x + 15, 270, x + 30, 290, x + 45, 280);
        }
        stroke(cr, 3, alpha(pal::white, 0.8));
    } else {  // a forest road
        for (double x = 40; x < w; x += 90) {
            circle(cr, x, 230, 46);
            fillShadedKeep(cr, pal::leaf);
            stroke(cr, 3);
        }
    }
    cairo_rectangle(cr, 0, 320, w, 100);
    fillVertical(cr, 320, 420, {{0, pal::sand}, {1, pal::tan}});
    line(cr, 0, 320, w, 320, 3);
    cairo_restore(cr);
    drawTicket(cr, 60, 56, 0.9);
}

// A speech balloon: the box (x, y, w, h) rounded by r, with a pointed tail
// hanging from its lower edge at `tailTop`, `halfWidth` either side of the tip
// at (tipX, tipY).
void speechBalloon(cairo_t* cr, ui::Rect box, double r, double tipX, double tipY, double tailTop,
                   double halfWidth, Color fill) {
    ui::sticker(
        cr,
        [=](cairo_t* c) {
            roundRect(c, box.x, box.y, box.w, box.h, r);
            cairo_move_to(c, tipX - halfWidth, tailTop);
            cairo_line_to(c, tipX, tipY);
            cairo_line_to(c, tipX + halfWidth, tailTop);
        },
        fill, kOutlineSmall, false);
}

void drawPopupPanel(cairo_t* cr, Color rim) {
    ui::panel(cr, ui::Rect{4, 4, 548, 288}, 30, rim, pal::cream, 14);
}

void build(Area& a) {
    for (int row = 0; row < kOutfitCount; ++row) {
        char name[32];
        std::snprintf(name, sizeof name, "spr_masterCat%02d", row);
        Picture idle = catPicture(name, 5);
        idle.params = kOutfits[row].id;
        idle.draw = [row](cairo_t* cr, int f) { drawMasterIdle(cr, row, f); };
        a.pictures.push_back(idle);

        std::snprintf(name, sizeof name, "spr_masterWalk%02d", row);
        Picture walk = catPicture(name, 8);
        walk.params = kOutfits[row].id;
        walk.draw = [row](cairo_t* cr, int f) {
            floorShadow(cr);
            drawCat(cr, masterCatLook(row), kFeetX, kFeetY, 0.9, 2 * kPi * f / 8);
        };
        a.pictures.push_back(walk);
    }

    Picture sleep;
    sleep.name = "spr_albaCatSleep";
    sleep.frames = 2;
    sleep.width = 150;
    sleep.height = 90;
    sleep.xorigin = 75;
    sleep.yorigin = 86;
    sleep.draw = [](cairo_t* cr, int f) {
        softShadow(cr, 78, 84, 56, 6);
        ui::sticker(
            cr, [](cairo_t* c) { roundRect(c, 14, 66, 122, 20, 9); }, pal::lilac);
        drawSleepingCat(cr, workerLook(), 72, f == 1 ? 76 : 74, f == 1 ? 0.98 : 1.0);
    };
    a.pictures.push_back(sleep);

    Picture z = centredPicture("spr_sleepEffect", 70, 70, 3);
    z.draw = drawSleepZ;
    a.pictures.push_back(z);

    Picture worker = catPicture("spr_albaCat", 8);
    worker.draw = [](cairo_t* cr, int f) {
        floorShadow(cr);
        drawWorkerCat(cr, 2 * kPi * f / 8, true);
    };
    a.pictures.push_back(worker);

    Picture give = catPicture("spr_albaCatGive", 1);
    give.draw = [](cairo_t* cr, int) {
        floorShadow(cr);
        drawWorkerCat(cr, 0.9, false);
        sparkle(cr, 124, 60, 10);
        sparkle(cr, 110, 40, 6);
    };
    a.pictures.push_back(give);

    Picture timer = centredPicture("spr_albaTimer", 60, 60);
    timer.draw = [](cairo_t* cr, int) {
        roundRect(cr, 25, 2, 10, 9, 2);
        strokeKeep(cr, kOutlineSmall * 2);
        fillShaded(cr, pal::rose);
        circle(cr, 30, 34, 22);
        strokeKeep(cr, kOutlineSmall * 2);
        fillShaded(cr, pal::white);
        circle(cr, 30, 34, 22);
        stroke(cr, 4, pal::rose);
        cairo_move_to(cr, 30, 34);
        cairo_line_to(cr, 30, 20);
        cairo_move_to(cr, 30, 34);
        cairo_line_to(cr, 39, 38);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, 3);
    };
    a.pictures.push_back(timer);

    Picture bell;
    bell.name = "spr_adBell";
    bell.frames = 2;
    bell.width = 90;
    bell.height = 110;
    bell.xorigin = 45;
    bell.yorigin = 106;
    bell.draw = drawBell;
    a.pictures.push_back(bell);

    // The hint stands under the bell, a little to its left: its tail rises
    // from the box's upper edge toward the bell. The origin is the box's
    // centre, where the text sits.
    Picture balloon = centredPicture("spr_bellBalloon", 270, 96);
    balloon.yorigin = 55;
    balloon.draw = [](cairo_t* cr, int) {
        speechBalloon(cr, {6, 20, 258, 70}, 30, 206, 3, 22, 14, alpha(pal::navy, 0.85));
    };
    a.pictures.push_back(balloon);

    Picture ticket = centredPicture("spr_passTicket", 76, 50);
    ticket.draw = [](cairo_t* cr, int) { drawTicket(cr, 38, 25, 1); };
    a.pictures.push_back(ticket);

    Picture hint = centredPicture("spr_ticketHint", 96, 64);
    hint.draw = [](cairo_t* cr, int) {
        speechBalloon(cr, {4, 4, 88, 46}, 18, 48, 60, 48, 10, pal::white);
        drawTicket(cr, 40, 27, 0.5);
        cairo_move_to(cr, 72, 14);
        cairo_line_to(cr, 72, 30);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, 5, pal::red);
        circle(cr, 72, 39, 3);
        fillFlat(cr, pal::red);
    };
    a.pictures.push_back(hint);

    Picture cards;
    cards.name = "spr_ticketBG";
    cards.frames = 3;
    cards.width = 526;
    cards.height = 420;
    cards.draw = drawTravelCard;
    a.pictures.push_back(cards);

    const std::pair<const char*, Color> panels[] = {{"spr_visitorPopup", pal::wood},
                                                    {"spr_masterResultPopup", pal::teal},
                                                    {"spr_masterTrophyPopup", pal::gold}};
    for (const auto& [name, rim] : panels) {
        Picture p;
        p.name = name;
        p.width = 556;
        p.height = 300;
        p.xorigin = -10;
        p.yorigin = 0;
        const Color c = rim;
        p.draw = [c](cairo_t* cr, int) { drawPopupPanel(cr, c); };
        a.pictures.push_back(p);
    }

    Picture ok = centredPicture("spr_visitorPopupOK", 130, 70, 3);
    ok.bbox = Box{2, 2, 128, 68};
    ok.draw = [](cairo_t* cr, int f) {
        ui::Rect face = ui::button(cr, 130, 70, f == 2 ? pal::grey : pal::green, f == 1);
        if (f == 2) {
            // Locked: a small clock while the video gets ready.
            circle(cr, face.cx(), face.cy(), 17);
            strokeKeep(cr, 5);
            fillFlat(cr, pal::white);
            cairo_move_to(cr, face.cx(), face.cy());
            cairo_line_to(cr, face.cx(), face.cy() - 10);
            cairo_move_to(cr, face.cx(), face.cy());
            cairo_line_to(cr, face.cx() + 7, face.cy() + 3);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            stroke(cr, 3);
        } else {
            ui::iconCheck(cr, face.cx(), face.cy(), face.h * 0.72);
        }
    };
    a.pictures.push_back(ok);

    a.pictures.push_back(ui::buttonPicture(
        "spr_visitorPopupNo", 130, 70, pal::rose,
        [](cairo_t* cr, ui::Rect f) { ui::iconCross(cr, f.cx(), f.cy(), f.h * 0.62); }));
}

// A bell on a stand: two soft chimes, the second a fifth above.
Wave bellSound() {
    Signal s = silence(1.0);
    for (int i = 0; i < 2; ++i) {
        const double f = midiHz(i == 0 ? 88 : 95);
        Signal b = tone(0.9, f, f, 4.5, 0.002);
        mixInto(b, tone(0.6, f * 2.76, f * 2.76, 9, 0.002), 0, 0.25);
        mixInto(b, tone(0.4, f * 5.4, f * 5.4, 16, 0.001), 0, 0.08);
        mixInto(s, b, 0.16 * i, 0.7);
    }
    return finish(s, 7000, 0.6);
}

void buildSounds(Area& a) {
    build(a);
    a.sounds.push_back(Sound{"snd_bell", bellSound, ""});
}

}  // namespace

ARTGEN_AREA("visitors", buildSounds, "outfits.h", "cat_draw.h", "cat_draw.cpp", "ui_draw.h",
            "sound.h");

}  // namespace artgen
