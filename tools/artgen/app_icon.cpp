// The game's icon (see app_icon.h). Drawn on a 100 x 100 design square that
// is scaled to each file's size; the small tab icon keeps fewer, bolder lines
// so that it still reads at 32 pixels.
#include "app_icon.h"

#include <cairo.h>

#include <cstdio>
#include <filesystem>

#include "canvas.h"
#include "ui_draw.h"

namespace artgen {
namespace {

// How one file is composed: its ground and how large the scene sits on it.
struct Look {
    // Tested before disc wherever the two are read; with both false the ground fills the whole
    // square.
    bool tile;     // a rounded tile on a clear ground (else full bleed or disc)
    bool disc;     // a round ground (the tab icon)
    double scale;  // the scene's size around the centre
    double line;   // outline width in design units
    bool detail;   // steam, stripes, whiskers, twinkles
};

Look lookOf(IconKind k) {
    switch (k) {
        case IconKind::Any:
            return {true, false, 0.9, 1.5, true};
        case IconKind::Maskable:
            return {false, false, 0.78, 1.5, true};
        case IconKind::Opaque:
            return {false, false, 0.88, 1.5, true};
        case IconKind::Tiny:
            break;
    }
    return {false, true, 1.08, 4.2, false};
}

// The title screen's evening sky, top to bottom over the ground's height.
void eveningSky(cairo_t* cr, double y0, double y1) {
    fillVertical(cr, y0, y1,
                 {{0, mix(pal::purple, pal::rose, 0.55)},
                  {0.45, mix(pal::rose, pal::ginger, 0.45)},
                  {0.8, lighten(pal::ginger, 0.35)},
                  {1, lighten(pal::lemon, 0.4)}});
}

void ground(cairo_t* cr, const Look& k) {
    if (k.tile) {
        roundRect(cr, 4, 4, 92, 92, 21);
        // The outline is kept aside before the sky fills it, so the same shape can be put back for
        // the edge line. The copy belongs to this function and has to be destroyed after use.
        cairo_path_t* tile = cairo_copy_path(cr);
        eveningSky(cr, 4, 96);
        cairo_append_path(cr, tile);
        stroke(cr, 1.2, alpha(pal::outline, 0.35));
        cairo_path_destroy(tile);
    } else if (k.disc) {
        circle(cr, 50, 50, 49);
        eveningSky(cr, 1, 99);
    } else {
        cairo_rectangle(cr, 0, 0, 100, 100);
        eveningSky(cr, 0, 100);
    }
    // The glow and the twinkles belong to the detailed icons; the tab icon has only its sky.
    if (!k.detail) return;
    glow(cr, 74, 70, 0, 30, alpha(pal::lemon, 0.55));
    // The twinkle at height 13 is the only one above 16, so it gets the smaller size, 1.8.
    for (const Pt& p : {Pt{20, 20}, Pt{30, 13}, Pt{80, 18}, Pt{86, 32}})
        sparkle(cr, p.x, p.y, p.y < 16 ? 1.8 : 2.6, alpha(pal::white, 0.8));
}

// The tub's rim: the ellipse its top edge makes.
constexpr double kRimX = 50, kRimY = 63, kRimRx = 33, kRimRy = 6.5;

void tubBack(cairo_t* cr, const Look& k) {
    ellipse(cr, kRimX, kRimY, kRimRx, kRimRy);
    // Stroked at twice the line width because the fill that follows covers the inner half: with a
    // line of 1.5, 3 units are drawn and 1.5 stay visible outside the rim.
    strokeKeep(cr, k.line * 2);
    fillFlat(cr, pal::woodDark);
    // The water is smaller than the rim and sits 0.6 lower, which leaves a band of wood about 2.2
    // units wide at the back but only 1 at the front.
    ellipse(cr, kRimX, kRimY + 0.6, kRimRx - 2.6, kRimRy - 1.6);
    fillRadial(cr, kRimX, kRimY, 2, kRimRx,
               {{0, pal::foam}, {0.5, pal::water}, {1, pal::waterDeep}});
}

void tubFront(cairo_t* cr, const Look& k) {
    auto body = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_save(c);
        cairo_translate(c, kRimX, kRimY);
        cairo_scale(c, kRimRx, kRimRy);
        // Going from pi down to 0 passes through the bottom of the ellipse, as y grows downwards
        // in cairo. The path so follows the near edge of the rim, from (17, 63) through (50, 69.5)
        // to (83, 63), and leaves the water uncovered.
        cairo_arc_negative(c, 0, 0, 1, kPi, 0);
        cairo_restore(c);
        cairo_line_to(c, 76, 88);
        cairo_curve_to(c, 75, 93, 72, 94, 68, 94);
        cairo_line_to(c, 32, 94);
        cairo_curve_to(c, 28, 94, 25, 93, 24, 88);
        cairo_close_path(c);
    };
    ui::sticker(cr, body, pal::wood, k.line);
    // The hoops, and the staves between them.
    cairo_save(cr);
    // The same path now serves as a clip: the hoops run from 10 to 90, wider than the tub, and are
    // cut at its sides.
    body(cr);
    cairo_clip(cr);
    for (double y : {74.0, 86.0}) {
        cairo_move_to(cr, 10, y);
        cairo_curve_to(cr, 35, y + 4, 65, y + 4, 90, y);
    }
    stroke(cr, k.detail ? 2.6 : 4.5, pal::woodDark);
    if (k.detail) {
        for (double x : {33.0, 50.0, 67.0}) {
            cairo_move_to(cr, x, kRimY + 8);
            cairo_line_to(cr, x + (x - 50) * 0.1, 94);
        }
        stroke(cr, 0.9, alpha(pal::woodDark, 0.6));
        shine(cr, 32, 78, 5, 2.2, -0.2, 0.35);
    }
    cairo_restore(cr);
}

// The cat: shoulders out of the water, head, face, paws on the rim, towel.
constexpr double kHeadX = 50, kHeadY = 43;

void cat(cairo_t* cr, const Look& k) {
    const Color fur = pal::ginger, fur2 = pal::cream;
    // Shoulders, cut off where they meet the water.
    cairo_save(cr);
    // The clip ends at height 64, the middle of the shoulder ellipse, so only its upper half is
    // drawn.
    cairo_rectangle(cr, 0, 0, 100, kRimY + 1);
    cairo_clip(cr);
    ui::sticker(
        cr, [](cairo_t* c) { ellipse(c, 50, 64, 19, 9); }, fur, k.line);
    cairo_restore(cr);

    const Pt ear[3] = {{-21, -4}, {-17, -25}, {-4, -17}};
    auto head = [&](cairo_t* c) { superEllipse(c, kHeadX, kHeadY, 23, 18.5, 2.3, 0.08); };
    ui::sticker(
        cr, [&](cairo_t* c) { ui::catHeadPath(c, kHeadX, kHeadY, 23, 18.5, ear, 3); }, fur, k.line);
    // The insides of the ears, kept off the face.
    cairo_save(cr);
    // Under the even-odd rule the square with the head inside it clips to everything except the
    // head. The winding rule is set back afterwards for the fills that follow.
    cairo_rectangle(cr, 0, 0, 100, 100);
    head(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (double side : {-1.0, 1.0})
        roundPolygon(cr,
                     {{kHeadX + side * 18, kHeadY - 8},
                      {kHeadX + side * 15.5, kHeadY - 21},
                      {kHeadX + side * 7, kHeadY - 15}},
                     1.5);
    fillFlat(cr, pal::pink);
    cairo_restore(cr);
    cairo_save(cr);
    // Stripes and muzzle are clipped to the plain head shape, without the ears, so they cannot
    // spill over its edge.
    head(cr);
    cairo_clip(cr);
    if (k.detail) {
        // Tabby stripes on the forehead.
        for (int i = -1; i <= 1; ++i) {
            double sx = kHeadX + i * 6;
            roundPolygon(cr, {{sx - 2, kHeadY - 18}, {sx + 2, kHeadY - 18}, {sx, kHeadY - 10.5}},
                         1);
        }
        fillFlat(cr, pal::fox);
    }
    ellipse(cr, kHeadX, kHeadY + 8.5, 10.5, 7);
    fillFlat(cr, fur2);
    cairo_restore(cr);
    if (k.detail) shine(cr, kHeadX - 12, kHeadY - 7, 4, 2.2, -0.6, 0.4);

    // Happy closed eyes, cheeks, nose and mouth.
    const double eyeLine = k.detail ? 1.7 : 3.6;
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // From 0 down to -pi the arc passes over the top, which gives the arched, closed eye. The
        // new path before it keeps a stray line from joining the arc.
        cairo_arc_negative(cr, kHeadX + side * 10, kHeadY + 2, 3.6, 0, -kPi);
        stroke(cr, eyeLine, pal::ink);
        ellipse(cr, kHeadX + side * 15.5, kHeadY + 7.5, 3.6, 2.2);
        fillFlat(cr, alpha(pal::blush, 0.7));
    }
    roundPolygon(cr,
                 {{kHeadX - 2.4, kHeadY + 5.5}, {kHeadX + 2.4, kHeadY + 5.5}, {kHeadX, kHeadY + 8}},
                 0.8);
    fillFlat(cr, pal::rose);
    if (k.detail) {
        cairo_new_path(cr);
        cairo_move_to(cr, kHeadX - 4, kHeadY + 9.5);
        // Both halves of the mouth meet at 8.5 below the head's centre, just under the tip of the
        // nose at 8.
        cairo_curve_to(cr, kHeadX - 3, kHeadY + 12.5, kHeadX, kHeadY + 12, kHeadX, kHeadY + 8.5);
        cairo_curve_to(cr, kHeadX, kHeadY + 12, kHeadX + 3, kHeadY + 12.5, kHeadX + 4,
                       kHeadY + 9.5);
        stroke(cr, 1.2, pal::ink);
        for (double side : {-1.0, 1.0})
            for (int i = 0; i < 2; ++i) {
                // Whiskers are drawn after the head clip is lifted, since they reach 28 units out
                // and the head only 23. They fan out: 3.5 apart at the root, 5.5 at the tip.
                cairo_move_to(cr, kHeadX + side * 20, kHeadY + 6 + i * 3.5);
                cairo_line_to(cr, kHeadX + side * 28, kHeadY + 4.5 + i * 5.5);
            }
        stroke(cr, 1.0, pal::outline);
    }

    // The folded towel, white with a sky stripe, tipped a little.
    auto towel = [](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, kHeadX + 1, kHeadY - 19);
        cairo_rotate(c, -0.12);
        roundRect(c, -11, -4.5, 22, 8.5, 3);
        cairo_restore(c);
    };
    ui::sticker(cr, towel, pal::white, k.line * 0.8);
    cairo_save(cr);
    towel(cr);
    cairo_clip(cr);
    cairo_save(cr);
    // The stripe needs the same shift and tilt as the towel path above; change both together or it
    // will slant across the cloth.
    cairo_translate(cr, kHeadX + 1, kHeadY - 19);
    cairo_rotate(cr, -0.12);
    cairo_rectangle(cr, -11, -0.6, 22, 2);
    cairo_restore(cr);
    fillFlat(cr, pal::sky);
    cairo_restore(cr);
}

// Must come after the tub's front: each paw is centred at 68.5, almost on the near edge of the
// rim, so it lies over the wood.
void paws(cairo_t* cr, const Look& k) {
    for (double side : {-1.0, 1.0})
        ui::sticker(
            cr, [&](cairo_t* c) { ellipse(c, 50 + side * 15, kRimY + 5.5, 5.5, 3.8); }, pal::cream,
            k.line * 0.8);
}

void steam(cairo_t* cr) {
    // Two curls on each side, rising from the water.
    for (double side : {-1.0, 1.0})
        for (int i = 0; i < 2; ++i) {
            double x = 50 + side * (25 + i * 6), y = 56 - i * 4;
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x - 3.5 * side, y - 5, x + 3.5 * side, y - 9, x, y - 14);
        }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, 1.8, alpha(pal::white, 0.9));
    for (const Pt& b : {Pt{30, 60}, Pt{71, 59.5}}) {
        circle(cr, b.x, b.y, 1.6);
        fillFlatKeep(cr, alpha(pal::white, 0.7));
        stroke(cr, 0.5, alpha(pal::teal, 0.8));
    }
}

void drawIcon(cairo_t* cr, int size, IconKind kind) {
    const Look k = lookOf(kind);
    // From here on everything is in design units, whatever the file's size.
    cairo_scale(cr, size / 100.0, size / 100.0);
    ground(cr, k);
    cairo_save(cr);
    if (k.tile) {
        // Repeats the ground's shape as a clip. The tab icon needs it: at scale 1.08 the tub's
        // lower corners reach past the disc.
        roundRect(cr, 4, 4, 92, 92, 21);
        cairo_clip(cr);
    } else if (k.disc) {
        circle(cr, 50, 50, 49);
        cairo_clip(cr);
    }
    // Scales about the centre, so (50, 50) stays put: at 0.78 the tub's base moves from 94 to
    // about 84. The ground is drawn before this and keeps its full size.
    cairo_translate(cr, 50, 50 + (k.disc ? 2 : 0));
    cairo_scale(cr, k.scale, k.scale);
    cairo_translate(cr, -50, -50);
    // Painted from back to front: the cat covers the far rim and the water, and the tub's front
    // then hides the cat's lower edge.
    if (k.detail) steam(cr);
    tubBack(cr, k);
    cat(cr, k);
    tubFront(cr, k);
    paws(cr, k);
    cairo_restore(cr);
}

}  // namespace

const std::vector<IconFile>& appIconFiles() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<IconFile> files = {
        {"icon-192.png", 192, IconKind::Any},
        {"icon-512.png", 512, IconKind::Any},
        {"icon-maskable-192.png", 192, IconKind::Maskable},
        {"icon-maskable-512.png", 512, IconKind::Maskable},
        {"apple-touch-icon.png", 180, IconKind::Opaque},
        {"favicon-32.png", 32, IconKind::Tiny},
    };
    return files;
}

// Stops at the first file that cannot be written and returns false; files written before it stay
// in place.
bool writeAppIcons(const std::string& dir) {
    std::error_code ec;
    // An error here is not reported by itself; if the directory is missing, the first PNG write
    // fails and gives the message.
    std::filesystem::create_directories(dir, ec);
    for (const IconFile& f : appIconFiles()) {
        // A new ARGB32 image starts fully clear, which is what leaves the corners around the tile
        // and the disc transparent.
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, f.size, f.size);
        cairo_t* cr = cairo_create(s);
        drawIcon(cr, f.size, f.kind);
        cairo_destroy(cr);
        const std::string path = (std::filesystem::path(dir) / f.name).string();
        const cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
        // Freed before the status is checked, so the failing path releases it too.
        cairo_surface_destroy(s);
        if (st != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "artgen: cannot write '%s': %s\n", path.c_str(),
                         cairo_status_to_string(st));
            return false;
        }
    }
    return true;
}

}  // namespace artgen
