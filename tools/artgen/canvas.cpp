/*
 * Turns simple shape parameters into cairo drawing in two steps: path builders append a closed
 * sub-path to the context's current path, and paint functions then fill or stroke whatever path is
 * there. The two steps meet only through that current path, so a leftover path is painted along
 * with the next shape, and the Keep variants leave it in place on purpose. Figure stores path
 * functions with their colours and replays them in the order they were added, outlines first. Rand
 * is separate and depends only on its seed.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace artgen {

// Blends all four channels linearly, so 0.2 and 0.6 at t = 0.25 give 0.3. t is not clamped; a
// value outside 0..1 extrapolates past the two colours.
Color mix(Color a, Color b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
Color lighten(Color c, double t) {
    // The target takes the alpha of c, so the blend changes the colour but leaves the opacity as
    // it was. darken does the same.
    Color w = hex(0xfffbf0, c.a);
    return mix(c, w, t);
}
Color darken(Color c, double t) {
    Color d = hex(0x2e1f2c, c.a);
    return mix(c, d, t);
}
Color alpha(Color c, double a) {
    c.a = a;
    return c;
}

void setColor(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    // A radius of zero would make the scale below non-invertible and put the context into an error
    // state, so such an ellipse adds nothing to the path.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // The path is not part of the saved state, so the ellipse survives the restore. Undoing the
    // scale before anyone strokes keeps the line equally wide all round.
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    ellipse(cr, cx, cy, r, r);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is capped at half the shorter side so that opposite corners can't overlap: 78 x
    // 40 with r = 30 gets 20, which makes the short ends half circles. cairo_arc draws the
    // straight sides itself by joining each arc to the one before.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void superEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double n, double cheek,
                  double chin) {
    const int steps = 96;
    std::vector<Pt> pts;
    pts.reserve(steps);
    for (int i = 0; i < steps; ++i) {
        double t = 2 * kPi * i / steps;
        double c = std::cos(t), s = std::sin(t);
        // Raising cosine and sine to 2/n makes |x|^n + |y|^n equal cos² + sin² = 1. The power is
        // taken of the absolute value and the sign put back, since a negative base with a
        // fractional exponent gives NaN. n = 2 is a plain ellipse and a larger n is squarer.
        double x = std::copysign(std::pow(std::fabs(c), 2.0 / n), c);
        double y = std::copysign(std::pow(std::fabs(s), 2.0 / n), s);
        if (y > 0) {
            // Lower half: cheeks bulge out around the middle, the chin narrows at the bottom.
            x *= 1 + cheek * std::sin(y * kPi * 0.75) - chin * y * y;
        }
        pts.push_back({cx + rx * x, cy + ry * y});
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (int i = 1; i < steps; ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

void smoothClosed(cairo_t* cr, const std::vector<Pt>& p) {
    const size_t n = p.size();
    if (n < 3) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        // Indices wrap round, so the last segment leads back to the first point without a kink.
        // Adding n before subtracting 1 keeps the unsigned index from underflowing at i = 0.
        const Pt& p0 = p[(i + n - 1) % n];
        const Pt& p1 = p[i];
        const Pt& p2 = p[(i + 1) % n];
        const Pt& p3 = p[(i + 2) % n];
        // Catmull-Rom tangents are half the distance between a point's neighbours, and a Bezier
        // control point lies a third of the tangent away, which gives the division by 6.
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                       p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

void roundPolygon(cairo_t* cr, const std::vector<Pt>& p, double radius) {
    const size_t n = p.size();
    if (n < 3) return;
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < n; ++i) {
        const Pt& a = p[(i + n - 1) % n];
        const Pt& b = p[i];
        const Pt& c = p[(i + 1) % n];
        double l1 = std::hypot(a.x - b.x, a.y - b.y), l2 = std::hypot(c.x - b.x, c.y - b.y);
        // Each corner may use at most half of both its edges, so the cuts of two neighbouring
        // corners never cross. Neighbouring points must differ, because the edge lengths are
        // divisors just below.
        double r = std::min({radius, l1 / 2, l2 / 2});
        Pt s{b.x + (a.x - b.x) / l1 * r, b.y + (a.y - b.y) / l1 * r};
        Pt e{b.x + (c.x - b.x) / l2 * r, b.y + (c.y - b.y) / l2 * r};
        if (i == 0)
            cairo_move_to(cr, s.x, s.y);
        else
            cairo_line_to(cr, s.x, s.y);
        // Both control points sit on the corner itself, so the curve hugs it more closely than a
        // circular arc of radius r would.
        cairo_curve_to(cr, b.x, b.y, b.x, b.y, e.x, e.y);
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double size) {
    double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.6, cx - s * 1.05, cy + s * 0.15, cx - s * 1.0,
                   cy - s * 0.35);
    cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.9, cx - s * 0.25, cy - s * 1.05, cx, cy - s * 0.5);
    cairo_curve_to(cr, cx + s * 0.25, cy - s * 1.05, cx + s * 0.95, cy - s * 0.9, cx + s * 1.0,
                   cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.15, cx + s * 0.35, cy + s * 0.6, cx,
                   cy + s * 0.95);
    cairo_close_path(cr);
}

void drop(cairo_t* cr, double cx, double cy, double r, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_new_sub_path(cr);
    // Before rotation the tip lies 2.1 r above (cx, cy), which is the centre of the round end and
    // not of the whole drop. The sides reach the arc vertically, so they join it smoothly.
    cairo_move_to(cr, 0, -r * 2.1);
    cairo_curve_to(cr, r * 0.5, -r * 1.2, r, -r * 0.6, r, 0);
    cairo_arc(cr, 0, 0, r, 0, kPi);
    cairo_curve_to(cr, -r, -r * 0.6, -r * 0.5, -r * 1.2, 0, -r * 2.1);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        double r = (i % 2 == 0) ? outer : inner;
        // Outer and inner corners alternate at steps of kPi / points, 36 degrees for a
        // five-pointed star. Subtracting a quarter turn puts the first tip at the top when
        // rotation is 0.
        double t = rotation - kPi / 2 + kPi * i / points;
        pts.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    roundPolygon(cr, pts, outer * 0.12);
}

void puff(cairo_t* cr, double cx, double cy, double rx, double ry, int bumps, double bump) {
    // Arcs between points on the ellipse, bulging outward.
    cairo_new_sub_path(cr);
    for (int i = 0; i <= bumps; ++i) {
        double t0 = 2 * kPi * i / bumps;
        double t1 = 2 * kPi * (i + 1) / bumps;
        double tm = (t0 + t1) / 2;
        Pt a{cx + rx * std::cos(t0), cy + ry * std::sin(t0)};
        Pt b{cx + rx * std::cos(t1), cy + ry * std::sin(t1)};
        double k = 1 + bump;
        Pt m{cx + rx * k * std::cos(tm), cy + ry * k * std::sin(tm)};
        if (i == 0) cairo_move_to(cr, a.x, a.y);
        if (i == bumps) break;
        // Quadratic through m approximated by a cubic.
        Pt c{2 * m.x - (a.x + b.x) / 2, 2 * m.y - (a.y + b.y) / 2};
        cairo_curve_to(cr, a.x + (c.x - a.x) * 2 / 3, a.y + (c.y - a.y) * 2 / 3,
                       b.x + (c.x - b.x) * 2 / 3, b.y + (c.y - b.y) * 2 / 3, b.x, b.y);
    }
    cairo_close_path(cr);
}

std::vector<Pt> sampleCurve(const std::vector<Pt>& p, int per) {
    std::vector<Pt> out;
    const size_t n = p.size();
    if (n < 2) return p;
    for (size_t i = 0; i + 1 < n; ++i) {
        // The curve is open, so the end points stand in for the neighbours they lack.
        const Pt& p0 = p[i == 0 ? 0 : i - 1];
        const Pt& p1 = p[i];
        const Pt& p2 = p[i + 1];
        const Pt& p3 = p[i + 2 < n ? i + 2 : n - 1];
        // t stops short of 1 because the next segment starts at that point, and the last point is
        // added after the loop. This avoids duplicates: 3 points with per = 10 give 2 * 10 + 1 =
        // 21 samples.
        for (int k = 0; k < per; ++k) {
            double t = double(k) / per, t2 = t * t, t3 = t2 * t;
            auto f = [&](double a, double b, double c, double d) {
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                              (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    out.push_back(p[n - 1]);
    return out;
}

void tube(cairo_t* cr, const std::vector<Pt>& spine, double w0, double w1) {
    std::vector<Pt> s = sampleCurve(spine, 10);
    const size_t n = s.size();
    if (n < 2) return;
    std::vector<Pt> left, right;
    std::vector<double> ang(n);
    for (size_t i = 0; i < n; ++i) {
        const Pt& a = s[i == 0 ? 0 : i - 1];
        const Pt& b = s[i + 1 < n ? i + 1 : n - 1];
        // The direction comes from the samples on both sides, or from one side at the ends. The
        // two edges are then offset at right angles to it by half the local width, which changes
        // evenly per sample, not per unit of length.
        ang[i] = std::atan2(b.y - a.y, b.x - a.x);
        double w = (w0 + (w1 - w0) * double(i) / (n - 1)) / 2;
        left.push_back({s[i].x + std::sin(ang[i]) * w, s[i].y - std::cos(ang[i]) * w});
        right.push_back({s[i].x - std::sin(ang[i]) * w, s[i].y + std::cos(ang[i]) * w});
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, left[0].x, left[0].y);
    for (size_t i = 1; i < n; ++i) cairo_line_to(cr, left[i].x, left[i].y);
    // The outline runs along the left edge, round the far cap, back along the right edge and round
    // the near cap. Both caps turn with increasing angle, so the order of the edges must match or
    // the caps would bulge inward.
    cairo_arc(cr, s[n - 1].x, s[n - 1].y, w1 / 2, ang[n - 1] - kPi / 2, ang[n - 1] + kPi / 2);
    for (size_t i = n; i-- > 0;) cairo_line_to(cr, right[i].x, right[i].y);
    cairo_arc(cr, s[0].x, s[0].y, w0 / 2, ang[0] + kPi / 2, ang[0] + 3 * kPi / 2);
    cairo_close_path(cr);
}

void fillShaded(cairo_t* cr, Color base, double light, double shade) {
    fillShadedKeep(cr, base, light, shade);
    // Clears the path even when the Keep call returned early on an empty shape, so nothing leaks
    // into the next drawing.
    cairo_new_path(cr);
}

void fillShadedKeep(cairo_t* cr, Color base, double light, double shade) {
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    double w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return;
    // The light sits 32% across and 26% down the bounding box, and the gradient scales with the
    // longer side. A 100 x 60 shape has its centre at (32, 15.6) and radius 95, and reaches the
    // plain base colour 42.75 from there.
    double r = std::max(w, h) * 0.95;
    cairo_pattern_t* g = cairo_pattern_create_radial(x0 + w * 0.32, y0 + h * 0.26, 0, x0 + w * 0.32,
                                                     y0 + h * 0.26, r);
    Color l = lighten(base, light), d = darken(base, shade);
    cairo_pattern_add_color_stop_rgba(g, 0, l.r, l.g, l.b, l.a);
    cairo_pattern_add_color_stop_rgba(g, 0.45, base.r, base.g, base.b, base.a);
    cairo_pattern_add_color_stop_rgba(g, 1, d.r, d.g, d.b, d.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
}

void fillFlat(cairo_t* cr, Color c) {
    fillFlatKeep(cr, c);
    cairo_new_path(cr);
}

void fillRadial(cairo_t* cr, double cx, double cy, double r0, double r1,
                std::initializer_list<std::pair<double, Color>> stops) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    for (const auto& [t, c] : stops) cairo_pattern_add_color_stop_rgba(g, t, c.r, c.g, c.b, c.a);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void glow(cairo_t* cr, double cx, double cy, double r0, double r1, Color c) {
    circle(cr, cx, cy, r1);
    // Inside r0 the gradient keeps its first colour, which makes the solid core; the fade to zero
    // opacity then ends exactly on the circle's edge.
    fillRadial(cr, cx, cy, r0, r1, {{0, c}, {1, alpha(c, 0)}});
}

void fillVertical(cairo_t* cr, double y0, double y1,
                  std::initializer_list<std::pair<double, Color>> stops) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    for (const auto& [t, c] : stops) cairo_pattern_add_color_stop_rgba(g, t, c.r, c.g, c.b, c.a);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void fillFlatKeep(cairo_t* cr, Color c) {
    setColor(cr, c);
    cairo_fill_preserve(cr);
}

void stroke(cairo_t* cr, double width, Color c) {
    strokeKeep(cr, width, c);
    cairo_new_path(cr);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Color c) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    stroke(cr, width, c);
}

void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double a) {
    ellipse(cr, cx, cy, rx, ry);
    fillFlat(cr, alpha(pal::outline, a));
}

void strokeKeep(cairo_t* cr, double width, Color c) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The width is measured in the coordinates in force now, so a scaled context also scales its
    // lines.
    cairo_stroke_preserve(cr);
}

void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double a) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    // The gradient is built in the scaled unit space, so it stretches into the same turned ellipse
    // as the disc. The arc starts no new sub-path, so the current path should be empty on entry.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, a);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, a * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double size, Color c) {
    double s = size, k = size * 0.18;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - s);
    cairo_curve_to(cr, cx + k, cy - k, cx + k, cy - k, cx + s, cy);
    cairo_curve_to(cr, cx + k, cy + k, cx + k, cy + k, cx, cy + s);
    cairo_curve_to(cr, cx - k, cy + k, cx - k, cy + k, cx - s, cy);
    cairo_curve_to(cr, cx - k, cy - k, cx - k, cy - k, cx, cy - s);
    cairo_close_path(cr);
    setColor(cr, c);
    cairo_fill(cr);
}

Figure::Op& Figure::part(PathFn path, Color fill, double line) {
    Op op;
    op.path = std::move(path);
    op.fill = fill;
    op.line = line;
    ops_.push_back(std::move(op));
    // The reference lets the caller adjust the new part, for example by adding clips. It is good
    // only until the next part, decal or custom call, which may move the vector's storage.
    return ops_.back();
}

Figure::Op& Figure::decal(PathFn path, Color fill, PathFn within) {
    Op op;
    op.path = std::move(path);
    op.fill = fill;
    op.silhouette = false;
    op.shade = false;
    if (within) op.clips.push_back(std::move(within));
    ops_.push_back(std::move(op));
    return ops_.back();
}

Figure::Op& Figure::custom(std::function<void(cairo_t*)> fn) {
    Op op;
    op.silhouette = false;
    op.custom = std::move(fn);
    ops_.push_back(std::move(op));
    return ops_.back();
}

namespace {
// Each clip narrows the previous one and can't be widened again, so callers must wrap this in
// cairo_save and cairo_restore.
void applyClips(cairo_t* cr, const std::vector<Figure::PathFn>& clips) {
    for (const auto& c : clips) {
        cairo_new_path(cr);
        c(cr);
        cairo_clip(cr);
    }
}
}  // namespace

void Figure::render(cairo_t* cr) const {
    for (const auto& op : ops_) {
        if (!op.silhouette || !op.path) continue;
        cairo_save(cr);
        applyClips(cr, op.clips);
        cairo_new_path(cr);
        op.path(cr);
        // The stroke is centred on the edge and the later fill covers its inner half, so an
        // outline of 3.5 is stroked 7 wide. Stroking every part before filling any hides the lines
        // where parts overlap and leaves one common silhouette.
        stroke(cr, outline_ * 2);
        cairo_restore(cr);
    }
    for (const auto& op : ops_) {
        cairo_save(cr);
        applyClips(cr, op.clips);
        cairo_new_path(cr);
        if (op.custom) {
            op.custom(cr);
        } else {
            op.path(cr);
            if (op.shade)
                fillShaded(cr, op.fill);
            else
                fillFlat(cr, op.fill);
            if (op.line > 0) {
                // The fill consumed the path, so it is laid down again for the edge line.
                op.path(cr);
                stroke(cr, op.line);
            }
        }
        cairo_restore(cr);
    }
}

std::uint64_t Rand::next() {
    // The state advances by a fixed odd step, wrapping at 64 bits, and the result is mixed from a
    // copy. Equal seeds give equal sequences, so adding or removing a call shifts all later values
    // from that generator.
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rand::uniform(double a, double b) {
    // The top 53 bits, as many as a double holds exactly, are scaled to 0 up to but not including
    // 1.
    return a + (b - a) * ((next() >> 11) * 0x1.0p-53);
}

int Rand::range(int a, int b) {
    // b must not be below a, since b = a - 1 would divide by zero. For range(3, 7), a raw value of
    // 12 gives 3 + 12 % 5 = 5.
    return a + static_cast<int>(next() % (std::uint64_t)(b - a + 1));
}

}  // namespace artgen
