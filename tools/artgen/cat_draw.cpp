/*
 * Draws a cat, either upright (standing or walking, optionally in a full outfit) or asleep, as
 * vector shapes on a cairo context. A look holds the colours and clothing choices. The upright
 * drawing turns the walk phase into a swing and a bob, then queues parts on a Figure from back to
 * front, with helpers adding the garment, held thing and headwear at their place in that order.
 * Painting happens when the Figure is rendered at the end, so the order of the calls decides what
 * covers what, and the queued lambdas copy the values they need.
 */
#include "cat_draw.h"

#include <cmath>

namespace artgen {
namespace {

void tri(cairo_t* cr, Pt a, Pt b, Pt c, double r) {
    roundPolygon(cr, {a, b, c}, r);
}

// The lid is a single curve that sags below its ends. With w = 4.5 the ends sit at y - 1 and the
// middle reaches about y + 2.1, which reads as a closed, content eye. The path is cleared first so
// that leftover points can't be stroked along with it.
void closedEye(cairo_t* cr, double x, double y, double w) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - w, y - 1);
    cairo_curve_to(cr, x - w * 0.5, y + w * 0.7, x + w * 0.5, y + w * 0.7, x + w, y - 1);
    stroke(cr, 2.6, pal::ink);
}

// The highlight is placed relative to the eye's radii, up and to the right, so it keeps its place
// at any size: for rx 4.2 and ry 5.6 it sits 1.3 right and 2.2 up, with radius 1.9.
void openEye(cairo_t* cr, double x, double y, double rx, double ry) {
    ellipse(cr, x, y, rx, ry);
    fillFlat(cr, pal::ink);
    circle(cr, x + rx * 0.3, y - ry * 0.4, rx * 0.45);
    fillFlat(cr, pal::white);
}

// ---- The master's outfits (outfits.h) ---------------------------------------
// Every part is laid out in the cat's own units (feet at 0, 0, facing right),
// `b` being the bob of the walk and `s` the swing of the step.

using PathFn = Figure::PathFn;

// The garment's outline over the body.
PathFn garmentPath(const Outfit& o, double b) {
    // The returned path serves twice, as the garment's own shape and as the clip for the trimmings
    // laid on it. The apron starts at -4 rather than -17 at the top, so the fur of the back stays
    // visible; Wrap and Coat share the default shape.
    switch (o.garment) {
        case Garment::Apron:
            return [=](cairo_t* c) {
                roundPolygon(c, {{-4, -52 + b}, {16, -52 + b}, {21, -16 + b}, {-10, -16 + b}}, 5);
            };
        case Garment::Suit:
            return [=](cairo_t* c) {
                roundPolygon(c, {{-16, -54 + b}, {16, -54 + b}, {21, -16 + b}, {-21, -16 + b}}, 6);
            };
        case Garment::Robe:
            return [=](cairo_t* c) {
                roundPolygon(c, {{-17, -55 + b}, {17, -55 + b}, {25, -14 + b}, {-25, -14 + b}}, 7);
            };
        default:
            return [=](cairo_t* c) {
                roundPolygon(c, {{-17, -54 + b}, {17, -54 + b}, {24, -14 + b}, {-24, -14 + b}}, 7);
            };
    }
}

// A cape hanging behind the body, with a fur collar of `second`.
void cape(Figure& f, const Outfit& o, double b, double s) {
    f.part(
        [=](cairo_t* c) {
            // The shoulders take the bob but the lower corners stay at -4, so the cape stretches
            // instead of lifting off the ground. The trailing corner moves more than the front
            // one: between s = -1 and s = 1 it goes from -31 to -37, the front one from 24 to 20.
            roundPolygon(c, {{-16, -58 + b}, {16, -58 + b}, {22 - 2 * s, -4}, {-34 - 3 * s, -4}},
                         8);
        },
        darken(o.main, 0.18));
}

void garment(Figure& f, const Outfit& o, double b) {
    // Kept in a variable because the trimmings below are clipped to this same path. They can
    // therefore be drawn as oversized rectangles and tubes and still end exactly at the cloth's
    // edge.
    const PathFn cloth = garmentPath(o, b);
    f.part(cloth, o.main);
    // The band spans -22 to -13, past the bottom of the cloth, and the clip trims it: 8 units stay
    // visible on a garment ending at -14, 6 on one ending at -16.
    if (o.hem)
        f.decal([=](cairo_t* c) { cairo_rectangle(c, -30, -22 + b, 60, 9); }, o.second, cloth);
    switch (o.garment) {
        case Garment::Wrap:
            // The crossed collar: the near lapel laid over the far one.
            f.decal(
                [=](cairo_t* c) {
                    tube(c, {{-6, -56 + b}, {12, -34 + b}}, 7, 7);
                },
                lighten(o.second, 0.15), cloth);
            f.decal(
                [=](cairo_t* c) {
                    tube(c, {{14, -56 + b}, {2, -40 + b}}, 6, 6);
                },
                o.second, cloth);
            break;
        case Garment::Suit:
            f.decal(
                [=](cairo_t* c) {
                    // The shirt front starts at -56, above the suit's top edge at -54, so the clip
                    // cuts it flush with the neckline.
                    roundPolygon(c, {{-1, -56 + b}, {15, -56 + b}, {8, -32 + b}}, 2);
                },
                o.second, cloth);
            break;
        case Garment::Coat:
        case Garment::Robe:
            // The closing strip runs from -56 to -12, beyond the garment at both ends, so that
            // after clipping it reaches from neckline to hem.
            f.decal([=](cairo_t* c) { cairo_rectangle(c, 6, -56 + b, 4, 44); }, darken(o.main, 0.2),
                    cloth);
            break;
        case Garment::Apron:
            break;
    }
    switch (o.front) {
        case Front::Pocket:
            // This patch needs no clip, because 1..14 by -36..-27 lies inside each of the garment
            // outlines; even the apron reaches left to about -7 at that height.
            f.decal([=](cairo_t* c) { roundRect(c, 1, -36 + b, 13, 9, 3); }, lighten(o.main, 0.35));
            f.custom([=](cairo_t* c) {
                cairo_move_to(c, 1, -36 + b);
                cairo_line_to(c, 14, -36 + b);
                stroke(c, 1.6, o.second);
            });
            break;
        case Front::Sash:
            f.decal([=](cairo_t* c) { cairo_rectangle(c, -30, -34 + b, 60, 9); }, o.second, cloth);
            f.custom([=](cairo_t* c) {
                for (int i = 0; i < 4; ++i) {
                    // Odd dots shift 2 right and 4 down, which gives a zigzag: (-12, -46), (-2,
                    // -42), (4, -46), (14, -42), before the bob.
                    circle(c, -12 + i * 8 + (i % 2) * 2, -46 + b + (i % 2) * 4, 1.8);
                    fillFlat(c, alpha(o.accent, 0.85));
                }
            });
            break;
        case Front::Ribbon: {
            // The two hanging ends are added first, then the loops, then the knot, so each layer
            // hides where the one beneath it begins.
            const double cx = 10, cy = -46 + b;
            f.part(
                [=](cairo_t* c) {
                    tube(c, {{cx, cy}, {cx + 2, cy + 22}}, 4, 5);
                },
                o.second, 1.4);
            f.part(
                [=](cairo_t* c) {
                    tube(c, {{cx, cy}, {cx - 4, cy + 19}}, 4, 5);
                },
                darken(o.second, 0.1), 1.4);
            f.part([=](cairo_t* c) { ellipse(c, cx - 5, cy, 6, 4, -0.3); }, o.second, 1.4);
            f.part([=](cairo_t* c) { ellipse(c, cx + 5, cy, 6, 4, 0.3); }, o.second, 1.4);
            f.part([=](cairo_t* c) { circle(c, cx, cy, 3); }, darken(o.second, 0.15), 1.4);
            break;
        }
        case Front::Belt: {
            // A wrap is tied with a band in its second colour, while the other garments get a
            // charcoal belt. The buckle, 11 tall against the band's 7, stands out by 2 above and
            // below.
            const Color band = o.garment == Garment::Wrap ? o.second : pal::charcoal;
            f.decal([=](cairo_t* c) { cairo_rectangle(c, -30, -32 + b, 60, 7); }, band, cloth);
            f.part([=](cairo_t* c) { roundRect(c, 4, -34 + b, 10, 11, 2.5); }, o.accent, 1.4);
            break;
        }
        case Front::Buttons:
        case Front::Double:
            f.custom([=](cairo_t* c) {
                const int cols = o.front == Front::Double ? 2 : 1;
                for (int col = 0; col < cols; ++col)
                    for (int i = 0; i < 3; ++i) {
                        // Two columns stand at x = 2 and x = 14, a single one at x = 12, towards
                        // the side the cat faces. The rows are at -47, -37 and -27.
                        circle(c, (cols == 2 ? 2 + col * 12 : 12), -47 + b + i * 10, 2.4);
                        fillFlatKeep(c, o.accent);
                        stroke(c, 1.0);
                    }
            });
            if (o.front == Front::Double)
                f.part(
                    [=](cairo_t* c) {
                        tube(c, {{-4, -54 + b}, {16, -54 + b}}, 7, 7);
                    },
                    o.second, 1.4);
            break;
        case Front::Zip:
            f.decal([=](cairo_t* c) { roundRect(c, -2, -47 + b, 16, 11, 2.5); }, o.second, cloth);
            f.custom([=](cairo_t* c) {
                circle(c, 2, -41.5 + b, 1.8);
                fillFlat(c, o.accent);
                circle(c, 8, -41.5 + b, 1.8);
                fillFlat(c, pal::mint);
                line(c, 6, -34 + b, 8, -16 + b, 1.6, darken(o.main, 0.35));
            });
            break;
        case Front::Stars:
            f.custom([=](cairo_t* c) {
                // Fixed positions keep the pattern the same from frame to frame; the stars move
                // with the bob alone, as if printed on the cloth.
                const Pt at[] = {{-10, -44}, {12, -28}, {-4, -24}, {14, -48}};
                for (const Pt& p : at) {
                    star(c, p.x, p.y + b, 3.6, 1.6, 5);
                    fillFlat(c, o.accent);
                }
            });
            break;
        case Front::BowTie:
            // Two triangles meet point to point at (7, -53), forming the knot without a separate
            // shape.
            f.part(
                [=](cairo_t* c) {
                    roundPolygon(c, {{0, -57 + b}, {7, -53 + b}, {0, -49 + b}}, 1.5);
                },
                o.accent, 1.2);
            f.part(
                [=](cairo_t* c) {
                    roundPolygon(c, {{14, -57 + b}, {7, -53 + b}, {14, -49 + b}}, 1.5);
                },
                o.accent, 1.2);
            f.custom([=](cairo_t* c) {
                for (int i = 0; i < 2; ++i) {
                    circle(c, 8, -43 + b + i * 7, 1.5);
                    fillFlat(c, pal::charcoal);
                }
            });
            break;
    }
    // The scarf is added with the clothes, not with the held things, so that the head, queued
    // later, overlaps its upper edge and it seems to wrap around the neck.
    if (o.extra == Accessory::Scarf)
        f.part(
            [=](cairo_t* c) {
                tube(c, {{-14, -56 + b}, {4, -57 + b}, {18, -55 + b}}, 8, 8);
            },
            o.second, 1.6);
}

// The skirt of a robe, laid over the near leg so only the feet show.
void robeSkirt(Figure& f, const Outfit& o, double b) {
    auto skirt = [=](cairo_t* c) {
        // The top edge follows the bob and the lower edge stays at -7, so the skirt takes up the
        // body's rise by stretching.
        roundPolygon(c, {{-25, -20 + b}, {25, -20 + b}, {28, -7}, {-28, -7}}, 5);
    };
    f.part(skirt, o.main);
    // The hem is laid again here because the skirt covers most of the one drawn on the garment. It
    // ignores the bob, as the skirt's lower edge does.
    if (o.hem) f.decal([=](cairo_t* c) { cairo_rectangle(c, -30, -13, 60, 7); }, o.second, skirt);
    if (o.front == Front::Stars)
        f.custom([=](cairo_t* c) {
            // Half the bob suits a point about midway between the skirt's moving top and its fixed
            // bottom.
            star(c, -14, -13 + b * 0.5, 3.6, 1.6, 5);
            fillFlat(c, o.accent);
        });
}

// The wooden handle of a held thing, from `grip` (in the paw) to `top`.
void handle(Figure& f, Pt grip, Pt top, double w0, double w1) {
    f.part([=](cairo_t* c) { tube(c, {grip, top}, w0, w1); }, pal::woodDark, 1.2);
}

// What the near paw holds, at the paw's centre (hx, hy).
void heldThing(Figure& f, const Outfit& o, double hx, double hy) {
    // Cape, Scarf and EyePatch are also values of `extra` but are worn, not held. They fall
    // through to the default here and are drawn elsewhere, each at its own depth.
    switch (o.extra) {
        case Accessory::Fan:
            // The handle goes in before the disc and ends inside it, at hy - 14 against the disc's
            // lower edge at hy - 12, so no gap shows between them.
            handle(f, {hx + 1, hy - 2}, {hx + 4, hy - 14}, 3, 3);
            f.part([=](cairo_t* c) { circle(c, hx + 6, hy - 22, 10); }, o.accent);
            f.decal([=](cairo_t* c) { circle(c, hx + 9, hy - 25, 4); }, pal::rose,
                    [=](cairo_t* c) { circle(c, hx + 6, hy - 22, 10); });
            break;
        case Accessory::Whisk:
            handle(f, {hx - 1, hy + 3}, {hx + 3, hy - 8}, 4, 4);
            f.part([=](cairo_t* c) { ellipse(c, hx + 6, hy - 17, 5.5, 9, 0.25); }, o.accent);
            f.custom([=](cairo_t* c) {
                cairo_move_to(c, hx + 4, hy - 9);
                cairo_line_to(c, hx + 8, hy - 25);
                stroke(c, 1.2, darken(o.accent, 0.3));
            });
            break;
        case Accessory::Wand:
            handle(f, {hx - 2, hy + 4}, {hx + 6, hy - 18}, 3.5, 3);
            f.part([=](cairo_t* c) { star(c, hx + 7, hy - 22, 8, 3.6, 5); }, o.accent, 1.2);
            f.custom([=](cairo_t* c) { sparkle(c, hx + 16, hy - 30, 4, o.accent); });
            break;
        case Accessory::Flag:
            f.part(
                [=](cairo_t* c) {
                    tube(c, {{hx, hy + 4}, {hx + 2, hy - 30}}, 2.5, 2.5);
                },
                pal::silver, 1.2);
            f.part(
                [=](cairo_t* c) {
                    roundPolygon(c, {{hx + 2, hy - 30}, {hx + 20, hy - 26}, {hx + 2, hy - 20}}, 2);
                },
                o.accent, 1.4);
            break;
        default:
            break;
    }
}

// Headwear and face pieces, over the head centred at (6, hy).
void headwear(Figure& f, const Outfit& o, double hy) {
    if (o.extra == Accessory::EyePatch)
        f.custom([=](cairo_t* c) {
            // The strap is stroked first so the patch covers its middle. The patch is centred on
            // the eye at (8, hy - 3) and its radii, 6.5 by 7, exceed the eye's 4.2 by 5.6; moving
            // that eye means moving the patch.
            cairo_move_to(c, -22, hy - 17);
            cairo_line_to(c, 30, hy + 4);
            stroke(c, 1.8, pal::charcoal);
            ellipse(c, 8, hy - 3, 6.5, 7);
            fillFlatKeep(c, pal::charcoal);
            stroke(c, 1.4);
        });
    switch (o.hat) {
        case Headwear::Towel:
            f.part(
                [=](cairo_t* c) {
                    // Cairo transforms points as they are added, and restoring the state keeps the
                    // path. The towel therefore comes out tilted about 7 degrees, its right end
                    // up, while the later fill and outline still work in the cat's own units.
                    cairo_save(c);
                    cairo_translate(c, 6, hy - 30);
                    cairo_rotate(c, -0.12);
                    roundRect(c, -14, -6, 28, 11, 4);
                    cairo_restore(c);
                },
                o.second);
            break;
        case Headwear::Flower: {
            const double fx = 30, fy = hy - 26;
            f.part(
                [=](cairo_t* c) {
                    for (int i = 0; i < 5; ++i) {
                        // The petals are 72 degrees apart, the first pointing straight up.
                        // Neighbouring centres are about 7 apart and the radius is 4.6, so the
                        // petals overlap and, with no inner edge, merge into one flower.
                        const double a = i * kTau / 5 - kPi / 2;
                        circle(c, fx + 6 * std::cos(a), fy + 6 * std::sin(a), 4.6);
                    }
                },
                pal::rose, 0);
            f.custom([=](cairo_t* c) {
                circle(c, fx, fy, 3);
                fillFlat(c, pal::lemon);
            });
            break;
        }
        case Headwear::Gat:
            f.custom([=](cairo_t* c) {
                // The brim is woven horsehair: the head shows through it.
                ellipse(c, 6, hy - 26, 38, 8);
                // The translucent fill has to come after the head, hence a custom step that
                // strokes its own edge.
                fillFlatKeep(c, alpha(pal::charcoal, 0.55));
                stroke(c, 2.4);
                roundRect(c, -7, hy - 50, 26, 25, 6);
                fillFlatKeep(c, alpha(pal::charcoal, 0.8));
                stroke(c, 2.4);
                for (int i = 0; i < 6; ++i) {
                    // Six beads hang from the brim, from (30, hy - 20) to (34, hy + 5), each
                    // drifting 0.8 to the right of the one above.
                    circle(c, 30 + i * 0.8, hy - 20 + i * 5, 1.8);
                    fillFlat(c, o.accent);
                }
            });
            break;
        case Headwear::SantaHat: {
            f.part(
                [=](cairo_t* c) {
                    cairo_new_sub_path(c);
                    cairo_move_to(c, -20, hy - 24);
                    cairo_curve_to(c, -14, hy - 58, 20, hy - 66, 40, hy - 50);
                    cairo_curve_to(c, 30, hy - 50, 30, hy - 36, 32, hy - 24);
                    cairo_close_path(c);
                },
                pal::red);
            // The fur band spans hy - 31 to hy - 19 and hides the straight lower edge of the red
            // shape at hy - 24; the ball after it hides the tip.
            f.part([=](cairo_t* c) { roundRect(c, -23, hy - 31, 58, 12, 6); }, pal::white);
            f.part([=](cairo_t* c) { circle(c, 42, hy - 48, 7); }, pal::white);
            break;
        }
        case Headwear::ChefHat:
            f.part(
                [=](cairo_t* c) {
                    // The three puffs have no inner edge, so they read as one mass, and the band
                    // added next covers their lower parts.
                    circle(c, -6, hy - 50, 11);
                    circle(c, 18, hy - 50, 11);
                    circle(c, 6, hy - 58, 13);
                },
                pal::white, 0);
            f.part([=](cairo_t* c) { roundRect(c, -13, hy - 44, 38, 17, 4); }, pal::white);
            f.custom([=](cairo_t* c) {
                for (int i = 0; i < 3; ++i) {
                    // The pleats, at x = -3, 6 and 15, are gathered into one path and stroked
                    // together after the loop.
                    cairo_move_to(c, -3 + i * 9, hy - 42);
                    cairo_line_to(c, -3 + i * 9, hy - 31);
                }
                stroke(c, 1.4, pal::silver);
            });
            break;
        case Headwear::Tricorn:
            f.part(
                [=](cairo_t* c) {
                    roundPolygon(c,
                                 {{-30, hy - 26},
                                  {-16, hy - 52},
                                  {6, hy - 44},
                                  {28, hy - 52},
                                  {42, hy - 26}},
                                 6);
                },
                o.second);
            f.custom([=](cairo_t* c) {
                cairo_move_to(c, -28, hy - 28);
                cairo_curve_to(c, -10, hy - 36, 22, hy - 36, 40, hy - 28);
                stroke(c, 2.4, o.accent);
                circle(c, 6, hy - 38, 4.5);
                fillFlatKeep(c, pal::white);
                stroke(c, 1.2);
            });
            break;
        case Headwear::Crown: {
            auto crown = [=](cairo_t* c) {
                roundPolygon(c,
                             {{-12, hy - 24},
                              {-14, hy - 50},
                              {-4, hy - 38},
                              {6, hy - 54},
                              {16, hy - 38},
                              {26, hy - 50},
                              {24, hy - 24}},
                             2.5);
            };
            f.part(crown, o.accent);
            f.custom([=](cairo_t* c) {
                for (int i = 0; i < 3; ++i) {
                    // The jewels stand at x = -4, 6 and 16, evenly around the crown's middle at 6,
                    // with the red one in the centre.
                    circle(c, -4 + i * 10, hy - 30, 2.6);
                    fillFlatKeep(c, i == 1 ? pal::cherry : pal::blue);
                    stroke(c, 1.0);
                }
                shine(c, -6, hy - 40, 3, 5);
            });
            break;
        }
        case Headwear::Hood: {
            // A mask over the muzzle and a headband whose tails fly behind.
            f.part(
                [=](cairo_t* c) {
                    tube(c, {{-22, hy - 16}, {-34, hy - 12}, {-42, hy - 4}}, 5, 3);
                },
                o.second, 1.4);
            f.part(
                [=](cairo_t* c) {
                    tube(c, {{-22, hy - 16}, {-36, hy - 20}, {-46, hy - 16}}, 5, 3);
                },
                o.second, 1.4);
            auto band = [=](cairo_t* c) {
                cairo_save(c);
                cairo_translate(c, 6, hy - 15);
                cairo_rotate(c, -0.08);
                roundRect(c, -31, -5, 66, 9, 4);
                cairo_restore(c);
            };
            // This clip, and the one for the mask below, repeats the head shape from drawCat
            // number for number. If the head changes there, change both here, or the cloth will
            // stop short of the head's edge or spill over it.
            f.decal(band, o.second, [=](cairo_t* c) { superEllipse(c, 6, hy, 34, 29, 2.3, 0.08); });
            f.decal([=](cairo_t* c) { cairo_rectangle(c, -30, hy + 5, 72, 30); }, o.main,
                    [=](cairo_t* c) { superEllipse(c, 6, hy, 34, 29, 2.3, 0.08); });
            break;
        }
        case Headwear::Helmet:
            f.custom([=](cairo_t* c) {
                // The glass is filled at 0.28 opacity over the finished face, so the face stays
                // visible. The collar ring comes last and closes the globe at the neck.
                circle(c, 8, hy - 4, 44);
                fillFlatKeep(c, alpha(pal::sky, 0.28));
                stroke(c, 3.0);
                shine(c, -12, hy - 26, 9, 14, -0.6, 0.7);
                roundRect(c, -24, hy + 34, 64, 10, 5);
                fillShadedKeep(c, o.accent);
                stroke(c, 2.4);
            });
            break;
        case Headwear::WizardHat:
            f.part([=](cairo_t* c) { ellipse(c, 6, hy - 25, 36, 8); }, o.main);
            f.part(
                [=](cairo_t* c) {
                    cairo_new_sub_path(c);
                    cairo_move_to(c, -16, hy - 27);
                    // The tip, at hy - 86, is the highest point of any headwear here: with hy at
                    // -84 it is 170 units above the feet, so the picture frame must leave room for
                    // it at the scale in use.
                    cairo_curve_to(c, -6, hy - 50, 2, hy - 70, 22, hy - 86);
                    cairo_curve_to(c, 18, hy - 66, 24, hy - 44, 28, hy - 27);
                    cairo_close_path(c);
                },
                o.main);
            f.custom([=](cairo_t* c) {
                star(c, 8, hy - 44, 6, 2.6, 5);
                fillFlat(c, o.accent);
                circle(c, 14, hy - 62, 1.8);
                fillFlat(c, o.accent);
            });
            break;
        case Headwear::TopHat:
            f.part([=](cairo_t* c) { ellipse(c, 6, hy - 26, 28, 6); }, o.main);
            f.part([=](cairo_t* c) { roundRect(c, -10, hy - 62, 32, 37, 4); }, o.main);
            // The band is 36 wide against the hat's 32 and is trimmed by a copy of the hat's box;
            // keep the two boxes equal.
            f.decal([=](cairo_t* c) { cairo_rectangle(c, -12, hy - 36, 36, 6); }, o.accent,
                    [=](cairo_t* c) { roundRect(c, -10, hy - 62, 32, 37, 4); });
            break;
    }
}

}  // namespace

CatLook loungeCleaningCatLook() {
    CatLook look;
    look.fur = pal::charcoal;
    look.fur2 = pal::white;
    look.stripes = pal::slate;
    // With an apron, `coat` colours the apron itself and the arms stay in fur.
    look.coat = pal::rose;
    look.outfit = CatOutfit::Apron;
    look.broom = true;
    return look;
}

// Takes any integer: a row below 0 or past the end of the outfit table falls back to row 0. The
// look keeps a pointer into that table rather than a copy, and a set `wear` takes precedence over
// `outfit` when the body is dressed.
CatLook masterCatLook(int row) {
    CatLook k;
    k.fur = kMasterFur;
    k.fur2 = kMasterFur2;
    k.stripes = kMasterStripes;
    k.wear = &kOutfits[row >= 0 && row < kOutfitCount ? row : 0];
    return k;
}

// (x, y) is the point between the feet, and `phase` is in radians, one full step cycle per turn;
// it has no effect unless walking. To place a new part, find the layer it must cover and queue it
// after that: tail, far limbs, body and clothes come first, then near limbs and paw, then the
// head, face and headwear.
void drawCat(cairo_t* cr, const CatLook& k, double x, double y, double scale, double phase,
             bool walking) {
    const double s = walking ? std::sin(phase) : 0, c = walking ? std::cos(phase) : 0;
    // Up is negative, so the body rises 2.5 as the legs pass each other (s = 0) and is lowest at
    // full stride (|s| = 1). Standing still gives 0.
    const double bob = walking ? -2.5 * (1 - std::fabs(s)) : 0;
    const Color farFur = darken(k.fur, 0.14);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);

    Figure f(kOutline);
    // Tail, swaying with the step, with a darker tip.
    auto tail = [=](cairo_t* c2) {
        // The sway grows towards the tip: the root stays put, the third point moves by 3 and the
        // last by 5. The tip's decal repeats the last point and must follow it if it changes.
        tube(c2,
             {{-16, -30 + bob},
              {-32, -40 + bob},
              {-38 + 3 * s, -60 + bob},
              {-31 + 5 * s, -74 + bob}},
             10, 9);
    };
    f.part(tail, k.fur);
    f.decal([=](cairo_t* c2) { circle(c2, -31 + 5 * s, -74 + bob, 7); }, k.stripes, tail);
    if (k.wear && k.wear->extra == Accessory::Cape) cape(f, *k.wear, bob, s);
    // Legs: far one first and a shade darker.
    auto leg = [&](double fx, double lift, Color col) {
        // The hip sits at half the foot's x, so the leg slants as the foot moves out. The outer
        // lambda captures by reference because it is called at once; the inner one copies because
        // it runs at render time.
        f.part(
            [=](cairo_t* c2) {
                tube(c2, {{fx * 0.5, -24 + bob}, {fx, -6 - lift}}, 14, 12);
                ellipse(c2, fx + 3, -5 - lift, 9.5, 6);
            },
            col);
    };
    const double farLeg = -5 + 9 * s, nearLeg = 6 - 9 * s;
    // A foot lifts while it swings forward. The far foot advances while the cosine is positive,
    // rising up to 5, and the near foot uses the opposite sign, so one is down whenever the other
    // is up.
    leg(farLeg, 5 * std::max(0.0, c), farFur);
    // Far arm behind the body, in its sleeve when the outfit has sleeves.
    const Outfit* w = k.wear;
    const bool sleeves = w && w->garment != Garment::Apron;
    f.part(
        [=](cairo_t* c2) {
            // The arms swing against the legs on their own side: as s grows the far hand goes back
            // while the far foot goes forward.
            tube(c2, {{-6, -50 + bob}, {-5 - 8 * s, -30 + bob}}, 11, 11);
        },
        sleeves ? darken(w->main, 0.14) : farFur);
    // Body and outfit.
    auto body = [=](cairo_t* c2) { ellipse(c2, 0, -36 + bob, 21, 22); };
    f.part(body, k.fur);
    f.decal([=](cairo_t* c2) { ellipse(c2, 8, -30 + bob, 11, 13); }, k.fur2, body);
    if (w) {
        garment(f, *w, bob);
    } else if (k.outfit == CatOutfit::Apron) {
        f.part(
            [=](cairo_t* c2) {
                // The same corners as the Apron case of garmentPath; change them together to keep
                // both kinds of apron alike.
                roundPolygon(
                    c2, {{-4, -52 + bob}, {16, -52 + bob}, {21, -16 + bob}, {-10, -16 + bob}}, 5);
            },
            k.coat);
        f.decal([=](cairo_t* c2) { roundRect(c2, 1, -36 + bob, 13, 9, 3); }, lighten(k.coat, 0.35));
    } else {
        const Color coat = k.coat;
        f.part(
            [=](cairo_t* c2) {
                roundPolygon(
                    c2, {{-17, -54 + bob}, {17, -54 + bob}, {24, -14 + bob}, {-24, -14 + bob}}, 7);
            },
            coat);
        if (k.outfit == CatOutfit::Happi) {
            // Collar band down the front and a sash.
            f.decal(
                [=](cairo_t* c2) {
                    tube(c2, {{6, -55 + bob}, {13, -15 + bob}}, 8, 8);
                },
                pal::white,
                [=](cairo_t* c2) {
                    // Repeats the coat's corners as a clip, as the sash below does too. All copies
                    // must change with the coat, or the trim will no longer meet its edge.
                    roundPolygon(
                        c2, {{-17, -54 + bob}, {17, -54 + bob}, {24, -14 + bob}, {-24, -14 + bob}},
                        7);
                });
            f.decal([=](cairo_t* c2) { cairo_rectangle(c2, -30, -33 + bob, 60, 6); },
                    darken(coat, 0.25),
                    [=](cairo_t* c2) {
                        roundPolygon(
                            c2,
                            {{-17, -54 + bob}, {17, -54 + bob}, {24, -14 + bob}, {-24, -14 + bob}},
                            7);
                    });
        } else {
            f.custom([=](cairo_t* c2) {
                for (int i = 0; i < 3; ++i) {
                    circle(c2, 12, -46 + bob + i * 10, 2.2);
                    fillFlat(c2, pal::gold);
                }
            });
        }
    }
    if (k.broom) {
        // Held in the near paw, its head sweeping the floor behind the cat.
        const Pt hand{8 + 9 * s, -30 + bob}, head{-30 + 6 * s, -13};
        // `d` is the unit vector from broom head to hand and `q` is perpendicular to it. Standing,
        // the hand is at (8, -30) and the head at (-30, -13), so len is about 41.6 and d about
        // (0.91, -0.41). The division can't hit zero, as dx is 38 + 3s and never drops below 35.
        const double dx = hand.x - head.x, dy = hand.y - head.y, len = std::hypot(dx, dy);
        const Pt d{dx / len, dy / len}, q{-d.y, d.x};
        f.part(
            [=](cairo_t* c2) {
                tube(c2,
                     {{head.x + d.x * 10, head.y + d.y * 10},
                      {hand.x + d.x * 18, hand.y + d.y * 18}},
                     5, 5);
            },
            pal::woodDark);
        auto bristles = [=](cairo_t* c2) {
            // The bristles widen from 10 near the handle to 28 at the sweeping end. Being built
            // from d and q, they turn with the handle as the hand moves.
            roundPolygon(c2,
                         {{head.x + d.x * 16 + q.x * 5, head.y + d.y * 16 + q.y * 5},
                          {head.x + d.x * 16 - q.x * 5, head.y + d.y * 16 - q.y * 5},
                          {head.x - d.x * 4 - q.x * 14, head.y - d.y * 4 - q.y * 14},
                          {head.x - d.x * 4 + q.x * 14, head.y - d.y * 4 + q.y * 14}},
                         3);
        };
        f.part(bristles, pal::gold);
        f.decal(
            [=](cairo_t* c2) {
                tube(c2,
                     {{head.x + d.x * 10 + q.x * 9, head.y + d.y * 10 + q.y * 9},
                      {head.x + d.x * 10 - q.x * 9, head.y + d.y * 10 - q.y * 9}},
                     3.5, 3.5);
            },
            pal::red, bristles);
    }
    // Queued after the clothes so the near leg lies in front of them; a robe then needs its skirt
    // added on top to cover that leg again.
    leg(nearLeg, 5 * std::max(0.0, -c), k.fur);
    if (w && w->garment == Garment::Robe) robeSkirt(f, *w, bob);
    const Color nearSleeve =
        w ? (sleeves ? w->main : k.fur) : (k.outfit == CatOutfit::Apron ? k.fur : k.coat);
    f.part(
        [=](cairo_t* c2) {
            tube(c2, {{4, -50 + bob}, {8 + 9 * s, -31 + bob}}, 11, 12);
        },
        nearSleeve);
    if (w && w->hem)
        f.part(
            [=](cairo_t* c2) {
                // The hem flag also adds a cuff just short of the wrist, 13 wide so that it stands
                // slightly proud of the sleeve.
                tube(c2, {{5 + 8 * s, -37 + bob}, {7 + 9 * s, -33 + bob}}, 13, 13);
            },
            w->second, 1.4);
    f.part([=](cairo_t* c2) { circle(c2, 8 + 9 * s, -30 + bob, 6.5); }, k.fur2);
    // Uses the same centre as the paw circle above and comes after it, so the handle crosses the
    // paw.
    if (w) heldThing(f, *w, 8 + 9 * s, -30 + bob);
    if (k.outfit == CatOutfit::Traveller) {
        // A little suitcase in the near paw.
        f.part([=](cairo_t* c2) { roundRect(c2, 1 + 9 * s, -27 + bob, 22, 17, 3.5); }, pal::rust);
        f.decal([=](cairo_t* c2) { cairo_rectangle(c2, 1 + 9 * s, -20 + bob, 22, 3); }, pal::lemon);
    }
    // Head with ears.
    const double hy = -84 + bob;
    // The ears go in before the head, which hides their lower edges.
    f.part([=](cairo_t* c2) { tri(c2, {-25, hy - 8}, {-20, hy - 40}, {0, hy - 24}, 5); }, farFur);
    f.decal(
        [=](cairo_t* c2) {
            tri(c2, {-20, hy - 14}, {-18, hy - 33}, {-6, hy - 23}, 3);
        },
        pal::pink);
    f.part([=](cairo_t* c2) { tri(c2, {14, hy - 25}, {33, hy - 40}, {39, hy - 8}, 5); }, k.fur);
    f.decal(
        [=](cairo_t* c2) {
            tri(c2, {18, hy - 24}, {31, hy - 34}, {34, hy - 14}, 3);
        },
        pal::pink);
    auto head = [=](cairo_t* c2) { superEllipse(c2, 6, hy, 34, 29, 2.3, 0.08); };
    f.part(head, k.fur);
    // Tabby stripes on the forehead.
    f.decal(
        [=](cairo_t* c2) {
            for (int i = 0; i < 3; ++i) {
                double sx = -2 + i * 9;
                // The wedges start at hy - 30, just above the top of the head at hy - 29, and the
                // clip trims them to its curve.
                roundPolygon(c2, {{sx - 3, hy - 30}, {sx + 3, hy - 30}, {sx, hy - 19}}, 1.5);
            }
        },
        k.stripes, head);
    f.decal([=](cairo_t* c2) { ellipse(c2, 23, hy + 10, 14, 10); }, k.fur2, head);
    f.custom([=](cairo_t* c2) {
        // The features sit right of the head's centre at x = 6, with the eyes at 8 and 31 and the
        // mouth around 23, which turns the face to the right.
        openEye(c2, 8, hy - 3, 4.2, 5.6);
        openEye(c2, 31, hy - 3, 4.6, 6);
        ellipse(c2, 1, hy + 8, 6, 3.6);
        fillFlat(c2, alpha(pal::blush, 0.55));
        ellipse(c2, 39, hy + 8, 4.5, 3.6);
        fillFlat(c2, alpha(pal::blush, 0.55));
        roundPolygon(c2, {{19, hy + 3}, {27, hy + 3}, {23, hy + 8}}, 1.5);
        fillFlat(c2, pal::rose);
        cairo_new_path(c2);
        cairo_move_to(c2, 17.5, hy + 11);
        cairo_curve_to(c2, 19, hy + 15, 23, hy + 14, 23, hy + 9);
        cairo_curve_to(c2, 23, hy + 14, 27, hy + 15, 28.5, hy + 11);
        stroke(c2, 2, pal::outline);
        for (int i = 0; i < 2; ++i) {
            cairo_move_to(c2, 36, hy + 9 + i * 5);
            cairo_line_to(c2, 48, hy + 7 + i * 7);
        }
        stroke(c2, 1.6, pal::outline);
    });
    if (w) {
        // Comes after the face so that a mask, an eye patch or a helmet glass lies over it.
        headwear(f, *w, hy);
    } else if (k.towel && k.outfit != CatOutfit::Traveller) {
        f.part(
            [=](cairo_t* c2) {
                cairo_save(c2);
                cairo_translate(c2, 6, hy - 30);
                cairo_rotate(c2, -0.12);
                roundRect(c2, -14, -6, 28, 11, 4);
                cairo_restore(c2);
            },
            pal::white);
        f.decal(
            [=](cairo_t* c2) {
                // Repeats the towel's shift and tilt so the stripe stays parallel to its edges.
                cairo_save(c2);
                cairo_translate(c2, 6, hy - 30);
                cairo_rotate(c2, -0.12);
                cairo_rectangle(c2, -14, -1, 28, 2.5);
                cairo_restore(c2);
            },
            pal::sky);
    }
    if (!w && k.outfit == CatOutfit::Traveller) {
        // Explorer hat with a red band.
        f.part([=](cairo_t* c2) { ellipse(c2, 6, hy - 24, 34, 8); }, pal::sand);
        auto crown = [=](cairo_t* c2) {
            roundPolygon(c2, {{-14, hy - 24}, {-10, hy - 48}, {22, hy - 48}, {26, hy - 24}}, 7);
        };
        f.part(crown, pal::sand);
        f.decal([=](cairo_t* c2) { cairo_rectangle(c2, -16, hy - 33, 44, 7); }, pal::cherry, crown);
    }
    // Must run before the restore, because the queued paths are in the cat's units and rely on the
    // shift and scale set above.
    f.render(cr);
    cairo_restore(cr);
}

// A fixed pose with the head to the right, resting on y = 0 or so. It takes fur, fur2 and, for an
// apron, coat from the look; stripes, towel, broom and `wear` have no effect here.
void drawSleepingCat(cairo_t* cr, const CatLook& k, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    Figure f(kOutline);
    f.part([](cairo_t* c2) { tube(c2, {{-30, -10}, {-10, -2}, {20, -3}}, 10, 9); }, k.fur);
    auto body = [](cairo_t* c2) { ellipse(c2, -6, -22, 34, 21); };
    f.part(body, k.fur);
    if (k.outfit == CatOutfit::Apron)
        f.decal([](cairo_t* c2) { cairo_rectangle(c2, -40, -28, 70, 9); }, k.coat, body);
    f.part([](cairo_t* c2) { tri(c2, {8, -40}, {14, -62}, {28, -46}, 4); }, k.fur);
    f.part([](cairo_t* c2) { tri(c2, {30, -46}, {44, -60}, {46, -36}, 4); }, k.fur);
    auto head = [](cairo_t* c2) { superEllipse(c2, 28, -28, 24, 20, 2.3, 0.1); };
    f.part(head, k.fur);
    f.decal([](cairo_t* c2) { ellipse(c2, 34, -20, 10, 7); }, k.fur2, head);
    // Added after the body so that it lies in front, along the lower edge.
    f.part([](cairo_t* c2) { tube(c2, {{-32, -6}, {0, 1}, {26, -2}}, 10, 10); }, k.fur);
    f.custom([](cairo_t* c2) {
        closedEye(c2, 22, -29, 4.5);
        closedEye(c2, 38, -29, 4.5);
        ellipse(c2, 16, -21, 4.5, 3);
        fillFlat(c2, alpha(pal::blush, 0.55));
        ellipse(c2, 45, -21, 3.5, 3);
        fillFlat(c2, alpha(pal::blush, 0.55));
    });
    f.render(cr);
    cairo_restore(cr);
}

// Sets the size and puts the origin at the feet, but leaves the draw function for the caller to
// supply.
Picture catPicture(const std::string& name, int frames) {
    Picture p;
    p.name = name;
    p.frames = frames;
    p.width = kCatFrameW;
    p.height = kCatFrameH;
    p.xorigin = kCatFeetX;
    p.yorigin = kCatFeetY;
    return p;
}

// Works in frame coordinates, outside the shift and scale of drawCat, so the shadow stays on the
// ground while the body bobs. Call it before drawing the cat, or it will darken the feet.
void catShadow(cairo_t* cr, double rx) {
    softShadow(cr, kCatFeetX + 2, kCatFeetY - 1, rx, 5);
}

}  // namespace artgen
