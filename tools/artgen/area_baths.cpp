// The fourteen baths of the bath hall: the bath itself (obj_bath) and its front
// part (obj_bathFront), in eight materials.
//
// Picture convention (every spr_bath...):
//   frame 576 x 800, origin (288, 420). obj_bath and obj_bathFront both stand
//   at the screen point (288, 620), so frame pixel (x, y) lands on screen
//   (x, y + 200): the pictures cover screen rows 200..1000 and the seat
//   coordinates of the five layouts fall on their water.
//   obj_bath is drawn behind every animal; obj_bathFront in front of every
//   animal. The front part holds only the near rim and the outer wall below
//   the water's near edge, so it hides the lower bodies of the front row and
//   never an animal above its water line.
// The basin of each bath is fitted to the seats of its layout: every seated
// animal's water line (27 units below its position, or 0.9 x 27 + 7 for the
// baths that draw animals at 0.9 size) lies well inside the water.
#include <algorithm>
#include <cmath>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "bath/seat_layouts.h"
#include "bath_icon.h"
#include "canvas.h"
#include "registry.h"

namespace artgen {
namespace {

// Fits a curved basin to a seat layout and paints the bath around it with cairo, once whole for
// the back picture and once through a clip for the front. build queues the pictures; each callback
// runs drawBath, which takes the geometry from fitBasin and the colours from lookOf, then paints
// decor, wall, rim and water in that order, later layers covering the overrun of earlier ones.
// Path helpers leave their path on the cairo context for the caller to stroke, fill or clip.
// Random detail comes from seeded streams, so an added or removed draw shifts what follows it.
// drawBathMiniature paints both passes, scaled, over each other.
constexpr int kW = 576, kH = 800;
// Water pouring from a spout: pale blue, its alpha set where it is used.
constexpr Color kPouring{0.85, 0.97, 1, 1};
constexpr double kOX = 288, kOY = 420;
// Screen position of obj_bath / obj_bathFront; screen = frame + (kDX, kDY).
constexpr double kAtX = 288, kAtY = 620;
// Subtracted from a seat's screen position to get frame coordinates: kDX comes out as 0 and kDY as
// 200, so a seat at screen row 700 is at frame row 500.
constexpr double kDX = kAtX - kOX, kDY = kAtY - kOY;

using purlo::seats::Seat;

// A bath's seat layout; every bath here has one of the five sizes.
std::span<const Seat> layout(int seats) {
    // The call must stay fully qualified; a bare layout(seats) would find this wrapper and
    // recurse.
    return purlo::seats::layout(seats);
}

// The numeric value goes into the random seeds of drawBath and floaters, so reordering these or
// inserting one in the middle changes the grain, veins, ripples and floaters of existing baths. A
// new material also needs a case in each switch below; without one, lookOf falls through to an
// empty Look.
enum class Mat { Wood, Ice, Silver, Gold, Marble, Crystal, Rock, Christmas };

// One row of the table below: the two picture names and what decides their look. The pair (seats,
// small) selects the basin fit, and mat selects colours, details and decor.
struct BathArt {
    const char* back;
    const char* front;
    int seats;
    Mat mat;
    bool small;  // animals drawn at 0.9 size, 7 lower
};

// The position in this table is the index that drawBathMiniature takes, so new baths belong at the
// end. Seat counts must be tens from 10 to 50, because fitBasin picks its cache slot from seats /
// 10. Here small goes with 40 and 50 seats, so the fourteen baths need five fits.
constexpr BathArt kBaths[kBathArtCount] = {
    {"spr_bathWood10", "spr_bathWoodFront10", 10, Mat::Wood, false},
    {"spr_bathWood20", "spr_bathWoodFront20", 20, Mat::Wood, false},
    {"spr_bathWood30", "spr_bathWoodFront30", 30, Mat::Wood, false},
    {"spr_bathIce30", "spr_bathIceFront30", 30, Mat::Ice, false},
    {"spr_bathSilver30", "spr_bathSilverFront30", 30, Mat::Silver, false},
    {"spr_bathGold40", "spr_bathGoldFront40", 40, Mat::Gold, true},
    {"spr_bathMarble40", "spr_bathMarbleFront40", 40, Mat::Marble, true},
    {"spr_bathCrystal50", "spr_bathCrystalFront50", 50, Mat::Crystal, true},
    {"spr_bathGold50", "spr_bathGoldFront50", 50, Mat::Gold, true},
    {"spr_bathMarble50", "spr_bathMarbleFront50", 50, Mat::Marble, true},
    {"spr_bathRock50", "spr_bathRockFront50", 50, Mat::Rock, true},
    {"spr_bathIce40", "spr_bathIceFront40", 40, Mat::Ice, true},
    {"spr_bathIce50", "spr_bathIceFront50", 50, Mat::Ice, true},
    {"spr_bathChristmas50", "spr_bathChristmasFront50", 50, Mat::Christmas, true},
};

// A superellipse |dx/rx|^n + |dy/ry|^n = 1, in frame coordinates.
struct Shape {
    // Centre, half-width, half-height and exponent. rx and ry must be above zero, as level divides
    // by them. n = 2 gives a plain ellipse and a larger n squarer corners. y grows downward, so cy
    // + ry is the near edge and cy - ry the far one.
    double cx, cy, rx, ry, n;
    // The amounts are added to the half-sizes, so grown(30, 0) makes the shape 60 wider. Centre
    // and exponent stay, which lets one parameter t address matching points on both shapes.
    Shape grown(double ax, double ay) const { return {cx, cy, rx + ax, ry + ay, n}; }
    Shape moved(double dy) const { return {cx, cy + dy, rx, ry, n}; }
    double level(double x, double y) const {
        // Below 1 is inside, 1 on the edge, above 1 outside. The value is a sum of powers and not
        // a share of the distance: with n = 3, a point halfway out in both x and y gives 0.125 +
        // 0.125 = 0.25.
        return std::pow(std::fabs(x - cx) / rx, n) + std::pow(std::fabs(y - cy) / ry, n);
    }
    Pt at(double t) const {
        // The exponent 2/n makes the point satisfy the edge equation; copysign puts back the
        // quadrant after the power is taken of the absolute value. t = 0 is the right end, pi/2
        // the near edge, pi the left end. In between, t is not the true angle: for n = 4 and t =
        // pi/4 both offsets are 0.84 of the half-size, against 0.71 on an ellipse.
        double c = std::cos(t), s = std::sin(t), e = 2.0 / n;
        return {cx + rx * std::copysign(std::pow(std::fabs(c), e), c),
                cy + ry * std::copysign(std::pow(std::fabs(s), e), s)};
    }
    // y of the lower edge at x, or cy outside the shape's width.
    double lowerY(double x) const {
        // The edge equation solved for y. With n = 3 and x halfway out, u = 0.5 and the edge lies
        // (1 - 0.125)^(1/3) = 0.956 of ry below the centre.
        double u = std::fabs(x - cx) / rx;
        // Past the ends, 1 - u^n would be negative and its fractional power not a number, which
        // would spoil the clip that frontClip builds across the whole frame.
        if (u >= 1) return cy;
        return cy + ry * std::pow(1 - std::pow(u, n), 1 / n);
    }
    // Adds a closed polygon of 180 points to the current path. It does not clear what is already
    // there, so the caller has to have used up earlier paths first.
    void path(cairo_t* cr) const {
        const int steps = 180;
        // Without a new subpath, a current point left by earlier drawing could be joined to this
        // outline.
        cairo_new_sub_path(cr);
        for (int i = 0; i < steps; ++i) {
            Pt p = at(2 * kPi * i / steps);
            if (i == 0)
                cairo_move_to(cr, p.x, p.y);
            else
                cairo_line_to(cr, p.x, p.y);
        }
        // The loop stops one step short of a full turn, and closing draws that last side and gives
        // a proper join for strokes.
        cairo_close_path(cr);
    }
};

// The geometry of one bath: the rim's inner edge, the water (the inner edge
// lowered by kDrop), the outer edge of the rim and the wall below it.
struct Basin {
    // inner and water have the same size and exponent, with water set kDrop lower; outer is inner
    // grown by the rim. All three share cx and n, and the details rely on this when they use one t
    // on both rim edges.
    Shape inner, water, outer;
    double wallH;
    // A line across the rim, `t` of the way from its inner to its outer edge.
    Shape acrossRim(double t) const {
        // Growing inner by a share of the size difference works because both edges have the same
        // centre. For a rim of 30 by 21.6, t = 0.5 adds 15 and 10.8.
        return inner.grown((outer.rx - inner.rx) * t, (outer.ry - inner.ry) * t);
    }
};

// This is also the height of inner wall that shows above the water at the far side.
constexpr double kDrop = 12;
// How far inside the water every seated animal's chest must be (1 = on the edge).
constexpr double kInside = 0.86;

// Collects the points that the water has to hold, then tries exponents, vertical shifts and
// widths, finding for each combination the lowest height that still holds them. The layout needs
// at least one seat: with none, the bounds below keep their huge start values and mean nothing.
Basin computeBasin(int seats, bool small) {
    std::vector<Pt> pts;
    // wl is the drop from a seat's position to the animal's water line, 31.3 for small animals and
    // 27 otherwise; hw is the half-width kept for a body. floaters repeats the wl formula, so the
    // two must change together.
    double wl = small ? 7 + 0.9 * 27 : 27, hw = small ? 42 : 46;
    for (const Seat& s : layout(seats)) {
        double x = s.x - kDX, y = s.y - kDY + wl;
        for (double dx : {-hw, hw}) {  // the shape is convex: the middle follows
            // Two heights for each side of the body, 10 above and 14 below the water line, give a
            // band and not just a line that has to be inside the water.
            pts.push_back({x + dx, y - 10});
            pts.push_back({x + dx, y + 14});
        }
    }
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const Pt& p : pts) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // The smallest superellipse (by area) that holds every point well inside,
    // both at the water and at the rim's inner edge above it. Rounder for the
    // small baths, boxier for the big ones.
    const double hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
    // True if the candidate water shape, and the same shape raised by kDrop, both keep every point
    // at level 0.86 or less. The raised copy is the later rim edge, which cuts into the near side
    // of the water; testing the water alone would let front-row bodies reach the rim.
    auto holds = [&](const Shape& c) {
        Shape in = c.moved(-kDrop);
        for (const Pt& p : pts)
            if (c.level(p.x, p.y) > kInside || in.level(p.x, p.y) > kInside) return false;
        return true;
    };
    // Fallback for when no candidate holds the points: twice the half-extent of the points in each
    // direction. Any accepted candidate replaces it, as best starts far above real sizes.
    Shape w{(x0 + x1) / 2, (y0 + y1) / 2, hx * 2, hy * 2, 3};
    double best = 1e18;
    // Up to 20 seats the exponents tried are 2.6 and 3.0; above that, 3.0 to 5.0 in six steps. The
    // small term added to the loop's limit keeps rounding in the repeated 0.4 from losing the last
    // value.
    const double n0 = seats <= 20 ? 2.6 : 3.0, n1 = seats <= 20 ? 3.0 : 5.0;
    for (double n = n0; n <= n1 + 1e-9; n += 0.4) {
        // The shift lets the shape sit off the middle of the points, which can pay when the front
        // and back rows differ in width.
        for (double dy = -24; dy <= 24; dy += 8) {
            for (double sx = 1.0; sx < 1.8; sx += 0.02) {
                double lo = 1.0, hi = 2.5;
                // Starts at the tallest height allowed, 2.5 times hy. A taller shape lowers the
                // level of each point, so if this one fails no smaller height can hold and the
                // width is skipped.
                Shape c{w.cx, (y0 + y1) / 2 + dy, hx * sx, hy * hi, n};
                if (!holds(c)) continue;
                // Bisection on the height: hi is a factor known to hold, lo one too small or not
                // tested. Eleven halvings shrink the range from 1.5 to about 0.0007 of hy.
                for (int k = 0; k < 11; ++k) {
                    double mid = (lo + hi) / 2;
                    c.ry = hy * mid;
                    (holds(c) ? hi : lo) = mid;
                }
                // The last mid tried may have failed, so the height goes back to hi, which passed.
                c.ry = hy * hi;
                // The score is rx * ry, a quarter of the bounding box, so the exponent does not
                // enter it. The strict comparison keeps the earlier candidate on a tie, which
                // means the rounder one.
                if (c.rx * c.ry < best) {
                    best = c.rx * c.ry;
                    w = c;
                }
            }
        }
    }
    Basin b;
    b.water = w;
    // The fit describes the water; the rim's inner edge follows from it by the same kDrop that
    // holds tested with. Another offset here would undo the check on the rim.
    b.inner = w.moved(-kDrop);
    double rim = seats <= 20 ? 26 : 30;
    // The rim is thinner in y than in x, 18.7 against 26 or 21.6 against 30, as a flat ring looks
    // when seen from above at a slant.
    b.outer = b.inner.grown(rim, rim * 0.72);
    b.wallH = seats <= 30 ? 40 : 34;
    return b;
}

// Fitting takes a moment; every picture of the same layout shares one fit.
Basin fitBasin(int seats, bool small) {
    // Pairs a fit with its own flag, so computing one layout does not hold up threads that need
    // another.
    struct Slot {
        std::once_flag once;
        Basin basin;
    };
    static Slot slots[6][2];
    // 10 seats use row 1 and 50 seats row 5. The clamp keeps the index inside the array, but
    // counts within the same ten share a slot, so 30 and 35 would get whichever fit was made
    // first.
    int i = std::clamp(seats / 10, 0, 5);
    Slot& slot = slots[i][small ? 1 : 0];
    // The first caller computes while others for the same slot wait, so the basin is complete
    // before anyone copies it. If the fit throws, the flag stays unset and the next caller tries
    // again.
    std::call_once(slot.once, [&] { slot.basin = computeBasin(seats, small); });
    return slot.basin;
}

// The extruded body: the outer edge and the same edge lowered by the wall.
void bodyPath(cairo_t* cr, const Basin& b) {
    // Runs along the far edge from left to right, then back along the near edge from right to
    // left, lowered by wallH. The jump between the halves and the closing line form the vertical
    // sides. The near rim edge lies inside this outline, so the rim can be painted over it.
    const int steps = 90;
    cairo_new_sub_path(cr);
    for (int i = 0; i <= steps; ++i) {
        Pt p = b.outer.at(kPi + kPi * i / steps);
        if (i == 0)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
    }
    for (int i = 0; i <= steps; ++i) {
        Pt p = b.outer.at(kPi * i / steps);
        cairo_line_to(cr, p.x, p.y + b.wallH);
    }
    cairo_close_path(cr);
}

// The part of the frame in front of the animals: below the water's near edge
// (raised by `lift` so the edge's own outline belongs to the front).
void frontClip(cairo_t* cr, const Basin& b, double lift) {
    // Starts from an empty path, since anything left over would become part of the clip.
    cairo_new_path(cr);
    cairo_move_to(cr, -10, b.inner.lowerY(-10) - lift);
    // Follows the near inner edge in steps of 3. Beyond the basin's width lowerY returns the
    // centre height, so there the front takes in everything from the middle of the bath down. The
    // 10 units outside the frame keep the clip's own sides out of the picture.
    for (double x = -10; x <= kW + 10; x += 3) cairo_line_to(cr, x, b.inner.lowerY(x) - lift);
    cairo_line_to(cr, kW + 10, kH + 10);
    cairo_line_to(cr, -10, kH + 10);
    cairo_close_path(cr);
}

// A curve along the near half of a shape, lowered by dy (hoops, garlands).
void nearCurve(cairo_t* cr, const Shape& s, double dy) {
    // Runs from the right end to the left and stays open, so stroking it adds no line across the
    // bath. The path is left for the caller.
    const int steps = 90;
    cairo_new_sub_path(cr);
    for (int i = 0; i <= steps; ++i) {
        Pt p = s.at(kPi * i / steps);
        if (i == 0)
            cairo_move_to(cr, p.x, p.y + dy);
        else
            cairo_line_to(cr, p.x, p.y + dy);
    }
}

// Points spaced about `gap` apart along the near half (t in 0..pi) or the
// whole edge of a shape; returns the parameters.
std::vector<double> spaced(const Shape& s, double gap, double t0, double t1) {
    // Curve parameters are returned and not points, so callers can find the matching place on
    // another shape, such as the outer edge for a seam that starts on the inner one.
    std::vector<double> ts;
    Pt prev = s.at(t0);
    ts.push_back(t0);
    double acc = 0;
    const int steps = 720;
    for (int i = 1; i <= steps; ++i) {
        double t = t0 + (t1 - t0) * i / steps;
        Pt p = s.at(t);
        acc += std::hypot(p.x - prev.x, p.y - prev.y);
        prev = p;
        // Distance is summed over 720 short chords and a point is taken at the first sample past
        // gap. t0 is in the result and t1 normally is not, so on a full loop the last stretch back
        // to the start can be shorter than the others. Callers that need the end add 2 * pi
        // themselves.
        if (acc >= gap) {
            ts.push_back(t);
            acc = 0;
        }
    }
    return ts;
}

// Colours by role: top is the face of the rim, side the outer wall, inner the wall above the
// water, and water and waterDeep the near and far ends of the water gradient. detail is used for
// the lines of the ice and gold baths; other materials name their line colours where they draw
// them.
struct Look {
    Color top, side, inner, water, waterDeep, detail;
};

Look lookOf(Mat m) {
    switch (m) {
        case Mat::Wood:
            return {lighten(pal::wood, 0.18), pal::wood,    pal::woodDark, pal::water,
                    pal::waterDeep,           pal::woodDark};
        case Mat::Ice:
            return {mix(pal::white, pal::foam, 0.85),
                    mix(pal::sky, pal::white, 0.45),
                    mix(pal::bluegrey, pal::sky, 0.3),
                    mix(pal::water, pal::mint, 0.15),
                    pal::waterDeep,
                    pal::bluegrey};
        case Mat::Silver:
            return {pal::silver,    mix(pal::grey, pal::silver, 0.45),
                    pal::slate,     pal::water,
                    pal::waterDeep, pal::slate};
        case Mat::Gold:
            return {pal::gold,
                    mix(pal::gold, pal::ginger, 0.45),
                    darken(pal::caramel, 0.1),
                    mix(pal::water, pal::lemon, 0.12),
                    pal::waterDeep,
                    darken(pal::caramel, 0.2)};
        case Mat::Marble:
            return {pal::white,
                    mix(pal::cream, pal::white, 0.3),
                    mix(pal::grey, pal::sand, 0.4),
                    mix(pal::water, pal::mint, 0.3),
                    mix(pal::waterDeep, pal::teal, 0.3),
                    pal::grey};
        case Mat::Crystal:
            return {mix(pal::lilac, pal::white, 0.45),
                    mix(pal::lilac, pal::sky, 0.4),
                    pal::purple,
                    mix(pal::water, pal::lilac, 0.25),
                    mix(pal::waterDeep, pal::purple, 0.3),
                    pal::purple};
        case Mat::Rock:
            return {pal::grey,
                    pal::slate,
                    pal::charcoal,
                    mix(pal::water, pal::teal, 0.35),
                    mix(pal::waterDeep, pal::teal, 0.4),
                    pal::charcoal};
        case Mat::Christmas:
            return {pal::red,   darken(pal::leaf, 0.1), darken(pal::cherry, 0.25),
                    pal::water, pal::waterDeep,         pal::cherry};
    }
    return {};
}

// ---- Decorations behind the bath ---------------------------------------------

// A wooden bucket with a folded towel on its rim.
void bucket(cairo_t* cr, double x, double y, double s) {
    // Sizes are given for s = 1 around (x, y) and multiplied by s, so the bucket grows in place.
    // The sides narrow from 26 at the rim to 21 near the bottom.
    Figure f(kOutline);
    f.part(
        [=](cairo_t* c) {
            cairo_move_to(c, x - 26 * s, y - 30 * s);
            cairo_line_to(c, x + 26 * s, y - 30 * s);
            cairo_line_to(c, x + 21 * s, y + 14 * s);
            cairo_curve_to(c, x + 10 * s, y + 19 * s, x - 10 * s, y + 19 * s, x - 21 * s,
                           y + 14 * s);
            cairo_close_path(c);
        },
        pal::wood);
    f.part([=](cairo_t* c) { ellipse(c, x, y - 30 * s, 26 * s, 8 * s); }, lighten(pal::wood, 0.25));
    f.custom([=](cairo_t* c) {
        ellipse(c, x, y - 29 * s, 21 * s, 5.5 * s);
        fillFlat(c, pal::water);
        // Two hoops, 16 above and 4 below the reference point, each sagging by control points 5
        // lower to suggest a round side.
        for (double hy : {-16.0, 4.0}) {
            cairo_move_to(c, x - 24 * s, y + hy * s);
            cairo_curve_to(c, x - 8 * s, y + (hy + 5) * s, x + 8 * s, y + (hy + 5) * s, x + 24 * s,
                           y + hy * s);
            stroke(c, 4 * s, pal::cocoa);
        }
    });
    f.part([=](cairo_t* c) { roundRect(c, x - 6 * s, y - 44 * s, 34 * s, 16 * s, 6 * s); },
           pal::white);
    f.custom([=](cairo_t* c) {
        cairo_move_to(c, x - 2 * s, y - 40 * s);
        cairo_line_to(c, x + 24 * s, y - 40 * s);
        stroke(c, 2, pal::rose);
    });
    f.render(cr);
}

// The igloo dome of the ice baths: rows of ice blocks and a dark doorway.
void igloo(cairo_t* cr, double x, double y, double w, double h) {
    // A unit half circle stretched to w by h. The scaling is undone before anything is stroked, so
    // the outline keeps an even width; cairo keeps the path across the restore. Angles from pi to
    // 2 pi give the upper half because y grows downward.
    auto dome = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_save(c);
        cairo_translate(c, x, y);
        cairo_scale(c, w, h);
        cairo_arc(c, 0, 0, 1, kPi, 2 * kPi);
        cairo_restore(c);
        cairo_close_path(c);
    };
    cairo_save(cr);
    dome(cr);
    // Stroked at double width and then filled over, which hides the inner half of the line and
    // leaves an outline of kOutlineLarge outside the dome.
    strokeKeep(cr, kOutlineLarge * 2);
    fillShaded(cr, mix(pal::white, pal::foam, 0.55), 0.2, 0.22);
    dome(cr);
    // Block seams are allowed to overrun the curved side; this clip trims them.
    cairo_clip(cr);
    setColor(cr, alpha(pal::bluegrey, 0.9));
    cairo_set_line_width(cr, kInnerLine);
    for (int row = 1; row < 5; ++row) {
        double yy = y - h * row / 5.0;
        // Half the dome's width at that height, from the circle equation: at row 3 of 5 it is
        // sqrt(1 - 0.36) = 0.8 of w.
        double half = w * std::sqrt(1 - std::pow(row / 5.0, 2));
        cairo_move_to(cr, x - half, yy);
        cairo_line_to(cr, x + half, yy);
        cairo_stroke(cr);
        int n = 6 - row;
        for (int k = 0; k <= n * 2; ++k) {
            // Odd rows shift their joints by half a block, so joints do not line up from one
            // course to the next. Row 3 has n = 3 and seven joints; with w = 190 they are 304 / 7,
            // about 43, apart.
            double bx = x - half + (2 * half) * (k + (row % 2) * 0.5) / (n * 2 + 1);
            cairo_move_to(cr, bx, yy);
            cairo_line_to(cr, bx, yy + h / 5.0);
            cairo_stroke(cr);
        }
    }
    shine(cr, x - w * 0.45, y - h * 0.6, w * 0.22, h * 0.12, -0.6, 0.6);
    cairo_restore(cr);
    // Doorway.
    cairo_new_path(cr);
    // Drawn after the restore, so the dome's clip no longer cuts its outline. cairo_arc joins the
    // current point to its start by a straight line, which makes the left door post.
    cairo_move_to(cr, x - w * 0.2, y);
    cairo_arc(cr, x, y - h * 0.18, w * 0.2, kPi, 2 * kPi);
    cairo_line_to(cr, x + w * 0.2, y);
    cairo_close_path(cr);
    fillFlatKeep(cr, mix(pal::navy, pal::slate, 0.3));
    stroke(cr, kOutline);
}

// A silver tap with a curved neck pouring into the bath.
void tap(cairo_t* cr, double x, double y, Color metal) {
    Figure f(kOutline);
    f.part([=](cairo_t* c) { roundRect(c, x - 10, y - 70, 20, 74, 8); }, metal);
    f.part(
        [=](cairo_t* c) {
            // The neck ends at x + 44, and the stream below is centred at x + 43 so that it leaves
            // the mouth.
            tube(c, {{x, y - 62}, {x + 10, y - 84}, {x + 34, y - 86}, {x + 44, y - 66}}, 13, 11);
        },
        metal);
    f.part([=](cairo_t* c) { circle(c, x, y - 74, 9); }, lighten(metal, 0.2));
    f.custom([=](cairo_t* c) {
        // The stream reaches 20 below the tap's base. The bath is painted later and covers the
        // part that passes behind its outer edge.
        roundRect(c, x + 38, y - 62, 10, 82, 5);
        fillVertical(c, y - 60, y + 20, {{0, alpha(kPouring, 0.85)}, {1, alpha(kPouring, 0.2)}});
        shine(c, x - 3, y - 50, 3, 14, 0, 0.7);
    });
    f.render(cr);
}

// A chubby golden cat head that spouts water.
void catSpout(cairo_t* cr, double x, double y) {
    Figure f(kOutline);
    f.part(
        [=](cairo_t* c) {
            // Both ears are subpaths of one part. The head comes next and covers their lower
            // edges.
            cairo_move_to(c, x - 30, y - 22);
            cairo_line_to(c, x - 26, y - 52);
            cairo_line_to(c, x - 8, y - 34);
            cairo_close_path(c);
            cairo_move_to(c, x + 30, y - 22);
            cairo_line_to(c, x + 26, y - 52);
            cairo_line_to(c, x + 8, y - 34);
            cairo_close_path(c);
        },
        pal::gold);
    f.part([=](cairo_t* c) { superEllipse(c, x, y - 14, 34, 28, 2.3, 0.1); }, pal::gold);
    f.custom([=](cairo_t* c) {
        for (int sx : {-1, 1}) {
            cairo_move_to(c, x + sx * 17, y - 18);
            cairo_curve_to(c, x + sx * 14, y - 23, x + sx * 8, y - 23, x + sx * 6, y - 18);
            stroke(c, 3);
        }
        ellipse(c, x, y - 6, 9, 7);
        fillFlat(c, pal::cocoa);
        circle(c, x - 20, y - 8, 5);
        circle(c, x + 20, y - 8, 5);
        fillFlat(c, alpha(pal::blush, 0.5));
        shine(c, x - 14, y - 30, 10, 6, -0.5, 0.7);
        // The stream starts inside the mouth and widens from 10 to 20 while its alpha falls from
        // 0.9 to 0.15.
        cairo_move_to(c, x - 5, y - 4);
        cairo_curve_to(c, x - 6, y + 20, x - 9, y + 40, x - 10, y + 60);
        cairo_line_to(c, x + 10, y + 60);
        cairo_curve_to(c, x + 9, y + 40, x + 6, y + 20, x + 5, y - 4);
        cairo_close_path(c);
        fillVertical(c, y - 4, y + 60, {{0, alpha(kPouring, 0.9)}, {1, alpha(kPouring, 0.15)}});
    });
    f.render(cr);
}

// A short column with a capital and a base.
void column(cairo_t* cr, double x, double y, double h) {
    Figure f(kOutline);
    // The shaft comes first, so the capital and base cover its ends: the capital reaches 2 below
    // the shaft's top and the base starts 8 above its foot. The grooves stop short of both.
    f.part([=](cairo_t* c) { roundRect(c, x - 18, y - h, 36, h, 3); }, pal::white);
    f.part([=](cairo_t* c) { roundRect(c, x - 26, y - h - 14, 52, 16, 5); }, pal::cream);
    f.part([=](cairo_t* c) { roundRect(c, x - 25, y - 8, 50, 14, 4); }, pal::cream);
    f.custom([=](cairo_t* c) {
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(c, x + k * 9, y - h + 4);
            cairo_line_to(c, x + k * 9, y - 12);
            stroke(c, 2, alpha(pal::grey, 0.8));
        }
        shine(c, x - 10, y - h * 0.6, 4, h * 0.3, 0, 0.6);
    });
    f.render(cr);
}

// A cluster of crystal prisms.
void crystals(cairo_t* cr, double x, double y, double s) {
    struct P {
        double dx, h, w, tilt;
        Color c;
    };
    // Drawn in this order, with the outer prisms first and the tall middle one last, so it stands
    // in front. Negative tilt leans left and positive right, matching the sign of dx, which fans
    // the cluster outward.
    const P ps[] = {{-34, 70, 20, -0.35, pal::sky},
                    {34, 76, 20, 0.3, pal::pink},
                    {-16, 100, 24, -0.12, pal::lilac},
                    {16, 92, 22, 0.14, pal::mint},
                    {0, 128, 28, 0, mix(pal::lilac, pal::white, 0.3)}};
    for (const P& p : ps) {
        cairo_save(cr);
        // The origin moves to the middle of the prism's foot before turning, so it leans about its
        // base and the outline can be written around zero.
        cairo_translate(cr, x + p.dx * s, y);
        cairo_rotate(cr, p.tilt);
        double w = p.w * s, h = p.h * s;
        auto prism = [=](cairo_t* c) {
            cairo_move_to(c, -w, 0);
            // The shoulders lie w below the tip, so the point has 45 degree sides. For the middle
            // prism at s = 1, h = 128 and w = 28 put them at height 100, with a full width of 56.
            cairo_line_to(c, -w, -h + w);
            cairo_line_to(c, 0, -h);
            cairo_line_to(c, w, -h + w);
            cairo_line_to(c, w, 0);
            cairo_close_path(c);
        };
        prism(cr);
        strokeKeep(cr, kOutline * 2);
        fillShaded(cr, p.c, 0.3, 0.2);
        line(cr, 0, -h, 0, 0, kInnerLine, alpha(pal::white, 0.8));
        cairo_move_to(cr, -w, -h + w);
        cairo_line_to(cr, 0, -h + w * 1.6);
        cairo_line_to(cr, w, -h + w);
        stroke(cr, kInnerLine, alpha(pal::purple, 0.6));
        cairo_restore(cr);
    }
    sparkle(cr, x - 20 * s, y - 96 * s, 9);
    sparkle(cr, x + 30 * s, y - 60 * s, 7);
}

// A stone lantern.
void lantern(cairo_t* cr, double x, double y) {
    Figure f(kOutline);
    // Built from the ground up, with the base, post and lamp box each overlapping the one before
    // by 2, so no gap shows between their outlines.
    f.part([=](cairo_t* c) { roundRect(c, x - 22, y - 12, 44, 14, 4); }, pal::grey);
    f.part([=](cairo_t* c) { roundRect(c, x - 9, y - 50, 18, 40, 3); }, pal::grey);
    f.part([=](cairo_t* c) { roundRect(c, x - 20, y - 80, 40, 32, 5); }, pal::silver);
    f.part(
        [=](cairo_t* c) {
            cairo_move_to(c, x - 34, y - 80);
            cairo_curve_to(c, x - 14, y - 88, x - 8, y - 100, x, y - 108);
            cairo_curve_to(c, x + 8, y - 100, x + 14, y - 88, x + 34, y - 80);
            cairo_close_path(c);
        },
        pal::grey);
    f.part([=](cairo_t* c) { circle(c, x, y - 110, 6); }, pal::grey);
    f.custom([=](cairo_t* c) {
        roundRect(c, x - 10, y - 74, 20, 20, 3);
        fillFlat(c, pal::lemon);
        shine(c, x, y - 64, 16, 12, 0, 0.5);
        circle(c, x + 12, y - 8, 5);
        fillFlat(c, alpha(pal::leaf, 0.8));
    });
    f.render(cr);
}

// A small Christmas tree with a star and baubles.
void tree(cairo_t* cr, double x, double y, double s) {
    Figure f(kOutline);
    f.part([=](cairo_t* c) { roundRect(c, x - 9 * s, y - 16 * s, 18 * s, 20 * s, 3); }, pal::cocoa);
    for (int k = 0; k < 3; ++k) {
        // Tiers rise by 34 and narrow by 12: half-widths 52, 40 and 28 at s = 1. Each is 56 high,
        // so it covers the top 22 of the one below, and drawing upward puts the higher tier in
        // front.
        double by = y - 12 * s - k * 34 * s, hw = (52 - k * 12) * s;
        f.part(
            [=](cairo_t* c) {
                roundPolygon(c, {{x - hw, by}, {x + hw, by}, {x, by - 56 * s}}, 8 * s);
            },
            pal::leaf);
    }
    f.custom([=](cairo_t* c) {
        const Color balls[] = {pal::red, pal::gold, pal::sky, pal::rose, pal::lemon, pal::red};
        const double bp[][2] = {{-28, -20}, {22, -28}, {-8, -50}, {16, -66}, {-16, -84}, {6, -104}};
        // The count must match both arrays above; a colour and a position are paired by index.
        for (int i = 0; i < 6; ++i) {
            circle(c, x + bp[i][0] * s, y + bp[i][1] * s, 5.5 * s);
            fillShadedKeep(c, balls[i]);
            stroke(c, 1.6);
        }
    });
    f.part([=](cairo_t* c) { star(c, x, y - 132 * s, 16 * s, 7 * s, 5); }, pal::gold);
    f.render(cr);
}

void giftBox(cairo_t* cr, double x, double y, double w, double h, Color box, Color ribbon) {
    Figure f(kOutline);
    // y is the bottom of the box. The lid sticks out 3 on each side, and the ribbon runs from its
    // top edge down to the floor, so it has to be drawn after both.
    f.part([=](cairo_t* c) { roundRect(c, x - w / 2, y - h, w, h, 4); }, box);
    f.part([=](cairo_t* c) { roundRect(c, x - w / 2 - 3, y - h - 8, w + 6, 12, 4); },
           lighten(box, 0.15));
    f.custom([=](cairo_t* c) {
        cairo_rectangle(c, x - 4, y - h - 8, 8, h + 8);
        fillFlat(c, ribbon);
    });
    f.part(
        [=](cairo_t* c) {
            ellipse(c, x - 9, y - h - 12, 9, 6, -0.4);
            ellipse(c, x + 9, y - h - 12, 9, 6, 0.4);
        },
        ribbon);
    f.render(cr);
}

// ---- Rim and wall details ------------------------------------------------------

// Short seams across the rim band at points spaced `gap` apart.
void rimSeams(cairo_t* cr, const Basin& b, double gap, Color c, double w) {
    // The same t on both edges gives the two ends of a seam. All seams go into one path and are
    // stroked once, so translucent lines that touch do not darken each other.
    for (double t : spaced(b.inner, gap, 0, 2 * kPi)) {
        Pt a = b.inner.at(t), o = b.outer.at(t);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, o.x, o.y);
    }
    stroke(cr, w, c);
}

// Vertical seams on the outer wall (staves, bricks), on the near half.
void wallSeams(cairo_t* cr, const Basin& b, double gap, double y0, double y1, double phase, Color c,
               double w) {
    // Spacing is measured along the curve, so seams crowd together in x near the two ends, as they
    // would on a round wall.
    auto ts = spaced(b.outer, gap, 0, kPi);
    for (size_t i = 0; i < ts.size(); ++i) {
        Pt p = b.outer.at(ts[i]);
        // A nonzero phase does two things: it shifts the seams sideways and leaves out every
        // second point. With a gap of 44, the shifted course has seams about 88 apart along the
        // edge.
        if (phase != 0 && (i % 2) == 1) continue;
        cairo_move_to(cr, p.x + phase, p.y + y0);
        cairo_line_to(cr, p.x + phase, p.y + y1);
    }
    stroke(cr, w, c);
}

// Paints onto the outer wall, with positions measured down from the outer edge. The caller has
// clipped to the body, so shapes may run past the bottom or the sides.
void drawDetailsSide(cairo_t* cr, Mat m, const Basin& b, const Look& lk, Rand& rnd) {
    const double H = b.wallH;
    switch (m) {
        case Mat::Wood: {
            wallSeams(cr, b, 30, 0, H, 0, alpha(pal::woodDark, 0.7), kInnerLine);
            // With the wooden baths' wall of 40, the hoops sit 12 and 30 below the rim.
            for (double hy : {H * 0.3, H * 0.75}) {
                nearCurve(cr, b.outer, hy);
                // The same path is stroked wide and dark, then narrower in colour, which leaves a
                // border of 1.25 on both sides.
                strokeKeep(cr, 7, pal::outline);
                stroke(cr, 4.5, pal::caramel);
                // Nails along the hoop.
                for (double t : spaced(b.outer, 60, 0.1, kPi - 0.1)) {
                    Pt p = b.outer.at(t);
                    circle(cr, p.x, p.y + hy, 1.8);
                }
                fillFlat(cr, pal::lemon);
            }
            break;
        }
        case Mat::Ice: {
            nearCurve(cr, b.outer, H * 0.5);
            stroke(cr, kInnerLine, lk.detail);
            // Two courses of blocks meet at half height. The lower one is given a phase of 22,
            // half the gap, so its joints miss those above.
            wallSeams(cr, b, 44, 0, H * 0.5, 0, lk.detail, kInnerLine);
            wallSeams(cr, b, 44, H * 0.5, H, 22, lk.detail, kInnerLine);
            break;
        }
        case Mat::Silver: {
            nearCurve(cr, b.outer, H * 0.22);
            stroke(cr, 6, alpha(pal::white, 0.55));
            nearCurve(cr, b.outer, H * 0.8);
            stroke(cr, kInnerLine, alpha(pal::slate, 0.8));
            for (double t : spaced(b.outer, 56, 0.05, kPi - 0.05)) {
                Pt p = b.outer.at(t);
                circle(cr, p.x, p.y + H * 0.55, 3.2);
            }
            fillFlatKeep(cr, pal::white);
            stroke(cr, 1.4, pal::slate);
            break;
        }
        case Mat::Gold: {
            // Scallops under the rim and a row of gems.
            for (double t : spaced(b.outer, 34, 0, kPi)) {
                Pt p = b.outer.at(t);
                // Separate subpaths keep neighbouring scallops from being joined by straight
                // lines. Angles 0 to pi give the half that hangs down.
                cairo_new_sub_path(cr);
                cairo_arc(cr, p.x, p.y + 2, 10, 0, kPi);
            }
            stroke(cr, kInnerLine, lk.detail);
            int i = 0;
            const Color gems[] = {pal::rose, pal::teal, pal::blue};
            // Starting and ending 0.08 inside the half turn keeps gems off the extreme sides,
            // where the wall turns away. The three colours repeat along the row.
            for (double t : spaced(b.outer, 68, 0.08, kPi - 0.08)) {
                Pt p = b.outer.at(t);
                double gy = p.y + H * 0.6;
                roundPolygon(cr, {{p.x, gy - 9}, {p.x + 8, gy}, {p.x, gy + 9}, {p.x - 8, gy}}, 2);
                fillShadedKeep(cr, gems[i++ % 3], 0.45, 0.2);
                stroke(cr, 1.8);
                sparkle(cr, p.x - 2, gy - 3, 3.5);
            }
            break;
        }
        case Mat::Marble: {
            for (double t : spaced(b.outer, 76, 0.1, kPi - 0.1)) {
                Pt p = b.outer.at(t);
                // Panels leave 8 free above and below, so with the marble baths' wall of 34 they
                // are 18 high.
                roundRect(cr, p.x - 24, p.y + 8, 48, H - 16, 7);
            }
            stroke(cr, kInnerLine, alpha(pal::grey, 0.85));
            break;
        }
        case Mat::Crystal: {
            auto ts = spaced(b.outer, 36, 0, kPi);
            // Written as i + 1 < size because size() - 1 would wrap around for an empty list.
            for (size_t i = 0; i + 1 < ts.size(); ++i) {
                Pt p = b.outer.at(ts[i]), q = b.outer.at(ts[i + 1]);
                double mx = (p.x + q.x) / 2, my = (p.y + q.y) / 2;
                cairo_move_to(cr, p.x, p.y);
                cairo_line_to(cr, mx, my + H);
                cairo_line_to(cr, q.x, q.y);
                cairo_close_path(cr);
                fillFlat(cr, alpha(i % 2 ? pal::white : pal::purple, i % 2 ? 0.35 : 0.18));
                // The fill used up the path, so the two slanted sides are drawn again. It stays
                // open, which leaves the top edge without a line under the rim.
                cairo_move_to(cr, p.x, p.y);
                cairo_line_to(cr, mx, my + H);
                cairo_line_to(cr, q.x, q.y);
                stroke(cr, 1.5, alpha(pal::purple, 0.6));
            }
            break;
        }
        case Mat::Christmas: {
            // A garland of tinsel with baubles hanging along the wall.
            auto ts = spaced(b.outer, 60, 0, kPi);
            for (size_t i = 0; i + 1 < ts.size(); ++i) {
                Pt p = b.outer.at(ts[i]), q = b.outer.at(ts[i + 1]);
                cairo_move_to(cr, p.x, p.y + 8);
                // The ends hang 8 below the edge and the control points at 0.75 of the wall. For a
                // wall of 34 and level ends, the middle of the loop hangs 0.25 * 8 + 0.75 * 25.5,
                // about 21, below it.
                cairo_curve_to(cr, p.x + (q.x - p.x) * 0.3, p.y + H * 0.75, q.x - (q.x - p.x) * 0.3,
                               q.y + H * 0.75, q.x, q.y + 8);
            }
            strokeKeep(cr, 9, pal::outline);
            stroke(cr, 6, pal::gold);
            const Color balls[] = {pal::red, pal::sky, pal::white, pal::rose};
            // Runs over all points, one more than there are loops, so both ends of the garland get
            // a bauble too.
            for (size_t i = 0; i < ts.size(); ++i) {
                Pt p = b.outer.at(ts[i]);
                circle(cr, p.x, p.y + 14, 7);
                fillShadedKeep(cr, balls[i % 4], 0.4, 0.2);
                stroke(cr, 2);
                shine(cr, p.x - 2.5, p.y + 11, 2.5, 2, 0, 0.9);
            }
            break;
        }
        case Mat::Rock:
            break;
    }
    (void)rnd;
}

// Paints onto the rim. The caller clips to the outer edge but not to the inner one: what strays
// inward is covered by the water, which must therefore be painted afterwards.
void drawDetailsTop(cairo_t* cr, Mat m, const Basin& b, const Look& lk, Rand& rnd) {
    switch (m) {
        case Mat::Wood: {
            rimSeams(cr, b, 44, alpha(pal::woodDark, 0.75), kInnerLine);
            // Grain.
            for (double t : spaced(b.inner, 23, 0, 2 * kPi)) {
                Pt a = b.inner.at(t), o = b.outer.at(t);
                // Places each grain line between 30 and 70 percent of the way across the rim,
                // clear of both edges.
                double k = rnd.uniform(0.3, 0.7);
                Pt p{a.x + (o.x - a.x) * k, a.y + (o.y - a.y) * k};
                // Half of the grain line, turned to run along the rim. The smaller y factor
                // flattens it to suit the slanted view.
                Pt d{std::cos(t + kPi / 2) * 7, std::sin(t + kPi / 2) * 3};
                cairo_move_to(cr, p.x - d.x, p.y - d.y);
                cairo_line_to(cr, p.x + d.x, p.y + d.y);
            }
            stroke(cr, 1.4, alpha(pal::brown, 0.45));
            break;
        }
        case Mat::Ice:
            rimSeams(cr, b, 40, alpha(lk.detail, 0.8), kInnerLine);
            break;
        case Mat::Silver: {
            Shape mid = b.acrossRim(0.5);
            mid.path(cr);
            stroke(cr, 3, alpha(pal::white, 0.75));
            break;
        }
        case Mat::Gold: {
            Shape mid = b.acrossRim(0.5);
            mid.path(cr);
            stroke(cr, 2.2, alpha(darken(pal::caramel, 0.1), 0.6));
            for (double t : spaced(mid, 90, 0, 2 * kPi)) {
                Pt p = mid.at(t);
                sparkle(cr, p.x, p.y, 6, alpha(pal::white, 0.95));
            }
            break;
        }
        case Mat::Marble: {
            // Soft grey veins across the rim.
            for (int i = 0; i < 26; ++i) {
                double t = rnd.uniform(0, 2 * kPi);
                // The outer end is taken slightly further round than the inner one, so the veins
                // slant.
                Pt a = b.inner.at(t), o = b.outer.at(t + 0.05);
                cairo_move_to(cr, a.x, a.y);
                cairo_curve_to(cr, a.x + rnd.uniform(-14, 14), a.y + rnd.uniform(-6, 6),
                               o.x + rnd.uniform(-14, 14), o.y + rnd.uniform(-6, 6), o.x, o.y);
            }
            stroke(cr, 1.6, alpha(pal::slate, 0.55));
            // A gold inlay along the middle of the rim.
            Shape mid = b.acrossRim(0.55);
            mid.path(cr);
            stroke(cr, 2.4, alpha(pal::gold, 0.9));
            break;
        }
        case Mat::Crystal: {
            auto ts = spaced(b.inner, 30, 0, 2 * kPi);
            for (size_t i = 0; i < ts.size(); ++i) {
                // The last facet closes the ring by using 2 * pi, since spaced leaves the end out.
                double t0 = ts[i], t1 = i + 1 < ts.size() ? ts[i + 1] : 2 * kPi;
                // A triangle with its base on the inner edge and its tip on the outer edge at the
                // middle parameter. The gap of 30 is repeated in rimSeams below so that the seams
                // start at the corners of these facets.
                Pt a = b.inner.at(t0), c = b.inner.at(t1), o = b.outer.at((t0 + t1) / 2);
                cairo_move_to(cr, a.x, a.y);
                cairo_line_to(cr, o.x, o.y);
                cairo_line_to(cr, c.x, c.y);
                cairo_close_path(cr);
                fillFlat(cr, alpha(i % 2 ? pal::white : pal::sky, i % 2 ? 0.45 : 0.3));
            }
            rimSeams(cr, b, 30, alpha(pal::purple, 0.45), 1.4);
            for (double t : spaced(b.outer, 70, 0.3, 2 * kPi)) {
                Pt p = b.outer.at(t);
                sparkle(cr, p.x, p.y - 3, 6);
            }
            break;
        }
        case Mat::Christmas: {
            // Candy-cane stripes.
            auto ts = spaced(b.inner, 22, 0, 2 * kPi);
            // Takes every second interval, leaving the red rim as the other stripe.
            for (size_t i = 0; i + 1 < ts.size(); i += 2) {
                Pt a = b.inner.at(ts[i]), a2 = b.inner.at(ts[i + 1]);
                double tm = i + 2 < ts.size() ? ts[i + 2] : 2 * kPi;
                // The outer side is one interval ahead of the inner side, which gives the slant.
                // If there is no further point, the full turn stands in for it.
                Pt o = b.outer.at(ts[i + 1]), o2 = b.outer.at(tm);
                cairo_move_to(cr, a.x, a.y);
                cairo_line_to(cr, a2.x, a2.y);
                cairo_line_to(cr, o2.x, o2.y);
                cairo_line_to(cr, o.x, o.y);
                cairo_close_path(cr);
            }
            fillFlat(cr, pal::white);
            break;
        }
        case Mat::Rock:
            break;
    }
}

// Snow drifts along the back of the rim and little caps along the front.
void snowOnRim(cairo_t* cr, const Basin& b, double amount) {
    // Puts all the drifts into one path before drawing.
    for (double t : spaced(b.outer, 26, 0, 2 * kPi)) {
        Pt o = b.outer.at(t), a = b.inner.at(t);
        bool back = std::sin(t) < 0;
        // Far drifts are larger than near ones, 13 against 8, as the near rim would otherwise
        // vanish under snow. With amount 1 the ellipses are 19.5 by 10.4 and 12 by 6.4.
        double r = (back ? 13 : 8) * amount;
        Pt p{a.x + (o.x - a.x) * 0.6, a.y + (o.y - a.y) * 0.6 - 2};
        ellipse(cr, p.x, p.y, r * 1.5, r * 0.8);
    }
    // One double-width stroke followed by one fill hides the outlines between overlapping drifts,
    // so the snow reads as a single mass with an edge around it.
    strokeKeep(cr, kOutline * 2);
    fillFlat(cr, pal::white);
}

// Icicles hanging from the near rim.
void icicles(cairo_t* cr, const Basin& b, double len) {
    int i = 0;
    for (double t : spaced(b.outer, 22, 0.15, kPi - 0.15)) {
        Pt p = b.outer.at(t);
        // Varies the length without random numbers: (i * 7) % 5 runs 0, 2, 4, 1, 3. With len = 22
        // that gives about 12, 17, 22, 15 and 20, then repeats.
        double l = len * (0.55 + 0.45 * ((i * 7) % 5) / 4.0);
        ++i;
        cairo_move_to(cr, p.x - 6, p.y - 1);
        cairo_line_to(cr, p.x + 6, p.y - 1);
        cairo_line_to(cr, p.x, p.y + l);
        cairo_close_path(cr);
    }
    strokeKeep(cr, 2.5);
    fillFlat(cr, mix(pal::sky, pal::foam, 0.95));
}

// ---- The water -----------------------------------------------------------------

void drawWater(cairo_t* cr, const Basin& b, const Look& lk, Rand& rnd) {
    // The water shape is as large as the opening but 12 lower. The clip to the inner edge cuts it
    // off at the near side, while at the far side it leaves a strip of wall in view.
    const Shape& w = b.water;
    cairo_save(cr);
    b.inner.path(cr);
    cairo_clip(cr);
    // Inner wall of the far side.
    b.inner.path(cr);
    fillFlat(cr, lk.inner);
    // A dark copy 5 lower tints the wall below its top 5 units, like shade under the rim. The
    // water then covers the rest of it.
    b.inner.moved(5).path(cr);
    fillFlat(cr, alpha(pal::outline, 0.18));
    // Water: deeper far away, light toward the viewer and the top left.
    w.path(cr);
    fillVertical(cr, w.cy - w.ry, w.cy + w.ry,
                 {{0, alpha(lk.waterDeep, 1)},
                  {0.35, alpha(lk.water, 1)},
                  {1, alpha(lighten(lk.water, 0.12), 1)}});
    // Far edge line where the water meets the wall.
    w.path(cr);
    stroke(cr, 2.5, alpha(pal::foam, 0.7));
    // Light from the top left.
    shine(cr, w.cx - w.rx * 0.45, w.cy - w.ry * 0.35, w.rx * 0.35, w.ry * 0.22, -0.25, 0.28);
    // Ripples.
    for (int i = 0; i < 16 + int(w.rx * w.ry / 3000); ++i) {
        double x = rnd.uniform(w.cx - w.rx, w.cx + w.rx);
        double y = rnd.uniform(w.cy - w.ry, w.cy + w.ry);
        // Points outside or close to the edge are dropped, not drawn again, so the loop count is a
        // limit and the number of ripples varies.
        if (w.level(x, y) > 0.8) continue;
        double l = rnd.uniform(10, 22);
        cairo_move_to(cr, x - l, y);
        cairo_curve_to(cr, x - l * 0.4, y - 4, x + l * 0.4, y - 4, x + l, y);
        stroke(cr, 2.2, alpha(pal::white, 0.5));
    }
    for (int i = 0; i < 10; ++i) {
        double x = rnd.uniform(w.cx - w.rx, w.cx + w.rx);
        double y = rnd.uniform(w.cy - w.ry, w.cy + w.ry);
        if (w.level(x, y) > 0.75) continue;
        sparkle(cr, x, y, rnd.uniform(3, 6), alpha(pal::white, 0.85));
    }
    // The clip has to go before the edge is outlined, or the outer half of that line would be
    // lost.
    cairo_restore(cr);
    b.inner.path(cr);
    stroke(cr, 3);
}

// Steam rising off the water, drawn behind the animals.
void steam(cairo_t* cr, const Basin& b, Rand& rnd) {
    const Shape& w = b.water;
    // A wider bath gets more wisps: a water half-width of 240 gives 4 + 4 = 8.
    int n = 4 + int(w.rx / 60);
    for (int i = 0; i < n; ++i) {
        // Each wisp has its own strip of the middle 80 percent of the width and is placed at
        // random within it, so they stay spread out. For a half-width of 240 and eight wisps a
        // strip is 48 wide.
        double x = w.cx - w.rx * 0.8 + 1.6 * w.rx * (i + rnd.uniform(0.2, 0.8)) / n;
        double y = w.cy - w.ry * rnd.uniform(0.1, 0.7);
        for (int k = 0; k < 3; ++k) {
            // Three puffs rise by 18 each and shrink from 13 to 7 while fading; the sine sways
            // them sideways, differently for each wisp.
            circle(cr, x + std::sin(k * 1.7 + i) * 8, y - k * 18, 13 - k * 3);
            fillFlat(cr, alpha(pal::white, 0.16 - k * 0.03));
        }
    }
}

// ---- Boulders (stone bath) -----------------------------------------------------

void boulder(cairo_t* cr, double x, double y, double r, Rand& rnd, bool moss) {
    std::vector<Pt> pts;
    // Seven corners with uneven angle and distance, stretched in x and flattened in y, then joined
    // by a smooth curve, make an irregular stone.
    int n = 7;
    for (int i = 0; i < n; ++i) {
        double a = 2 * kPi * i / n + rnd.uniform(-0.2, 0.2);
        double rr = r * rnd.uniform(0.85, 1.1);
        pts.push_back({x + std::cos(a) * rr * 1.25, y + std::sin(a) * rr * 0.82});
    }
    smoothClosed(cr, pts);
    // Stroke, fill and clip each use up the path. The random outline is kept here to be put back
    // for each step, and the copy must be freed with cairo_path_destroy below.
    cairo_path_t* p = cairo_copy_path(cr);
    stroke(cr, kOutline * 2);
    cairo_append_path(cr, p);
    Color base = mix(pal::grey, pal::slate, rnd.uniform(0, 0.6));
    fillShaded(cr, base, 0.3, 0.2);
    if (moss) {
        // The moss is clipped to the stone, and save and restore confine that clip to it.
        cairo_save(cr);
        cairo_append_path(cr, p);
        cairo_clip(cr);
        ellipse(cr, x - r * 0.3, y - r * 0.75, r * 0.8, r * 0.35);
        fillFlat(cr, alpha(pal::green, 0.85));
        cairo_restore(cr);
    }
    cairo_append_path(cr, p);
    stroke(cr, kInnerLine);
    cairo_path_destroy(p);
    shine(cr, x - r * 0.45, y - r * 0.35, r * 0.35, r * 0.2, -0.5, 0.4);
}

void rockRim(cairo_t* cr, const Basin& b, bool nearHalf, Rand& rnd) {
    // The stones are centred a little outside the inner edge, so they overlap the water line and
    // hide it.
    Shape mid = b.inner.grown(10, 7);
    auto ts = spaced(mid, 40, 0, 2 * kPi);
    std::vector<Pt> pos;
    for (double t : ts) {
        bool isNear = std::sin(t) >= 0;
        // Splits the ring by the sign of the sine. drawBath calls this twice, with the water
        // painted in between, so far stones lie behind the water and near ones in front.
        if (isNear != nearHalf) continue;
        pos.push_back(mid.at(t));
    }
    // From far to near, so that a stone lower in the picture overlaps the one behind it.
    std::sort(pos.begin(), pos.end(), [](const Pt& a, const Pt& c) { return a.y < c.y; });
    for (const Pt& p : pos) {
        double r = rnd.uniform(18, 24);
        double y = nearHalf ? p.y + 8 : p.y - 4;
        // A second stone, 22 lower and slightly smaller, stands in for the wall, which this bath
        // does not have. It is drawn first so the upper stone rests on it.
        if (nearHalf) boulder(cr, p.x + rnd.uniform(-4, 4), y + 22, r * 0.9, rnd, false);
        boulder(cr, p.x, y, r, rnd, rnd.uniform(0, 1) < 0.35);
    }
}

// ---- Things floating on the water --------------------------------------------------

// One floater of the material's theme, centred at (x, y), about 26 px wide.
void floater(cairo_t* cr, Mat m, double x, double y, int k, Rand& rnd) {
    // k is the floater's running number and varies colour or angle for some materials, so
    // neighbours in the list are not identical.
    Figure f(kOutlineSmall);
    switch (m) {
        case Mat::Wood:  // a yuzu with its leaf
            f.part([=](cairo_t* c) { ellipse(c, x + 9, y - 9, 7, 3.5, -0.6); }, pal::leaf);
            f.part([=](cairo_t* c) { circle(c, x, y, 11); }, mix(pal::lemon, pal::ginger, 0.35));
            f.custom([=](cairo_t* c) { shine(c, x - 4, y - 4, 4, 3, -0.6, 0.7); });
            break;
        case Mat::Ice:  // a little ice floe
            f.part(
                [=](cairo_t* c) {
                    roundPolygon(c,
                                 {{x - 14, y},
                                  {x - 6, y - 8},
                                  {x + 10, y - 7},
                                  {x + 15, y + 2},
                                  {x + 4, y + 8},
                                  {x - 10, y + 7}},
                                 3);
                },
                pal::white);
            f.custom([=](cairo_t* c) { sparkle(c, x + 4, y - 2, 4, pal::sky); });
            break;
        case Mat::Silver:  // foam bubbles
            // rnd is captured by reference, so the bubbles draw from the caller's stream and later
            // floaters differ from this one.
            f.custom([=, &rnd](cairo_t* c) {
                for (int i = 0; i < 4; ++i) {
                    double bx = x + rnd.uniform(-10, 10), by = y + rnd.uniform(-5, 5);
                    double r = rnd.uniform(4, 7);
                    circle(c, bx, by, r);
                    fillFlatKeep(c, alpha(pal::white, 0.85));
                    stroke(c, 1.5, alpha(pal::bluegrey, 0.9));
                }
            });
            break;
        case Mat::Gold:  // a golden duck with a tiny crown
            f.part([=](cairo_t* c) { ellipse(c, x, y + 2, 13, 8); }, pal::gold);
            f.part([=](cairo_t* c) { circle(c, x + 6, y - 8, 7); }, pal::gold);
            f.part([=](cairo_t* c) { ellipse(c, x + 14, y - 7, 4, 2.5); }, pal::orange);
            f.custom([=](cairo_t* c) {
                circle(c, x + 8, y - 9, 1.6);
                fillFlat(c, pal::ink);
                cairo_move_to(c, x + 1, y - 14);
                cairo_line_to(c, x + 3, y - 19);
                cairo_line_to(c, x + 6, y - 15);
                cairo_line_to(c, x + 9, y - 19);
                cairo_line_to(c, x + 11, y - 14);
                cairo_close_path(c);
                fillFlat(c, pal::rose);
                shine(c, x - 5, y - 1, 5, 3, -0.3, 0.7);
            });
            break;
        case Mat::Marble:  // rose petals
            f.custom([=](cairo_t* c) {
                for (int i = 0; i < 3; ++i) {
                    double a = k * 1.3 + i * 2.1;
                    ellipse(c, x + std::cos(a) * 8, y + std::sin(a) * 4, 6, 4, a);
                    fillShadedKeep(c, i == 1 ? pal::pink : pal::rose);
                    stroke(c, 1.4, alpha(pal::outline, 0.7));
                }
            });
            break;
        case Mat::Crystal:  // a floating gem
            f.part(
                [=](cairo_t* c) {
                    roundPolygon(c,
                                 {{x - 11, y - 3},
                                  {x - 6, y - 9},
                                  {x + 6, y - 9},
                                  {x + 11, y - 3},
                                  {x, y + 10}},
                                 1.5);
                },
                k % 2 ? pal::pink : pal::sky);
            f.custom([=](cairo_t* c) {
                cairo_move_to(c, x - 11, y - 3);
                cairo_line_to(c, x + 11, y - 3);
                stroke(c, 1.4, alpha(pal::white, 0.9));
                sparkle(c, x - 3, y - 5, 4);
            });
            break;
        case Mat::Rock:  // an autumn leaf
            f.part([=](cairo_t* c) { star(c, x, y, 12, 6, 5, k * 0.7); },
                   k % 2 ? pal::orange : pal::red);
            break;
        case Mat::Christmas:  // a floating bauble
            f.part([=](cairo_t* c) { circle(c, x, y, 9); }, k % 2 ? pal::gold : pal::red);
            f.part([=](cairo_t* c) { roundRect(c, x - 3.5, y - 13, 7, 5, 1.5); }, pal::silver);
            f.custom([=](cairo_t* c) { shine(c, x - 3, y - 3, 3, 2.2, -0.6, 0.9); });
            break;
    }
    f.render(cr);
}

// Scatters a few floaters over free water: clear of every seat's animal, of
// the far wall and of each other.
void floaters(cairo_t* cr, const BathArt& art, const Basin& b) {
    // A stream of its own, apart from the one in drawBath, so that changing the floaters leaves
    // the ripples and steam as they were.
    Rand rnd(std::uint64_t(art.seats) * 131 + std::uint64_t(art.mat) * 7 + 3);
    std::vector<Pt> placed;
    const auto seats = layout(art.seats);
    const double wl = art.small ? 7 + 0.9 * 27 : 27;
    // The target is 4 floaters for 10 seats and 8 for 50. A crowded bath can end up with fewer, as
    // the search stops after 600 tries.
    const int want = 3 + art.seats / 10;
    for (int tries = 0; tries < 600 && int(placed.size()) < want; ++tries) {
        double x = rnd.uniform(14, kW - 14),
               y = rnd.uniform(b.water.cy - b.water.ry, b.water.cy + b.water.ry);
        // The second test looks 14 higher, near the floater's top, so that it does not overlap the
        // far wall.
        if (b.water.level(x, y) > 0.8 || b.inner.level(x, y - 14) > 0.85) continue;
        bool ok = true;
        for (const Seat& s : seats) {
            double dx = (s.x - kDX) - x, dy = (s.y - kDY + wl) - y;
            // With an animal's water line at row 300, this rejects rows between 274 and 334 within
            // 64 to either side. The larger reach below keeps floaters from lying across its
            // front.
            if (std::fabs(dx) < 64 && dy > -34 && dy < 26) ok = false;
        }
        for (const Pt& p : placed)
            if (std::hypot(p.x - x, p.y - y) < 70) ok = false;
        if (!ok) continue;
        placed.push_back({x, y});
    }
    int k = 0;
    // Drawing starts once all places are chosen, so random numbers used by floater do not affect
    // where the others go.
    for (const Pt& p : placed) {
        // A soft ring on the water around each floater.
        ellipse(cr, p.x, p.y + 4, 18, 6);
        stroke(cr, 1.8, alpha(pal::white, 0.7));
        floater(cr, art.mat, p.x, p.y, k++, rnd);
    }
}

// ---- One bath -------------------------------------------------------------------

void backDecor(cairo_t* cr, Mat m, const Basin& b) {
    const Shape& o = b.outer;
    // The far edge of the rim. Decor is anchored to it and reaches a little below, so the bath,
    // painted next, hides the foot.
    double topY = o.cy - o.ry;
    switch (m) {
        case Mat::Wood:
            // The limit of 520 keeps the bucket inside the 576 wide frame when the bath is broad.
            bucket(cr, std::min(o.cx + o.rx * 0.72, 520.0), topY + o.ry * 0.22, 1.0);
            break;
        case Mat::Ice:
            igloo(cr, o.cx, topY + 26, std::min(o.rx * 0.55, 190.0), 120);
            break;
        case Mat::Silver:
            tap(cr, o.cx + 120, topY + 30, pal::silver);
            break;
        case Mat::Gold:
            catSpout(cr, o.cx, topY + 2);
            break;
        case Mat::Marble:
            // The capital reaches 26 to each side, so the limits 40 and 536 leave 14 free at both
            // edges of the frame.
            column(cr, std::max(o.cx - o.rx * 0.74, 40.0), topY + 40, 130);
            column(cr, std::min(o.cx + o.rx * 0.74, 536.0), topY + 40, 130);
            break;
        case Mat::Crystal:
            crystals(cr, o.cx, topY + 30, 1.0);
            break;
        case Mat::Rock:
            lantern(cr, 70, topY + 36);
            break;
        case Mat::Christmas:
            tree(cr, 470, topY + 40, 1.0);
            giftBox(cr, 80, topY + 40, 40, 32, pal::red, pal::gold);
            giftBox(cr, 122, topY + 44, 30, 26, pal::sky, pal::white);
            break;
    }
}

// Paints one whole bath in either pass; front differs by the clip and by leaving out decor,
// floaters and steam.
void drawBath(cairo_t* cr, const BathArt& art, bool front) {
    const Basin b = fitBasin(art.seats, art.small);
    const Look lk = lookOf(art.mat);
    // Both passes start the same stream, so wood grain, marble veins and ripples fall in the same
    // places and the front picture lines up with the back one.
    Rand rnd(std::uint64_t(art.seats) * 31 + std::uint64_t(art.mat));
    if (front) {
        frontClip(cr, b, art.mat == Mat::Rock ? 12 : 2.5);
        // The clip stays in force after the return. A caller that goes on drawing on the same
        // context has to wrap the call in save and restore, or paint the front last.
        cairo_clip(cr);
    }
    // Shadow on the floor.
    softShadow(cr, b.outer.cx + 5, b.outer.cy + b.wallH + 4, b.outer.rx + 4, b.outer.ry * 0.9,
               0.12);
    if (!front) backDecor(cr, art.mat, b);

    // The water, and on the back part what floats on it and the steam.
    auto water = [&] {
        drawWater(cr, b, lk, rnd);
        if (!front) {
            // These belong to the back picture so that the animals appear in front of them.
            floaters(cr, art, b);
            steam(cr, b, rnd);
        }
    };
    if (art.mat == Mat::Rock) {
        rockRim(cr, b, false, rnd);
        water();
        rockRim(cr, b, true, rnd);
        return;
    }
    bodyPath(cr, b);
    // Comes before the fill, which covers the inner half of this line and leaves kOutlineLarge
    // outside the body.
    stroke(cr, kOutlineLarge * 2);
    cairo_save(cr);
    bodyPath(cr, b);
    cairo_clip(cr);
    // Clipping used up the path, so it is built again for the fill.
    bodyPath(cr, b);
    fillShaded(cr, lk.side, 0.2, 0.22);
    drawDetailsSide(cr, art.mat, b, lk, rnd);
    cairo_restore(cr);

    b.outer.path(cr);
    // Fills the whole outer shape, opening included; the inner wall and the water are painted over
    // the middle later.
    fillShaded(cr, lk.top, 0.25, 0.12);
    cairo_save(cr);
    b.outer.path(cr);
    cairo_clip(cr);
    drawDetailsTop(cr, art.mat, b, lk, rnd);
    cairo_restore(cr);
    b.outer.path(cr);
    stroke(cr, kInnerLine);
    // After the rim, so the snow lies on it and the icicles hang over the wall; before the water,
    // which covers drifts that reach past the inner edge.
    if (art.mat == Mat::Ice || art.mat == Mat::Christmas) {
        snowOnRim(cr, b, art.mat == Mat::Ice ? 1.0 : 0.9);
        icicles(cr, b, art.mat == Mat::Ice ? 22 : 14);
    }
    water();
}

void build(Area& a) {
    for (const BathArt& art : kBaths) {
        for (bool front : {false, true}) {
            Picture p;
            p.name = front ? art.front : art.back;
            p.width = kW;
            p.height = kH;
            p.xorigin = kOX;
            p.yorigin = kOY;
            p.bbox = Box{0, 0, kW, kH};
            // art is captured by copy, so the callback does not depend on the loop variable when
            // it is run later.
            p.draw = [art, front](cairo_t* cr, int) { drawBath(cr, art, front); };
            a.pictures.push_back(std::move(p));
        }
    }
}

}  // namespace

void drawBathMiniature(cairo_t* cr, int index, double cx, double cy, double width) {
    // An index outside the table falls back to the first bath.
    const BathArt& art = kBaths[index >= 0 && index < kBathArtCount ? index : 0];
    const Basin b = fitBasin(art.seats, art.small);
    // The full outer width plus 20 on each side. For a half-width of 200 that is 440, so a width
    // of 110 gives a scale of 0.25. width must be above zero, because cairo cannot work with a
    // zero scale.
    const double w = 2 * b.outer.rx + 40;
    const double s = width / w;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    // Cairo applies the latest transform first to the coordinates: the middle of the bath,
    // counting half the wall, moves to the origin, is scaled there and then goes to (cx, cy).
    cairo_translate(cr, -b.outer.cx, -(b.outer.cy + b.wallH / 2));
    drawBath(cr, art, false);
    // The front has to come second, both to lie over the back and because its clip lasts until the
    // restore.
    drawBath(cr, art, true);
    cairo_restore(cr);
}

ARTGEN_AREA("baths", build, "../../src/bath/seat_layouts.h");

}  // namespace artgen
