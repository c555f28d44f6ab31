// Shared drawing helpers and the palette: every area draws with these, so the
// whole game keeps one look (see README.md for the art direction).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace artgen {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 6.28318530717958647692;

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
};

constexpr Color hex(std::uint32_t rgb, double a = 1.0) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}
Color mix(Color a, Color b, double t);
Color lighten(Color c, double t);  // toward warm white
Color darken(Color c, double t);   // toward the outline colour
Color alpha(Color c, double a);

// The shared palette. Areas pick from these; shading derives from them.
namespace pal {
constexpr Color outline = hex(0x3b2a35);  // every outline, same as outlined text
constexpr Color ink = hex(0x2b1f2a);      // eyes
constexpr Color white = hex(0xfffdf8);
constexpr Color cream = hex(0xfbecd6);
constexpr Color sand = hex(0xf1d4a9);
constexpr Color tan = hex(0xdcae7a);
constexpr Color caramel = hex(0xc98a52);
constexpr Color brown = hex(0x9c6543);
constexpr Color cocoa = hex(0x6e4633);
constexpr Color charcoal = hex(0x4a4451);
constexpr Color silver = hex(0xdcdbe2);
constexpr Color grey = hex(0xa9a6b2);
constexpr Color slate = hex(0x7f8698);
constexpr Color bluegrey = hex(0xa7b5cf);
constexpr Color lemon = hex(0xfbe38a);
constexpr Color gold = hex(0xf6c452);
constexpr Color ginger = hex(0xf2a65a);
constexpr Color orange = hex(0xf28a3c);
constexpr Color fox = hex(0xe4703a);
constexpr Color rust = hex(0xc65a30);
constexpr Color pink = hex(0xf8bac6);
constexpr Color rose = hex(0xf08ea6);
constexpr Color blush = hex(0xff8a9e);
constexpr Color red = hex(0xe55b5b);
constexpr Color cherry = hex(0xcf3f55);
constexpr Color mint = hex(0x8ed8b0);
constexpr Color green = hex(0x86c56a);
constexpr Color leaf = hex(0x5fa451);
constexpr Color teal = hex(0x5db7b0);
constexpr Color sky = hex(0xa4d8f2);
constexpr Color blue = hex(0x5e93d6);
constexpr Color navy = hex(0x3f4a6b);
constexpr Color lilac = hex(0xbea7da);
constexpr Color purple = hex(0x9a86c4);
constexpr Color water = hex(0x8fd8ee);
constexpr Color waterDeep = hex(0x4fb0d8);
constexpr Color foam = hex(0xeafaff);
constexpr Color wood = hex(0xd59a5e);
constexpr Color woodDark = hex(0x9a6338);
}  // namespace pal

// Outline widths: figures about 100 px tall (animals, items) use kOutline;
// inner separating lines kInnerLine; small icons (< 48 px) kOutlineSmall;
// big scenery (baths, backgrounds) kOutlineLarge.
constexpr double kOutline = 3.5;
constexpr double kInnerLine = 2.0;
constexpr double kOutlineSmall = 2.5;
constexpr double kOutlineLarge = 4.5;

struct Pt {
    double x = 0, y = 0;
};

void setColor(cairo_t* cr, Color c);

// Path builders: each adds a closed sub-path to the current path.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
void circle(cairo_t* cr, double cx, double cy, double r);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// |x/rx|^n + |y/ry|^n = 1; `cheek` widens the lower half (0 = symmetric),
// `chin` narrows the bottom (0 = none).
void superEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double n,
                  double cheek = 0, double chin = 0);
// A closed smooth curve through the points (Catmull-Rom).
void smoothClosed(cairo_t* cr, const std::vector<Pt>& pts);
// A polygon with rounded corners of the given radius.
void roundPolygon(cairo_t* cr, const std::vector<Pt>& pts, double radius);
void heart(cairo_t* cr, double cx, double cy, double size);
// A drop whose point faces `angle` (radians, 0 = up) and whose round end has radius r.
void drop(cairo_t* cr, double cx, double cy, double r, double angle = 0);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation = 0);
// A tube along a smooth curve through `spine`, `w0` wide at the start and `w1`
// at the end, with round ends (tails, trunks, necks, tentacles, antlers).
void tube(cairo_t* cr, const std::vector<Pt>& spine, double w0, double w1);
// Points on the smooth open curve through `pts`, `per` samples per segment.
std::vector<Pt> sampleCurve(const std::vector<Pt>& pts, int per = 12);
// A cloud-like scalloped blob around an ellipse.
void puff(cairo_t* cr, double cx, double cy, double rx, double ry, int bumps, double bump);

// Fills the current path with light from the top left: lighter at the upper
// left, darker at the lower right. Consumes the path.
void fillShaded(cairo_t* cr, Color base, double light = 0.25, double shade = 0.16);
void fillFlat(cairo_t* cr, Color c);  // consumes the path
// Fills the current path with a gradient around (cx, cy) from radius r0 to
// r1 through the stops (offset 0..1, colour). Consumes the path.
void fillRadial(cairo_t* cr, double cx, double cy, double r0, double r1,
                std::initializer_list<std::pair<double, Color>> stops);
// A soft glow: a disc of radius r1 around (cx, cy) in `c` out to r0, fading
// to nothing at r1.
void glow(cairo_t* cr, double cx, double cy, double r0, double r1, Color c);
// Fills the current path with a top-to-bottom gradient from y0 to y1 through
// the stops (offset 0..1, colour). Consumes the path.
void fillVertical(cairo_t* cr, double y0, double y1,
                  std::initializer_list<std::pair<double, Color>> stops);
void stroke(cairo_t* cr, double width, Color c = pal::outline);  // consumes the path
// One straight round-capped stroke from (x0, y0) to (x1, y1). Consumes the path.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width,
          Color c = pal::outline);
// The same, keeping the path, so that one shape is laid down once for its fill
// and its edge: fill...Keep then stroke (an edge over the fill), or strokeKeep
// then a fill (an outline `width` / 2 wide outside the fill).
void fillShadedKeep(cairo_t* cr, Color base, double light = 0.25, double shade = 0.16);
void fillFlatKeep(cairo_t* cr, Color c);
void strokeKeep(cairo_t* cr, double width, Color c = pal::outline);
// A soft white highlight (light from the top left).
void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = -0.6,
           double a = 0.45);
// A soft shadow on the ground: a flat ellipse around (cx, cy) in the outline
// colour at opacity `a`. Consumes the path.
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double a = 0.18);
// A sparkle: four-pointed star.
void sparkle(cairo_t* cr, double cx, double cy, double size, Color c = pal::white);

// A figure made of parts: one pass strokes the silhouette of every outlined
// part with a thick outline, the next fills the parts in order, each shaded,
// each optionally edged with a thinner line so overlapping parts read apart.
class Figure {
  public:
    using PathFn = std::function<void(cairo_t*)>;
    struct Op {
        PathFn path;
        Color fill;
        double line = 0;         // inner edge width after filling (0 = none)
        bool silhouette = true;  // takes part in the outer outline
        bool shade = true;
        std::vector<PathFn> clips;             // intersected before drawing
        std::function<void(cairo_t*)> custom;  // free drawing instead of path/fill
    };
    explicit Figure(double outline = kOutline) : outline_(outline) {}
    // An outlined, shaded part.
    Op& part(PathFn path, Color fill, double line = kInnerLine);
    // A flat patch (marking, inner ear) without outline, clipped to `within`.
    Op& decal(PathFn path, Color fill, PathFn within = nullptr);
    // Free drawing at this point of the order (faces, sparkles).
    Op& custom(std::function<void(cairo_t*)> fn);
    void render(cairo_t* cr) const;

  private:
    double outline_;
    std::vector<Op> ops_;
};

// Paths to hand to a part (or to anything that takes a path): a rounded
// rectangle, an ellipse turned by `a`, a circle and a rounded polygon.
inline Figure::PathFn rr(double x, double y, double w, double h, double r) {
    return [=](cairo_t* c) { roundRect(c, x, y, w, h, r); };
}
inline Figure::PathFn ell(double cx, double cy, double rx, double ry, double a = 0) {
    return [=](cairo_t* c) { ellipse(c, cx, cy, rx, ry, a); };
}
inline Figure::PathFn circ(double cx, double cy, double r) {
    return [=](cairo_t* c) { circle(c, cx, cy, r); };
}
inline Figure::PathFn poly(std::vector<Pt> pts, double r) {
    return [=](cairo_t* c) { roundPolygon(c, pts, r); };
}

// Deterministic random numbers for scattered detail (grain, spots, stars).
class Rand {
  public:
    explicit Rand(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t next();
    double uniform(double a, double b);  // [a, b)
    int range(int a, int b);             // a..b inclusive

  private:
    std::uint64_t s_;
};

}  // namespace artgen
