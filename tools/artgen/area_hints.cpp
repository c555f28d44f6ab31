// Pictures that teach and celebrate: the hint balloons a room shows to point
// the player at what to do next (the game writes the hint in them), the
// tapping paw that bobs over the thing to tap, and the burst of light behind
// a newly discovered animal.
//
//   spr_hintBalloon     400 x 150, its tail hanging from the middle of its
//                       lower edge; origin at the middle of its text box
//                       (200, 58), the tail's tip at (200, 146).
//   spr_hintBalloonUp   400 x 150, its tail rising from the left of its upper
//                       edge; origin at the middle of its text box (200, 92),
//                       the tail's tip at (54, 4).
//   spr_tapPaw          2 frames of 110 x 110 (raised, pressed with rings);
//                       origin at the fingertip (55, 55).
//   spr_discoveryLight  360 x 360 centred: soft rays and a glow, drawn turning
//                       and fading behind the new animal.
#include <cmath>

#include "canvas.h"
#include "help_draw.h"
#include "registry.h"
#include "ui_draw.h"

namespace artgen {
namespace {

// The balloon's box with a pointed tail whose tip is (tipX, tipY) and whose
// base, `half` either side of tipX, sits on the box's edge at `baseY`.
void hintBalloon(cairo_t* cr, ui::Rect box, double tipX, double tipY, double baseY, double half) {
    ui::sticker(
        cr,
        [=](cairo_t* c) {
            roundRect(c, box.x, box.y, box.w, box.h, 30);
            cairo_move_to(c, tipX - half, baseY);
            cairo_line_to(c, tipX, tipY);
            cairo_line_to(c, tipX + half, baseY);
            cairo_close_path(c);
        },
        alpha(pal::navy, 0.88), kOutlineSmall, false);
    // A light inner rim, so the balloon reads as soft over any room.
    roundRect(cr, box.x + 5, box.y + 5, box.w - 10, box.h - 10, 25);
    stroke(cr, 2, alpha(pal::sky, 0.55));
    sparkle(cr, box.x + box.w - 22, box.y + 16, 7, pal::lemon);
}

// Warm golden rays with a bright heart, strong enough to read on the popups'
// cream panels.
void drawLight(cairo_t* cr) {
    const double c = 180;
    glow(cr, c, c, 10, 170, alpha(pal::gold, 0.6));
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6, w = i % 2 ? 0.1 : 0.16, r = i % 2 ? 150 : 178;
        cairo_move_to(cr, c + std::cos(a - w * 0.3) * 30, c + std::sin(a - w * 0.3) * 30);
        cairo_line_to(cr, c + std::cos(a - w) * r, c + std::sin(a - w) * r);
        cairo_line_to(cr, c + std::cos(a + w) * r, c + std::sin(a + w) * r);
        cairo_line_to(cr, c + std::cos(a + w * 0.3) * 30, c + std::sin(a + w * 0.3) * 30);
        cairo_close_path(cr);
        fillRadial(cr, c, c, 30, r,
                   {{0, alpha(pal::lemon, 0.95)},
                    {0.55, alpha(pal::ginger, 0.7)},
                    {1, alpha(pal::orange, 0)}});
    }
    glow(cr, c, c, 6, 90, alpha(pal::white, 0.9));
    const double dots[][3] = {{70, 80, 10},   {292, 96, 12}, {96, 286, 9},
                              {280, 270, 11}, {180, 24, 8},  {30, 190, 7}};
    for (const auto& d : dots) sparkle(cr, d[0], d[1], d[2], pal::lemon);
}

// A 400 x 150 hint balloon with its origin at the middle of its text box.
struct BalloonRow {
    const char* name;
    ui::Rect box;
    double tipX, tipY, baseY;
};
constexpr BalloonRow kBalloons[] = {
    {"spr_hintBalloon", {6, 6, 388, 106}, 200, 146, 108},
    {"spr_hintBalloonUp", {6, 40, 388, 104}, 54, 4, 42},
};

void build(Area& a) {
    for (const BalloonRow& b : kBalloons) {
        Picture p;
        p.name = b.name;
        p.width = 400;
        p.height = 150;
        p.xorigin = b.box.cx();
        p.yorigin = b.box.cy();
        p.draw = [&b](cairo_t* cr, int) { hintBalloon(cr, b.box, b.tipX, b.tipY, b.baseY, 16); };
        a.pictures.push_back(p);
    }

    Picture paw = centredPicture("spr_tapPaw", 110, 110, 2);
    paw.draw = [](cairo_t* cr, int f) {
        // Raised a little above the fingertip, then pressed down with rings.
        if (f == 0)
            help::tapPaw(cr, 55, 47, 0.95, false);
        else
            help::tapPaw(cr, 55, 55, 0.95, true);
    };
    a.pictures.push_back(paw);

    Picture light = centredPicture("spr_discoveryLight", 360, 360);
    light.draw = [](cairo_t* cr, int) { drawLight(cr); };
    a.pictures.push_back(light);
}

}  // namespace

ARTGEN_AREA("hints", build);

}  // namespace artgen
