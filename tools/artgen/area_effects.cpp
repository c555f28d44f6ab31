// Small effect pictures of the bath hall and every other area: the water ring
// under a bathing animal, the heart burst, the flying rewards, the counter
// icons, the click-burst snowflake and the sauna's sweat drop.
//
// Picture conventions (origin at the centre unless said otherwise):
//   spr_waveEffect     104 x 36, origin (52, 18); stands 34 below the animal,
//                      just behind it, so the ring circles it at the water line.
//   spr_heartEffect    24 frames of 128 x 128, origin (64, 64); created 40 above
//                      the served animal and played at speed 0.5: the heart pops,
//                      little hearts fly out, and it fades; the last frame is
//                      empty, since the effect holds it until it ends.
//   spr_flyingDotori   44 x 44, the acorn flying to the acorn counter.
//   spr_flyingGold     44 x 44, the gold acorn flying to the gold counter.
//   spr_flyingHeart    44 x 44, the heart carrying reputation.
//   spr_guiDotori      52 x 52, the acorn of the counters (drawn at 0.8).
//   spr_guiGoldDotori  52 x 52, the gold acorn of the counters (drawn at 0.8).
//   spr_particleSnow   20 x 20, a white snowflake; particles tint and scale it.
//   spr_sweatEffect    2 frames of 28 x 36, a sweat drop sliding a little.
#include <cmath>

#include "acorn_draw.h"
#include "canvas.h"
#include "registry.h"

namespace artgen {
namespace {

// The ring of ripples around a bathing animal: a pale foam band with two
// white ripple lines, brighter toward the top left.
void waveRing(cairo_t* cr) {
    const double cx = 52, cy = 18;
    ellipse(cr, cx, cy, 50, 15);
    ellipse(cr, cx, cy, 36, 8);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillFlat(cr, alpha(pal::foam, 0.45));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Two broken ripple lines.
    for (int k = 0; k < 2; ++k) {
        double rx = 46 - k * 8, ry = 13 - k * 3;
        for (int s = 0; s < 6; ++s) {
            double a0 = s * kPi / 3 + 0.25 + k * 0.5, a1 = a0 + 0.75;
            cairo_new_sub_path(cr);
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, rx, ry);
            cairo_arc(cr, 0, 0, 1, a0, a1);
            cairo_restore(cr);
        }
        stroke(cr, 2.6 - k * 0.6, alpha(pal::white, 0.9 - k * 0.2));
    }
    sparkle(cr, cx - 34, cy - 8, 4, alpha(pal::white, 0.9));
    sparkle(cr, cx + 38, cy + 5, 3, alpha(pal::white, 0.8));
}

// One outlined, shaded heart.
void outlinedHeart(cairo_t* cr, double x, double y, double size, Color c, double line, double a) {
    cairo_push_group(cr);
    heart(cr, x, y, size);
    strokeKeep(cr, line * 2);
    fillShaded(cr, c, 0.3, 0.15);
    shine(cr, x - size * 0.22, y - size * 0.12, size * 0.12, size * 0.08, -0.6, 0.8);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, a);
}

// Frame f of the heart burst (0..23).
void heartBurst(cairo_t* cr, int f) {
    const int n = 24;
    if (f >= n - 1) return;  // the held last frame is empty
    const double t = double(f) / (n - 2);
    // Pop: grow past full size and settle.
    double pop = f < 4 ? 0.35 + 0.25 * f : f < 6 ? 1.35 - 0.15 * (f - 4) : 1.05;
    double fade = t < 0.6 ? 1 : std::max(0.0, 1 - (t - 0.6) / 0.4);
    double rise = 10 * t;
    // A soft glow behind.
    cairo_pattern_t* g = cairo_pattern_create_radial(64, 64 - rise, 0, 64, 64 - rise, 60);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.8, 0.85, 0.55 * fade);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.85, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Little hearts flying out in a ring.
    if (f >= 2) {
        double r = 18 + 38 * std::sqrt(std::min(1.0, (f - 2) / 14.0));
        for (int k = 0; k < 7; ++k) {
            double a = -kPi / 2 + k * 2 * kPi / 7 + 0.2;
            Color c = k % 2 ? pal::pink : pal::blush;
            outlinedHeart(cr, 64 + std::cos(a) * r, 64 - rise + std::sin(a) * r * 0.9,
                          12 * (1 - 0.35 * t), c, 1.8, fade);
        }
        for (int k = 0; k < 4; ++k) {
            double a = k * kPi / 2 + 0.6 + t;
            sparkle(cr, 64 + std::cos(a) * r * 0.8, 64 - rise + std::sin(a) * r * 0.7, 5 * fade + 1,
                    alpha(pal::white, fade));
        }
    }
    outlinedHeart(cr, 64, 66 - rise, 54 * pop, pal::rose, kOutline, fade);
}

void snowflake(cairo_t* cr) {
    const double c = 10;
    for (int k = 0; k < 6; ++k) {
        double a = k * kPi / 3;
        double ex = c + std::cos(a) * 8.5, ey = c + std::sin(a) * 8.5;
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, ex, ey);
        double mx = c + std::cos(a) * 5.5, my = c + std::sin(a) * 5.5;
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, mx, my);
            cairo_line_to(cr, mx + std::cos(a + side * 0.9) * 3, my + std::sin(a + side * 0.9) * 3);
        }
    }
    stroke(cr, 2.2, pal::white);
    circle(cr, c, c, 2.6);
    fillFlat(cr, pal::white);
}

void sweatDrop(cairo_t* cr, int frame) {
    double y = 19 + frame * 3;
    drop(cr, 14, y, 8.5);
    strokeKeep(cr, kOutlineSmall * 2);
    fillShaded(cr, mix(pal::sky, pal::white, 0.3), 0.3, 0.15);
    shine(cr, 11, y + 1, 2.5, 3.5, 0, 0.9);
}

void build(Area& a) {
    Picture wave = centredPicture("spr_waveEffect", 104, 36);
    wave.draw = [](cairo_t* cr, int) { waveRing(cr); };
    a.pictures.push_back(std::move(wave));

    Picture burst = centredPicture("spr_heartEffect", 128, 128, 24);
    burst.bbox = Box{0, 0, 128, 128};
    burst.draw = [](cairo_t* cr, int f) { heartBurst(cr, f); };
    a.pictures.push_back(std::move(burst));

    Picture dotori = centredPicture("spr_flyingDotori", 44, 44);
    dotori.draw = [](cairo_t* cr, int) { drawAcorn(cr, 22, 22, 38, false); };
    a.pictures.push_back(std::move(dotori));

    Picture gold = centredPicture("spr_flyingGold", 44, 44);
    gold.draw = [](cairo_t* cr, int) { drawAcorn(cr, 22, 22, 38, true); };
    a.pictures.push_back(std::move(gold));

    Picture flyHeart = centredPicture("spr_flyingHeart", 44, 44);
    flyHeart.draw = [](cairo_t* cr, int) {
        outlinedHeart(cr, 22, 23, 34, pal::rose, kOutlineSmall, 1);
        sparkle(cr, 33, 10, 4);
    };
    a.pictures.push_back(std::move(flyHeart));

    Picture icon = centredPicture("spr_guiDotori", 52, 52);
    icon.draw = [](cairo_t* cr, int) { drawAcorn(cr, 26, 26, 46, false); };
    a.pictures.push_back(std::move(icon));

    Picture goldIcon = centredPicture("spr_guiGoldDotori", 52, 52);
    goldIcon.draw = [](cairo_t* cr, int) { drawAcorn(cr, 26, 26, 46, true); };
    a.pictures.push_back(std::move(goldIcon));

    Picture snow = centredPicture("spr_particleSnow", 20, 20);
    snow.draw = [](cairo_t* cr, int) { snowflake(cr); };
    a.pictures.push_back(std::move(snow));

    Picture sweat = centredPicture("spr_sweatEffect", 28, 36, 2);
    sweat.draw = [](cairo_t* cr, int f) { sweatDrop(cr, f); };
    a.pictures.push_back(std::move(sweat));
}

}  // namespace

ARTGEN_AREA("effects", build, "acorn_draw.h");

}  // namespace artgen
