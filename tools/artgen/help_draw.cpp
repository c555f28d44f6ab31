/*
 * Draws small cairo illustrations: animal heads sitting in water, bath goods, furniture, badges,
 * arrows and lettering. Larger scenes are built from the smaller pieces, so the shop calls item,
 * acorn and label, while the book and the small bath call guest. Many pieces open a Placed scope
 * and then work in fixed coordinates around their own origin, with y growing downwards; others
 * multiply by s themselves. A Figure gathers shapes in order and gets a cairo context only at
 * render, so whatever must lie on top of it is drawn after that call. Helpers ending in Keep leave
 * the path in place for the next fill or stroke.
 */
#include "help_draw.h"

#include <cmath>

#include "acorn_draw.h"
#include "cat_draw.h"
#include "text_art.h"

namespace artgen::help {
namespace {

// Draws a piece in its own units until the end of the scope: origin at
// (x, y), scaled by s.
class Placed {
  public:
    // Translating before scaling keeps x and y in the caller's units; the other way round they
    // would be multiplied by s. Scopes nest, so an item placed at scale 0.9 inside a shop of scale
    // 2 comes out at 1.8. A scale of 0 puts the cairo context into an error state.
    Placed(cairo_t* cr, double x, double y, double s) : cr_(cr) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s, s);
    }
    // Undoes the transform and also any line cap, dash or rotation set inside the scope. The
    // current path is not part of cairo's saved state, so it is not undone.
    ~Placed() { cairo_restore(cr_); }
    // A copy would call cairo_restore a second time for one cairo_save and unbalance the context's
    // stack.
    Placed(const Placed&) = delete;
    Placed& operator=(const Placed&) = delete;

  private:
    cairo_t* cr_;
};

void dotEye(cairo_t* cr, double x, double y, double r) {
    circle(cr, x, y, r);
    fillFlat(cr, pal::ink);
    circle(cr, x + r * 0.35, y - r * 0.4, r * 0.42);
    fillFlat(cr, pal::white);
}

// A closed, smiling eye: an arch whose ends lie 0.3 r below y and whose top reaches 0.6 r above
// it, since a cubic curve covers only three quarters of the way to its control points. Clearing
// the path first keeps leftovers out of the stroke.
void happyEye(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - r, y + r * 0.3);
    cairo_curve_to(cr, x - r * 0.5, y - r * 0.9, x + r * 0.5, y - r * 0.9, x + r, y + r * 0.3);
    stroke(cr, r * 0.75, pal::ink);
}

// The colours and ear shape that set one guest apart from another; body and head have the same
// shape for all of them. The number in ears picks a branch in guest, and 4 matches none of them.
struct GuestLook {
    Color fur, fur2, inner;
    int ears;  // 0 round, 1 pointed, 2 long, 3 floppy, 4 none
};

GuestLook lookOf(Guest g) {
    switch (g) {
        case Guest::Cat:
            return {pal::silver, pal::white, pal::pink, 1};
        case Guest::Bear:
            return {pal::caramel, pal::sand, pal::tan, 0};
        case Guest::Rabbit:
            return {pal::white, pal::cream, pal::pink, 2};
        case Guest::Dog:
            return {pal::tan, pal::cream, pal::brown, 3};
        case Guest::Panda:
            return {pal::white, pal::white, pal::charcoal, 0};
        case Guest::Duck:
            return {pal::lemon, pal::lemon, pal::orange, 4};
    }
    // Reached only by a value that no case names, which then gets a plain tan look with round
    // ears.
    return {pal::tan, pal::cream, pal::pink, 0};
}

}  // namespace

// Shared lettering for every piece here, so a change of face shows up everywhere. The edge is the
// outline width around the letters; the shop's price passes 0 for it.
void label(cairo_t* cr, double x, double y, double size, const std::string& text, Color fill,
           double edge, int align) {
    Lettering l;
    l.face = faces::rounded;
    l.size = size;
    l.fill = fill;
    l.edgeWidth = edge;
    l.align = align;
    drawLettering(cr, l, x, y, text);
}

// Draws one bather from the chest up, with the origin close to the water line and the head centred
// 38 units above it. The parts are added from back to front: upright ears, shoulders, head,
// hanging ears, then the face. The water comes last as a separate step over the finished figure.
void guest(cairo_t* cr, Guest g, double x, double y, double s, bool happy) {
    GuestLook k = lookOf(g);
    {
        Placed at(cr, x, y, s);
        Figure f(kOutline);
        const Color earFill = g == Guest::Panda ? pal::charcoal : k.fur;
        // Calls the shape for the left side (-1) and then the right (+1), so one set of
        // coordinates multiplied by side gives a mirrored pair. The outer lambdas run at once and
        // may capture by reference; the inner ones run at render, when side is gone, and must
        // capture it by value.
        auto earPair = [&](auto shape) {
            for (int side = -1; side <= 1; side += 2) shape(side);
        };
        // Round, pointed and long ears are added before the head so that it covers their lower
        // ends.
        if (k.ears == 0) {
            earPair([&](int side) {
                f.part([=](cairo_t* c) { circle(c, side * 22, -62, 10); }, earFill);
                if (g != Guest::Panda)
                    f.decal([=](cairo_t* c) { circle(c, side * 22, -62, 5); }, k.inner);
            });
        } else if (k.ears == 1) {
            earPair([&](int side) {
                f.part(
                    [=](cairo_t* c) {
                        roundPolygon(c, {{side * 8.0, -66}, {side * 26.0, -80}, {side * 30.0, -52}},
                                     4);
                    },
                    k.fur);
                f.decal(
                    [=](cairo_t* c) {
                        roundPolygon(
                            c, {{side * 14.0, -64}, {side * 25.0, -73}, {side * 26.0, -56}}, 2);
                    },
                    k.inner);
            });
        } else if (k.ears == 2) {
            earPair([&](int side) {
                f.part([=](cairo_t* c) { ellipse(c, side * 12, -84, 8, 22, side * 0.18); }, k.fur);
                f.decal([=](cairo_t* c) { ellipse(c, side * 12, -82, 4, 15, side * 0.18); },
                        k.inner);
            });
        }
        // Shoulders, then the head.
        f.part([=](cairo_t* c) { ellipse(c, 0, 2, 30, 16); }, k.fur);
        // Kept in a variable because the face markings below are handed the same outline; change
        // the head here and both follow.
        auto head = [=](cairo_t* c) { superEllipse(c, 0, -38, 31, 27, 2.2, 0.08); };
        f.part(head, k.fur);
        // Hanging ears have to come after the head, as they lie over its sides at x = 29 while the
        // head reaches out to 31.
        if (k.ears == 3) {
            earPair([&](int side) {
                f.part([=](cairo_t* c) { ellipse(c, side * 29, -40, 9, 18, -side * 0.35); },
                       k.inner);
            });
        }
        if (g == Guest::Panda) {
            // The two patches sit on the same centres as the eyes, 11 units to either side at
            // height -40, and tilt in opposite directions. Moving the eyes means moving these too.
            f.decal([=](cairo_t* c) { ellipse(c, -11, -40, 8, 10, 0.5); }, pal::charcoal, head);
            f.decal([=](cairo_t* c) { ellipse(c, 11, -40, 8, 10, -0.5); }, pal::charcoal, head);
        }
        // The bill takes the place of the light muzzle patch, and the nose and mouth further down
        // are skipped for the same guest.
        if (g == Guest::Duck) {
            f.part([=](cairo_t* c) { ellipse(c, 0, -28, 14, 7); }, pal::orange);
        } else {
            f.decal([=](cairo_t* c) { ellipse(c, 0, -27, 12, 8.5); }, k.fur2, head);
        }
        f.custom([=](cairo_t* c) {
            double ey = -40;
            if (happy) {
                happyEye(c, -11, ey, 4.5);
                happyEye(c, 11, ey, 4.5);
            } else {
                dotEye(c, -11, ey, g == Guest::Panda ? 3.8 : 4.2);
                dotEye(c, 11, ey, g == Guest::Panda ? 3.8 : 4.2);
            }
            if (g != Guest::Duck) {
                ellipse(c, 0, -31, 3.6, 2.6);
                fillFlat(c, pal::cocoa);
                // Two curves meeting at (0, -26) under the nose form the mouth, drawn in a single
                // stroke.
                cairo_move_to(c, -4.5, -25.5);
                cairo_curve_to(c, -2.5, -22.5, 0, -23, 0, -26);
                cairo_curve_to(c, 0, -23, 2.5, -22.5, 4.5, -25.5);
                stroke(c, 1.8);
            }
            ellipse(c, -20, -28, 5, 3.2);
            fillFlat(c, alpha(pal::blush, 0.6));
            ellipse(c, 20, -28, 5, 3.2);
            fillFlat(c, alpha(pal::blush, 0.6));
        });
        f.render(cr);
    }
    // The water in front of the chest.
    Placed at(cr, x, y, s);
    ellipse(cr, 0, 8, 40, 9);
    fillFlat(cr, alpha(pal::water, 0.9));
    cairo_move_to(cr, -36, 6);
    cairo_curve_to(cr, -20, 2, -10, 10, 0, 5);
    cairo_curve_to(cr, 10, 1, 20, 9, 36, 5);
    stroke(cr, 2.2, pal::foam);
}

// The silhouette repeats the shoulder and head numbers of guest with its own ear triangles, all in
// one colour and without the water. Keep the shapes in step if the guest's body changes. The
// question mark is centred on the head at (0, -38).
void mysteryGuest(cairo_t* cr, double x, double y, double s) {
    Placed at(cr, x, y, s);
    Figure f(kOutline);
    const Color shadow = pal::slate;
    f.part([](cairo_t* c) { roundPolygon(c, {{-8, -60}, {-26, -82}, {-30, -50}}, 4); }, shadow);
    f.part([](cairo_t* c) { roundPolygon(c, {{8, -60}, {26, -82}, {30, -50}}, 4); }, shadow);
    f.part([](cairo_t* c) { ellipse(c, 0, 2, 30, 16); }, shadow);
    f.part([](cairo_t* c) { superEllipse(c, 0, -38, 31, 27, 2.2, 0.08); }, shadow);
    f.render(cr);
    label(cr, 0, -38, 40, "?", pal::white, 3.5);
}

// Fills the area from y down to bottom between x0 and x1, adds rows of wavelets and lays a wooden
// rim over the top edge. The rim spans y - 10 to y + 6 and must come after the water to hide where
// the fill begins.
void bathWater(cairo_t* cr, double x0, double x1, double y, double bottom) {
    cairo_rectangle(cr, x0, y, x1 - x0, bottom - y);
    fillVertical(cr, y, bottom, {{0, pal::water}, {1, pal::waterDeep}});
    for (double wy = y + 18; wy < bottom - 4; wy += 20) {
        // The fmod term shifts each row so the wavelets do not stand in columns: with y = 100 the
        // first rows at 118, 138 and 158 are shifted by 0.6, 34.6 and 28.6. A wavelet is 24 wide
        // and starts before x1 - 30, so it ends inside the right edge.
        for (double wx = x0 + 20 + std::fmod(wy * 1.7, 40); wx < x1 - 30; wx += 90) {
            cairo_move_to(cr, wx, wy);
            cairo_curve_to(cr, wx + 8, wy - 4, wx + 16, wy + 4, wx + 24, wy);
        }
    }
    // One stroke paints all the wavelets gathered by the loops above.
    stroke(cr, 2, alpha(pal::foam, 0.8));
    roundRect(cr, x0 - 4, y - 10, x1 - x0 + 8, 16, 6);
    fillShadedKeep(cr, pal::wood);
    stroke(cr, kOutline);
}

void acorn(cairo_t* cr, double x, double y, double s, bool gold) {
    drawAcorn(cr, x, y, 34 * s, gold);
}

void bubble(cairo_t* cr, double x, double y, double r, Color fill) {
    // The wish balloon of the bath hall: a soft rounded square with a tail.
    auto path = [=](cairo_t* c) {
        roundRect(c, x - r, y - r, 2 * r, 2 * r, r * 0.55);
        roundPolygon(
            c, {{x - r * 0.35, y + r - 2}, {x + r * 0.2, y + r - 2}, {x - r * 0.3, y + r * 1.45}},
            2);
    };
    path(cr);
    // Stroking at double width before filling lets the fill cover the inner half of the line,
    // leaving an outline of kOutline outside the shape. It also hides the lines where box and tail
    // cross; filling first would leave them visible. The other icons that stroke before filling
    // work the same way.
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, fill, 0.1, 0.06);
}

// Each product is drawn around its own origin and is roughly 40 to 50 units tall, which is what
// tray and shop count on when they place it. The highlight at the end goes on after render, at the
// same spot for every product.
void item(cairo_t* cr, Item it, double x, double y, double s) {
    Placed at(cr, x, y, s);
    Figure f(kOutlineSmall);
    switch (it) {
        case Item::Towel: {
            // Rolled towels stacked pink, mint, pink, as in the tray.
            const Color rolls[] = {pal::pink, pal::mint, pal::pink};
            // Goes from the bottom roll up, so each roll overlaps the one below. The rolls are 12
            // high but only 11 apart, with tops at 5, -6 and -17.
            for (int i = 2; i >= 0; --i) {
                Color col = rolls[i];
                f.part([i](cairo_t* c) { roundRect(c, -19, -17 + i * 11, 38, 12, 6); }, col);
            }
            break;
        }
        case Item::Milk: {
            auto body = [](cairo_t* c) {
                roundPolygon(c,
                             {{-7, -18},
                              {7, -18},
                              {8, -8},
                              {12, -2},
                              {12, 18},
                              {-12, 18},
                              {-12, -2},
                              {-8, -8}},
                             4);
            };
            f.part(body, pal::white);
            f.decal([](cairo_t* c) { ellipse(c, 0, 6, 9, 5); }, pal::sky, body);
            f.part([](cairo_t* c) { roundRect(c, -8.5, -22, 17, 6, 2); }, pal::rose);
            break;
        }
        case Item::Soap: {
            f.part([](cairo_t* c) { circle(c, -8, -13, 5); }, pal::foam);
            f.part([](cairo_t* c) { circle(c, 6, -16, 6); }, pal::foam);
            f.part([](cairo_t* c) { superEllipse(c, 0, 2, 20, 11, 2.6); }, pal::pink);
            f.custom([](cairo_t* c) {
                heart(c, 0, 1, 11);
                fillFlat(c, pal::rose);
            });
            break;
        }
        case Item::Drink: {
            auto body = [](cairo_t* c) { roundRect(c, -11, -14, 22, 36, 7); };
            f.part(body, pal::sky);
            // The band is wider than the bottle, 26 against 22, so the bottle's outline is passed
            // along with it.
            f.decal([](cairo_t* c) { cairo_rectangle(c, -13, -2, 26, 18); }, pal::blue, body);
            f.part([](cairo_t* c) { roundRect(c, -6, -22, 12, 9, 2); }, pal::blue);
            f.custom([](cairo_t* c) {
                drop(c, 0, 8, 4.5);
                fillFlat(c, pal::white);
            });
            break;
        }
        case Item::Dumplings: {
            // The stick goes in first so the three balls cover it. They are 18 across but 16
            // apart, so neighbours overlap by 2.
            f.part([](cairo_t* c) { roundRect(c, -1.8, -26, 3.6, 50, 1.5); }, pal::tan);
            f.part([](cairo_t* c) { circle(c, 0, -15, 9); }, pal::pink);
            f.part([](cairo_t* c) { circle(c, 0, 1, 9); }, pal::white);
            f.part([](cairo_t* c) { circle(c, 0, 17, 9); }, pal::mint);
            break;
        }
        case Item::Salts: {
            f.part([](cairo_t* c) { roundRect(c, -13, -10, 26, 28, 7); }, alpha(pal::lilac, 1));
            f.part([](cairo_t* c) { roundRect(c, -10, -18, 20, 9, 3); }, pal::purple);
            f.decal([](cairo_t* c) { circle(c, 0, 5, 6); }, pal::white);
            break;
        }
    }
    f.render(cr);
    shine(cr, -7, -8, 4, 3);
}

// Cells are centred on x, x + gap and so on, each 64 wide, so a gap under 64 makes them overlap.
// An index in lit that is outside the list, such as -1, highlights none.
void tray(cairo_t* cr, const std::vector<Item>& items, double x, double y, double gap, int lit) {
    for (size_t i = 0; i < items.size(); ++i) {
        double bx = x + gap * double(i);
        roundRect(cr, bx - 32, y - 32, 64, 64, 12);
        fillShadedKeep(cr, int(i) == lit ? pal::lemon : pal::cream, 0.15, 0.1);
        stroke(cr, int(i) == lit ? 4.5 : kOutline, int(i) == lit ? pal::orange : pal::outline);
        item(cr, items[i], bx, y - 4, 1.05);
        // The numbers are made from the position, not from the item: cells 0, 1 and 2 show 3, 5
        // and 7. The item is raised by 4 to leave some room for them.
        label(cr, bx + 18, y + 20, 15, std::to_string(3 + int(i) * 2), pal::white, 2.5);
    }
}

// The tapped point is (x, y), close to the upper tip of the paw. The rings and rays are drawn
// before the Placed scope opens, so their lengths and widths are multiplied by s one by one.
void tapPaw(cairo_t* cr, double x, double y, double s, bool rings) {
    if (rings) {
        for (int i = 0; i < 2; ++i) {
            circle(cr, x, y, (14 + i * 11) * s);
            stroke(cr, 3 * s, alpha(pal::orange, 0.75 - i * 0.3));
        }
        for (int i = 0; i < 5; ++i) {
            // Five rays 0.55 radians apart fan out around a direction half a radian left of
            // straight up, away from the paw, which hangs to the lower right.
            double a = -kPi / 2 + (i - 2) * 0.55 - 0.5;
            cairo_move_to(cr, x + std::cos(a) * 32 * s, y + std::sin(a) * 32 * s);
            cairo_line_to(cr, x + std::cos(a) * 42 * s, y + std::sin(a) * 42 * s);
        }
        stroke(cr, 3 * s, pal::orange);
    }
    Placed at(cr, x, y, s);
    // The paw is modelled hanging straight down, and turning it about the origin keeps its tip on
    // the tapped point. A part at (0, 40) ends up near (17, 36).
    cairo_rotate(cr, -0.45);
    Figure f(kOutline);
    f.part([](cairo_t* c) { roundRect(c, -7, -2, 14, 34, 7); }, pal::white);
    f.part([](cairo_t* c) { superEllipse(c, 6, 40, 19, 17, 2.4); }, pal::white);
    f.part([](cairo_t* c) { ellipse(c, -12, 36, 6, 9, -0.4); }, pal::white);
    f.custom([](cairo_t* c) {
        ellipse(c, 0, 6, 3.5, 4);
        fillFlat(c, pal::pink);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(c, 4 + i * 7, 28);
            cairo_line_to(c, 4 + i * 7, 36);
        }
        stroke(c, 1.6, alpha(pal::outline, 0.6));
    });
    f.render(cr);
}

// Draws a smooth curve through sampled points with a head at the last one. The sampled line must
// hold at least four points, because the direction is read from the fourth from the end.
void arrow(cairo_t* cr, const std::vector<Pt>& pts, Color c, bool dashed) {
    auto line = sampleCurve(pts, 16);
    auto path = [&]() {
        cairo_new_path(cr);
        cairo_move_to(cr, line[0].x, line[0].y);
        // The shaft stops two samples short so it does not show beyond the head. Writing i + 2 on
        // the left avoids subtracting from an unsigned size.
        for (size_t i = 1; i + 2 < line.size(); ++i) cairo_line_to(cr, line[i].x, line[i].y);
    };
    const double dashes[] = {12, 9};
    path();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (dashed) cairo_set_dash(cr, dashes, 2, 0);
    stroke(cr, 10, pal::outline);
    // The path is built again for a second pass: a stroke of 10 in the outline colour, then 5 in
    // the arrow's colour, leaves a border of 2.5 on each side.
    path();
    if (dashed) cairo_set_dash(cr, dashes, 2, 0);
    stroke(cr, 5, c);
    // The dash pattern belongs to the context, and there is no save and restore here, so without
    // this reset it would reach the head's outline and whatever the caller strokes next.
    cairo_set_dash(cr, nullptr, 0, 0);
    const Pt& e = line.back();
    const Pt& b = line[line.size() - 4];
    // Measuring across three segments rather than the last one gives a steadier angle on a curved
    // end.
    double a = std::atan2(e.y - b.y, e.x - b.x);
    // The tip lies 8 units past the end and the two wings 18 units away at 2.3 radians to either
    // side. For an arrow pointing right that gives (8, 0), (-12, 13.4) and (-12, -13.4) relative
    // to the end.
    std::vector<Pt> head = {{e.x + std::cos(a) * 8, e.y + std::sin(a) * 8},
                            {e.x + std::cos(a + 2.3) * 18, e.y + std::sin(a + 2.3) * 18},
                            {e.x + std::cos(a - 2.3) * 18, e.y + std::sin(a - 2.3) * 18}};
    roundPolygon(cr, head, 3);
    strokeKeep(cr, kOutline * 2);
    fillFlat(cr, c);
}

void heartIcon(cairo_t* cr, double x, double y, double s) {
    heart(cr, x, y, s);
    strokeKeep(cr, kOutlineSmall * 2);
    fillShaded(cr, pal::rose);
    shine(cr, x - s * 0.28, y - s * 0.22, s * 0.14, s * 0.1);
}

void pill(cairo_t* cr, double x, double y, double w, double h, Color fill, const std::string& text,
          Color textColor) {
    roundRect(cr, x - w / 2, y - h / 2, w, h, h / 2);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, fill, 0.15, 0.1);
    // The text is centred to the right of the middle, leaving more space at the left end. With h =
    // 40 it moves by 14 and has size 22.
    label(cr, x + h * 0.35, y, h * 0.55, text, textColor, 2.5);
}

void upArrow(cairo_t* cr, double x, double y, double s, Color c) {
    std::vector<Pt> p = {{x, y - 20 * s},         {x + 16 * s, y - 2 * s}, {x + 7 * s, y - 2 * s},
                         {x + 7 * s, y + 18 * s}, {x - 7 * s, y + 18 * s}, {x - 7 * s, y - 2 * s},
                         {x - 16 * s, y - 2 * s}};
    roundPolygon(cr, p, 2.5 * s);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, c);
}

// Lengths are multiplied by s by hand, but the figure's outline width and the ribbon corners are
// not, so these stay the same at every size. The ribbon tails start at the disc's centre line and
// are added first, so only their lower ends show.
void medal(cairo_t* cr, double x, double y, double s, const std::string& text) {
    Figure f(kOutline);
    f.part(
        [=](cairo_t* c) {
            roundPolygon(c,
                         {{x - 16 * s, y},
                          {x - 4 * s, y},
                          {x - 10 * s, y + 40 * s},
                          {x - 22 * s, y + 34 * s}},
                         3);
        },
        pal::red);
    f.part(
        [=](cairo_t* c) {
            roundPolygon(c,
                         {{x + 16 * s, y},
                          {x + 4 * s, y},
                          {x + 10 * s, y + 40 * s},
                          {x + 22 * s, y + 34 * s}},
                         3);
        },
        pal::blue);
    f.part([=](cairo_t* c) { circle(c, x, y, 28 * s); }, pal::gold);
    f.decal([=](cairo_t* c) { circle(c, x, y, 21 * s); }, lighten(pal::gold, 0.35));
    f.render(cr);
    label(cr, x, y, 17 * s, text, pal::white, 3 * s);
    sparkle(cr, x + 24 * s, y - 22 * s, 8 * s);
}

void levelStar(cairo_t* cr, double x, double y, double s, const std::string& text) {
    star(cr, x, y, 46 * s, 26 * s, 5);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, pal::gold);
    shine(cr, x - 12 * s, y - 14 * s, 8 * s, 5 * s);
    label(cr, x, y + 4 * s, 19 * s, text, pal::white, 3);
}

// Stall posts, counter and awning form one figure; the goods and the price tag are drawn over it
// afterwards. The offsets and scales of the goods bring their bottoms near the counter's top edge
// at y = 10: the milk at -8 reaches 18 units down to exactly 10.
void shop(cairo_t* cr, double x, double y, double s) {
    Placed at(cr, x, y, s);
    Figure f(kOutline);
    f.part([](cairo_t* c) { cairo_rectangle(c, -56, -40, 8, 70); }, pal::woodDark);
    f.part([](cairo_t* c) { cairo_rectangle(c, 48, -40, 8, 70); }, pal::woodDark);
    f.part([](cairo_t* c) { roundRect(c, -66, 10, 132, 40, 6); }, pal::wood);
    auto awning = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -72, -48);
        cairo_line_to(c, -60, -76);
        cairo_line_to(c, 60, -76);
        cairo_line_to(c, 72, -48);
        // The scalloped lower edge runs from right to left, carrying on from the corner at x = 72.
        // Each arc from 0 to pi goes through the bottom in cairo's downward y and ends where the
        // next begins, so the outline stays unbroken.
        for (int i = 5; i >= 0; --i) {
            double x0 = -72 + i * 24;
            cairo_arc(c, x0 + 12, -48, 12, 0, kPi);
        }
        cairo_close_path(c);
    };
    f.part(awning, pal::white);
    f.decal(
        [](cairo_t* c) {
            // Stripes start at -72, -24 and 24 and are as wide as a scallop, so colours change
            // exactly between scallops. They reach from -80 to -32, past the awning at both ends.
            for (int i = 0; i < 6; i += 2) cairo_rectangle(c, -72 + i * 24, -80, 24, 48);
        },
        pal::red, awning);
    f.render(cr);
    item(cr, Item::Milk, -36, -8, 1.0);
    item(cr, Item::Towel, 0, -2, 0.9);
    item(cr, Item::Dumplings, 34, -10, 0.8);
    // Price tag.
    roundRect(cr, -34, 20, 68, 24, 10);
    fillFlatKeep(cr, pal::cream);
    stroke(cr, kInnerLine);
    acorn(cr, -18, 32, 0.55);
    label(cr, 10, 32, 15, "50", pal::cocoa, 0);
}

void massageChair(cairo_t* cr, double x, double y, double s) {
    Placed at(cr, x, y, s);
    Figure f(kOutline);
    f.part([](cairo_t* c) { roundRect(c, -30, -56, 40, 70, 16); }, pal::cherry);
    f.part([](cairo_t* c) { roundRect(c, -26, 0, 62, 24, 10); }, pal::red);
    f.part([](cairo_t* c) { roundRect(c, 18, -14, 18, 22, 8); }, pal::cherry);
    f.part([](cairo_t* c) { roundRect(c, -30, 22, 66, 12, 5); }, pal::charcoal);
    f.decal([](cairo_t* c) { roundRect(c, -22, -48, 24, 30, 10); }, lighten(pal::red, 0.3));
    f.render(cr);
}

// The bow loops come first so the lid covers their lower parts. The lucky version differs in its
// colours and gets a question mark and sparkles after render.
void giftBox(cairo_t* cr, double x, double y, double s, bool lucky) {
    Placed at(cr, x, y, s);
    Figure f(kOutline);
    const Color box = lucky ? pal::purple : pal::sky, ribbon = lucky ? pal::gold : pal::red;
    f.part([](cairo_t* c) { ellipse(c, -10, -30, 11, 8, 0.5); }, lucky ? pal::gold : pal::red);
    f.part([](cairo_t* c) { ellipse(c, 10, -30, 11, 8, -0.5); }, lucky ? pal::gold : pal::red);
    auto body = [](cairo_t* c) { roundRect(c, -28, -12, 56, 40, 6); };
    f.part(body, box);
    f.decal([](cairo_t* c) { cairo_rectangle(c, -6, -14, 12, 44); }, ribbon, body);
    f.part([](cairo_t* c) { roundRect(c, -32, -24, 64, 14, 5); }, lighten(box, 0.15));
    // This outline has to repeat the lid's rectangle above; change both together.
    f.decal([](cairo_t* c) { cairo_rectangle(c, -6, -26, 12, 18); }, ribbon,
            [](cairo_t* c) { roundRect(c, -32, -24, 64, 14, 5); });
    f.render(cr);
    if (lucky) {
        label(cr, -17, 10, 22, "?", pal::white, 3);
        sparkle(cr, 30, -30, 9);
        sparkle(cr, -34, -6, 6);
    }
}

void smallBath(cairo_t* cr, double x, double y, double w, int guests) {
    static const Guest kinds[] = {Guest::Bear, Guest::Cat, Guest::Rabbit, Guest::Panda, Guest::Dog};
    const double s = 0.42;
    for (int i = 0; i < guests; ++i) {
        // Puts each guest in the middle of an equal share of the width: four guests over w = 200
        // sit at -75, -25, 25 and 75 from x. With no guests the loop does not run, so there is no
        // division by zero.
        double gx = x - w / 2 + w * (i + 0.5) / guests;
        // The kinds repeat after five, and every second guest, starting with the first, has
        // smiling eyes.
        guest(cr, kinds[i % 5], gx, y - 2, s, i % 2 == 0);
    }
    Figure f(kOutline);
    // Drawn after the guests so that it hides their lower bodies. Its top at y - 6 is above the
    // water patch each guest brings along, which starts near y - 2.4.
    f.part([=](cairo_t* c) { roundRect(c, x - w / 2 - 8, y - 6, w + 16, 38, 10); }, pal::wood);
    f.custom([=](cairo_t* c) {
        for (double yy : {y + 6, y + 18}) {
            cairo_move_to(c, x - w / 2 - 4, yy);
            cairo_line_to(c, x + w / 2 + 4, yy);
        }
        stroke(c, 1.5, alpha(pal::woodDark, 0.7));
    });
    f.render(cr);
}

void book(cairo_t* cr, double x, double y, double s) {
    Placed at(cr, x, y, s);
    Figure f(kOutline);
    f.part([](cairo_t* c) { roundRect(c, -118, -72, 236, 150, 12); }, pal::rust);
    f.part([](cairo_t* c) { roundRect(c, -110, -68, 108, 138, 8); }, pal::cream);
    f.part([](cairo_t* c) { roundRect(c, 2, -68, 108, 138, 8); }, pal::cream);
    f.render(cr);
    // Portrait cells: known guests on the left page, a stranger on the right.
    const Guest kinds[] = {Guest::Cat, Guest::Bear, Guest::Rabbit, Guest::Dog};
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the quotient the row: cell 3 lands at (-30, 36).
        // Cells are 46 by 52 and spaced 52 by 66, which keeps all four on the left page.
        double cx = -82 + (i % 2) * 52, cy = -30 + (i / 2) * 66;
        roundRect(cr, cx - 23, cy - 25, 46, 52, 8);
        fillFlatKeep(cr, lighten(pal::sky, 0.4));
        stroke(cr, 2);
        guest(cr, kinds[i], cx, cy + 14, 0.48);
        star(cr, cx + 17, cy - 19, 8, 4, 5);
        fillFlatKeep(cr, pal::gold);
        stroke(cr, 1.4);
    }
    roundRect(cr, 14, -58, 84, 84, 10);
    fillFlatKeep(cr, lighten(pal::sky, 0.4));
    stroke(cr, 2);
    // The x of 56 is the middle of the frame, which runs from 14 to 98.
    mysteryGuest(cr, 56, 14, 0.8);
}

void sack(cairo_t* cr, double x, double y, double s) {
    Placed at(cr, x, y, s);
    Figure f(kOutline);
    f.part([](cairo_t* c) { superEllipse(c, 0, 10, 44, 38, 2.3, 0.15); }, pal::sand);
    f.part(
        [](cairo_t* c) {
            roundPolygon(c, {{-20, -34}, {20, -34}, {12, -22}, {-12, -22}}, 4);
        },
        pal::sand);
    f.part([](cairo_t* c) { roundRect(c, -16, -26, 32, 8, 3); }, pal::red);
    f.render(cr);
    // Three acorns peek out at the neck and a larger one marks the front; they come after render
    // so the sack does not cover them.
    acorn(cr, -10, -40, 0.8);
    acorn(cr, 10, -44, 0.8);
    acorn(cr, 0, -50, 0.8);
    acorn(cr, 0, 14, 1.4);
}

void clockIcon(cairo_t* cr, double x, double y, double s) {
    circle(cr, x, y, 24 * s);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, pal::white, 0.1, 0.08);
    circle(cr, x, y, 19 * s);
    stroke(cr, 2 * s, pal::sky);
    // The second move_to starts a new line from the centre, so both hands go into one stroke.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 14 * s);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 10 * s, y + 3 * s);
    stroke(cr, 3.5 * s, pal::outline);
}

void saunaHut(cairo_t* cr, double x, double y, double s) {
    Placed at(cr, x, y, s);
    // The steam is drawn before the hut so the roof hides the lower ends: the left wisp starts at
    // y = -62, where the roof's edge is at about -67.
    steamWisp(cr, -20, -86, 1);
    steamWisp(cr, 16, -92, 1.2);
    Figure f(kOutline);
    f.part([](cairo_t* c) { cairo_rectangle(c, -52, -40, 104, 80); }, pal::woodDark);
    f.custom([](cairo_t* c) {
        for (int i = 1; i < 5; ++i) {
            cairo_move_to(c, -52, -40 + i * 16);
            cairo_line_to(c, 52, -40 + i * 16);
        }
        stroke(c, 1.6, alpha(pal::outline, 0.45));
    });
    f.part([](cairo_t* c) { roundPolygon(c, {{-66, -36}, {0, -80}, {66, -36}}, 6); }, pal::rust);
    // The door is added after the plank lines so that it covers them.
    f.part([](cairo_t* c) { roundRect(c, -18, -6, 36, 46, 8); }, pal::wood);
    f.part([](cairo_t* c) { circle(c, 0, -46, 12); }, lighten(pal::lemon, 0.2));
    f.render(cr);
    // Thermometer.
    roundRect(cr, 30, -24, 10, 40, 5);
    fillFlatKeep(cr, pal::white);
    stroke(cr, 2);
    roundRect(cr, 32.5, -6, 5, 20, 2.5);
    fillFlat(cr, pal::red);
}

void lounge(cairo_t* cr, double x, double y, double s) {
    Placed at(cr, x, y, s);
    Figure f(kOutline);
    f.part([](cairo_t* c) { roundRect(c, -50, -40, 100, 46, 14); }, pal::teal);
    f.part([](cairo_t* c) { roundRect(c, -62, -12, 124, 34, 12); }, pal::mint);
    f.part([](cairo_t* c) { roundRect(c, -66, -22, 22, 46, 10); }, pal::teal);
    f.part([](cairo_t* c) { roundRect(c, 44, -22, 22, 46, 10); }, pal::teal);
    f.part([](cairo_t* c) { roundRect(c, -50, 22, 10, 12, 3); }, pal::woodDark);
    f.part([](cairo_t* c) { roundRect(c, 40, 22, 10, 12, 3); }, pal::woodDark);
    f.render(cr);
}

void bell(cairo_t* cr, double x, double y, double s) {
    Placed at(cr, x, y, s);
    Figure f(kOutline);
    // The clapper goes first, leaving only its lower part visible under the bell's rim at y = 18.
    f.part([](cairo_t* c) { circle(c, 0, 22, 7); }, pal::ginger);
    f.part(
        [](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, -30, 18);
            cairo_curve_to(c, -22, 12, -24, -24, 0, -26);
            cairo_curve_to(c, 24, -24, 22, 12, 30, 18);
            cairo_close_path(c);
        },
        pal::gold);
    f.part([](cairo_t* c) { circle(c, 0, -30, 6); }, pal::gold);
    f.render(cr);
    shine(cr, -9, -10, 5, 10, -0.3);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 38, -16);
        cairo_curve_to(cr, side * 46, -8, side * 46, 4, side * 40, 12);
    }
    stroke(cr, 3.5, pal::orange);
}

void ticket(cairo_t* cr, double x, double y, double s) {
    Placed at(cr, x, y, s);
    cairo_rotate(cr, -0.15);
    auto path = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -44, -24);
        cairo_line_to(c, 44, -24);
        // Running the arc in the negative direction takes it through the inside of the ticket and
        // cuts a round notch; cairo_arc with the same angles would bulge outwards. Cairo adds the
        // straight line from the corner to the start of the arc. The left side mirrors this.
        cairo_arc_negative(c, 44, 0, 8, -kPi / 2, kPi / 2);
        cairo_line_to(c, 44, 24);
        cairo_line_to(c, -44, 24);
        cairo_arc_negative(c, -44, 0, 8, kPi / 2, -kPi / 2);
        cairo_close_path(c);
    };
    path(cr);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, pal::lemon);
    cairo_move_to(cr, 18, -20);
    cairo_line_to(cr, 18, 20);
    const double d[] = {5, 5};
    cairo_set_dash(cr, d, 2, 0);
    stroke(cr, 2.2, pal::ginger);
    // Placed would restore the dash only at the end of the function, and the lettering still has
    // to be drawn before that.
    cairo_set_dash(cr, nullptr, 0, 0);
    label(cr, -12, 0, 19, "PASS", pal::white, 2.5);
}

void videoScreen(cairo_t* cr, double x, double y, double s) {
    Placed at(cr, x, y, s);
    Figure f(kOutline);
    f.part([](cairo_t* c) { roundRect(c, -42, -30, 84, 60, 10); }, pal::charcoal);
    f.part([](cairo_t* c) { roundRect(c, -34, -22, 68, 44, 6); }, pal::sky);
    f.render(cr);
    roundPolygon(cr, {{-8, -13}, {14, 0}, {-8, 13}}, 3);
    fillFlatKeep(cr, pal::white);
    stroke(cr, 2);
}

void checkMark(cairo_t* cr, double x, double y, double s) {
    circle(cr, x, y, 15 * s);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, pal::green);
    cairo_move_to(cr, x - 7 * s, y);
    cairo_line_to(cr, x - 2 * s, y + 6 * s);
    cairo_line_to(cr, x + 8 * s, y - 6 * s);
    stroke(cr, 4 * s, pal::white);
}

void clipboard(cairo_t* cr, double x, double y, double s) {
    Placed at(cr, x, y, s);
    Figure f(kOutline);
    f.part([](cairo_t* c) { roundRect(c, -56, -66, 112, 136, 12); }, pal::wood);
    f.part([](cairo_t* c) { roundRect(c, -46, -52, 92, 114, 6); }, pal::white);
    f.part([](cairo_t* c) { roundRect(c, -22, -74, 44, 18, 6); }, pal::slate);
    f.render(cr);
    for (int i = 0; i < 3; ++i) {
        // Rows lie at -26, 8 and 42. The first two are ticked and the last has an empty ring,
        // nearly the size of a tick's disc at scale 0.85.
        double ly = -26 + i * 34;
        roundRect(cr, -8, ly - 5, 46, 10, 5);
        fillFlat(cr, pal::silver);
        if (i < 2)
            checkMark(cr, -26, ly, 0.85);
        else {
            circle(cr, -26, ly, 12);
            stroke(cr, 3, pal::grey);
        }
    }
}

// A band with a tail at each end. The band is added last so that it covers the tails' inner ends,
// which reach under it by tuck.
void ribbon(cairo_t* cr, double cx, double w, double top, double h, const RibbonShape& shape,
            Color band, Color tails) {
    const double l = cx - w / 2, r = cx + w / 2;
    const RibbonShape k = shape;  // copied into the path lambdas
    Figure f(kOutline + 0.5);
    for (int side = -1; side <= 1; side += 2) {
        // Multiplying by side makes positive lengths point away from the band on both ends. With
        // the left edge at 50, tuck 10 and reach 30, that tail runs from 60 out to 20. A notch
        // smaller than reach gives a forked end.
        double e = side < 0 ? l : r;
        f.part(
            [=](cairo_t* c) {
                cairo_new_sub_path(c);
                cairo_move_to(c, e - side * k.tuck, top + k.drop);
                cairo_line_to(c, e + side * k.reach, top + k.drop);
                cairo_line_to(c, e + side * k.notch, top + h / 2 + k.drop);
                cairo_line_to(c, e + side * k.reach, top + h + k.drop);
                cairo_line_to(c, e - side * k.tuck, top + h + k.drop);
                cairo_close_path(c);
            },
            tails);
    }
    f.part(
        [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, l, top);
            // Both control points are raised by sag, so the middle rises by three quarters of it.
            // The lower edge uses the same offset, which keeps the band h thick at the centre.
            cairo_curve_to(c, l + w * 0.3, top - k.sag, r - w * 0.3, top - k.sag, r, top);
            cairo_line_to(c, r, top + h);
            cairo_curve_to(c, r - w * 0.3, top + h - k.sag, l + w * 0.3, top + h - k.sag, l,
                           top + h);
            cairo_close_path(c);
        },
        band);
    f.render(cr);
}

// An S-shaped wisp 44 * s high, bending left and then right on its way up. It does not clear the
// path first, so call it with no unfinished path on the context, or that would be stroked too.
void steamWisp(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x, y + 24 * s);
    cairo_curve_to(cr, x - 12 * s, y + 10 * s, x + 12 * s, y - 4 * s, x, y - 20 * s);
    stroke(cr, 6 * s, alpha(pal::white, 0.85));
}

}  // namespace artgen::help
