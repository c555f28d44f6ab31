// The fourteen backgrounds of the bath hall (one per background row) and their
// icon strip for the background shop.
//
// Picture conventions:
//   spr_bathBg00 .. spr_bathBg13: 576 x 1024, origin (0, 0), drawn at the
//     screen's top-left corner behind everything. Each is the whole hall: a
//     painted mural of its theme on the upper wall (rows 0..330, the top bar
//     sits over rows 0..70), a band of wall tiles (330..384), and the tiled
//     floor in soft perspective below, in the theme's colours. The baths stand
//     on that floor from row 340 down.
//   spr_bgRoomIcon: 14 frames of 112 x 112, origin (0, 0); frame N is the mural
//     of background N in a rounded frame, for the rows of the background shop.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "registry.h"

namespace artgen {
namespace {

// Paints the mural hall backgrounds and their shop icons with cairo, in mural coordinates where x
// runs 0 to 576 and y grows downward. Small helpers build a path and hand it to outlined, which
// fills and inks it; the mural functions stack those helpers from back to front, since later
// shapes hide earlier ones. drawBackground clips and runs one mural, then lays the wall tiles and
// floor below it. drawIcon runs the same mural function scaled down, so a change to a mural shows
// in both pictures. One index picks the mural, the room colours, the picture name and the icon
// frame.
constexpr int kW = 576, kH = 1024;
constexpr double kMuralBottom = 330, kTileBottom = 384;
constexpr int kIcon = 112;

// Soft outline for mural shapes: thinner and lighter than figures, so the
// animals and the bath in front read first.
constexpr double kMuralLine = 2.5;
// The ink is translucent, so the colour underneath tints the line and one ink suits both pale and
// dark murals.
const Color kMuralInk = alpha(pal::outline, 0.55);

// The callback must only build a path and leave the painting to this function. The fill keeps that
// path alive so the stroke can reuse it, and stroking second leaves the inner half of the line
// visible on top of the fill.
void outlined(cairo_t* cr, const std::function<void(cairo_t*)>& path, Color c, bool shade = true) {
    path(cr);
    if (shade)
        fillShadedKeep(cr, c, 0.18, 0.12);
    else
        fillFlatKeep(cr, c);
    stroke(cr, kMuralLine, kMuralInk);
}

void sky(cairo_t* cr, Color top, Color bottom) {
    // Covers the whole mural area with opaque colour, so a mural has to call this before its other
    // shapes.
    cairo_rectangle(cr, 0, 0, kW, kMuralBottom);
    fillVertical(cr, 0, kMuralBottom, {{0, alpha(top, 1)}, {1, alpha(bottom, 1)}});
}

// A rolling band of hills whose top edge wobbles around `base`.
void hills(cairo_t* cr, double base, double amp, double waves, double phase, Color c) {
    // The shape starts and ends 10 pixels outside the mural on the left, right and bottom. The
    // clip then cuts off the ink along those sides and leaves just the hill line visible.
    auto path = [=](cairo_t* k) {
        cairo_move_to(k, -10, kMuralBottom + 10);
        for (int x = -10; x <= kW + 10; x += 6) {
            // The weights 0.6 and 0.4 add up to 1, so the edge stays within amp of base: base 300
            // with amp 10 keeps between 290 and 310. waves counts half periods of the main sine,
            // so 2 gives one full swell across the width. The second, 2.3 times faster sine breaks
            // the regularity.
            double y =
                base - amp * (0.6 * std::sin(x / double(kW) * waves * kPi + phase) +
                              0.4 * std::sin(x / double(kW) * waves * 2.3 * kPi + phase * 2));
            cairo_line_to(k, x, y);
        }
        cairo_line_to(k, kW + 10, kMuralBottom + 10);
        cairo_close_path(k);
    };
    outlined(cr, path, c);
}

// s scales the cloud around its centre (x, y), giving a body of about 40 by 18 radii. It is filled
// flat, with one highlight at the upper left in place of shading.
void cloud(cairo_t* cr, double x, double y, double s, Color c = pal::white) {
    auto path = [=](cairo_t* k) {
        cairo_new_sub_path(k);
        puff(k, x, y, 40 * s, 18 * s, 6, 0.3);
    };
    outlined(cr, path, c, false);
    shine(cr, x - 14 * s, y - 6 * s, 14 * s, 5 * s, -0.2, 0.5);
}

void stars(cairo_t* cr, int n, std::uint64_t seed, double maxY) {
    // A fixed seed repeats the same sky on each draw, so the icon matches the full background.
    Rand r(seed);
    for (int i = 0; i < n; ++i) {
        // Position and size are drawn from the generator before the branch, and plain stars take
        // one more number for their opacity. Changing the one-in-five rule therefore moves the
        // stars that follow.
        double x = r.uniform(0, kW), y = r.uniform(60, maxY), s = r.uniform(2, 6);
        if (i % 5 == 0)
            sparkle(cr, x, y, s + 3, alpha(pal::lemon, 0.95));
        else {
            circle(cr, x, y, s * 0.4);
            fillFlat(cr, alpha(pal::white, r.uniform(0.5, 0.95)));
        }
    }
}

void moon(cairo_t* cr, double x, double y, double r) {
    // The glow reaches 2.6 radii and goes down first, so the disc covers its bright middle.
    glow(cr, x, y, r, r * 2.6, Color{1, 0.97, 0.8, 0.45});
    outlined(
        cr, [=](cairo_t* k) { circle(k, x, y, r); }, pal::lemon);
    circle(cr, x + r * 0.3, y + r * 0.2, r * 0.18);
    circle(cr, x - r * 0.35, y - r * 0.3, r * 0.12);
    fillFlat(cr, alpha(pal::gold, 0.5));
}

// Same layering as the moon: the halo first, then the disc. The halo spreads to 2.8 radii, which
// for a radius of 34 is about 95 pixels, so it tints a good deal of sky around the sun.
void sun(cairo_t* cr, double x, double y, double r, Color c) {
    glow(cr, x, y, r * 0.8, r * 2.8, alpha(c, 0.5));
    outlined(
        cr, [=](cairo_t* k) { circle(k, x, y, r); }, c);
}

// (x, y) is the foot of the tree, with the trunk reaching 2 * s below it.
void pine(cairo_t* cr, double x, double y, double s, Color c, bool snow) {
    outlined(
        cr, [=](cairo_t* k) { cairo_rectangle(k, x - 5 * s, y - 12 * s, 10 * s, 14 * s); },
        pal::cocoa);
    for (int t = 0; t < 3; ++t) {
        // Half widths shrink 30, 23, 16 (times s) from the bottom tier up. The tiers are 36 high
        // but step up by 22, so they overlap by 14, and drawing upward lets each higher tier hide
        // the tip of the one below.
        double by = y - 8 * s - t * 22 * s, hw = (30 - t * 7) * s;
        outlined(
            cr,
            [=](cairo_t* k) {
                roundPolygon(k, {{x - hw, by}, {x + hw, by}, {x, by - 36 * s}}, 4 * s);
            },
            c);
        if (snow) {
            // At 20 above the base a tier 36 high has narrowed to 16/36, about 0.44, of its half
            // width, so 0.45 puts the corners of the cap on the sloping edges. The cap stops 3
            // pixels short of the tip to leave the outline visible. On the two lower tiers the
            // next tier then covers all but the bottom fringe of the snow.
            cairo_move_to(cr, x - hw * 0.45, by - 20 * s);
            cairo_line_to(cr, x, by - 36 * s + 3);
            cairo_line_to(cr, x + hw * 0.45, by - 20 * s);
            cairo_curve_to(cr, x + 4 * s, by - 16 * s, x - 4 * s, by - 22 * s, x - hw * 0.45,
                           by - 20 * s);
            fillFlat(cr, pal::white);
        }
    }
}

// A round-crowned tree (blossoms, maples, meadow trees).
void roundTree(cairo_t* cr, double x, double y, double s, Color crown, Color dots) {
    // The trunk is drawn first and rises to 56 * s, while the crown reaches down to about 40 * s,
    // so the crown hides the trunk's flat top.
    outlined(
        cr,
        [=](cairo_t* k) {
            cairo_move_to(k, x - 7 * s, y);
            cairo_curve_to(k, x - 5 * s, y - 30 * s, x - 6 * s, y - 40 * s, x - 3 * s, y - 56 * s);
            cairo_line_to(k, x + 4 * s, y - 56 * s);
            cairo_curve_to(k, x + 6 * s, y - 40 * s, x + 6 * s, y - 30 * s, x + 8 * s, y);
            cairo_close_path(k);
        },
        pal::brown);
    outlined(
        cr,
        [=](cairo_t* k) {
            cairo_new_sub_path(k);
            puff(k, x, y - 70 * s, 38 * s, 30 * s, 8, 0.22);
        },
        crown);
    // The seed comes from the position, so trees differ from one another yet repeat exactly on
    // redraw: (80, 320) gives 880. Moving a tree also reshuffles its dots. x * 7 + y must not be
    // negative, because converting a negative double to an unsigned type is undefined.
    Rand r(std::uint64_t(x * 7 + y));
    for (int i = 0; i < 9; ++i) {
        circle(cr, x + r.uniform(-34, 34) * s, y - 70 * s + r.uniform(-24, 24) * s, 3.5 * s);
        fillFlat(cr, dots);
    }
}

// lean is the sideways shift of the trunk's top, before scaling: positive leans right, negative
// left. The middle point takes 0.4 of it at half the height, which bends the trunk instead of just
// tilting it.
void palm(cairo_t* cr, double x, double y, double s, double lean) {
    std::vector<Pt> trunk{{x, y}, {x + lean * 0.4 * s, y - 60 * s}, {x + lean * s, y - 120 * s}};
    outlined(
        cr, [=](cairo_t* k) { tube(k, trunk, 14 * s, 9 * s); }, pal::tan);
    Pt top = trunk.back();
    for (int i = 0; i < 6; ++i) {
        // Six fronds with five gaps cover the half circle from -pi to 0, both ends included. Each
        // bends through m, above the trunk top, and ends at e, below it: the first goes from (-34,
        // -10) to (-62, 14) relative to the top, times s. That gives the droop.
        double a = -kPi + i * kPi / 5;
        Pt m{top.x + std::cos(a) * 34 * s, top.y + std::sin(a) * 16 * s - 10 * s};
        Pt e{top.x + std::cos(a) * 62 * s, top.y + std::sin(a) * 10 * s + 14 * s};
        outlined(
            cr,
            [=](cairo_t* k) {
                tube(k, {top, m, e}, 16 * s, 3 * s);
            },
            pal::leaf);
    }
    // The coconuts come last to cover the point where the fronds meet.
    outlined(
        cr,
        [=](cairo_t* k) {
            circle(k, top.x - 5 * s, top.y + 4 * s, 6 * s);
            circle(k, top.x + 6 * s, top.y + 5 * s, 6 * s);
        },
        pal::cocoa);
}

// r is the distance of the petal centres, not the size of the flower: petals of radius 0.8 * r
// reach out to 1.8 * r, so r = 5 gives a flower 18 pixels across. The petals overlap and share one
// fill, and the centre closes the gap between them.
void flower(cairo_t* cr, double x, double y, double r, Color petal) {
    for (int k = 0; k < 5; ++k) {
        double a = k * 2 * kPi / 5;
        circle(cr, x + std::cos(a) * r, y + std::sin(a) * r, r * 0.8);
    }
    fillFlat(cr, petal);
    circle(cr, x, y, r * 0.6);
    fillFlat(cr, pal::lemon);
}

// dir must be 1 (facing right) or -1 (facing left). It mirrors the tail and the eye around x,
// while the body is symmetric.
void fish(cairo_t* cr, double x, double y, double s, Color c, int dir) {
    outlined(
        cr,
        [=](cairo_t* k) {
            ellipse(k, x, y, 22 * s, 13 * s);
            // The tail's point starts 18 * s from the centre, inside the body's 22 * s radius, so
            // the two parts join without a gap.
            cairo_move_to(k, x - dir * 18 * s, y);
            cairo_line_to(k, x - dir * 34 * s, y - 12 * s);
            cairo_line_to(k, x - dir * 34 * s, y + 12 * s);
            cairo_close_path(k);
        },
        c);
    circle(cr, x + dir * 11 * s, y - 3 * s, 2.6 * s);
    fillFlat(cr, pal::ink);
}

void bubbles(cairo_t* cr, int n, std::uint64_t seed) {
    Rand r(seed);
    for (int i = 0; i < n; ++i) {
        // The height range keeps the centres below the top bar and 20 pixels above the wooden
        // trim's side of the mural.
        double x = r.uniform(10, kW - 10), y = r.uniform(70, kMuralBottom - 20),
               s = r.uniform(4, 11);
        circle(cr, x, y, s);
        stroke(cr, 2, alpha(pal::white, 0.7));
        shine(cr, x - s * 0.35, y - s * 0.35, s * 0.3, s * 0.2, -0.6, 0.8);
    }
}

// (x, y) is the foot of the stick. The candy's centre is 92 * s above it with radius 30 * s, so it
// overlaps the top 8 * s of the stick.
void lollipop(cairo_t* cr, double x, double y, double s, Color c) {
    outlined(
        cr, [=](cairo_t* k) { roundRect(k, x - 4 * s, y - 70 * s, 8 * s, 70 * s, 3 * s); },
        pal::white);
    outlined(
        cr, [=](cairo_t* k) { circle(k, x, y - 92 * s, 30 * s); }, c);
    cairo_save(cr);
    cairo_translate(cr, x, y - 92 * s);
    // The spiral's last point, i = 39, lies at 17.55 radians (about 2.8 turns) and radius 27.3 *
    // s. Half of the 4 * s line width brings that to 29.3 * s, just inside the candy's edge. More
    // points or a wider step would spill over it.
    for (int i = 0; i < 40; ++i) {
        double a = i * 0.45, r = i * 0.7 * s;
        if (i == 0)
            cairo_move_to(cr, 0, 0);
        else
            cairo_line_to(cr, std::cos(a) * r, std::sin(a) * r);
    }
    stroke(cr, 4 * s, alpha(pal::white, 0.85));
    cairo_restore(cr);
}

void planet(cairo_t* cr, double x, double y, double r, Color c, bool ring) {
    // The ring is drawn whole before the disc, which hides its middle. The 9 pixel dark stroke
    // under the 5 pixel lemon one leaves a 2 pixel rim on both sides.
    if (ring) {
        ellipse(cr, x, y, r * 1.9, r * 0.5, -0.25);
        strokeKeep(cr, 9, alpha(pal::outline, 0.4));
        stroke(cr, 5, pal::lemon);
    }
    outlined(
        cr, [=](cairo_t* k) { circle(k, x, y, r); }, c);
    cairo_save(cr);
    // The stripe is wider than the planet, so the disc serves as its clip. The save and restore
    // pair keeps that clip from cutting later drawing.
    circle(cr, x, y, r);
    cairo_clip(cr);
    ellipse(cr, x, y + r * 0.3, r * 1.2, r * 0.15, -0.25);
    fillFlat(cr, alpha(pal::white, 0.3));
    cairo_restore(cr);
    if (ring) {
        cairo_save(cr);
        // Repaints the lower half of the ring over the disc, so the ring seems to pass behind the
        // planet above and in front below. The tilted ring reaches about 0.68 * r below the
        // centre, so a clip of height r holds it.
        cairo_rectangle(cr, x - r * 2, y, r * 4, r);
        cairo_clip(cr);
        ellipse(cr, x, y, r * 1.9, r * 0.5, -0.25);
        stroke(cr, 5, pal::lemon);
        cairo_restore(cr);
    }
}

void mountains(cairo_t* cr, bool snowCaps) {
    // x is the centre and w the half width at the mural's bottom. h is measured from 40 pixels
    // above that bottom, so the full slope is h + 40 high.
    struct M {
        double x, h, w;
        Color c;
    };
    // Listed from back to front: the tall middle peak comes last and overlaps the feet of the two
    // side peaks.
    const M ms[] = {{120, 190, 190, mix(pal::bluegrey, pal::navy, 0.25)},
                    {430, 170, 200, mix(pal::bluegrey, pal::navy, 0.15)},
                    {290, 240, 230, pal::bluegrey}};
    for (const M& m : ms) {
        double top = kMuralBottom - 40 - m.h;
        auto path = [=](cairo_t* k) {
            roundPolygon(k, {{m.x - m.w, kMuralBottom}, {m.x, top}, {m.x + m.w, kMuralBottom}}, 18);
        };
        outlined(cr, path, m.c);
        if (snowCaps) {
            // The cap goes down 0.32 of h. A straight slope is w * d / (h + 40) wide on one side
            // at that depth: for the middle peak d = 76.8, so 230 * 76.8 / 280 gives about 63
            // pixels.
            double d = m.h * 0.32;
            cairo_move_to(cr, m.x - m.w * d / (m.h + 40), top + d);
            // Walks the lower rim from left to right in five points, alternately 6 below and 8
            // above the cap line, for a jagged snow edge.
            for (int i = 0; i <= 4; ++i) {
                double fx = -1 + i * 0.5;
                cairo_line_to(cr, m.x + fx * m.w * d / (m.h + 40), top + d + (i % 2 ? -8 : 6));
            }
            // The cap ends in a short flat edge 6 pixels below the nominal peak, because the
            // mountain's corner is rounded and lies lower than that peak.
            cairo_line_to(cr, m.x + 5, top + 6);
            cairo_line_to(cr, m.x - 5, top + 6);
            cairo_close_path(cr);
            fillFlat(cr, pal::white);
        }
    }
}

// ---- The fourteen murals ---------------------------------------------------------

void muralClassic(cairo_t* cr) {
    // Pale blue tiles all the way up with a mosaic band and a little wave motif.
    cairo_rectangle(cr, 0, 0, kW, kMuralBottom);
    fillFlat(cr, mix(pal::white, pal::sky, 0.35));
    // Tiles of 32 pixels on a 36 pixel grid leave the background showing as 4 pixel joints. Odd
    // rows start at -18, a half tile to the left, and still cover the wall from its edge.
    for (int y = 0; y < kMuralBottom; y += 36)
        for (int x = (y / 36) % 2 ? -18 : 0; x < kW; x += 36) {
            roundRect(cr, x + 2, y + 2, 32, 32, 4);
            // Integer division gives column and row numbers, and a sum divisible by 3 picks the
            // blue tile. Row 0 has blue at x = 0, 108, 216; in row 1 the first is x = 90, whose
            // column number is 2.
            fillFlat(cr, (x / 36 + y / 36) % 3 == 0 ? lighten(pal::sky, 0.45)
                                                    : mix(pal::silver, pal::foam, 0.9));
        }
    cairo_rectangle(cr, 0, 200, kW, 44);
    fillFlat(cr, pal::waterDeep);
    for (int x = 0; x < kW; x += 48) {
        cairo_new_sub_path(cr);
        // With y pointing down, pi to 2 * pi is the upper half circle, so the humps stand on the
        // band's lower edge at 244 and peak at 222, where the dot sits. The new subpath keeps a
        // stray line from leading into the arc.
        cairo_arc(cr, x + 24, 244, 22, kPi, 2 * kPi);
        stroke(cr, 4, pal::white);
        circle(cr, x + 24, 222, 4);
        fillFlat(cr, pal::foam);
    }
    // The border lines follow the waves so that they cover the feet of the arcs.
    cairo_move_to(cr, 0, 200);
    cairo_line_to(cr, kW, 200);
    cairo_move_to(cr, 0, 244);
    cairo_line_to(cr, kW, 244);
    stroke(cr, 3, kMuralInk);
    // The sun keeps left of the go-to buttons down the right edge.
    sun(cr, 330, 118, 34, pal::ginger);
    cloud(cr, 140, 130, 1.1);
}

void muralSnowyMountain(cairo_t* cr) {
    sky(cr, mix(pal::sky, pal::blue, 0.1), mix(pal::lilac, pal::foam, 0.95));
    cloud(cr, 110, 110, 1.0);
    cloud(cr, 470, 90, 0.8);
    mountains(cr, true);
    // The white hill buries the feet of the mountains and gives the pines ground to stand on.
    hills(cr, 300, 10, 2, 0.5, pal::white);
    // Every second pine shifts 20 to the right, so the row looks uneven: 30, 154, 238, 362, 446,
    // 570. The last one is partly cut off by the right edge.
    for (int i = 0; i < 6; ++i) pine(cr, 30 + i * 104 + (i % 2) * 20, 318, 0.8, pal::leaf, true);
    // Snow falls in front of the whole scene, so it is drawn last.
    Rand r(11);
    for (int i = 0; i < 40; ++i) {
        circle(cr, r.uniform(0, kW), r.uniform(70, 320), r.uniform(1.5, 3.5));
        fillFlat(cr, alpha(pal::white, 0.9));
    }
}

void muralCherry(cairo_t* cr) {
    sky(cr, mix(pal::sky, pal::foam, 0.35), mix(pal::white, pal::pink, 0.3));
    cloud(cr, 300, 100, 1.0);
    // The hill's top edge lies between 274 and 306, above the feet of the trees at 310 to 320, so
    // the trunks stand on grass.
    hills(cr, 290, 16, 2.2, 1.0, pal::green);
    roundTree(cr, 80, 320, 1.3, pal::pink, pal::rose);
    roundTree(cr, 230, 310, 1.0, lighten(pal::pink, 0.2), pal::rose);
    roundTree(cr, 380, 318, 1.2, pal::pink, pal::white);
    roundTree(cr, 520, 312, 1.05, lighten(pal::pink, 0.2), pal::rose);
    // The loose petals come after the trees and drift across crowns and trunks as well as sky.
    Rand r(21);
    for (int i = 0; i < 30; ++i) {
        ellipse(cr, r.uniform(0, kW), r.uniform(70, 320), 4, 2.5, r.uniform(0, kPi));
        fillFlat(cr, pal::rose);
    }
}

void muralStarry(cairo_t* cr) {
    sky(cr, darken(pal::navy, 0.45), mix(pal::navy, pal::purple, 0.4));
    // Stars may fall as low as 300, where the hills drawn next hide them.
    stars(cr, 70, 31, 300);
    moon(cr, 440, 130, 38);
    hills(cr, 290, 20, 1.6, 2.0, mix(pal::blue, pal::navy, 0.95));
    hills(cr, 315, 12, 2.4, 0.3, darken(pal::navy, 0.3));
    // Little lit windows of a village.
    for (int i = 0; i < 5; ++i) {
        // Houses stand at 70, 180, 290, 400 and 510, with their floor at 322 on the front hill.
        double x = 70 + i * 110;
        outlined(
            cr,
            [=](cairo_t* k) {
                roundPolygon(
                    k, {{x - 18, 322}, {x - 18, 300}, {x, 286}, {x + 18, 300}, {x + 18, 322}}, 3);
            },
            mix(pal::navy, pal::purple, 0.15));
        roundRect(cr, x - 6, 302, 12, 10, 2);
        fillFlat(cr, pal::lemon);
    }
}

void muralSunset(cairo_t* cr) {
    sky(cr, mix(pal::orange, pal::pink, 0.55), lighten(pal::gold, 0.5));
    // The sun's centre lies exactly on the horizon at 250, so the sea painted over it leaves a
    // half disc.
    sun(cr, 288, 250, 56, pal::ginger);
    cloud(cr, 110, 120, 0.9, mix(pal::cream, pal::pink, 0.35));
    cloud(cr, 460, 150, 0.8, mix(pal::cream, pal::pink, 0.35));
    // The sea in front of the sun, with glittering lines.
    cairo_rectangle(cr, 0, 250, kW, 80);
    fillFlat(cr, mix(pal::bluegrey, pal::waterDeep, 0.65));
    // The glitter narrows toward the viewer, from a half width of 60 at row 262 to 20 at row 312.
    // It shares the sun's centre, 288, so moving the sun means moving these lines too.
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, 288 - 60 + i * 8, 262 + i * 10);
        cairo_line_to(cr, 288 + 60 - i * 8, 262 + i * 10);
        stroke(cr, 4, alpha(pal::lemon, 0.8));
    }
    cairo_move_to(cr, 0, 250);
    cairo_line_to(cr, kW, 250);
    stroke(cr, kMuralLine, kMuralInk);
    // The sand goes over the bottom of the sea, with its edge between 312 and 324, and the palms
    // then stand on it leaning toward the middle.
    hills(cr, 318, 6, 1.5, 0.2, pal::sand);
    palm(cr, 70, 328, 1.2, 30);
    palm(cr, 520, 328, 1.0, -26);
}

void muralBamboo(cairo_t* cr) {
    sky(cr, lighten(pal::green, 0.7), lighten(pal::green, 0.9));
    Rand r(51);
    // Layer 0 is the distant bamboo, paler and thinner; layer 1 stands in front of it.
    for (int layer = 0; layer < 2; ++layer) {
        Color c = layer == 0 ? mix(pal::green, pal::white, 0.35) : pal::green;
        for (int i = 0; i < 9; ++i) {
            // The front layer is shifted by 33, half of the 66 spacing, so its stalks fall roughly
            // into the gaps of the back layer. The random 10 pixels either way hide the grid.
            double x = 20 + i * 66 + r.uniform(-10, 10) + layer * 33;
            double w = layer == 0 ? 16 : 22;
            outlined(
                cr, [=](cairo_t* k) { cairo_rectangle(k, x - w / 2, -10, w, kMuralBottom + 20); },
                c);
            // The first joint is random for each stalk and the rest follow at 70 pixel steps.
            for (double y = r.uniform(40, 90); y < kMuralBottom; y += 70) {
                cairo_move_to(cr, x - w / 2, y);
                cairo_line_to(cr, x + w / 2, y);
                stroke(cr, 3, kMuralInk);
                // Because the step of 70 is even, the parity stays the same along a stalk and its
                // leaves grow on one side: joints at 51, 121 and 191 are odd and point right. An
                // odd step would make them alternate.
                double side = (int(y) % 2) ? 1 : -1;
                outlined(
                    cr,
                    [=](cairo_t* k) {
                        ellipse(k, x + side * (w / 2 + 18), y - 6, 22, 6, side * 0.4);
                    },
                    pal::leaf);
            }
        }
    }
}

void muralMaples(cairo_t* cr) {
    sky(cr, mix(pal::cream, pal::gold, 0.1), lighten(pal::cream, 0.55));
    // The single hill sits behind the trees, and its edge between 258 and 302 stays above their
    // feet.
    hills(cr, 280, 22, 1.5, 0.8, mix(pal::ginger, pal::purple, 0.1));
    roundTree(cr, 90, 322, 1.25, pal::orange, pal::red);
    roundTree(cr, 250, 312, 1.0, pal::red, pal::orange);
    roundTree(cr, 400, 320, 1.2, pal::gold, pal::orange);
    roundTree(cr, 530, 312, 1.0, pal::fox, pal::gold);
    Rand r(61);
    for (int i = 0; i < 24; ++i) {
        // Five-pointed stars, turned at random, stand for falling leaves.
        star(cr, r.uniform(0, kW), r.uniform(80, 320), 7, 3.5, 5, r.uniform(0, kPi));
        fillFlat(cr, i % 2 ? pal::red : pal::orange);
    }
}

void muralAurora(cairo_t* cr) {
    sky(cr, darken(pal::waterDeep, 0.85), darken(pal::waterDeep, 0.6));
    stars(cr, 50, 71, 260);
    const Color curtains[] = {pal::mint, mix(pal::blue, pal::lilac, 0.95), pal::teal};
    for (int i = 0; i < 3; ++i) {
        const Color c = curtains[i];
        // A curtain is one closed shape: its top edge runs left to right, then its bottom edge
        // runs back right to left. Their swings of 40 and 30 are small enough that the two edges
        // don't cross, even for the third curtain (216 at most against 232 at least).
        cairo_move_to(cr, -10, 140 + i * 30);
        for (int x = -10; x <= kW + 10; x += 8)
            cairo_line_to(cr, x, 120 + i * 28 + 40 * std::sin(x / 90.0 + i * 1.3));
        for (int x = kW + 10; x >= -10; x -= 8)
            cairo_line_to(cr, x, 230 + i * 16 + 30 * std::sin(x / 70.0 + i));
        cairo_close_path(cr);
        // The colour is strongest halfway, at row 170, and fades to nothing at 80 and 260, so the
        // curtains have no hard edge and take no outline. The stars shine through them.
        fillVertical(cr, 80, 260, {{0, alpha(c, 0)}, {0.5, alpha(c, 0.55)}, {1, alpha(c, 0)}});
    }
    hills(cr, 292, 14, 1.8, 1.4, mix(pal::bluegrey, pal::foam, 0.9));
    for (int i = 0; i < 4; ++i) pine(cr, 60 + i * 150, 322, 0.7, darken(pal::leaf, 0.3), true);
}

void muralSea(cairo_t* cr) {
    sky(cr, mix(pal::sky, pal::waterDeep, 0.8), darken(pal::waterDeep, 0.25));
    // Light rays from the surface.
    for (int i = 0; i < 5; ++i) {
        // A ray is 40 wide at the surface and 30 at the bottom and slants to the left. The sand
        // drawn afterwards covers its lower end.
        cairo_move_to(cr, 60 + i * 120, 0);
        cairo_line_to(cr, 100 + i * 120, 0);
        cairo_line_to(cr, 40 + i * 120, kMuralBottom);
        cairo_line_to(cr, 10 + i * 120, kMuralBottom);
        cairo_close_path(cr);
        fillFlat(cr, alpha(pal::white, 0.12));
    }
    hills(cr, 318, 8, 3, 0.1, pal::sand);
    for (int i = 0; i < 7; ++i) {
        double x = 30 + i * 86;
        outlined(
            cr,
            [=](cairo_t* k) {
                // The points swing right, left and right again on the way up while the tube thins,
                // which gives the weed its sway.
                tube(k, {{x, 330}, {x + 14, 290}, {x - 8, 250}, {x + 6, 215}}, 14, 6);
            },
            i % 2 ? pal::leaf : pal::green);
    }
    outlined(
        cr,
        [](cairo_t* k) {
            cairo_new_sub_path(k);
            puff(k, 470, 312, 40, 22, 6, 0.3);
        },
        pal::rose);
    fish(cr, 150, 150, 1.2, pal::orange, 1);
    fish(cr, 400, 110, 1.0, pal::lemon, -1);
    fish(cr, 300, 220, 0.8, pal::pink, 1);
    bubbles(cr, 16, 81);
}

void muralMeadow(cairo_t* cr) {
    sky(cr, mix(pal::sky, pal::waterDeep, 0.05), mix(pal::grey, pal::foam, 0.95));
    cloud(cr, 120, 110, 1.1);
    cloud(cr, 430, 150, 0.9);
    sun(cr, 300, 96, 30, pal::lemon);
    // The far hill is paler and its edge is higher than the near one's, which gives depth.
    hills(cr, 250, 24, 1.2, 0.4, mix(pal::green, pal::white, 0.2));
    hills(cr, 292, 16, 2.0, 2.2, pal::green);
    Rand r(91);
    const Color petals[] = {pal::white, pal::rose, pal::lemon, pal::lilac, pal::orange};
    // The flowers keep to rows 270 to 326, on the grass, and cycle through the five petal colours
    // in turn.
    for (int i = 0; i < 46; ++i)
        flower(cr, r.uniform(0, kW), r.uniform(270, 326), r.uniform(3, 6), petals[i % 5]);
}

void muralMoonLake(cairo_t* cr) {
    sky(cr, darken(pal::navy, 0.25), darken(pal::blue, 0.4));
    stars(cr, 40, 101, 200);
    moon(cr, 288, 120, 44);
    // The hill's edge dips as low as 238, so the lake drawn from 226 cuts it off at a level
    // shoreline.
    hills(cr, 220, 18, 1.4, 0.6, darken(pal::navy, 0.2));
    // The lake with the moon's reflection.
    cairo_rectangle(cr, 0, 226, kW, 110);
    fillFlat(cr, mix(pal::blue, pal::navy, 0.65));
    // The reflection narrows from a half width of 50 to 20 and fades from 0.75 to 0.27 opacity on
    // its way down. It is centred on 288, the moon's x.
    for (int i = 0; i < 7; ++i) {
        double w = 50 - i * 5;
        cairo_move_to(cr, 288 - w, 240 + i * 12);
        cairo_line_to(cr, 288 + w, 240 + i * 12);
        stroke(cr, 4, alpha(pal::lemon, 0.75 - i * 0.08));
    }
    cairo_move_to(cr, 0, 226);
    cairo_line_to(cr, kW, 226);
    stroke(cr, kMuralLine, kMuralInk);
    for (int i = 0; i < 10; ++i) {
        // Five reeds stand at the left (20 to 92) and five at the right (460 to 548), leaving the
        // middle open for the reflection.
        double x = i < 5 ? 20 + i * 18 : 460 + (i - 5) * 22;
        outlined(
            cr,
            [=](cairo_t* k) {
                tube(k, {{x, 332}, {x + 4, 290}, {x + 2, 262}}, 5, 3);
            },
            darken(pal::leaf, 0.3));
        outlined(
            cr, [=](cairo_t* k) { roundRect(k, x - 1, 258, 9, 22, 4); }, pal::cocoa);
    }
}

void muralCandy(cairo_t* cr) {
    sky(cr, mix(pal::white, pal::pink, 0.5), mix(pal::white, pal::pink, 0.15));
    cloud(cr, 140, 110, 1.0, mix(pal::white, pal::pink, 0.3));
    cloud(cr, 440, 90, 1.1, mix(pal::lilac, pal::foam, 0.75));
    hills(cr, 270, 24, 1.4, 0.2, mix(pal::lilac, pal::foam, 0.25));
    hills(cr, 300, 14, 2.2, 1.7, mix(pal::white, pal::rose, 0.7));
    // The sticks start at rows 310 to 322, on the pink front hill, so the hills must come first.
    lollipop(cr, 80, 322, 1.0, pal::rose);
    lollipop(cr, 230, 310, 0.8, pal::mint);
    lollipop(cr, 390, 322, 1.05, pal::lemon);
    lollipop(cr, 520, 312, 0.85, pal::lilac);
    Rand r(111);
    const Color sprinkles[] = {pal::red, pal::blue, pal::lemon, pal::mint};
    for (int i = 0; i < 30; ++i) {
        // (x, y) is the middle of the sprinkle: going 4 pixels both ways along angle a makes it 8
        // long. Half a turn of angles is enough, as a line looks the same when reversed.
        double x = r.uniform(0, kW), y = r.uniform(300, 326), a = r.uniform(0, kPi);
        cairo_move_to(cr, x - std::cos(a) * 4, y - std::sin(a) * 4);
        cairo_line_to(cr, x + std::cos(a) * 4, y + std::sin(a) * 4);
        stroke(cr, 3, sprinkles[i % 4]);
    }
}

void muralDesert(cairo_t* cr) {
    sky(cr, mix(pal::lemon, pal::blush, 0.2), lighten(pal::gold, 0.8));
    sun(cr, 320, 112, 40, pal::orange);
    hills(cr, 250, 30, 1.1, 0.6, mix(pal::lemon, pal::cherry, 0.2));
    hills(cr, 290, 18, 1.7, 2.4, mix(pal::lemon, pal::rust, 0.4));
    // The oasis pool with palms.
    outlined(
        cr, [](cairo_t* k) { ellipse(k, 250, 312, 130, 18); }, pal::teal);
    ellipse(cr, 230, 308, 70, 6);
    fillFlat(cr, alpha(pal::white, 0.4));
    // The palms stand at the two ends of the pool, which spans 250 plus or minus 130, or 120 to
    // 380, and lean inward over it.
    palm(cr, 120, 318, 1.0, 24);
    palm(cr, 380, 322, 1.15, -20);
    outlined(
        cr,
        [](cairo_t* k) {
            roundRect(k, 520, 250, 18, 70, 9);
            roundRect(k, 500, 270, 14, 30, 7);
            roundRect(k, 544, 262, 14, 32, 7);
        },
        pal::green);
}

void muralSpace(cairo_t* cr) {
    sky(cr, darken(pal::navy, 0.95), darken(pal::blue, 0.7));
    stars(cr, 90, 131, 320);
    planet(cr, 140, 150, 44, pal::ginger, true);
    planet(cr, 450, 240, 30, pal::teal, false);
    planet(cr, 500, 110, 16, pal::rose, false);
    // A tiny rocket zooming by.
    cairo_save(cr);
    // The rocket is drawn upright around its own origin, with the nose at -34, then turned 0.7
    // radians (about 40 degrees) clockwise. The restore after the flame is needed, or the moon
    // surface would be shifted and turned as well.
    cairo_translate(cr, 310, 200);
    cairo_rotate(cr, 0.7);
    outlined(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 0, -34);
            cairo_curve_to(k, 14, -20, 14, 10, 10, 20);
            cairo_line_to(k, -10, 20);
            cairo_curve_to(k, -14, 10, -14, -20, 0, -34);
            cairo_close_path(k);
        },
        pal::white);
    outlined(
        cr, [](cairo_t* k) { circle(k, 0, -8, 6); }, pal::sky);
    outlined(
        cr, [](cairo_t* k) { drop(k, 0, 26, 6, kPi); }, pal::orange);
    cairo_restore(cr);
    // A little moon surface at the bottom.
    hills(cr, 305, 10, 2.0, 0.9, mix(pal::red, pal::sky, 0.7));
    for (int i = 0; i < 6; ++i) {
        ellipse(cr, 40 + i * 100, 318 + (i % 2) * 6, 16, 4);
        fillFlat(cr, alpha(pal::slate, 0.5));
    }
}

using Mural = void (*)(cairo_t*);
// The order is the background number and must match kRooms. A new entry also means raising the 14
// in both tables, in the loop and in the frame count in build.
const Mural kMurals[14] = {muralClassic,  muralSnowyMountain, muralCherry, muralStarry, muralSunset,
                           muralBamboo,   muralMaples,        muralAurora, muralSea,    muralMeadow,
                           muralMoonLake, muralCandy,         muralDesert, muralSpace};

// Wall tiles and floor colours of each background.
struct Room {
    // wall fills the tile band, shows in its joints and, lightened, colours half of the tiles;
    // wall2 colours the other half. floor2 is the floor's colour at the wall and also gives the
    // darker checks and the joints, while floor is the colour nearest the viewer.
    Color wall, wall2, floor, floor2;
};
const Room kRooms[14] = {
    {lighten(pal::sky, 0.45), mix(pal::silver, pal::foam, 0.9),
     mix(pal::cream, pal::bluegrey, 0.05), mix(pal::sand, pal::foam, 0.25)},  // classic
    {mix(pal::blue, pal::foam, 0.85), mix(pal::white, pal::foam, 0.7),
     mix(pal::silver, pal::foam, 0.65), mix(pal::white, pal::blue, 0.25)},  // snowy mountain
    {mix(pal::white, pal::pink, 0.45), mix(pal::white, pal::pink, 0.15),
     mix(pal::white, pal::red, 0.1), mix(pal::cream, pal::lilac, 0.2)},  // cherry blossoms
    {mix(pal::purple, pal::foam, 0.6), mix(pal::lilac, pal::foam, 0.75),
     mix(pal::white, pal::lilac, 0.35), mix(pal::lilac, pal::foam, 0.45)},  // starry night
    {lighten(pal::orange, 0.75), lighten(pal::ginger, 0.9), mix(pal::cream, pal::fox, 0.05),
     mix(pal::cream, pal::wood, 0.3)},  // sunset beach
    {lighten(pal::green, 0.7), mix(pal::lemon, pal::foam, 0.75), mix(pal::sand, pal::foam, 0.45),
     mix(pal::sand, pal::water, 0.15)},  // bamboo forest
    {mix(pal::cream, pal::tan, 0.25), mix(pal::white, pal::ginger, 0.2),
     mix(pal::white, pal::tan, 0.35), mix(pal::sand, pal::slate, 0.1)},  // autumn maples
    {lighten(pal::waterDeep, 0.7), mix(pal::brown, pal::foam, 0.95),
     mix(pal::silver, pal::foam, 0.5), mix(pal::slate, pal::foam, 0.75)},  // aurora sky
    {lighten(pal::sky, 0.35), mix(pal::bluegrey, pal::foam, 0.9), lighten(pal::water, 0.7),
     mix(pal::cream, pal::water, 0.5)},  // under the sea
    {lighten(pal::green, 0.75), mix(pal::white, pal::green, 0.1), mix(pal::cream, pal::sky, 0.1),
     mix(pal::silver, pal::lemon, 0.4)},  // flower meadow
    {mix(pal::purple, pal::foam, 0.65), mix(pal::lilac, pal::foam, 0.8),
     mix(pal::silver, pal::foam, 0.35), mix(pal::silver, pal::blue, 0.1)},  // moonlit lake
    {mix(pal::white, pal::rose, 0.3), mix(pal::white, pal::pink, 0.15),
     mix(pal::white, pal::rose, 0.15), mix(pal::blush, pal::foam, 0.7)},  // candy land
    {mix(pal::cream, pal::sand, 0.55), lighten(pal::ginger, 0.85), mix(pal::white, pal::sand, 0.55),
     mix(pal::sand, pal::mint, 0.05)},  // desert oasis
    {mix(pal::white, pal::purple, 0.4), mix(pal::rose, pal::foam, 0.85),
     mix(pal::white, pal::purple, 0.25), mix(pal::silver, pal::lilac, 0.3)},  // outer space
};

// Runs after the mural, because the wooden trim starts 6 pixels above the mural's bottom and
// covers its cut edge.
void tileBand(cairo_t* cr, const Room& room) {
    cairo_rectangle(cr, 0, kMuralBottom, kW, kTileBottom - kMuralBottom);
    fillFlat(cr, room.wall);
    for (int row = 0; row < 2; ++row)
        for (int x = row ? -12 : 0; x < kW; x += 24) {
            // Tiles are 21 wide on a 24 pixel step, in rows at 334 and 359, the second shifted by
            // half a step. The skirting drawn later from 376 covers the feet of the second row.
            roundRect(cr, x + 1.5, kMuralBottom + 4 + row * 25, 21, 22, 3);
            fillFlat(cr, ((x / 24 + row) % 2) ? room.wall2 : lighten(room.wall, 0.3));
        }
    // Wooden trim under the mural and a skirting line on the floor.
    cairo_rectangle(cr, 0, kMuralBottom - 6, kW, 10);
    fillShaded(cr, pal::wood, 0.2, 0.15);
    cairo_move_to(cr, 0, kMuralBottom - 6);
    cairo_line_to(cr, kW, kMuralBottom - 6);
    cairo_move_to(cr, 0, kMuralBottom + 4);
    cairo_line_to(cr, kW, kMuralBottom + 4);
    stroke(cr, kMuralLine, kMuralInk);
    cairo_rectangle(cr, 0, kTileBottom - 8, kW, 8);
    fillFlat(cr, darken(room.wall, 0.15));
    line(cr, 0, kTileBottom, kW, kTileBottom, kMuralLine, kMuralInk);
}

// Big square floor tiles in soft perspective, lighter toward the top left.
void floorTiles(cairo_t* cr, const Room& room) {
    cairo_rectangle(cr, 0, kTileBottom, kW, kH - kTileBottom);
    fillVertical(cr, kTileBottom, kH, {{0, alpha(room.floor2, 1)}, {1, alpha(room.floor, 1)}});
    // Rows get taller toward the viewer; columns meet far above the screen.
    std::vector<double> rows;
    // The first row is 38 high and the others grow by 12 percent: 384, 422, about 464.6 and so on,
    // until y passes the bottom.
    double y = kTileBottom, h = 38;
    while (y < kH) {
        rows.push_back(y);
        y += h;
        h *= 1.12;
    }
    // Closes the last row well below the picture, so its tiles run off the bottom edge.
    rows.push_back(kH + 200);
    const double vx = kW / 2.0, vy = -900;
    // Slides a column line toward the vanishing point (288, -900). At kH it returns bottomX
    // unchanged; at the wall the factor is 1284 / 1924, about 0.67, so a tile 96 wide at the
    // bottom is 64 wide there.
    auto xAt = [&](double bottomX, double yy) {
        return vx + (bottomX - vx) * (yy - vy) / (kH - vy);
    };
    // Columns -6 to 7 reach from -576 to 768 at the bottom. Even after narrowing they run from
    // about -288 to 608 at the wall, so both sides stay covered.
    for (size_t r = 0; r + 1 < rows.size(); ++r)
        for (int c = -6; c < 8; ++c) {
            // r is unsigned, so a negative c wraps around in the sum. The parity survives, because
            // the wrap is by an even number, and the checks alternate correctly on both sides of
            // column 0.
            if ((r + c) % 2 == 0) continue;
            double b0 = c * 96.0, b1 = b0 + 96;
            double y0 = rows[r], y1 = rows[r + 1];
            cairo_move_to(cr, xAt(b0, y0), y0);
            cairo_line_to(cr, xAt(b1, y0), y0);
            cairo_line_to(cr, xAt(b1, y1), y1);
            cairo_line_to(cr, xAt(b0, y1), y1);
            cairo_close_path(cr);
        }
    // The checks were gathered into one path and are filled together.
    fillFlat(cr, alpha(room.floor2, 0.7));
    for (double ry : rows) {
        cairo_move_to(cr, 0, ry);
        cairo_line_to(cr, kW, ry);
    }
    // One line more than there are columns, to close the right side of the last one.
    for (int c = -6; c < 9; ++c) {
        double b = c * 96.0;
        cairo_move_to(cr, xAt(b, kTileBottom), kTileBottom);
        cairo_line_to(cr, b, kH);
    }
    // Row and column joints share one stroke, so the translucent lines don't darken where they
    // cross.
    stroke(cr, 2, alpha(darken(room.floor2, 0.25), 0.7));
    // A soft wet sheen.
    shine(cr, 150, 520, 130, 40, -0.15, 0.25);
    shine(cr, 430, 880, 110, 30, -0.1, 0.2);
}

// i must be 0 to 13, as it indexes both tables without a check.
void drawBackground(cairo_t* cr, int i) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kW, kMuralBottom);
    // Murals overdraw on purpose, such as hills down to row 340, and this clip trims them at 330.
    // The restore must come before the tiles, which lie outside the clip.
    cairo_clip(cr);
    kMurals[i](cr);
    cairo_restore(cr);
    tileBand(cr, kRooms[i]);
    floorTiles(cr, kRooms[i]);
}

void drawIcon(cairo_t* cr, int i) {
    // The scale fits rows 60 to 330 into the 104 pixels inside the frame, about 0.385, leaving out
    // the part that the top bar mostly hides.
    const double s = (kIcon - 8) / (kMuralBottom - 60);
    const double inner = kIcon - 8;
    cairo_save(cr);
    roundRect(cr, 4, 4, inner, inner, 16);
    cairo_clip(cr);
    // Centres the mural, which is about 222 pixels wide at this scale, so the icon shows columns
    // 153 to 423. What matters in a mural should appear there. The translation comes before the
    // scale because its offsets are in icon pixels.
    cairo_translate(cr, 4 - (kW * s - inner) / 2, 4 - 60 * s);
    cairo_scale(cr, s, s);
    cairo_rectangle(cr, 0, 0, kW, kMuralBottom);
    cairo_clip(cr);
    kMurals[i](cr);
    cairo_restore(cr);
    // The frame is built again after the restore, so its line is neither scaled nor clipped and
    // covers the edge of the mural.
    roundRect(cr, 4, 4, inner, inner, 16);
    stroke(cr, kOutlineSmall * 1.4);
    shine(cr, 30, 24, 18, 8, -0.4, 0.35);
}

void build(Area& a) {
    for (int i = 0; i < 14; ++i) {
        char name[32];
        // Two digits with a leading zero give spr_bathBg00 to spr_bathBg13.
        std::snprintf(name, sizeof name, "spr_bathBg%02d", i);
        Picture p;
        p.name = name;
        p.width = kW;
        p.height = kH;
        p.bbox = Box{0, 0, kW, kH};
        // i is captured by value, because the callback outlives this pass of the loop. Its second
        // argument, the frame, is ignored.
        p.draw = [i](cairo_t* cr, int) { drawBackground(cr, i); };
        a.pictures.push_back(std::move(p));
    }
    Picture icons;
    icons.name = "spr_bgRoomIcon";
    icons.frames = 14;
    icons.width = kIcon;
    icons.height = kIcon;
    // Here the frame number itself is the background index, so frames must stay equal to the
    // number of murals.
    icons.draw = [](cairo_t* cr, int f) { drawIcon(cr, f); };
    a.pictures.push_back(std::move(icons));
}

}  // namespace

// Ties build to the area name "backgrounds".
ARTGEN_AREA("backgrounds", build);

}  // namespace artgen
