// The bathing animal: one routine turns a Look into a picture. Parts are laid
// out around the head (centre hx, hy; radii rx, ry) and the water line, then
// handed to a Figure, which outlines the whole silhouette thickly and shades
// every part with light from the top left. Below the water line the figure is
// tinted and faded so the animal sits in the bath up to its chest.
#include "animal_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace artgen {

namespace {

// Paired parts are placed at kCX plus or minus an offset, so this is the axis of symmetry. Tails,
// shell plates and flying drops use plain frame coordinates instead and would not follow a change
// of this value.
constexpr double kCX = kAnimalOX;               // the animal's centre line
constexpr double kWL = kAnimalOY + kWaterLine;  // the water line in frame pixels

using PathFn = Figure::PathFn;

// Asks only whether the extra is present, so its place in the list and any repeats make no
// difference to the picture. The order of painting is fixed by the builder's code.
bool has(const Look& l, Extra e) {
    return std::find(l.extras.begin(), l.extras.end(), e) != l.extras.end();
}

// An alpha of 0 marks a colour as not set, and the fallback is used. A look therefore cannot ask
// for a fully transparent body, arm or ear, while any alpha above 0 counts as a real choice.
Color orFur(Color c, Color fur) {
    return c.a > 0 ? c : fur;
}

// The weights add up to 1, so with channels from 0 to 1 black gives 0, white gives 1 and a grey
// gives its own value. face() compares the result with 0.38 to decide whether the eyes need a
// white ring.
double luminance(Color c) {
    return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
}

// The head and the points that parts hang from.
struct Geo {
    // The builder's constructor replaces all of these except hx, which stays on the centre line.
    // The defaults agree with its formulas: the eyes lie 2 below the head centre and the nose 10
    // below it.
    double hx = kCX, hy = 50, rx = 30, ry = 26, n = 2.2;
    double eyeY = 52, eyeX = 11.5, noseY = 60;

    // A point on the head's edge at `deg` degrees from straight up (positive
    // to the right), scaled by k from the centre.
    Pt head(double deg, double k = 1) const {
        // Follows a superellipse: sine and cosine are raised to 2/n, with the sign put back by
        // copysign because a negative base with a fractional power gives NaN. With n = 2 this is a
        // plain ellipse. With n = 2.2, rx = 30, ry = 26 and 42 degrees the point lies about 20.8
        // right of the centre and 19.8 above it. The look's cheek and chin values are not taken
        // into account.
        double t = deg * kPi / 180;
        double s = std::sin(t), c = std::cos(t);
        double x = std::copysign(std::pow(std::fabs(s), 2.0 / n), s);
        double y = std::copysign(std::pow(std::fabs(c), 2.0 / n), c);
        return {hx + rx * k * x, hy - ry * k * y};
    }
};

// The water surface: a gentle wave along the water line.
double waveY(double x, int frame) {
    // The wave rises and falls 1.3 pixels and repeats about every 20 pixels. The frame only shifts
    // its phase. Both clip paths and the foam line call this function, so they must keep using the
    // same one or the foam will leave the cut it covers.
    return kWL + 1.3 * std::sin(x * 0.31 + (frame ? 1.7 : 0.4));
}

// Runs along the top from left to right and comes back along the wave, so the outline never
// crosses itself. It starts 2 pixels outside the frame, which keeps the frame's own edges from
// being clipped softly.
void abovePath(cairo_t* cr, int frame) {
    cairo_move_to(cr, -2, -2);
    cairo_line_to(cr, kAnimalW + 2, -2);
    for (double x = kAnimalW + 2; x >= -2; x -= 2) cairo_line_to(cr, x, waveY(x, frame));
    cairo_close_path(cr);
}

// Uses the same steps and wave points as abovePath, so for one frame number the two regions share
// their border exactly. Changing the step in one of them would open gaps or overlaps along the
// water line.
void belowPath(cairo_t* cr, int frame) {
    cairo_move_to(cr, -2, kAnimalH + 2);
    cairo_line_to(cr, kAnimalW + 2, kAnimalH + 2);
    for (double x = kAnimalW + 2; x >= -2; x -= 2) cairo_line_to(cr, x, waveY(x, frame));
    cairo_close_path(cr);
}

// ---------------------------------------------------------------------------
// Eyes, nose, mouth

void happyEye(cairo_t* cr, double x, double y, double s) {
    // The ends lie 1.8 * s below y and the control points 3.2 * s above it, so the arch peaks
    // about 1.95 * s above y. The line width does not scale with s, so small eyes look relatively
    // bolder.
    cairo_move_to(cr, x - 4.2 * s, y + 1.8 * s);
    cairo_curve_to(cr, x - 2.5 * s, y - 3.2 * s, x + 2.5 * s, y - 3.2 * s, x + 4.2 * s,
                   y + 1.8 * s);
    stroke(cr, 2.6, pal::ink);
}

// Layers go from back to front: white ring, ink, then two highlights. The ring's radii are 1.5 * s
// larger than the ink's in both directions, which leaves an even rim that keeps the eye visible on
// dark fur.
void dotEye(cairo_t* cr, double x, double y, double s, bool ring) {
    if (ring) {
        ellipse(cr, x, y, 5.4 * s, 6.0 * s);
        fillFlat(cr, alpha(pal::white, 0.9));
    }
    ellipse(cr, x, y, 3.9 * s, 4.5 * s);
    fillFlat(cr, pal::ink);
    circle(cr, x - 1.2 * s, y - 1.7 * s, 1.5 * s);
    fillFlat(cr, pal::white);
    circle(cr, x + 1.5 * s, y + 1.8 * s, 0.7 * s);
    fillFlat(cr, alpha(pal::white, 0.8));
}

// The discs shrink from 7.2 through 5.2 to 3.8 times s, so the white, the iris and the pupil must
// be painted in that order. An iris with alpha 0 is skipped and the pupil then sits directly on
// the white.
void bigEye(cairo_t* cr, double x, double y, double s, Color iris) {
    circle(cr, x, y, 7.2 * s);
    fillFlatKeep(cr, pal::white);
    stroke(cr, 1.8);
    if (iris.a > 0) {
        circle(cr, x + 0.3, y + 0.5, 5.2 * s);
        fillFlat(cr, iris);
    }
    circle(cr, x + 0.3, y + 0.6, 3.8 * s);
    fillFlat(cr, pal::ink);
    circle(cr, x - 1.1 * s, y - 1.4 * s, 1.6 * s);
    fillFlat(cr, pal::white);
}

void sleepyEye(cairo_t* cr, double x, double y, double s) {
    cairo_save(cr);
    // Cuts the round eye off just above its middle, leaving the lower part. The box is a fixed 16
    // wide, so a scale above about 1.9 would also trim the eye's sides, since 4.2 * 1.9 is nearly
    // 8.
    cairo_rectangle(cr, x - 8, y - 0.6 * s, 16, 10);
    cairo_clip(cr);
    ellipse(cr, x, y, 4.2 * s, 4.2 * s);
    fillFlat(cr, pal::ink);
    cairo_restore(cr);
    circle(cr, x - 1.4 * s, y + 1.2 * s, 1.1 * s);
    fillFlat(cr, pal::white);
    // Drawn after the clip is lifted, because the lid is wider than the eye and lies exactly on
    // the cut, where half of its thickness would otherwise be lost.
    line(cr, x - 5 * s, y - 0.6 * s, x + 5 * s, y - 0.6 * s, 2.2, pal::ink);
}

void noseShape(cairo_t* cr, double x, double y, double s, Color c) {
    // Callers scale the look's nose size before it arrives here. With Snout::None a noseSize of
    // 1.7 comes in as 1.36 and gets the oval, while 1.5 comes in as 1.2 and gets the rounded
    // triangle.
    if (s > 1.3) {
        // A big oval nose (koala).
        ellipse(cr, x, y + s, 3.1 * s, 3.5 * s);
        fillShadedKeep(cr, c, 0.3, 0.1);
        stroke(cr, 1.5);
        ellipse(cr, x - 1.2 * s, y - 0.6 * s, 1.1 * s, 0.8 * s, -0.5);
        fillFlat(cr, alpha(pal::white, 0.6));
        return;
    }
    roundPolygon(cr, {{x - 4.4 * s, y - 2.4 * s}, {x + 4.4 * s, y - 2.4 * s}, {x, y + 2.6 * s}},
                 2.0 * s);
    fillShaded(cr, c, 0.3, 0.1);
    // The same polygon is built a second time because fillShaded uses up the path, unlike the Keep
    // variants, and the outline needs it again. Both copies have to stay equal.
    roundPolygon(cr, {{x - 4.4 * s, y - 2.4 * s}, {x + 4.4 * s, y - 2.4 * s}, {x, y + 2.6 * s}},
                 2.0 * s);
    stroke(cr, 1.5);
    ellipse(cr, x - 1.3 * s, y - 1.2 * s, 1.5 * s, 0.8 * s);
    fillFlat(cr, alpha(pal::white, 0.7));
}

// A small "w" mouth under the nose, or an open laughing mouth when splashing.
void mouth(cairo_t* cr, double x, double y, int frame, double w = 1) {
    // The frame serves as a yes or no flag here, and face() passes whether the mouth is open. w
    // stretches the mouth sideways only: the closed arcs dip about 2.6 pixels and the open one
    // about 6.4, whatever the width.
    if (frame == 0) {
        cairo_move_to(cr, x - 5 * w, y);
        cairo_curve_to(cr, x - 4 * w, y + 3.5, x - 0.8 * w, y + 3.5, x, y);
        cairo_curve_to(cr, x + 0.8 * w, y + 3.5, x + 4 * w, y + 3.5, x + 5 * w, y);
        stroke(cr, 1.8);
        return;
    }
    // Filling, clipping and stroking each use up the current path, so the shape is kept in a
    // lambda and laid down three times.
    auto open = [&] {
        cairo_move_to(cr, x - 5 * w, y);
        cairo_curve_to(cr, x - 4 * w, y + 8.5, x + 4 * w, y + 8.5, x + 5 * w, y);
        cairo_close_path(cr);
    };
    open();
    fillFlat(cr, pal::cherry);
    cairo_save(cr);
    open();
    cairo_clip(cr);
    // The tongue reaches down to y + 10, but the open mouth ends near y + 6.4. The clip trims it
    // to the lower lip, and it must be lifted before the outline is stroked so that the line keeps
    // its full width.
    ellipse(cr, x, y + 7, 3.6 * w, 3);
    fillFlat(cr, pal::rose);
    cairo_restore(cr);
    open();
    stroke(cr, 1.8);
}

// A wide smile for faces without a nose (frog, turtle, whale ...).
void smile(cairo_t* cr, double x, double y, int frame, double half) {
    // half is the distance from the middle to a corner. The open form hands over to mouth(), whose
    // width is 10 * w, so dividing by 5 keeps the corners in place: half = 8 gives w = 1.6 and a
    // mouth 16 wide.
    if (frame == 0) {
        cairo_move_to(cr, x - half, y);
        cairo_curve_to(cr, x - half * 0.5, y + 4.5, x + half * 0.5, y + 4.5, x + half, y);
        stroke(cr, 2.0);
        return;
    }
    mouth(cr, x, y, 1, half / 5);
}

// The cheeks are placed from the eye line and not from the head centre, so a look that shifts its
// eyes takes its blush along.
void blush(cairo_t* cr, const Geo& g, double dx, double dy) {
    for (int s : {-1, 1}) {
        ellipse(cr, g.hx + s * dx, g.eyeY + dy, 5, 3.2);
        fillFlat(cr, alpha(pal::blush, 0.5));
    }
}

// ---------------------------------------------------------------------------
// The builder: collects the parts of one animal into a Figure.

// How the figure stands: in the bath (the frame decides calm or splashing), or
// with a whole body in the sauna (seated or walking, with a mood and a step).
struct Posing {
    // Decides which body routine build() calls and where the head gets its vertical offset. The
    // bath variant takes its pose from the frame, the other two from the fields below.
    enum class Body { Bath, Seated, Walking } body = Body::Bath;
    bool shut = false;  // eyes closed in happy arcs
    bool open = false;  // mouth open
    bool hot = false;   // face flushed red
    // Read only by the walking body. Steps 0 and 2 lift a foot and swing the arms; steps 1 and 3
    // leave everything level.
    int step = 0;       // walking: 0 left foot up, 1 down, 2 right foot up, 3 down
    // Not used in the bath, where the constructor lifts the head by 1.5 while splashing. In the
    // sauna the same value moves head and trunk, while the feet stay where they are.
    double bob = 0;     // head and body moved down (+) or up (-)
    // Colour of the cloth on the sauna body. The folded towel that Extra::Towel puts on the head
    // is always white and does not read this.
    Color towel = pal::white;
};

// build() only appends closures to a Figure; they run later, when the figure is rendered. Some of
// them capture this, and l_ is a reference, so both the builder and the Look must still be alive
// at render time. Closures that capture locals do it by value for the same reason.
class AnimalBuilder {
  public:
    // The bath form: eyes and mouth follow from the frame, so callers cannot set them apart from
    // the splash.
    AnimalBuilder(const Look& l, int frame) : AnimalBuilder(l, frame, bathPosing(frame)) {}
    // The expression comes from the posing and the frame only drives tails, ears and bath arms.
    // Sauna callers pass frame 0 with their own posing, which keeps those parts calm while the
    // face changes.
    AnimalBuilder(const Look& l, int frame, const Posing& p)
        : l_(l), f_(frame), shut_(p.shut), open_(p.open), pose_(p) {
        // Order matters: arms fall back to the body colour just worked out, so a look that sets
        // only its body gets matching arms. The ears fall back to the head's fur instead.
        body_ = orFur(l.body, l.fur);
        arm_ = orFur(l.arm, body_);
        ear_ = orFur(l.ear, l.fur);
        g_.rx = 30 * l.headW;
        g_.ry = 26 * l.headH;
        g_.n = l.headN;
        // Screen y grows downward, so -1.5 lifts the head when splashing. Eyes and nose are
        // derived from hy afterwards and move along: with headDy = 4 and frame 1, hy is 52.5 and
        // noseY is 62.5. Setting them before hy would leave the face behind.
        g_.hy = 50 + l.headDy + (p.body == Posing::Body::Bath ? (frame ? -1.5 : 0) : p.bob);
        g_.eyeX = l.eyeX;
        g_.eyeY = g_.hy + 2 + l.eyeDy;
        g_.noseY = g_.hy + 10;
    }

    // In the bath, closed eyes and an open mouth come together, for any frame other than 0. The
    // other fields keep their defaults: no flush, no bob and the bath body.
    static Posing bathPosing(int frame) {
        Posing p;
        p.shut = p.open = frame != 0;
        return p;
    }

    void build(Figure& fig) {
        // The calls run from back to front, and later parts cover the roots of earlier ones. Many
        // horns, ears and manes start a few pixels inside the head on purpose, so moving the
        // head's part before them would expose those ends.
        backExtras(fig);
        earsBehind(fig);
        if (pose_.body == Posing::Body::Bath)
            bodyAndArms(fig);
        else
            saunaBody(fig);
        hornsBehind(fig);
        if (has(l_, Extra::Neck)) neck(fig);
        if (l_.eyes == Eyes::Bump) eyeBumps(fig);
        // The closure owns copies of the geometry and the look. Everything added before this line
        // is hidden where the head covers it; everything after it lies on top.
        fig.part([g = g_, l = l_](cairo_t* cr) { headPath(cr, g, l); }, l_.fur);
        earsFront(fig);
        marks(fig);
        // The flush is laid over fur and marks but before the snout, so muzzle, nose, eyes and
        // mouth keep their own colours. It is confined to the head's outline.
        if (pose_.hot) fig.decal(headClip(), alpha(pal::red, 0.2), headClip());
        snout(fig);
        frontExtras(fig);
        // Runs during rendering and reads the builder's members through this, which is why the
        // builder must outlive the render call.
        fig.custom([this](cairo_t* cr) { face(cr); });
        topExtras(fig);
    }

    // The head's outline is defined in this one place, for the head part as well as for the clip
    // of the marks, so a change of shape carries the marks with it. Being static, it works on the
    // copies held by closures.
    static void headPath(cairo_t* cr, const Geo& g, const Look& l) {
        superEllipse(cr, g.hx, g.hy, g.rx, g.ry, g.n, l.cheek, l.chin);
    }

  private:
    // A reference, not a copy: the caller's look must stay valid until the figure has been
    // rendered.
    const Look& l_;
    int f_;
    bool shut_, open_;
    Posing pose_;
    Geo g_;
    Color body_, arm_, ear_;

    // Returns a closure with its own copies, so it can be handed to several decals and used after
    // the method has returned.
    PathFn headClip() const {
        return [g = g_, l = l_](cairo_t* cr) { headPath(cr, g, l); };
    }

    // --- behind the head ----------------------------------------------------

    void backExtras(Figure& fig) {
        // Each extra is tested on its own, so an animal may carry several, painted in the order of
        // the code below. Quills, Bands and PonyMane get only their rear piece here; frontExtras
        // adds the piece that lies over the forehead.
        const Geo g = g_;
        if (has(l_, Extra::TailFan)) {
            // A fan of feathers standing up behind the whole body.
            std::vector<std::pair<Pt, double>> feathers;
            for (int i = 0; i < 9; ++i) {
                // Nine feathers from -72 to 72 degrees in steps of 18, on a circle of radius 36
                // around the body. The middle one, i = 4, has angle 0 and its centre at y = 68.
                // The angle is stored with the point so that the feather can be turned along its
                // spoke.
                double a = (-72 + 18 * i) * kPi / 180;
                feathers.push_back({{kCX + 36 * std::sin(a), 104 - 36 * std::cos(a)}, a});
            }
            fig.part(
                [feathers](cairo_t* cr) {
                    for (const auto& [c, a] : feathers) ellipse(cr, c.x, c.y, 9.5, 22, a);
                },
                l_.accent);
            fig.custom([feathers](cairo_t* cr) {
                for (const auto& [c, a] : feathers) {
                    // Moves 12 pixels outward along the feather, which is 22 long from its centre,
                    // so the eye spot ends up in the outer half. The three discs shrink and must
                    // be painted largest first.
                    Pt e{c.x + 12 * std::sin(a), c.y - 12 * std::cos(a)};
                    circle(cr, e.x, e.y, 5.6);
                    fillFlat(cr, pal::gold);
                    circle(cr, e.x, e.y, 3.6);
                    fillFlat(cr, pal::blue);
                    circle(cr, e.x, e.y, 1.8);
                    fillFlat(cr, pal::navy);
                }
            });
        }
        if (has(l_, Extra::Hump)) {
            fig.part([](cairo_t* cr) { ellipse(cr, kCX + 19, 74, 17, 15); }, body_);
        }
        if (has(l_, Extra::Bands)) {
            auto shell = [](cairo_t* cr) { ellipse(cr, kCX, 96, 41, 33); };
            fig.part(shell, l_.accent);
            fig.custom([shell](cairo_t* cr) {
                cairo_save(cr);
                shell(cr);
                cairo_clip(cr);
                // Five arches with ends 9 pixels lower than their control points. They run 44
                // pixels to each side while the shell reaches 41, so the clip lets them end
                // exactly at its edge.
                for (int i = 0; i < 5; ++i) {
                    double y = 72 + i * 9;
                    cairo_move_to(cr, kCX - 44, y + 6);
                    cairo_curve_to(cr, kCX - 20, y - 3, kCX + 20, y - 3, kCX + 44, y + 6);
                    stroke(cr, 1.6, alpha(pal::outline, 0.5));
                }
                cairo_restore(cr);
            });
        }
        if (has(l_, Extra::Gills)) {
            for (int s : {-1, 1})
                for (int j = 0; j < 3; ++j) {
                    const double k = s;
                    // The root lies 5 pixels inside the head's edge, where the head will cover it.
                    // Roots are 8 apart but tips 11 apart, so the three stalks fan out: their tips
                    // lie 22 above, 11 above and level with the head centre.
                    std::vector<Pt> sp = {{g.hx + k * (g.rx - 5), g.hy - 9 + j * 8},
                                          {g.hx + k * (g.rx + 6), g.hy - 14 + j * 9},
                                          {g.hx + k * (g.rx + 13), g.hy - 22 + j * 11}};
                    fig.part([sp](cairo_t* cr) { tube(cr, sp, 7, 5); }, l_.accent);
                    fig.custom([sp](cairo_t* cr) {
                        for (Pt q : sampleCurve(sp, 2))
                            circle(cr, q.x, q.y - 1, 1.2), fillFlat(cr, alpha(pal::white, 0.5));
                    });
                }
        }
        if (has(l_, Extra::TailRinged)) {
            const std::vector<Pt> spine = {{70, 104}, {87, 94}, {93, 74}, {89, 54}, {93, 30}};
            auto path = [spine](cairo_t* cr) { tube(cr, spine, 10, 9); };
            fig.part(path, l_.fur2);
            const auto pts = sampleCurve(spine, 4);
            // Starts at the third sample and takes every third one after that, which leaves fur
            // between the rings and keeps the root of the tail plain. The rings are confined to
            // the tail's own path.
            for (size_t i = 2; i < pts.size(); i += 3) {
                Pt q = pts[i];
                fig.decal([q](cairo_t* cr) { circle(cr, q.x, q.y, 4.6); }, l_.accent, path);
            }
        }
        if (has(l_, Extra::TailFluffy)) {
            std::vector<Pt> spine = {{72, 98}, {85, 88}, {88, 68}, {82, 50}, {86, 34}};
            // The splash pose keeps the root at (72, 98) and moves the other points 1 to 3 pixels
            // to the right, so the tail sways without coming loose from the body.
            if (f_) spine = {{72, 98}, {86, 88}, {90, 68}, {85, 50}, {89, 35}};
            auto path = [spine](cairo_t* cr) { tube(cr, spine, 13, 19); };
            fig.part(path, l_.fur);
            // The head's mark also chooses the tail pattern, so head and tail match. Marks without
            // a case of their own get a tip in the second fur colour. A new mark with a special
            // tail needs a branch here as well as in marks().
            if (l_.mark == Mark::SkunkStripe) {
                fig.decal([spine](cairo_t* cr) { tube(cr, spine, 5, 8); }, l_.fur2, path);
            } else if (l_.mark == Mark::RedPanda) {
                // The bands are 50 pixels wide and reach past the tail on both sides; the clip
                // path trims them to its curve.
                for (double y : {42.0, 56.0, 70.0})
                    fig.decal([y](cairo_t* cr) { cairo_rectangle(cr, 60, y, 50, 6); }, l_.accent,
                              path);
            } else if (l_.mark == Mark::Rosettes) {
                for (Pt p : std::vector<Pt>{{86, 38}, {90, 54}, {84, 66}, {89, 80}})
                    fig.decal([p](cairo_t* cr) { circle(cr, p.x, p.y, 2.6); }, l_.accent, path);
            } else {
                Pt tip = spine.back();
                fig.decal([tip](cairo_t* cr) { circle(cr, tip.x, tip.y - 4, 9); }, l_.fur2, path);
            }
        }
        if (has(l_, Extra::TailPaddle)) {
            // The splash turns the paddle further, from 0.45 to 0.75 radians. The same angle goes
            // to the outline, the clip and the hatching, and they must agree or the pattern will
            // run askew.
            double a = f_ ? 0.75 : 0.45;
            auto path = [a](cairo_t* cr) { ellipse(cr, 82, 74, 9.5, 20, a); };
            fig.part(path, l_.accent);
            fig.custom([a](cairo_t* cr) {
                cairo_save(cr);
                ellipse(cr, 82, 74, 9.5, 20, a);
                cairo_clip(cr);
                cairo_translate(cr, 82, 74);
                cairo_rotate(cr, a);
                // Seven positions from -20 to 16, with two crossing lines at each, drawn in the
                // paddle's turned coordinates. The clip was set before the turn and cairo keeps it
                // where it was, so it still follows the outline.
                for (double t = -20; t <= 20; t += 6) {
                    line(cr, -12, t - 6, 12, t + 6, 1.1, alpha(pal::outline, 0.45));
                    line(cr, -12, t + 6, 12, t - 6, 1.1, alpha(pal::outline, 0.45));
                }
                cairo_restore(cr);
            });
        }
        if (has(l_, Extra::Fluke)) {
            // A negative lift raises the fluke by 4 pixels in a splash. The stalk's middle point
            // moves by half of that and its root not at all, so the tail bends instead of sliding.
            double lift = f_ ? -4 : 0;
            auto path = [lift](cairo_t* cr) {
                // Stalk and both flukes are laid into one path, which makes them a single part of
                // the figure.
                tube(cr, {{76, 70}, {83, 50 + lift * 0.5}, {84, 34 + lift}}, 12, 7);
                ellipse(cr, 77, 28 + lift, 9.5, 4.8, 0.5);
                ellipse(cr, 91, 28 + lift, 9.5, 4.8, -0.5);
            };
            fig.part(path, body_);
        }
        if (has(l_, Extra::TailCurl)) {
            fig.part(
                [](cairo_t* cr) {
                    tube(cr, {{76, 96}, {86, 90}, {90, 82}, {84, 78}, {81, 84}, {86, 86}}, 6, 4);
                },
                l_.fur);
        }
        if (has(l_, Extra::DragonWings)) {
            for (int s : {-1, 1}) {
                // Raises the upper points of the wing by 8 in a splash. The points near the body
                // stay fixed and the lower edge moves by half, so the wing opens around its root.
                double up = f_ ? -8 : 0;
                auto wing = [s, up](cairo_t* cr) {
                    double x = kCX, k = s;
                    smoothClosed(cr, {{x + k * 20, 86},
                                      {x + k * 30, 66 + up},
                                      {x + k * 42, 52 + up},
                                      {x + k * 44, 66 + up},
                                      {x + k * 41, 74 + up * 0.5},
                                      {x + k * 40, 84}});
                };
                fig.part(wing, l_.accent);
                fig.custom([s, up](cairo_t* cr) {
                    double x = kCX, k = s;
                    // The ribs use the same offset as the wing so that they stay on it. In a
                    // splash the upper rib ends at y = 48, just below the wing tip at 44.
                    line(cr, x + k * 30, 70 + up, x + k * 41, 56 + up, 1.6);
                    line(cr, x + k * 31, 76 + up * 0.5, x + k * 41, 70 + up * 0.6, 1.6);
                });
            }
        }
        if (has(l_, Extra::Shell)) {
            auto shell = [](cairo_t* cr) { ellipse(cr, kCX, 92, 45, 36); };
            fig.part(shell, l_.accent);
            Color plate = lighten(l_.accent, 0.28);
            // The plates are symmetrical about x = 52: one at the top, then pairs at 30 and 74,
            // and at 17 and 87. The lowest pair reaches toward the shell's rim, where the clip
            // trims it.
            const std::vector<Pt> centres = {{52, 66}, {30, 76}, {74, 76}, {17, 94}, {87, 94}};
            // One hexagonal plate of the shell around c.
            auto hexPlate = [](cairo_t* cr, Pt c) {
                std::vector<Pt> hex;
                for (int i = 0; i < 6; ++i) {
                    // Starting at 30 degrees puts a corner at the top and bottom of the hexagon
                    // and makes its sides upright. The radii of 9.5 and 8.5 make it slightly wider
                    // than a regular one.
                    double t = kPi / 6 + i * kPi / 3;
                    hex.push_back({c.x + 9.5 * std::cos(t), c.y + 8.5 * std::sin(t)});
                }
                roundPolygon(cr, hex, 3);
            };
            for (Pt c : centres)
                fig.decal([c, hexPlate](cairo_t* cr) { hexPlate(cr, c); }, plate, shell);
            // Draws the lines after all plates are filled, with the same hexPlate, so each line
            // lies on the edge of its plate. The inner rim runs 7 pixels inside the shell.
            fig.custom([shell, centres, hexPlate](cairo_t* cr) {
                cairo_save(cr);
                shell(cr);
                cairo_clip(cr);
                ellipse(cr, kCX, 92, 38, 29);
                stroke(cr, 1.6, alpha(pal::outline, 0.5));
                for (Pt c : centres) {
                    hexPlate(cr, c);
                    stroke(cr, 1.5, alpha(pal::outline, 0.55));
                }
                cairo_restore(cr);
            });
        }
        if (has(l_, Extra::Dorsal)) {
            fig.part(
                [g](cairo_t* cr) {
                    // The fin's foot lies 10 pixels below the top of the head and is covered when
                    // the head is drawn. Its tip rises 16 pixels above the top and leans to the
                    // right.
                    double t = g.hy - g.ry;
                    smoothClosed(cr, {{g.hx - 12, t + 10},
                                      {g.hx - 4, t - 6},
                                      {g.hx + 10, t - 16},
                                      {g.hx + 8, t - 2},
                                      {g.hx + 12, t + 10}});
                },
                darken(l_.fur, 0.08));
        }
        if (has(l_, Extra::Mane)) {
            double k = 1.0;
            fig.part(
                [g, k](cairo_t* cr) {
                    puff(cr, g.hx, g.hy + 3, (g.rx + 12) * k, (g.ry + 12) * k, 13, 0.16);
                },
                l_.accent);
            fig.custom([g](cairo_t* cr) {
                for (int i = 0; i < 13; ++i) {
                    // Thirteen evenly spread strokes from 3 to 9 pixels outside the head's radii.
                    // The mane reaches 12, so they stay in the ring that the head leaves visible.
                    double t = 2 * kPi * (i + 0.5) / 13;
                    double c = std::cos(t), s = std::sin(t);
                    line(cr, g.hx + c * (g.rx + 3), g.hy + 3 + s * (g.ry + 3),
                         g.hx + c * (g.rx + 9), g.hy + 3 + s * (g.ry + 9), 1.4,
                         alpha(pal::outline, 0.35));
                }
            });
        }
        if (has(l_, Extra::Wool)) {
            fig.part([g](cairo_t* cr) { puff(cr, g.hx, g.hy - 2, g.rx + 10, g.ry + 8, 12, 0.2); },
                     l_.accent);
        }
        if (has(l_, Extra::Quills)) {
            auto quills = [g](cairo_t* cr) {
                std::vector<Pt> pts;
                const int spikes = 13;
                for (int i = 0; i < spikes * 2; ++i) {
                    // Angles run from -171 to 171 degrees, measured from straight up, which leaves
                    // a gap under the chin. Dividing by one less than the number of points lands
                    // the last one exactly on 171. Even points are valleys at 1.02 of the radius
                    // and odd ones tips at 1.55, so rx = 30 puts a tip 46.5 out.
                    double t = -kPi * 0.95 + (1.9 * kPi) * i / (spikes * 2 - 1);
                    double k = (i % 2 == 0) ? 1.02 : 1.55;
                    pts.push_back(
                        {g.hx + std::sin(t) * g.rx * k, g.hy + 6 - std::cos(t) * g.ry * k});
                }
                roundPolygon(cr, pts, 2.2);
            };
            fig.part(quills, l_.accent);
            fig.custom([g](cairo_t* cr) {
                const int spikes = 13;
                // Steps of 4 from 1 hit odd numbers only, so the light strokes fall on spine tips,
                // on every second spine. The angle formula has to match the one in the outline, or
                // the strokes slip into the valleys.
                for (int i = 1; i < spikes * 2; i += 4) {
                    double t = -kPi * 0.95 + (1.9 * kPi) * i / (spikes * 2 - 1);
                    line(cr, g.hx + std::sin(t) * g.rx * 1.05, g.hy + 6 - std::cos(t) * g.ry * 1.05,
                         g.hx + std::sin(t) * g.rx * 1.28, g.hy + 6 - std::cos(t) * g.ry * 1.28,
                         1.4, alpha(pal::cream, 0.7));
                }
            });
        }
        if (has(l_, Extra::ZebraMane)) {
            auto mane = [g](cairo_t* cr) {
                // The strip starts 12 pixels above the head and ends 8 above its centre, so most
                // of it disappears behind the head. What remains is the upright crest.
                roundRect(cr, g.hx - 5, g.hy - g.ry - 12, 10, g.ry + 4, 5);
            };
            fig.part(mane, l_.accent);
            for (int i = 0; i < 4; ++i) {
                // Stripes start 9 and 3 pixels above the head's top and 3 and 9 below it. The
                // lower two vanish under the head, so the pattern appears to run on behind it.
                double y = g.hy - g.ry - 9 + i * 6;
                fig.decal([g, y](cairo_t* cr) { cairo_rectangle(cr, g.hx - 6, y, 12, 2.6); },
                          pal::white, mane);
            }
        }
        if (has(l_, Extra::PonyMane)) {
            fig.part(
                [g](cairo_t* cr) {
                    double t = g.hy - g.ry;
                    drop(cr, g.hx - 3, t + 2, 6, -0.35);
                    drop(cr, g.hx + 5, t + 1, 6.5, 0.25);
                },
                l_.accent);
        }
    }

    // Adds the ears that the head overlaps, one side at a time, with an inner patch held inside
    // the ear's path where the shape has one. s mirrors angles and offsets, so a change applies to
    // both ears.
    void earsBehind(Figure& fig) {
        const Geo g = g_;
        const double es = l_.earSize;
        const Color inner = l_.inner;
        for (int s : {-1, 1}) {
            switch (l_.ears) {
                case Ears::Round: {
                    // Sits 42 degrees from the top and slightly inside the edge, so the head
                    // covers the ear's lower part. earSize changes the radius but not this point,
                    // so larger ears grow outward and inward alike.
                    Pt c = g.head(s * 42, 0.94);
                    double r = 10 * es;
                    auto ear = [c, r](cairo_t* cr) { circle(cr, c.x, c.y, r); };
                    fig.part(ear, ear_);
                    fig.decal([c, r, s](cairo_t* cr) { circle(cr, c.x - s, c.y + 1, r * 0.55); },
                              inner, ear);
                    break;
                }
                case Ears::Pointed:
                case Ears::Tufted: {
                    bool tuft = l_.ears == Ears::Tufted;
                    double span = tuft ? 0.8 : 1.0;
                    // The foot of the ear lies inside the head, at 16 and 64 degrees for the
                    // pointed ear. The tufted one uses 0.8 of that spread, from 20.4 to 58.8.
                    // earSize enters only the tip's distance, so it makes ears taller and not
                    // wider.
                    Pt a = g.head(s * (38 - 22 * span), 0.9), b = g.head(s * (38 + 26 * span), 0.9);
                    Pt t = g.head(s * 36, 1.0 + 0.55 * es);
                    auto ear = [a, b, t](cairo_t* cr) { roundPolygon(cr, {a, t, b}, 4); };
                    fig.part(ear, ear_);
                    // The inner triangle keeps inside the outer one: from 26 to 53 degrees for the
                    // pointed ear, with its tip at 1 + 0.4 * es against 1 + 0.55 * es.
                    Pt ia = g.head(s * (38 - 12 * span), 0.95),
                       ib = g.head(s * (38 + 15 * span), 0.95);
                    Pt it = g.head(s * 36, 1.0 + 0.4 * es);
                    fig.decal(
                        [ia, ib, it](cairo_t* cr) {
                            roundPolygon(cr, {ia, it, ib}, 3);
                        },
                        inner, ear);
                    if (tuft) {
                        fig.part(
                            [t, s](cairo_t* cr) { drop(cr, t.x + s * 1.5, t.y + 1, 2.6, s * 0.5); },
                            ear_, 0);
                    }
                    break;
                }
                case Ears::Tall:
                case Ears::Long: {
                    bool tall = l_.ears == Ears::Tall;
                    double cx = g.hx + s * (tall ? 11 : g.rx * 0.66);
                    // Centre and length both grow with earSize. Before the tilt, the lower end
                    // stays inside the head by 7 * es for tall ears (17 - 10) and 6 * es for long
                    // ones (11 - 5), so a small ear does not float free.
                    double cy = g.hy - g.ry - (tall ? 10 : 5) * es;
                    double rx = tall ? 7.8 : 6, ry = (tall ? 17 : 11) * es;
                    // The tilt is mirrored by s, and the splash leans both ears 0.12 radians
                    // further out.
                    double a = s * (tall ? 0.16 : 0.55) + (f_ ? s * 0.12 : 0);
                    auto ear = [cx, cy, rx, ry, a](cairo_t* cr) { ellipse(cr, cx, cy, rx, ry, a); };
                    fig.part(ear, ear_);
                    fig.decal([cx, cy, rx, ry,
                               a](cairo_t* cr) { ellipse(cr, cx, cy + 2, rx * 0.5, ry * 0.72, a); },
                              inner, ear);
                    break;
                }
                case Ears::BigRound:
                case Ears::Fluffy: {
                    bool fluffy = l_.ears == Ears::Fluffy;
                    Pt c = g.head(s * (fluffy ? 60 : 46), fluffy ? 1.0 : 1.04);
                    double r = 15 * es;
                    // The two lambdas below have different types, so a common function type is
                    // needed to hold either one and to pass it on as part and clip.
                    PathFn ear;
                    if (fluffy)
                        ear = [c, r](cairo_t* cr) { puff(cr, c.x, c.y, r, r, 9, 0.14); };
                    else
                        ear = [c, r](cairo_t* cr) { circle(cr, c.x, c.y, r); };
                    fig.part(ear, ear_);
                    if (fluffy)
                        fig.decal(
                            [c, r, s](cairo_t* cr) {
                                puff(cr, c.x + s * 2, c.y + 1, r * 0.55, r * 0.55, 7, 0.2);
                            },
                            inner, ear);
                    else
                        fig.decal(
                            [c, r, s](cairo_t* cr) {
                                circle(cr, c.x - s * 1.5, c.y + 1.5, r * 0.64);
                            },
                            inner, ear);
                    break;
                }
                case Ears::Flaps: {
                    // The splash adds to the tilt and swings the lower ends of the ears outward.
                    // Their centres lie 5 pixels beyond the head's edge, so a large part of each
                    // ear stays visible.
                    double flap = f_ ? 0.2 : 0;
                    double cx = g.hx + s * (g.rx + 5), cy = g.hy + 1;
                    double rx = 15 * es, ry = 21 * es, a = s * (-0.15 - flap);
                    auto ear = [cx, cy, rx, ry, a](cairo_t* cr) { ellipse(cr, cx, cy, rx, ry, a); };
                    fig.part(ear, ear_);
                    fig.decal(
                        [cx, cy, rx, ry, a, s](cairo_t* cr) {
                            ellipse(cr, cx + s * 2, cy + 1, rx * 0.64, ry * 0.7, a);
                        },
                        inner, ear);
                    break;
                }
                case Ears::Side:
                case Ears::Leaf: {
                    bool leaf = l_.ears == Ears::Leaf;
                    double cx = g.hx + s * (g.rx + (leaf ? 4 : 3));
                    double cy = g.hy - (leaf ? g.ry * 0.55 : 3);
                    double rx = (leaf ? 13 : 10.5) * es, ry = (leaf ? 6.5 : 5.5) * es;
                    // A negative turn on the right side raises the outer end, and the left side
                    // mirrors it. A splash adds 0.15 and perks both ears up a little more.
                    double a = s * (leaf ? -0.55 : -0.3) + (f_ ? s * -0.15 : 0);
                    auto ear = [cx, cy, rx, ry, a](cairo_t* cr) { ellipse(cr, cx, cy, rx, ry, a); };
                    fig.part(ear, ear_);
                    fig.decal(
                        [cx, cy, rx, ry, a, s](cairo_t* cr) {
                            ellipse(cr, cx + s * 2, cy, rx * 0.6, ry * 0.5, a);
                        },
                        inner, ear);
                    break;
                }
                case Ears::Cup: {
                    double cx = g.hx + s * (g.rx + 2), cy = g.hy + 1, r = 9.5 * es;
                    auto ear = [cx, cy, r](cairo_t* cr) { circle(cr, cx, cy, r); };
                    fig.part(ear, ear_);
                    fig.decal(
                        [cx, cy, r, s](cairo_t* cr) { circle(cr, cx + s * 1.5, cy, r * 0.6); },
                        inner, ear);
                    break;
                }
                case Ears::Small: {
                    Pt c = g.head(s * 46, 0.97);
                    double r = 6.8 * es;
                    auto ear = [c, r](cairo_t* cr) { circle(cr, c.x, c.y, r); };
                    fig.part(ear, ear_);
                    fig.decal([c, r](cairo_t* cr) { circle(cr, c.x, c.y + 0.5, r * 0.52); }, inner,
                              ear);
                    break;
                }
                case Ears::Fin: {
                    // Starts 4 pixels inside the head so that the straight root is covered, then
                    // zigzags outward in three points. This shape has no inner patch.
                    double x = g.hx + s * (g.rx - 4), y = g.hy - 4;
                    double k = s;
                    auto fin = [x, y, k](cairo_t* cr) {
                        roundPolygon(cr,
                                     {{x, y - 8},
                                      {x + k * 16, y - 14},
                                      {x + k * 12, y - 4},
                                      {x + k * 18, y + 1},
                                      {x + k * 11, y + 6},
                                      {x + k * 14, y + 12},
                                      {x, y + 8}},
                                     2);
                    };
                    fig.part(fin, ear_);
                    break;
                }
                // Nothing is added here for these. Floppy and pig ears hang over the head and are
                // added by earsFront after it; drawing them here would hide them.
                case Ears::None:
                case Ears::Floppy:
                case Ears::Pig:
                    break;
            }
            // Stands after the switch, so the ruff lies over the ear of its side but still behind
            // the head, which covers the inner points 7 pixels inside its edge.
            if (has(l_, Extra::Ruff)) {
                // Cheek ruffs: fluffy tufts at both sides of the head.
                double k = s;
                auto tufts = [g, k](cairo_t* cr) {
                    double x = g.hx + k * (g.rx - 3);
                    roundPolygon(cr,
                                 {{x, g.hy - 6},
                                  {x + k * 14, g.hy - 2},
                                  {x + k * 7, g.hy + 3},
                                  {x + k * 15, g.hy + 10},
                                  {x + k * 4, g.hy + 14},
                                  {x - k * 4, g.hy + 10}},
                                 2.5);
                };
                fig.part(tufts, l_.fur2);
            }
        }
    }

    void bodyAndArms(Figure& fig) {
        // WoolBody changes both the outline and the colour: a puffed shape in the accent colour in
        // place of a plain ellipse. The later patches are clipped to whichever path was chosen.
        const bool wool = has(l_, Extra::WoolBody);
        auto bodyPath = [wool](cairo_t* cr) {
            if (wool)
                puff(cr, kCX, 103, 30, 27, 12, 0.14);
            else
                ellipse(cr, kCX, 104, 29, 29);
        };
        fig.part(bodyPath, wool ? l_.accent : body_);
        if (has(l_, Extra::Belly))
            fig.decal([](cairo_t* cr) { ellipse(cr, kCX, 104, 17, 24); }, l_.fur2, bodyPath);
        // A band in the arm colour from y = 84 to 114. It is far wider than the body and relies on
        // the clip to become a sash across the chest and shoulders.
        if (l_.mark == Mark::Panda || l_.mark == Mark::Cow)
            fig.decal([](cairo_t* cr) { cairo_rectangle(cr, 0, 84, 104, 30); }, arm_, bodyPath);
        if (l_.mark == Mark::DeerSpots) {
            for (Pt p : std::vector<Pt>{{36, 86}, {44, 80}, {62, 81}, {70, 88}, {52, 90}})
                fig.decal([p](cairo_t* cr) { circle(cr, p.x, p.y, 2.4); }, l_.fur2, bodyPath);
        }
        // Tentacles replace the arms completely, so the method ends here and the test for the
        // shell below does not apply to them.
        if (l_.arms == Arms::Tentacles) {
            tentacles(fig);
            return;
        }
        // frontExtras draws the shell and its two paws under the same condition. The tests must
        // stay equal, or a calm animal would get four paws or none. In a splash both fail and
        // normal raised arms appear.
        if (has(l_, Extra::Clam) && f_ == 0) return;  // the paws hold the shell instead
        for (int s : {-1, 1}) arm(fig, s);
    }

    // --- the whole body of the sauna animals ----------------------------------

    // The body below the head: haunches, feet, a towel and resting or swinging
    // paws. Seated, the feet stick out in front of the towel on the lap;
    // walking, the legs step under a towel wrapped round the waist.
    void saunaBody(Figure& fig) {
        const bool walking = pose_.body == Posing::Body::Walking;
        const bool bird = l_.arms == Arms::Wings;
        // The bob moves the trunk, the towel and the arms, while the feet below use fixed heights.
        // The body therefore breathes or bounces above planted feet.
        const double by = (walking ? 96 : 101) + pose_.bob;  // body centre
        // Birds take their leg and foot colour from the beak.
        const Color leg = bird ? l_.nose : body_;
        // Gives 5 pixels for the left foot in step 0 and the right foot in step 2, and 0
        // otherwise, including when seated. Leg end and foot both subtract it, so they rise
        // together.
        auto lifted = [this, walking](int s) {
            return walking && ((pose_.step == 0 && s < 0) || (pose_.step == 2 && s > 0)) ? 5.0
                                                                                         : 0.0;
        };
        // Legs behind the body when walking.
        if (walking) {
            for (int s : {-1, 1}) {
                const double k = s, up = lifted(s);
                const double w = bird ? 5 : 13;
                fig.part(
                    [k, up, w, by](cairo_t* cr) {
                        // The leg starts inside the body and narrows to 0.9 of its width at the
                        // ankle. With the walking body ending 22.5 below its centre, at about y =
                        // 118, a short piece of leg shows above the foot.
                        tube(cr, {{kCX + k * 12, by + 8}, {kCX + k * 13, 125 - up}}, w, w * 0.9);
                    },
                    leg);
            }
        }
        const bool wool = has(l_, Extra::WoolBody);
        const double bry = walking ? 22.5 : 25.5;
        auto bodyPath = [wool, by, bry](cairo_t* cr) {
            if (wool)
                puff(cr, kCX, by, 29, bry + 0.5, 12, 0.14);
            else
                ellipse(cr, kCX, by, 27.5, bry);
        };
        fig.part(bodyPath, wool ? l_.accent : body_);
        if (has(l_, Extra::Belly))
            fig.decal([by](cairo_t* cr) { ellipse(cr, kCX, by + 1, 16, 20); }, l_.fur2, bodyPath);
        if (l_.mark == Mark::Calico)
            fig.decal([by](cairo_t* cr) { ellipse(cr, kCX + 16, by - 8, 13, 11, 0.4); }, l_.accent,
                      bodyPath);
        // Feet: walking, under the body; seated, in front of the towel (below).
        auto footPath = [bird](double x, double y) -> PathFn {
            // The two foot shapes are different lambda types, so the function returns PathFn. They
            // hold x and y by value because they are called long after this method has ended.
            if (bird)
                return [x, y](cairo_t* cr) {
                    roundPolygon(cr, {{x - 8, y + 3}, {x, y - 4}, {x + 8, y + 3}}, 2.5);
                };
            return [x, y](cairo_t* cr) { ellipse(cr, x, y, 10, 7); };
        };
        // Captures by reference, which works because it is called only inside this method. The
        // closures it hands to the figure copy what they need.
        auto foot = [&](double x, double y) {
            PathFn path = footPath(x, y);
            fig.part(path, leg);
            if (l_.arms == Arms::Hooves)
                fig.decal([x, y](cairo_t* cr) { cairo_rectangle(cr, x - 11, y + 1.5, 22, 7); },
                          l_.accent, path);
        };
        if (walking)
            for (int s : {-1, 1}) foot(kCX + s * 13, 128 - lifted(s));
        // The towel: over the lap when seated, round the waist when walking.
        const Color towel = pose_.towel;
        // The cloth hangs from the body centre and so follows the bob. It starts lower and is
        // taller when seated, where it covers the lap.
        const double ty = walking ? by + 1 : by + 5, th = walking ? 15 : 18;
        auto towelPath = [ty, th, walking](cairo_t* cr) {
            if (walking)
                roundRect(cr, kCX - 29, ty, 58, th, 6);
            else
                roundRect(cr, kCX - 32, ty, 64, th, 8);
        };
        fig.part(towelPath, towel);
        // Two pairs of stripes, 2.2 wide. As these are left edges, -18 and -13 mirror 11 and 16:
        // the pairs cover -18 to -10.8 and 11 to 18.2. Each stripe overshoots the cloth by a pixel
        // and is trimmed by the clip.
        for (double x : {-18.0, -13.0, 11.0, 16.0})
            fig.decal(
                [x, ty, th](cairo_t* cr) { cairo_rectangle(cr, kCX + x, ty - 1, 2.2, th + 2); },
                darken(towel, 0.12), towelPath);
        if (walking) {
            // The tucked corner at the side.
            fig.part(
                [ty](cairo_t* cr) {
                    roundPolygon(cr, {{kCX + 14, ty + 3}, {kCX + 24, ty + 2}, {kCX + 21, ty + 19}},
                                 2.5);
                },
                lighten(towel, 0.1));
        }
        // Seated feet are added after the towel so that they stick out in front of it. The walking
        // feet above came before it and pass behind.
        if (!walking)
            for (int s : {-1, 1}) foot(kCX + s * 14, 127);
        // Arms.
        for (int s : {-1, 1}) {
            const double k = s;
            double swing = 0;
            // The arms swing against the legs. In step 0 the left foot is up, the left paw goes
            // down by 4 and the right paw up by 4; step 2 reverses this, and the steps between
            // leave both paws level.
            if (walking && pose_.step == 0) swing = k * -4;
            if (walking && pose_.step == 2) swing = k * 4;
            if (bird) {
                const double x = kCX + k * 26, y = by - 10 + swing * 0.5, a = k * -0.5;
                fig.part([x, y, a](cairo_t* cr) { ellipse(cr, x, y, 7.5, 15, a); }, arm_);
                // A wing is complete at this point, so birds skip the arm, paw and hoof parts.
                // They use half of the swing.
                continue;
            }
            // Seated paws lie 21 pixels from the middle at the towel's upper edge, with no arm
            // drawn. Walking paws hang further out and are joined to the shoulder by a tube.
            const double x = walking ? kCX + k * 27 : kCX + k * 21;
            const double y = walking ? by + 2 + swing : by + 6;
            if (walking)
                fig.part(
                    [k, x, y, by](cairo_t* cr) {
                        tube(cr, {{kCX + k * 22, by - 10}, {x, y}}, 11, 10);
                    },
                    arm_);
            auto paw = [x, y](cairo_t* cr) { ellipse(cr, x, y, 8.5, 6.8); };
            fig.part(paw, arm_);
            if (l_.arms == Arms::Hooves)
                fig.decal([x, y](cairo_t* cr) { cairo_rectangle(cr, x - 10, y + 1.5, 20, 8); },
                          l_.accent, paw);
            else
                fig.custom([x, y](cairo_t* cr) {
                    line(cr, x - 2.4, y - 0.5, x - 2.4, y + 3.5, 1.4);
                    line(cr, x + 2.4, y - 0.5, x + 2.4, y + 3.5, 1.4);
                });
        }
    }

    void arm(Figure& fig, int s) {
        // Adds the arm of one side for the bath, with s = -1 for left and 1 for right. The calm
        // arms rest near the water and the splash raises them, so both poses need a change when an
        // arm's shape changes.
        const double k = s;
        const Color c = arm_;
        switch (l_.arms) {
            case Arms::Paws:
            case Arms::Hooves: {
                bool hoof = l_.arms == Arms::Hooves;
                if (f_ == 0) {
                    // Placed relative to the water line, so a resting paw stays at the surface if
                    // that line moves. The raised arm below uses fixed heights.
                    double x = kCX + k * 25, y = kWL - 3;
                    auto paw = [x, y](cairo_t* cr) { ellipse(cr, x, y, 9, 6.8); };
                    fig.part(paw, c);
                    if (hoof) {
                        fig.decal(
                            [x, y](cairo_t* cr) { cairo_rectangle(cr, x - 10, y + 1, 20, 8); },
                            l_.accent, paw);
                        fig.custom(
                            [x, y](cairo_t* cr) { line(cr, x - 8, y + 1, x + 8, y + 1, 1.5); });
                    } else {
                        fig.custom([x, y](cairo_t* cr) {
                            // Two short strokes separate the toes. They begin near the middle of
                            // the paw and reach its lower half, leaving the top smooth.
                            line(cr, x - 2.6, y - 1, x - 2.6, y + 4, 1.5);
                            line(cr, x + 2.6, y - 1, x + 2.6, y + 4, 1.5);
                        });
                    }
                } else {
                    // Shoulder, elbow and hand of the raised arm. It starts inside the body, which
                    // is already drawn, so the arm passes in front of it.
                    std::vector<Pt> spine = {
                        {kCX + k * 19, 90}, {kCX + k * 31, 78}, {kCX + k * 38, 62}};
                    auto armPath = [spine](cairo_t* cr) { tube(cr, spine, 14, 14); };
                    fig.part(armPath, c);
                    double x = kCX + k * 38, y = 60;
                    if (hoof) {
                        fig.decal(
                            [x, y](cairo_t* cr) { cairo_rectangle(cr, x - 9, y - 10, 18, 7); },
                            l_.accent, armPath);
                    } else {
                        fig.custom([x, y](cairo_t* cr) {
                            ellipse(cr, x, y + 1, 3.6, 3.0);
                            fillFlat(cr, alpha(pal::pink, 0.9));
                        });
                    }
                }
                break;
            }
            case Arms::Wings: {
                // The splash lifts the wing by 16 pixels and reverses its tilt: at rest the lower
                // end points outward, raised the upper end does.
                double x = kCX + k * (f_ ? 30 : 27), y = f_ ? 72 : 88;
                double a = f_ ? k * 1.0 : k * -0.6;
                auto wing = [x, y, a](cairo_t* cr) { ellipse(cr, x, y, 7.5, 15, a); };
                fig.part(wing, c);
                fig.custom([x, y, a](cairo_t* cr) {
                    cairo_save(cr);
                    // Moves the origin to the wing's centre and turns with it, so the feather
                    // lines can be given along its length and stay in place in both poses.
                    cairo_translate(cr, x, y);
                    cairo_rotate(cr, a);
                    line(cr, -1.5, 4, -1.5, 11, 1.3, alpha(pal::outline, 0.6));
                    line(cr, 2.2, 2, 2.2, 10, 1.3, alpha(pal::outline, 0.6));
                    cairo_restore(cr);
                });
                break;
            }
            case Arms::Flippers: {
                // Calm flippers hang with the outer end down. In a splash they move 5 pixels out
                // and 21 up, and the outer end points upward.
                double x = kCX + k * (f_ ? 33 : 28), y = f_ ? 74 : 95;
                double a = f_ ? k * -0.9 : k * 0.35;
                fig.part([x, y, a](cairo_t* cr) { ellipse(cr, x, y, 13, 6.5, a); }, c);
                break;
            }
            // bodyAndArms returns before calling this method for tentacles, so this case adds
            // nothing.
            case Arms::Tentacles:
                break;
        }
    }

    void tentacles(Figure& fig) {
        // Builds two tentacles per side as lists of points, mirrored by k. A list may be of any
        // length, since the tube and the suckers both work from the curve through it.
        for (int s : {-1, 1}) {
            double k = s;
            std::vector<std::vector<Pt>> spines;
            if (f_ == 0) {
                // At rest the inner tentacle curls back at its end, from 37 to 31 pixels off the
                // middle, and the outer one ends near the surface. The splash lists raise the two
                // tips from 80 to 56 and from 89 to 78.
                spines = {{{kCX + k * 12, 104},
                           {kCX + k * 24, 94},
                           {kCX + k * 33, 92},
                           {kCX + k * 37, 84},
                           {kCX + k * 31, 80}},
                          {{kCX + k * 20, 106},
                           {kCX + k * 34, 100},
                           {kCX + k * 42, 96},
                           {kCX + k * 43, 89}}};
            } else {
                spines = {{{kCX + k * 16, 100},
                           {kCX + k * 28, 86},
                           {kCX + k * 36, 70},
                           {kCX + k * 41, 62},
                           {kCX + k * 37, 56}},
                          {{kCX + k * 22, 104},
                           {kCX + k * 36, 96},
                           {kCX + k * 43, 86},
                           {kCX + k * 41, 78}}};
            }
            for (const auto& sp : spines) {
                fig.part([sp](cairo_t* cr) { tube(cr, sp, 12, 5); }, l_.fur);
                // Reads the fur colour through this at render time, so here too the builder must
                // outlive the figure's use. The spine itself is copied.
                fig.custom([sp, this](cairo_t* cr) {
                    auto pts = sampleCurve(sp, 6);
                    // Skips the samples at both ends, so no sucker sits on the root or the thin
                    // tip. The test adds to i instead of subtracting from size(), which is
                    // unsigned and would wrap round for a very short list.
                    for (size_t i = 3; i + 2 < pts.size(); i += 4) {
                        circle(cr, pts[i].x, pts[i].y + 1.5, 1.6);
                        fillFlat(cr, lighten(l_.fur, 0.5));
                    }
                });
            }
        }
    }

    void hornsBehind(Figure& fig) {
        // Called after the body and before the head. The horns start 6 to 8 pixels below the top
        // of the head so that it covers their roots. The tests are independent, so more than one
        // kind can be combined.
        const Geo g = g_;
        const double top = g.hy - g.ry;
        for (int s : {-1, 1}) {
            const double k = s;
            if (has(l_, Extra::Horns)) {
                fig.part(
                    [g, k, top](cairo_t* cr) {
                        tube(cr,
                             {{g.hx + k * 13, top + 8},
                              {g.hx + k * 23, top + 1},
                              {g.hx + k * 27, top - 8}},
                             8, 4.5);
                    },
                    pal::cream);
            }
            if (has(l_, Extra::DragonHorns)) {
                fig.part(
                    [g, k, top](cairo_t* cr) {
                        tube(cr,
                             {{g.hx + k * 10, top + 8},
                              {g.hx + k * 15, top - 4},
                              {g.hx + k * 22, top - 10}},
                             9, 3.5);
                    },
                    pal::lemon);
            }
            if (has(l_, Extra::GoatHorns)) {
                std::vector<Pt> sp = {{g.hx + k * 7, top + 8},
                                      {g.hx + k * 12, top - 6},
                                      {g.hx + k * 22, top - 10},
                                      {g.hx + k * 30, top - 2}};
                fig.part([sp](cairo_t* cr) { tube(cr, sp, 10, 4); }, pal::sand);
                fig.custom([sp](cairo_t* cr) {
                    // Places small ridges on every third sample along the curve, leaving both ends
                    // plain. They come from the same points as the horn and follow any change to
                    // it.
                    auto pts = sampleCurve(sp, 5);
                    for (size_t i = 2; i + 2 < pts.size(); i += 3)
                        circle(cr, pts[i].x, pts[i].y, 0.9), fillFlat(cr, alpha(pal::outline, 0.5));
                });
            }
            if (has(l_, Extra::Antlers)) {
                Color c = pal::sand;
                fig.part(
                    [g, k, top](cairo_t* cr) {
                        // The main beam and its two tines share one path. The tines start on or
                        // close to the beam, at 17 and 23 pixels from the middle, so that they
                        // join it; moving the beam means moving them too.
                        tube(cr,
                             {{g.hx + k * 10, top + 6},
                              {g.hx + k * 17, top - 4},
                              {g.hx + k * 28, top - 13}},
                             6, 4);
                        tube(cr, {{g.hx + k * 17, top - 3}, {g.hx + k * 13, top - 14}}, 4.5, 3.5);
                        tube(cr, {{g.hx + k * 23, top - 8}, {g.hx + k * 31, top - 4}}, 4.5, 3.5);
                    },
                    c);
            }
            if (has(l_, Extra::Palmate)) {
                fig.part(
                    [g, k, top](cairo_t* cr) {
                        // The short stalk ends inside the broad plate that follows, so the two
                        // read as one antler. The plate's upper corners alternate between high and
                        // low to form the points.
                        tube(cr, {{g.hx + k * 11, top + 7}, {g.hx + k * 19, top - 3}}, 7, 6);
                        roundPolygon(cr,
                                     {{g.hx + k * 16, top - 1},
                                      {g.hx + k * 20, top - 15},
                                      {g.hx + k * 27, top - 21},
                                      {g.hx + k * 30, top - 13},
                                      {g.hx + k * 35, top - 19},
                                      {g.hx + k * 38, top - 10},
                                      {g.hx + k * 43, top - 12},
                                      {g.hx + k * 42, top - 2},
                                      {g.hx + k * 33, top + 3}},
                                     2.5);
                    },
                    pal::sand);
            }
            if (has(l_, Extra::Ossicones)) {
                auto horn = [g, k, top](cairo_t* cr) {
                    tube(cr, {{g.hx + k * 9, top + 8}, {g.hx + k * 11, top - 3}}, 6.5, 5.5);
                };
                fig.part(horn, l_.fur);
                fig.part([g, k, top](cairo_t* cr) { circle(cr, g.hx + k * 11, top - 5, 5); },
                         l_.accent);
            }
        }
    }

    void neck(Figure& fig) {
        const Geo g = g_;
        // The upper end follows the head, so a look with a negative headDy stretches the neck:
        // headDy = -20 puts the head centre at 30 and the neck's end at 36, while its foot stays
        // in the body at 104.
        auto path = [g](cairo_t* cr) {
            tube(cr, {{kCX, 104}, {kCX, 84}, {g.hx, g.hy + 6}}, 26, 20);
        };
        fig.part(path, l_.fur, 0);
        if (l_.mark == Mark::Giraffe) {
            // A fixed seed makes the patches the same in every picture, so they do not flicker
            // between frames. Widths and heights come from one sequence, and an extra draw would
            // change all patches after it.
            Rand rnd(27);
            for (int i = 0; i < 4; ++i) {
                // Patches go down the neck in steps of 13, starting 26 below the head's centre,
                // and alternate between 6 left and 5 right of the middle. They are tied to the
                // head, so they move with it.
                double y = g.hy + 26 + i * 13, x = kCX + (i % 2 ? 5 : -6);
                double w = rnd.uniform(5, 7), h = rnd.uniform(4, 5.5);
                fig.decal(
                    [x, y, w, h](cairo_t* cr) {
                        roundPolygon(cr,
                                     {{x - w, y - h},
                                      {x + w, y - h * 0.7},
                                      {x + w * 0.8, y + h},
                                      {x - w * 0.9, y + h * 0.8}},
                                     2.5);
                    },
                    l_.accent, path);
            }
        }
        if (has(l_, Extra::Wool) || has(l_, Extra::WoolTop)) {
            fig.part([g](cairo_t* cr) { puff(cr, kCX, g.hy + 30, 14, 16, 8, 0.18); }, l_.fur);
        }
    }

    void eyeBumps(Figure& fig) {
        const Geo g = g_;
        for (int s : {-1, 1}) {
            // The bump's centre lies 4 pixels below the top of the head, whose shape then hides
            // its lower part. face() puts the eye itself 1 pixel higher, so the two heights should
            // be changed together.
            double x = g.hx + s * g.eyeX, y = g.hy - g.ry + 4;
            fig.part([x, y](cairo_t* cr) { circle(cr, x, y, 9.5); }, l_.fur);
        }
    }

    // --- in front of the head ------------------------------------------------

    void earsFront(Figure& fig) {
        const Geo g = g_;
        for (int s : {-1, 1}) {
            const double k = s;
            if (l_.ears == Ears::Floppy) {
                // Swings the lower ends of the hanging ears outward in a splash. The ellipse is
                // centred 6 * es below its point on the head's edge, so the ear drops from there
                // over the cheek.
                double sw = f_ ? -0.15 : 0;
                Pt c = g.head(s * 62, 1.0);
                double a = k * (-0.32 + sw);
                double es = l_.earSize;
                fig.part([c, a, es](
                             cairo_t* cr) { ellipse(cr, c.x, c.y + 6 * es, 8.5 * es, 16 * es, a); },
                         ear_);
            } else if (l_.ears == Ears::Pig) {
                Pt a = g.head(s * 20, 0.92), b = g.head(s * 52, 0.92);
                Pt t = g.head(s * 40, 1.4);
                // Pushes the tip out and down after it was placed on a ray from the head's centre,
                // which gives the folded look. The inner patch gets a smaller push of 3 so that it
                // stays within the ear.
                t.x += k * 4;
                t.y += 4;
                auto ear = [a, b, t](cairo_t* cr) { roundPolygon(cr, {a, t, b}, 4); };
                fig.part(ear, ear_);
                Pt ia = g.head(s * 27, 0.98), ib = g.head(s * 47, 0.98), it = g.head(s * 40, 1.28);
                it.x += k * 3;
                it.y += 3;
                fig.decal(
                    [ia, ib, it](cairo_t* cr) {
                        roundPolygon(cr, {ia, it, ib}, 3);
                    },
                    l_.inner, ear);
            }
        }
    }

    void marks(Figure& fig) {
        // A look has one mark, while freckles are an extra and can join any of them. Positions
        // come from the head centre, its top or the eyes, so a mark follows a look's proportions.
        // Most pieces may overshoot the head because the clip trims them.
        const Geo g = g_;
        const PathFn head = headClip();
        const Color a = l_.accent, f2 = l_.fur2;
        const double top = g.hy - g.ry, ex = g.eyeX, ey = g.eyeY;
        switch (l_.mark) {
            case Mark::None:
                break;
            case Mark::Tabby:
            case Mark::Tiger: {
                bool tiger = l_.mark == Mark::Tiger;
                double w = tiger ? 3.4 : 2.8;
                for (int i = -1; i <= 1; ++i) {
                    // The middle stripe is 1.15 times the base size and its neighbours 0.9. Their
                    // small opposite turns make the three fan out from the top of the head.
                    double len = i == 0 ? 1.15 : 0.9;
                    fig.decal(
                        [g, i, w, len, top](cairo_t* cr) {
                            drop(cr, g.hx + i * 7.5, top + 1, w * len, kPi - i * 0.15);
                        },
                        a, head);
                }
                for (int s : {-1, 1}) {
                    for (int j = 0; j < (tiger ? 3 : 2); ++j) {
                        // The tiger gets three stripes per cheek at -4, 2.5 and 9 from the head
                        // centre, the tabby two at 0 and 6.5. Their heads lie 1 pixel outside the
                        // edge, so they grow in from the outline.
                        double y = g.hy + (tiger ? -4 : 0) + j * 6.5;
                        fig.decal(
                            [g, s, y, w](cairo_t* cr) {
                                drop(cr, g.hx + s * (g.rx + 1), y, w, -s * kPi / 2 + s * 0.1);
                            },
                            a, head);
                    }
                }
                break;
            }
            case Mark::Panda:
                for (int s : {-1, 1})
                    fig.decal(
                        [g, s, ex, ey](cairo_t* cr) {
                            ellipse(cr, g.hx + s * (ex + 0.5), ey + 1.5, 7, 9, s * -0.55);
                        },
                        a, head);
                break;
            case Mark::Mask:
                for (int s : {-1, 1})
                    fig.decal([g, s, ex,
                               ey](cairo_t* cr) { ellipse(cr, g.hx + s * ex, ey - 8.5, 6.5, 3); },
                              f2, head);
                fig.decal(
                    [g, ex, ey](cairo_t* cr) {
                        // The points run along the upper edge from left to right and return along
                        // the lower one. The band is 12.5 high at the eyes and narrows to 5 over
                        // the nose. The pale brows were added first, so the band lies over their
                        // lower edge.
                        smoothClosed(cr, {{g.hx - ex - 11, ey - 3},
                                          {g.hx - ex, ey - 5.5},
                                          {g.hx, ey - 1},
                                          {g.hx + ex, ey - 5.5},
                                          {g.hx + ex + 11, ey - 3},
                                          {g.hx + ex + 6, ey + 7},
                                          {g.hx, ey + 4},
                                          {g.hx - ex - 6, ey + 7}});
                    },
                    a, head);
                break;
            case Mark::FoxCheeks:
            case Mark::WolfMask: {
                bool wolf = l_.mark == Mark::WolfMask;
                fig.decal(
                    [g, wolf, ey](cairo_t* cr) {
                        // Both faces share the outer points. The wolf adds three points in the
                        // middle that rise in a narrow spike to the top of the head; the fox adds
                        // one that dips below the eyes. Points are listed in order round the
                        // shape, as the smooth curve would otherwise cross itself.
                        std::vector<Pt> p = {{g.hx - g.rx - 2, g.hy - 1}, {g.hx - 9, ey + 4}};
                        if (wolf) {
                            p.push_back({g.hx - 3.5, ey - 4});
                            p.push_back({g.hx, g.hy - g.ry + 2});
                            p.push_back({g.hx + 3.5, ey - 4});
                        } else {
                            p.push_back({g.hx, ey + 6});
                        }
                        for (Pt q : std::vector<Pt>{{g.hx + 9, ey + 4},
                                                    {g.hx + g.rx + 2, g.hy - 1},
                                                    {g.hx + g.rx, g.hy + g.ry + 4},
                                                    {g.hx - g.rx, g.hy + g.ry + 4}})
                            p.push_back(q);
                        smoothClosed(cr, p);
                    },
                    f2, head);
                if (wolf)
                    for (int s : {-1, 1})
                        fig.decal(
                            [g, s, ex, ey](cairo_t* cr) {
                                ellipse(cr, g.hx + s * (ex + 1), ey - 7.5, 4, 2.4);
                            },
                            f2, head);
                break;
            }
            case Mark::Heart:
                fig.decal([g](cairo_t* cr) { heart(cr, g.hx, g.hy + 6, g.rx * 1.6); }, f2, head);
                break;
            case Mark::OwlDisc:
                fig.decal(
                    [g, ex, ey](cairo_t* cr) {
                        // The discs have a radius of 12 and sit 1 pixel nearer the middle than the
                        // eyes. With eyeX = 11.5 they reach 1.5 past the middle and merge over the
                        // nose.
                        circle(cr, g.hx - ex + 1, ey, 12);
                        circle(cr, g.hx + ex - 1, ey, 12);
                    },
                    f2, head);
                break;
            case Mark::MonkeyFace:
                fig.decal(
                    [g, ex, ey](cairo_t* cr) {
                        circle(cr, g.hx - ex + 2, ey - 1, 10);
                        circle(cr, g.hx + ex - 2, ey - 1, 10);
                        ellipse(cr, g.hx, g.hy + 13, 16, 11);
                    },
                    f2, head);
                break;
            case Mark::SkunkStripe:
                fig.decal(
                    [g, top](cairo_t* cr) {
                        tube(cr, {{g.hx, top - 4}, {g.hx, g.hy - 4}}, 9, 5);
                    },
                    f2, head);
                break;
            case Mark::Zebra:
                for (int s : {-1, 1})
                    for (int j = 0; j < 3; ++j) {
                        double y = g.hy - 12 + j * 8;
                        fig.decal(
                            [g, s, y](cairo_t* cr) {
                                drop(cr, g.hx + s * (g.rx + 1), y, 3, -s * kPi / 2 + s * 0.25);
                            },
                            a, head);
                    }
                for (int i = -1; i <= 1; ++i)
                    fig.decal([g, i, top](
                                  cairo_t* cr) { drop(cr, g.hx + i * 7, top, 2.8, kPi - i * 0.2); },
                              a, head);
                break;
            case Mark::RedPanda:
                for (int s : {-1, 1}) {
                    fig.decal(
                        [g, s, ex, ey](cairo_t* cr) { ellipse(cr, g.hx + s * ex, ey - 8, 4.5, 3); },
                        f2, head);
                    fig.decal(
                        [g, s](cairo_t* cr) {
                            ellipse(cr, g.hx + s * (g.rx - 6), g.hy + 11, 9, 8);
                        },
                        f2, head);
                    fig.decal([g, s, ex,
                               ey](cairo_t* cr) { drop(cr, g.hx + s * (ex + 1), ey + 8, 3, kPi); },
                              a, head);
                }
                break;
            case Mark::Sloth:
                // The pale face comes first and the dark eye patches on top of it, in this order.
                // underEyes() reports the accent colour for this mark because the patches are what
                // the eyes lie on.
                fig.decal(
                    [g](cairo_t* cr) { ellipse(cr, g.hx, g.hy + 4, g.rx * 0.8, g.ry * 0.74); }, f2,
                    head);
                for (int s : {-1, 1})
                    fig.decal(
                        [g, s, ex, ey](cairo_t* cr) {
                            ellipse(cr, g.hx + s * (ex + 2), ey + 2, 8, 4.2, s * 0.45);
                        },
                        a, head);
                break;
            case Mark::DeerSpots:
                for (Pt p : std::vector<Pt>{{-15, -16}, {-8, -20}, {10, -19}, {16, -14}})
                    fig.decal([g, p](cairo_t* cr) { circle(cr, g.hx + p.x, g.hy + p.y, 2.2); }, f2,
                              head);
                break;
            case Mark::Giraffe: {
                // A separate fixed seed, so the head's patches do not depend on whether the neck
                // was drawn. The places are fixed and only the sizes vary, two draws to a patch.
                Rand rnd(49);
                std::vector<Pt> at = {{-18, -8}, {17, -6}, {-6, -18}, {10, -17}, {-21, 8}, {21, 9}};
                for (Pt p : at) {
                    double w = rnd.uniform(4.5, 6.5), h = rnd.uniform(3.5, 5);
                    double x = g.hx + p.x, y = g.hy + p.y;
                    fig.decal(
                        [x, y, w, h](cairo_t* cr) {
                            roundPolygon(cr,
                                         {{x - w, y - h},
                                          {x + w * 0.9, y - h},
                                          {x + w, y + h * 0.8},
                                          {x - w * 0.8, y + h}},
                                         2);
                        },
                        a, head);
                }
                break;
            }
            case Mark::Rosettes: {
                std::vector<Pt> at = {{-8, -17}, {6, -20}, {17, -10}, {-19, -8}, {-23, 6}, {23, 7}};
                for (Pt p : at) {
                    double x = g.hx + p.x, y = g.hy + p.y;
                    // Added as custom drawing and not as a decal, so no head clip is passed and
                    // the centres have to lie far enough inside the head. Three dots about a third
                    // of a turn apart, at 0.3, 2.4 and 4.5 radians, form an open ring.
                    fig.custom([x, y, a](cairo_t* cr) {
                        for (int i = 0; i < 3; ++i) {
                            double t = i * 2.1 + 0.3;
                            circle(cr, x + 2.6 * std::cos(t), y + 2.6 * std::sin(t), 1.5);
                        }
                        fillFlat(cr, alpha(a, 0.85));
                    });
                }
                break;
            }
            case Mark::Cow:
                fig.decal(
                    [g, ex, ey](cairo_t* cr) {
                        // Lies around the right eye and runs past the head's edge to be trimmed.
                        // face() gives exactly that eye a white ring for this mark, so moving the
                        // patch to the other side means changing that test too.
                        smoothClosed(cr, {{g.hx + ex - 9, ey - 8},
                                          {g.hx + ex + 2, ey - 12},
                                          {g.hx + g.rx + 4, ey - 6},
                                          {g.hx + g.rx, ey + 8},
                                          {g.hx + ex + 4, ey + 7},
                                          {g.hx + ex - 7, ey + 2}});
                    },
                    a, head);
                fig.decal(
                    [g, top](cairo_t* cr) {
                        smoothClosed(cr, {{g.hx - 20, top - 2},
                                          {g.hx - 2, top - 2},
                                          {g.hx - 6, top + 8},
                                          {g.hx - 18, top + 12}});
                    },
                    a, head);
                break;
            case Mark::SealSpots:
                for (Pt p : std::vector<Pt>{{-12, -15}, {-4, -20}, {7, -17}, {16, -11}, {-19, -5}})
                    fig.decal([g, p](cairo_t* cr) { circle(cr, g.hx + p.x, g.hy + p.y, 1.7); }, a,
                              head);
                break;
            case Mark::Calico:
                fig.decal(
                    [g, top](cairo_t* cr) {
                        smoothClosed(cr, {{g.hx - g.rx - 2, g.hy - 6},
                                          {g.hx - 18, top - 2},
                                          {g.hx - 3, top},
                                          {g.hx - 6, g.hy - 10},
                                          {g.hx - 16, g.hy - 2}});
                    },
                    a, head);
                // The second patch is charcoal whatever the look says; only the first one takes
                // the accent colour.
                fig.decal(
                    [g, top](cairo_t* cr) {
                        smoothClosed(cr, {{g.hx + 6, top - 2},
                                          {g.hx + g.rx + 3, top + 4},
                                          {g.hx + g.rx + 2, g.hy - 2},
                                          {g.hx + 17, g.hy - 8},
                                          {g.hx + 8, top + 8}});
                    },
                    pal::charcoal, head);
                break;
            case Mark::ChipStripes:
                fig.decal(
                    [g, top, ey](cairo_t* cr) {
                        tube(cr, {{g.hx, top - 3}, {g.hx, ey - 8}}, 6, 4);
                    },
                    a, head);
                for (int s : {-1, 1}) {
                    fig.decal([g, s, ex,
                               ey](cairo_t* cr) { ellipse(cr, g.hx + s * ex, ey - 8, 6.5, 2.4); },
                              f2, head);
                    fig.decal(
                        [g, s, ex, ey](cairo_t* cr) {
                            tube(cr,
                                 {{g.hx + s * (ex + 2), ey + 5},
                                  {g.hx + s * (ex + 9), ey + 3},
                                  {g.hx + s * (g.rx + 2), ey - 1}},
                                 3.5, 3);
                        },
                        a, head);
                }
                break;
            case Mark::Badger:
                for (int s : {-1, 1})
                    fig.decal(
                        [g, s, ex, ey, top](cairo_t* cr) {
                            // The stripes pass straight through the eyes, which is why underEyes()
                            // names the accent colour for this mark and not the fur.
                            tube(cr,
                                 {{g.hx + s * (ex - 1), top - 3},
                                  {g.hx + s * ex, ey},
                                  {g.hx + s * (ex + 3), g.hy + 14}},
                                 10, 7);
                        },
                        a, head);
                break;
            case Mark::Blaze:
                fig.decal(
                    [g, top](cairo_t* cr) {
                        smoothClosed(cr, {{g.hx - 3, top},
                                          {g.hx + 3, top},
                                          {g.hx + 4.5, g.hy + 2},
                                          {g.hx, g.hy + 8},
                                          {g.hx - 4.5, g.hy + 2}});
                    },
                    f2, head);
                break;
        }
        if (has(l_, Extra::Freckles)) {
            for (int s : {-1, 1})
                for (Pt p : std::vector<Pt>{{7, 12}, {10, 15}, {6, 16}}) {
                    // The offsets are mirrored sideways and measured from the head centre, so
                    // freckles ignore eye and nose settings.
                    double x = g.hx + s * p.x, y = g.hy + p.y;
                    fig.custom([x, y](cairo_t* cr) {
                        circle(cr, x, y, 0.9);
                        fillFlat(cr, alpha(pal::outline, 0.6));
                    });
                }
        }
    }

    void snout(Figure& fig) {
        // Adds the raised part only; face() later draws nostrils, nose and mouth over it. Beaks,
        // bills, the hook and the puffin's beak are drawn wholly in face(), while the trunk and
        // the flamingo's beak are complete here and get nothing there.
        const Geo g = g_;
        const Color f2 = l_.fur2;
        switch (l_.snout) {
            case Snout::None:
            case Snout::Beak:
            case Snout::Bill:
                break;
            case Snout::Muzzle:
                fig.part([g](cairo_t* cr) { ellipse(cr, g.hx, g.hy + 12, 12.5, 9); }, f2);
                break;
            case Snout::Pads:
                fig.part(
                    [g](cairo_t* cr) {
                        // The circles have a radius of 6.3 and centres 5.3 from the middle, so
                        // they overlap by 2 pixels and form one pair of cheeks.
                        circle(cr, g.hx - 5.3, g.hy + 13, 6.3);
                        circle(cr, g.hx + 5.3, g.hy + 13, 6.3);
                    },
                    f2, 0);
                break;
            case Snout::Pig:
                fig.part([g](cairo_t* cr) { ellipse(cr, g.hx, g.hy + 12, 11, 7.8); },
                         lighten(l_.nose, 0.35));
                break;
            case Snout::Trunk: {
                // At rest the trunk hangs and curls to the right at the bottom. In a splash a
                // five-point curve replaces it and lifts the end to 8 below the head's centre. The
                // wrinkles are sampled from the final list and need no version of their own.
                std::vector<Pt> sp = {{g.hx, g.hy + 2},
                                      {g.hx + 1, g.hy + 18},
                                      {g.hx + 6, g.hy + 30},
                                      {g.hx + 15, g.hy + 30}};
                if (f_)
                    sp = {{g.hx, g.hy + 2},
                          {g.hx + 2, g.hy + 18},
                          {g.hx + 12, g.hy + 26},
                          {g.hx + 24, g.hy + 20},
                          {g.hx + 30, g.hy + 8}};
                fig.part([sp](cairo_t* cr) { tube(cr, sp, 15, 10); }, l_.fur);
                fig.custom([sp](cairo_t* cr) {
                    auto pts = sampleCurve(sp, 4);
                    for (size_t i = 3; i + 2 < pts.size(); i += 2) {
                        Pt a = pts[i - 1], b = pts[i + 1];
                        // The neighbouring samples give the direction of the trunk, and a quarter
                        // turn gives the line across it. Where the trunk runs straight down the
                        // angle is pi, so the wrinkle is level. Starting at 3 and testing i + 2
                        // keeps both neighbours inside the list.
                        double ang = std::atan2(b.y - a.y, b.x - a.x) + kPi / 2;
                        double w = 4.5;
                        line(cr, pts[i].x - std::cos(ang) * w, pts[i].y - std::sin(ang) * w,
                             pts[i].x + std::cos(ang) * w, pts[i].y + std::sin(ang) * w, 1.2,
                             alpha(pal::outline, 0.45));
                    }
                });
                break;
            }
            case Snout::Croc:
                fig.part([g](cairo_t* cr) { ellipse(cr, g.hx, g.hy + 15, 21, 12); },
                         lighten(l_.fur, 0.12));
                break;
            case Snout::Hippo:
                fig.part([g](cairo_t* cr) { ellipse(cr, g.hx, g.hy + 14, 22, 13.5); }, f2);
                break;
            case Snout::Horse:
                fig.part([g](cairo_t* cr) { ellipse(cr, g.hx, g.hy + 15, 15, 12); }, f2);
                break;
            case Snout::Rostrum:
                fig.part([g](cairo_t* cr) { ellipse(cr, g.hx, g.hy + 14, 12, 7.5); },
                         lighten(l_.fur, 0.3));
                break;
            case Snout::Walrus:
                fig.part(
                    [g](cairo_t* cr) {
                        circle(cr, g.hx - 7.5, g.hy + 12, 9);
                        circle(cr, g.hx + 7.5, g.hy + 12, 9);
                    },
                    f2, 0);
                break;
            case Snout::Flamingo: {
                std::vector<Pt> sp = {
                    {g.hx, g.hy + 5}, {g.hx + 2, g.hy + 15}, {g.hx - 2, g.hy + 25}};
                auto beak = [sp](cairo_t* cr) { tube(cr, sp, 11, 6); };
                fig.part(beak, pal::cream);
                // Darkens the beak from 17 below the head centre to its end. The rectangle is
                // wider than the beak and the clip shapes it.
                fig.decal([g](cairo_t* cr) { cairo_rectangle(cr, g.hx - 10, g.hy + 17, 20, 14); },
                          pal::charcoal, beak);
                break;
            }
            case Snout::Capy:
                fig.part([g](cairo_t* cr) { roundRect(cr, g.hx - 14, g.hy + 2, 28, 20, 9); },
                         darken(l_.fur, 0.14));
                break;
            case Snout::Dragon:
                fig.part([g](cairo_t* cr) { ellipse(cr, g.hx, g.hy + 13, 14, 9); }, f2);
                break;
            case Snout::Long:
                fig.part(
                    [g](cairo_t* cr) {
                        // The tube ends 3 right of and 33 below the head's centre. face() puts the
                        // nose and tongue at 3 and 34, so a longer or turned snout needs the same
                        // change there.
                        tube(cr, {{g.hx, g.hy + 2}, {g.hx + 1, g.hy + 18}, {g.hx + 3, g.hy + 33}},
                             17, 8);
                    },
                    lighten(l_.fur, 0.1));
                break;
            case Snout::Hook:
            case Snout::Puffin:
                break;
        }
    }

    void frontExtras(Figure& fig) {
        // These parts lie over the marks and the snout but under the eyes, nose and mouth, which
        // face() draws afterwards. A fringe can therefore come down over the forehead without
        // covering the eyes.
        const Geo g = g_;
        const double top = g.hy - g.ry;
        if (has(l_, Extra::Quills)) {
            // Spines come down over the forehead in a zigzag fringe.
            fig.part(
                [g](cairo_t* cr) {
                    std::vector<Pt> p;
                    // Fifteen points along the head's upper edge from -84 to 84 degrees, slightly
                    // outside it so that no fur shows above the fringe.
                    for (int d = -84; d <= 84; d += 12) p.push_back(g.head(d, 1.04));
                    // Comes back in the opposite direction, which closes the ring without
                    // crossing. Points alternate between shallow at 0.84 and deep at 0.55 plus a
                    // little for the angle: 0.574 at 12 degrees but 0.718 at 84, so the teeth are
                    // longest near the middle.
                    for (int i = 0, d = 84; d >= -84; d -= 12, ++i)
                        p.push_back(g.head(d, (i % 2) ? 0.84 : 0.55 + 0.002 * std::abs(d)));
                    roundPolygon(cr, p, 1.5);
                },
                l_.accent);
        }
        if (has(l_, Extra::WoolTop)) {
            fig.part([g, top](cairo_t* cr) { puff(cr, g.hx, top + 3, g.rx * 0.62, 8.5, 8, 0.22); },
                     l_.accent);
        }
        if (has(l_, Extra::PonyMane)) {
            fig.part(
                [g, top](cairo_t* cr) {
                    smoothClosed(cr, {{g.hx - 12, top + 3},
                                      {g.hx + 2, top - 4},
                                      {g.hx + 12, top + 4},
                                      {g.hx + 2, top + 12},
                                      {g.hx - 6, top + 15}});
                },
                l_.accent);
        }
        if (has(l_, Extra::Tuft)) {
            fig.part(
                [g, top](cairo_t* cr) {
                    drop(cr, g.hx - 4, top + 1, 3, -0.5);
                    drop(cr, g.hx + 1, top - 1, 3.4, 0.1);
                    drop(cr, g.hx + 5, top + 2, 2.6, 0.7);
                },
                l_.fur, 0);
        }
        if (has(l_, Extra::Crest)) {
            fig.part(
                [g, top](cairo_t* cr) {
                    // Three stalks from one root, tilted by -0.45, 0 and 0.45 radians, each ending
                    // in a knob. The middle tip stands 11 pixels above the head. One path holds
                    // them all.
                    for (double a : {-0.45, 0.0, 0.45}) {
                        Pt tip{g.hx + 15 * std::sin(a), top - 13 * std::cos(a) + 2};
                        tube(cr, {{g.hx, top + 4}, tip}, 2.6, 2);
                        circle(cr, tip.x, tip.y, 3.6);
                    }
                },
                l_.accent, 0);
        }
        if (has(l_, Extra::Bands)) {
            fig.part([g, top](cairo_t* cr) { ellipse(cr, g.hx, top + 6, g.rx * 0.6, 8); },
                     l_.accent);
        }
        if (has(l_, Extra::RhinoHorn)) {
            fig.part(
                [g](cairo_t* cr) {
                    roundPolygon(
                        cr, {{g.hx - 8, g.hy + 11}, {g.hx + 3, g.hy - 14}, {g.hx + 8, g.hy + 11}},
                        3);
                },
                pal::cream);
            fig.part(
                [g](cairo_t* cr) {
                    roundPolygon(
                        cr, {{g.hx - 4, g.hy - 12}, {g.hx + 1, g.hy - 21}, {g.hx + 4, g.hy - 12}},
                        2);
                },
                pal::cream);
        }
        if (has(l_, Extra::Beard)) {
            fig.part([g](cairo_t* cr) { drop(cr, g.hx, g.hy + g.ry + 1, 5, kPi); }, l_.fur2);
        }
        if (has(l_, Extra::Tusks)) {
            for (int s : {-1, 1}) {
                double k = s;
                fig.part(
                    [g, k](cairo_t* cr) {
                        tube(cr,
                             {{g.hx + k * 5, g.hy + 17},
                              {g.hx + k * 6, g.hy + 28},
                              {g.hx + k * 4.5, g.hy + 36}},
                             5.5, 3.5);
                    },
                    pal::white);
            }
        }
        if (has(l_, Extra::Yuzu)) {
            // Comes on top of the head's own lift, since top already follows the head. In a splash
            // the fruit rises 2.5 pixels in all, as if it hopped.
            double bob = f_ ? -1 : 0;
            fig.part([g, top, bob](cairo_t* cr) { circle(cr, g.hx + 7, top - 2 + bob, 10); },
                     pal::orange);
            fig.part([g, top,
                      bob](cairo_t* cr) { ellipse(cr, g.hx + 11, top - 11 + bob, 5, 2.6, -0.5); },
                     pal::leaf);
            fig.custom([g, top, bob](cairo_t* cr) {
                for (Pt p : std::vector<Pt>{{-3, -1}, {2, 3}, {4, -4}, {-1, 5}})
                    circle(cr, g.hx + 7 + p.x, top - 2 + bob + p.y, 0.8),
                        fillFlat(cr, alpha(pal::rust, 0.5));
                shine(cr, g.hx + 3, top - 6 + bob, 3.5, 2.2);
            });
        }
        // Has to match the test in bodyAndArms that leaves out the normal arms. In a splash the
        // shell is put away and the arms go up.
        if (has(l_, Extra::Clam) && f_ == 0) {
            // A shell held up on the chest, between the paws.
            auto clam = [](cairo_t* cr) {
                cairo_new_sub_path(cr);
                cairo_move_to(cr, kCX - 9, 90);
                cairo_curve_to(cr, kCX - 9, 78, kCX + 9, 78, kCX + 9, 90);
                cairo_curve_to(cr, kCX + 4, 93, kCX - 4, 93, kCX - 9, 90);
                cairo_close_path(cr);
            };
            fig.part(clam, pal::pink);
            fig.custom([](cairo_t* cr) {
                for (int i = -2; i <= 2; ++i)
                    line(cr, kCX + i * 1.2, 90, kCX + i * 3.6, 82.5, 1.2, alpha(pal::outline, 0.5));
            });
            // The paws are added after the shell and are centred 11 pixels from the middle. They
            // overlap its edges at 9, so they appear to hold it from the front.
            for (int s : {-1, 1})
                fig.part([s](cairo_t* cr) { ellipse(cr, kCX + s * 11, 90, 6, 5); }, arm_);
        }
        if (has(l_, Extra::Towel)) {
            // The towel hops 2 pixels in addition to the head's lift. It lies half above the top
            // of the head and half over the forehead.
            double bob = f_ ? -2 : 0;
            auto towel = [g, top, bob](cairo_t* cr) {
                roundRect(cr, g.hx - 15, top - 7 + bob, 30, 13, 5);
            };
            fig.part(towel, pal::white);
            for (double x : {-8.0, 4.0})
                fig.decal(
                    [g, top, bob, x](cairo_t* cr) {
                        cairo_rectangle(cr, g.hx + x, top - 8 + bob, 3.5, 16);
                    },
                    pal::rose, towel);
        }
    }

    // --- the face ---------------------------------------------------------------

    Color underEyes() const {
        // Names the colour that marks() has put behind both eyes. A new mark that covers the eyes
        // needs a case here, otherwise the ring is chosen by the fur. The cow is left out because
        // its patch covers one eye, which face() handles itself.
        switch (l_.mark) {
            case Mark::Panda:
            case Mark::Mask:
            case Mark::Sloth:
            case Mark::Badger:
                return l_.accent;
            case Mark::Heart:
            case Mark::OwlDisc:
            case Mark::MonkeyFace:
                return l_.fur2;
            default:
                return l_.fur;
        }
    }

    void face(cairo_t* cr) const {
        // Draws directly with cairo while the figure is rendered, on top of the finished head. It
        // uses open_ and shut_ rather than the frame, so the sauna can combine a calm body with
        // any expression.
        const Geo& g = g_;
        const double s = l_.eyeSize;
        // Dark ink on dark fur would disappear, so below 0.38 the eyes get a white ring. A grey of
        // 0.3 gets one and a grey of 0.5 does not.
        const bool dark = luminance(underEyes()) < 0.38;
        // Eyes.
        for (int side : {-1, 1}) {
            double x = g.hx + side * g.eyeX, y = g.eyeY;
            // Raises the eyes onto the bumps that eyeBumps() added. Only the local y changes:
            // blush and brows still use the look's eye line.
            if (l_.eyes == Eyes::Bump) y = g.hy - g.ry + 3;
            // The cow's patch covers its right eye only.
            const bool ring = dark || (l_.mark == Mark::Cow && side > 0);
            // Closed eyes look the same for all eye kinds, so the switch below is skipped. The
            // ring is flatter here than for an open eye because the arc is low.
            if (shut_) {
                if (ring) {
                    ellipse(cr, x, y, 5.8 * s, 4.8 * s);
                    fillFlat(cr, alpha(pal::white, 0.9));
                }
                happyEye(cr, x, y, s);
                continue;
            }
            switch (l_.eyes) {
                case Eyes::Dot:
                    dotEye(cr, x, y, s, ring);
                    break;
                case Eyes::Big:
                    // The iris is gold for the owl's face. Otherwise a colour with alpha 0 is
                    // passed, which bigEye takes to mean that there is none.
                    bigEye(cr, x, y, s, l_.mark == Mark::OwlDisc ? pal::gold : Color{0, 0, 0, 0});
                    break;
                case Eyes::Sleepy:
                    if (ring) {
                        ellipse(cr, x, y + 1, 6, 5);
                        fillFlat(cr, alpha(pal::white, 0.9));
                    }
                    sleepyEye(cr, x, y, s);
                    break;
                case Eyes::Bump:
                    // The ring is on whatever the fur colour, and the eye is 5 per cent larger, so
                    // that it fills the raised bump.
                    dotEye(cr, x, y, s * 1.05, true);
                    break;
            }
        }
        // Cheeks, rosier in the sauna's heat.
        if (l_.snout != Snout::Walrus) blush(cr, g, g.eyeX + 8.5, 9);
        // True for the warm and hot seated poses, whose eyes are shut outside the bath. These
        // larger patches are laid over the ordinary blush: 0.5 and then 0.45 leave 0.275 of the
        // fur showing where they overlap.
        if (pose_.shut && pose_.body != Posing::Body::Bath)
            for (int s : {-1, 1}) {
                ellipse(cr, g.hx + s * (g.eyeX + 8.5), g.eyeY + 9.5, 7.5, 4.6);
                fillFlat(cr, alpha(pal::blush, 0.45));
            }

        const double ns = l_.noseSize;
        const double ny = g.noseY;
        switch (l_.snout) {
            case Snout::None:
                // A noseSize of 0 stands for a face without a nose. It then gets the wide smile, 6
                // pixels to each side of the middle, instead of the small mouth under a nose.
                if (ns > 0) {
                    noseShape(cr, g.hx, ny - 1, 0.8 * ns, l_.nose);
                    mouth(cr, g.hx, ny + 2 + (ns > 1.3 ? 5.5 : 0), open_);
                } else {
                    smile(cr, g.hx, ny, open_, 6);
                }
                break;
            case Snout::Muzzle:
                noseShape(cr, g.hx, g.hy + 8.5, ns, l_.nose);
                mouth(cr, g.hx, g.hy + 12, open_);
                break;
            case Snout::Pads:
                noseShape(cr, g.hx, g.hy + 8, 0.85 * ns, l_.nose);
                // With the mouth closed, this short line down to where the pads meet is all that
                // is drawn. Opening it adds a small mouth below them.
                line(cr, g.hx, g.hy + 10, g.hx, g.hy + 13, 1.6);
                if (open_) mouth(cr, g.hx, g.hy + 17, 1, 0.8);
                break;
            case Snout::Pig:
                for (int side : {-1, 1}) {
                    ellipse(cr, g.hx + side * 3.8, g.hy + 12, 1.9, 3);
                    fillFlat(cr, darken(l_.nose, 0.35));
                }
                mouth(cr, g.hx, g.hy + 21, open_, 0.8);
                break;
            case Snout::Beak: {
                double y = g.hy + 7;
                if (open_) {
                    // The lower half of the beak is finished first, and the upper half then lies
                    // over its top edge.
                    roundPolygon(cr, {{g.hx - 6, y + 3}, {g.hx + 6, y + 3}, {g.hx, y + 12}}, 2);
                    fillFlatKeep(cr, darken(l_.nose, 0.15));
                    stroke(cr, 1.6);
                    roundPolygon(cr, {{g.hx - 6.5, y - 1}, {g.hx + 6.5, y - 1}, {g.hx, y + 5}}, 2);
                } else {
                    roundPolygon(cr, {{g.hx - 6.5, y - 1}, {g.hx + 6.5, y - 1}, {g.hx, y + 9}},
                                 2.2);
                }
                // Works on the path left by whichever branch ran last, so each branch must end by
                // laying down the upper beak without filling it.
                fillShadedKeep(cr, l_.nose, 0.35, 0.1);
                stroke(cr, 1.8);
                break;
            }
            case Snout::Bill: {
                double y = g.hy + 12;
                if (open_) {
                    // Open, the bill is built from back to front: the red inside, the lower bill
                    // and then a thinner upper bill moved up by 2. As with the beak, the last
                    // ellipse is left for the shared fill below.
                    ellipse(cr, g.hx, y + 4.5, 9, 5.5);
                    fillFlatKeep(cr, pal::cherry);
                    stroke(cr, 1.8);
                    ellipse(cr, g.hx, y + 8.5, 9.5, 3);
                    fillShadedKeep(cr, darken(l_.nose, 0.1), 0.2, 0.1);
                    stroke(cr, 1.8);
                    ellipse(cr, g.hx, y - 2, 13, 4.6);
                } else {
                    ellipse(cr, g.hx, y, 13, 7);
                }
                fillShadedKeep(cr, l_.nose, 0.35, 0.1);
                stroke(cr, 1.8);
                // A closed bill is one ellipse, so the line between its halves has to be added.
                // When open, the gap itself shows it.
                if (!open_) {
                    cairo_move_to(cr, g.hx - 10, y + 1.5);
                    cairo_curve_to(cr, g.hx - 4, y + 4, g.hx + 4, y + 4, g.hx + 10, y + 1.5);
                    stroke(cr, 1.4, darken(l_.nose, 0.45));
                }
                for (int side : {-1, 1}) {
                    ellipse(cr, g.hx + side * 3.5, y - 3, 1.1, 0.8);
                    fillFlat(cr, darken(l_.nose, 0.4));
                }
                break;
            }
            // The trunk hides the mouth and was completed in snout(), so the face has only eyes
            // and cheeks here.
            case Snout::Trunk:
                break;
            case Snout::Croc: {
                for (int side : {-1, 1}) {
                    circle(cr, g.hx + side * 5, g.hy + 8, 1.6);
                    fillFlat(cr, pal::outline);
                }
                double my = g.hy + 18;
                cairo_move_to(cr, g.hx - 18, my - 3);
                cairo_curve_to(cr, g.hx - 10, my + (open_ ? 8 : 4), g.hx + 10, my + (open_ ? 8 : 4),
                               g.hx + 18, my - 3);
                stroke(cr, 1.8);
                for (int i = -3; i <= 3; i += 2) {
                    // Teeth at 3.8 and 11.4 pixels to both sides. The outer pair is raised by 1
                    // more than the inner pair, which follows the curve of the mouth: closed, that
                    // curve is lowest about 2.25 below my, and the inner teeth start at 2.1.
                    double x = g.hx + i * 3.8, y = my + (open_ ? 5.6 : 2.6) - std::abs(i) * 0.5;
                    roundPolygon(cr, {{x - 2, y}, {x + 2, y}, {x, y + 3.2}}, 0.6);
                    fillFlatKeep(cr, pal::white);
                    stroke(cr, 1.0);
                }
                break;
            }
            case Snout::Hippo: {
                for (int side : {-1, 1}) {
                    ellipse(cr, g.hx + side * 7.5, g.hy + 9, 2.6, 2, side * 0.4);
                    fillFlat(cr, darken(l_.fur2, 0.45));
                }
                mouth(cr, g.hx, g.hy + 18, open_, 1.4);
                // The lower teeth show only while the mouth is closed; the open mouth takes their
                // place.
                if (!open_ && has(l_, Extra::Fangs))
                    for (int side : {-1, 1}) {
                        roundRect(cr, g.hx + side * 8 - 1.8, g.hy + 19, 3.6, 4, 1);
                        fillFlatKeep(cr, pal::white);
                        stroke(cr, 1.0);
                    }
                break;
            }
            case Snout::Horse:
                for (int side : {-1, 1}) {
                    ellipse(cr, g.hx + side * 5.5, g.hy + 15, 2.2, 3, side * -0.25);
                    fillFlat(cr, darken(l_.fur2, 0.45));
                }
                mouth(cr, g.hx, g.hy + 21, open_, 0.9);
                break;
            case Snout::Rostrum:
                smile(cr, g.hx, g.hy + 15, open_, 8);
                break;
            case Snout::Walrus:
                for (int side : {-1, 1})
                    for (Pt p : std::vector<Pt>{{4, 11}, {8, 9}, {11, 13}, {7, 15}}) {
                        circle(cr, g.hx + side * p.x, g.hy + p.y, 0.9);
                        fillFlat(cr, alpha(pal::outline, 0.7));
                    }
                noseShape(cr, g.hx, g.hy + 5.5, 0.8 * ns, l_.nose);
                if (open_) mouth(cr, g.hx, g.hy + 19, 1, 0.7);
                break;
            case Snout::Flamingo:
                break;
            case Snout::Capy:
                for (int side : {-1, 1}) {
                    ellipse(cr, g.hx + side * 5, g.hy + 8, 1.4, 2.6, side * 0.3);
                    fillFlat(cr, pal::outline);
                }
                line(cr, g.hx, g.hy + 10, g.hx, g.hy + 15, 1.6);
                mouth(cr, g.hx, g.hy + 15, open_, 0.8);
                break;
            case Snout::Dragon:
                for (int side : {-1, 1}) {
                    ellipse(cr, g.hx + side * 4, g.hy + 9, 1.3, 1.8);
                    fillFlat(cr, pal::outline);
                }
                mouth(cr, g.hx, g.hy + 14, open_, 1.1);
                // Calm dragons show two fangs whatever their extras. Laughing, they keep them only
                // if the look asks for Fangs, and then 1 pixel higher.
                if (!open_ || has(l_, Extra::Fangs)) {
                    for (int side : {-1, 1}) {
                        double x = g.hx + side * 4.5, y = g.hy + 15 + (open_ ? 0 : 1);
                        roundPolygon(cr, {{x - 1.6, y}, {x + 1.6, y}, {x, y + 3}}, 0.5);
                        fillFlat(cr, pal::white);
                    }
                }
                break;
            case Snout::Long: {
                // The end of the tube from snout(), 1 pixel further down. The tongue is drawn
                // before the nose, so the nose covers its root.
                const double tx = g.hx + 3, ty = g.hy + 34;
                if (open_) {
                    tube(cr, {{tx, ty + 1}, {tx + 1, ty + 7}, {tx - 2, ty + 11}}, 3.2, 2.6);
                    fillFlatKeep(cr, pal::rose);
                    stroke(cr, 1.2);
                }
                ellipse(cr, tx, ty, 4.2, 3.2);
                fillShadedKeep(cr, l_.nose, 0.3, 0.1);
                stroke(cr, 1.5);
                break;
            }
            case Snout::Hook: {
                const double y = g.hy + 4;
                // The lower bill comes first and lies partly under the hook. Opening the mouth
                // moves it 3 pixels down and changes its colour to red.
                ellipse(cr, g.hx, y + (open_ ? 12 : 9), 5, open_ ? 4.5 : 3.5);
                fillFlatKeep(cr, open_ ? pal::cherry : pal::charcoal);
                stroke(cr, 1.6);
                cairo_move_to(cr, g.hx - 7.5, y);
                cairo_curve_to(cr, g.hx - 4, y - 4.5, g.hx + 7, y - 4, g.hx + 8.5, y + 4);
                cairo_curve_to(cr, g.hx + 9, y + 10, g.hx + 5, y + 15, g.hx + 1.5, y + 16);
                cairo_curve_to(cr, g.hx + 3, y + 11, g.hx + 1, y + 7, g.hx - 7.5, y);
                cairo_close_path(cr);
                fillShadedKeep(cr, l_.nose, 0.35, 0.1);
                stroke(cr, 1.8);
                break;
            }
            case Snout::Puffin: {
                const double y = g.hy + 3;
                // The outline is needed twice, because the clip uses up the path that the Keep
                // fill had left. Capturing by reference is enough since it is called at once.
                auto beak = [&](cairo_t* c) {
                    roundPolygon(c, {{g.hx - 8.5, y}, {g.hx + 8.5, y}, {g.hx + 1, y + 18}}, 2.5);
                };
                beak(cr);
                fillShadedKeep(cr, l_.nose, 0.35, 0.1);
                cairo_save(cr);
                // Clips to the beak path still current after the fill; cairo_save does not touch
                // the path. The coloured bands can then be simple shapes wider than the beak.
                cairo_clip(cr);
                cairo_rectangle(cr, g.hx - 10, y - 1, 20, 4.5);
                fillFlat(cr, pal::slate);
                line(cr, g.hx - 10, y + 8, g.hx + 10, y + 8, 1.6, pal::lemon);
                cairo_restore(cr);
                // Laid down again once the clip is gone. Stroked inside the clip, the outline
                // would lose its outer half.
                beak(cr);
                stroke(cr, 1.8);
                if (open_) line(cr, g.hx - 5, y + 6, g.hx + 5, y + 6, 1.6, pal::cherry);
                break;
            }
        }
        if (has(l_, Extra::BuckTeeth)) {
            // The teeth hang from the mouth, which sits lower with pads: 17.5 below the head's
            // centre against 14.5 elsewhere. An open mouth moves them down by 1 more.
            double y = (l_.snout == Snout::Pads) ? g.hy + 17.5 : ny + 4.5;
            if (open_) y += 1;
            for (int side : {-1, 1}) {
                // The offset of -2 turns a centre into a left edge. The teeth cover -4.1 to -0.1
                // and 0.1 to 4.1, which leaves a thin gap between them.
                double x = g.hx + side * 2.1 - 2;
                roundRect(cr, x, y, 4, 5, 1.2);
                fillFlatKeep(cr, pal::white);
                stroke(cr, 1.3);
            }
        }
        if (has(l_, Extra::Whiskers)) {
            double wy = (l_.snout == Snout::Pads || l_.snout == Snout::Walrus) ? g.hy + 13 : ny + 1;
            for (int side : {-1, 1})
                for (int i = -1; i <= 1; ++i) {
                    double x0 = g.hx + side * 13, y0 = wy + i * 3;
                    // The three whiskers spread as they go out. From starts 3 pixels apart they
                    // end 7 above, 1 above and 5 below the middle height wy.
                    line(cr, x0, y0, x0 + side * 10, y0 + i * 3 - 1, 1.3,
                         alpha(pal::outline, 0.85));
                }
        }
        if (has(l_, Extra::Brows)) {
            for (int side : {-1, 1}) {
                double x = g.hx + side * g.eyeX, y = g.eyeY - 8;
                // The inner ends are 2.4 pixels lower than the outer ones on both sides, which
                // gives the animal a stern look.
                line(cr, x - side * 3.5, y + 1.2, x + side * 3.5, y - 1.2, 2.2, pal::outline);
            }
        }
    }

    void topExtras(Figure& fig) {
        const Geo g = g_;
        if (has(l_, Extra::Spout)) {
            // The splash raises the jet from 8 to 12 pixels above the head. The side streams and
            // drops are measured from this height and go up with it.
            double h = f_ ? 12 : 8;
            double top = g.hy - g.ry;
            fig.custom([g, h, top](cairo_t* cr) {
                Color w = pal::water;
                auto jet = [&](cairo_t* c) {
                    tube(c, {{g.hx, top + 2}, {g.hx, top - h}}, 5, 7);
                    for (int s : {-1, 1}) {
                        tube(c,
                             {{g.hx, top - h},
                              {g.hx + s * 8, top - h - 3},
                              {g.hx + s * 14, top - h + 5}},
                             6, 4);
                    }
                };
                jet(cr);
                // The outline is stroked at double width before the fill. The fill then covers the
                // inner half, also where the streams overlap, and leaves an even rim of
                // kOutlineSmall around the joined shape.
                strokeKeep(cr, 2 * kOutlineSmall);
                fillShaded(cr, w, 0.5, 0.1);
                for (int s : {-1, 1}) {
                    drop(cr, g.hx + s * 18, top - h + 11, 2.3, kPi);
                    fillFlatKeep(cr, w);
                    stroke(cr, 1.6);
                }
            });
        }
    }
};

// The water around the chest: a foam line along the surface and, when
// splashing, a crown of water and flying drops.
void drawWater(cairo_t* cr, int frame) {
    // The foam spans 38 pixels to each side, a little more than the body's 29, so that it wraps
    // round the chest.
    const double left = kCX - 38, right = kCX + 38;
    // Ripple ring on the surface.
    ellipse(cr, kCX, kWL + 4, 42, 6.5);
    stroke(cr, 2.0, alpha(pal::foam, 0.55));
    // Foam along the water line.
    cairo_move_to(cr, left, waveY(left, frame));
    // Follows waveY half a pixel lower than the clip edge. The thick line hides the seam between
    // the clear and the tinted half, so it has to use the same frame as the clips.
    for (double x = left; x <= right; x += 2) cairo_line_to(cr, x, waveY(x, frame) + 0.5);
    stroke(cr, 3.2, alpha(pal::white, 0.95));
    // Two round blobs finish the ends of the foam line, at heights read from the same wave.
    for (double x : {left - 2, right + 2}) {
        circle(cr, x, waveY(x, frame) + 1, 2.2);
        fillFlat(cr, alpha(pal::white, 0.9));
    }
    for (Pt p : std::vector<Pt>{{kCX - 22, kWL + 4}, {kCX + 15, kWL + 6}, {kCX + 30, kWL + 3}}) {
        circle(cr, p.x, p.y, 1.4);
        stroke(cr, 1.0, alpha(pal::white, 0.8));
    }
    // All that follows belongs to the splash. The calm picture ends with ripples, foam and
    // bubbles.
    if (frame == 0) return;
    // Splash: water leaping up at both sides and drops in the air.
    for (int s : {-1, 1}) {
        double k = s;
        // Laid down once and then used by strokeKeep and fillShaded in turn. As with the spout,
        // the wide stroke comes before the fill, so only its outer half remains as a rim.
        auto crown = [k](cairo_t* c) {
            drop(c, kCX + k * 40, kWL - 8, 4.2, k * 0.5);
            drop(c, kCX + k * 30, kWL - 5, 3.2, k * 0.2);
        };
        crown(cr);
        strokeKeep(cr, 2 * kOutlineSmall * 0.8);
        fillShaded(cr, pal::water, 0.5, 0.1);
    }
    // Rows hold x, y, size and turn. The drops stand in pairs at the left and right with opposite
    // turns, in fixed frame coordinates.
    const double drops[][4] = {{12, 44, 3.2, -0.9}, {92, 40, 3.2, 0.9},  {20, 22, 2.6, -0.5},
                               {86, 18, 2.6, 0.5},  {12, 70, 2.4, -1.3}, {93, 64, 2.4, 1.3}};
    for (const auto& d : drops) {
        drop(cr, d[0], d[1], d[2], d[3]);
        strokeKeep(cr, 3.2);
        fillShaded(cr, pal::water, 0.5, 0.1);
        // The highlight's offset and radius are fractions of the drop's size, so it stays inside
        // drops of different sizes.
        circle(cr, d[0] - d[2] * 0.35, d[1] - d[2] * 0.1, d[2] * 0.3);
        fillFlat(cr, alpha(pal::white, 0.85));
    }
}

}  // namespace

// Collects the figure, renders it once into a group and uses that picture twice: clear above the
// wave and tinted below it. The water is drawn last. frame 0 is calm and any other value is the
// splash.
void drawAnimal(cairo_t* cr, const Look& look, int frame) {
    Figure fig(kOutline);
    AnimalBuilder b(look, frame);
    b.build(fig);

    // The group gathers the finished figure on a layer of its own. Painting its parts one by one
    // through the two clips would mean rendering the figure twice.
    cairo_push_group(cr);
    fig.render(cr);
    // The caller owns the pattern that cairo_pop_group returns. It is needed for both halves and
    // released at the end.
    cairo_pattern_t* figure = cairo_pop_group(cr);

    // Above the water: the figure as drawn.
    cairo_save(cr);
    // Takes the same frame as belowPath and drawWater. With another one the halves would be cut
    // along different waves.
    abovePath(cr, frame);
    cairo_clip(cr);
    cairo_set_source(cr, figure);
    cairo_paint(cr);
    cairo_restore(cr);

    // Below the water: tinted toward the water colour and fading with depth.
    cairo_push_group(cr);
    // The clip is set inside the second group and lifted before that group ends, so it does not
    // affect the masking that follows.
    cairo_save(cr);
    belowPath(cr, frame);
    cairo_clip(cr);
    cairo_set_source(cr, figure);
    cairo_paint(cr);
    // ATOP colours only where the layer already has pixels, so the tint stays on the animal. This
    // is why the lower half gets its own group: done directly on cr, it would also colour what
    // lies behind the animal.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    setColor(cr, alpha(pal::waterDeep, 0.55));
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_t* under = cairo_pop_group(cr);
    // Opacity falls from 0.6 at the water line to 0 twelve pixels below it, so 6 pixels down it is
    // 0.3. A cairo gradient continues its end values, so the wave crests just above the line keep
    // 0.6 and everything deeper is invisible.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, kWL, 0, kWL + 12);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.6);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_set_source(cr, under);
    cairo_mask(cr, fade);
    // The context holds its own reference to a source it still uses, so the patterns can be
    // released here.
    cairo_pattern_destroy(fade);
    cairo_pattern_destroy(under);
    cairo_pattern_destroy(figure);

    // Must come after both halves, because the foam covers the line where they meet.
    drawWater(cr, frame);
}

void drawSaunaAnimal(cairo_t* cr, const Look& look, SaunaPose pose, int frame, Color towel) {
    // The sauna figure is the bath figure's head on a whole body, 140 design
    // units tall, shrunk to the frame; the outline keeps its on-screen width.
    constexpr double kScale = 0.78;
    // What frame means depends on the pose: mood and breath when seated, the step when walking,
    // and the choice between normal and dark shape for a portrait.
    Posing p;
    p.towel = towel;
    // A portrait uses the seated body. It matches neither branch below, so it keeps the calm face
    // and has no bob.
    p.body = pose == SaunaPose::Walking ? Posing::Body::Walking : Posing::Body::Seated;
    if (pose == SaunaPose::Seated) {
        // Frames 0 to 5 make three pairs. Frame 3 gives mood 1 with the bob: eyes shut, mouth
        // closed. Frame 4 gives mood 2 without it: eyes shut, mouth open and face flushed.
        const int mood = frame / 2;  // 0 calm, 1 warm, 2 hot
        p.bob = frame % 2 ? 1.2 : 0;
        p.shut = mood >= 1;
        p.open = p.hot = mood == 2;
    } else if (pose == SaunaPose::Walking) {
        p.step = frame;
        // The body is up by 1.5 in steps 0 and 2, when a foot is in the air, and down when both
        // feet stand.
        p.bob = frame % 2 ? 0 : -1.5;
    }
    // cairo scales line widths together with the shape, so the outline is divided by the scale
    // first: kOutline / 0.78 shrinks back to kOutline on the picture.
    Figure fig(kOutline / kScale);
    // Frame 0 keeps tails and ears in their calm position; the posing alone carries the animation.
    // The builder stays alive until both render calls below are past.
    AnimalBuilder b(look, 0, p);
    b.build(fig);

    cairo_save(cr);
    if (pose == SaunaPose::Walking) {
        // A little lean into the walk (the game mirrors the picture for the
        // other direction).
        cairo_translate(cr, kSaunaFeetX, kSaunaFeetY);
        // Turns about 3.4 degrees around the feet: the translations before and after bring that
        // point to the origin and back, so it does not move. This comes before the scaling, so the
        // feet are given in frame pixels.
        cairo_rotate(cr, 0.06);
        cairo_translate(cr, -kSaunaFeetX, -kSaunaFeetY);
    }
    // Together these map a design height y to 1 + 0.78 * (y + 4), so 0 lands at 4.12 and 140 at
    // about 113.3. The centre line stays where it is, and a point 10 beside it ends 7.8 beside it.
    cairo_translate(cr, kCX, 1);
    cairo_scale(cr, kScale, kScale);
    cairo_translate(cr, -kCX, 4);
    if (pose == SaunaPose::Portrait && frame == 1) {
        // The locked look: the same outline as one dark shape.
        cairo_push_group(cr);
        fig.render(cr);
        // The group is used only for its alpha. Masking with it paints the flat colour wherever
        // the figure is opaque, so face and pattern vanish and the outline stays. The pattern is
        // owned here and released after use.
        cairo_pattern_t* shape = cairo_pop_group(cr);
        setColor(cr, mix(pal::charcoal, pal::navy, 0.35));
        cairo_mask(cr, shape);
        cairo_pattern_destroy(shape);
    } else {
        fig.render(cr);
    }
    cairo_restore(cr);
}

// Draws the part above the water line and nothing else: no tint, no foam and no drops. With a
// single clipped render no group is needed.
void drawAnimalDry(cairo_t* cr, const Look& look, int frame) {
    Figure fig(kOutline);
    AnimalBuilder b(look, frame);
    b.build(fig);
    cairo_save(cr);
    // Always cuts along the wave of frame 0, while the figure itself follows frame. The lower edge
    // is therefore the same in the calm and the splashing picture.
    abovePath(cr, 0);
    cairo_clip(cr);
    fig.render(cr);
    cairo_restore(cr);
}

std::string describeLook(const Look& l) {
    // Turns a look into one line of text made of its species, colours, proportions, kinds and
    // extras. Looks that agree in these give the same text, so it can serve to compare them.
    auto col = [](Color c) {
        char b[64];
        // Four decimals are kept, so smaller differences do not show. Channels from 0 to 1 take 6
        // characters each, 27 with the commas, which fits well; snprintf would cut off anything
        // longer.
        std::snprintf(b, sizeof b, "%.4f,%.4f,%.4f,%.4f", c.r, c.g, c.b, c.a);
        return std::string(b);
    };
    auto num = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.4f", v);
        return std::string(b);
    };
    std::string d = std::string(l.species) + "|" + col(l.fur) + "|" + col(l.fur2) + "|" +
                    col(l.accent) + "|" + col(l.inner) + "|" + col(l.nose) + "|" + col(l.body) +
                    "|" + col(l.arm) + "|" + col(l.ear);
    // The order of this list is part of the text. Adding, removing or moving a number changes the
    // result for all looks.
    for (double v : {l.headW, l.headH, l.headN, l.cheek, l.chin, l.headDy, l.eyeX, l.eyeDy,
                     l.eyeSize, l.earSize, l.noseSize})
        d += "|" + num(v);
    // Kinds are written as the numbers of their enum values, so inserting or reordering values
    // changes the text even if the picture is the same. The letters and bars keep neighbours
    // apart: ears 1 and snout 12 read "|e1|s12".
    d += "|e" + std::to_string(int(l.ears)) + "|s" + std::to_string(int(l.snout)) + "|m" +
         std::to_string(int(l.mark)) + "|a" + std::to_string(int(l.arms)) + "|y" +
         std::to_string(int(l.eyes)) + "|x";
    // Extras are written in list order. Two looks with the same extras in a different order draw
    // alike but give different texts.
    for (Extra e : l.extras) d += std::to_string(int(e)) + ",";
    return d;
}

}  // namespace artgen
