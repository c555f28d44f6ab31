#include "cat_draw.h"

#include <cmath>

namespace artgen {
namespace {

void tri(cairo_t* cr, Pt a, Pt b, Pt c, double r) {
    roundPolygon(cr, {a, b, c}, r);
}

void closedEye(cairo_t* cr, double x, double y, double w) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - w, y - 1);
    cairo_curve_to(cr, x - w * 0.5, y + w * 0.7, x + w * 0.5, y + w * 0.7, x + w, y - 1);
    stroke(cr, 2.6, pal::ink);
}

void openEye(cairo_t* cr, double x, double y, double rx, double ry) {
    ellipse(cr, x, y, rx, ry);
    fillFlat(cr, pal::ink);
    circle(cr, x + rx * 0.3, y - ry * 0.4, rx * 0.45);
    fillFlat(cr, pal::white);
}

}  // namespace

void drawCat(cairo_t* cr, const CatLook& k, double x, double y, double scale, double phase,
             bool walking) {
    const double s = walking ? std::sin(phase) : 0, c = walking ? std::cos(phase) : 0;
    const double bob = walking ? -2.5 * (1 - std::fabs(s)) : 0;
    const Color farFur = darken(k.fur, 0.14);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);

    Figure f(kOutline);
    // Tail, swaying with the step, with a darker tip.
    auto tail = [=](cairo_t* c2) {
        tube(c2,
             {{-16, -30 + bob},
              {-32, -40 + bob},
              {-38 + 3 * s, -60 + bob},
              {-31 + 5 * s, -74 + bob}},
             10, 9);
    };
    f.part(tail, k.fur);
    f.decal([=](cairo_t* c2) { circle(c2, -31 + 5 * s, -74 + bob, 7); }, k.stripes, tail);
    // Legs: far one first and a shade darker.
    auto leg = [&](double fx, double lift, Color col) {
        f.part(
            [=](cairo_t* c2) {
                tube(c2, {{fx * 0.5, -24 + bob}, {fx, -6 - lift}}, 14, 12);
                ellipse(c2, fx + 3, -5 - lift, 9.5, 6);
            },
            col);
    };
    const double farLeg = -5 + 9 * s, nearLeg = 6 - 9 * s;
    leg(farLeg, 5 * std::max(0.0, c), farFur);
    // Far arm behind the body.
    f.part(
        [=](cairo_t* c2) {
            tube(c2, {{-6, -50 + bob}, {-5 - 8 * s, -30 + bob}}, 11, 11);
        },
        farFur);
    // Body and outfit.
    auto body = [=](cairo_t* c2) { ellipse(c2, 0, -36 + bob, 21, 22); };
    f.part(body, k.fur);
    f.decal([=](cairo_t* c2) { ellipse(c2, 8, -30 + bob, 11, 13); }, k.fur2, body);
    if (k.outfit == CatOutfit::Apron) {
        f.part(
            [=](cairo_t* c2) {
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
    leg(nearLeg, 5 * std::max(0.0, -c), k.fur);
    f.part(
        [=](cairo_t* c2) {
            tube(c2, {{4, -50 + bob}, {8 + 9 * s, -31 + bob}}, 11, 12);
        },
        k.outfit == CatOutfit::Apron ? k.fur : k.coat);
    f.part([=](cairo_t* c2) { circle(c2, 8 + 9 * s, -30 + bob, 6.5); }, k.fur2);
    if (k.outfit == CatOutfit::Traveller) {
        // A little suitcase in the near paw.
        f.part([=](cairo_t* c2) { roundRect(c2, 1 + 9 * s, -27 + bob, 22, 17, 3.5); }, pal::rust);
        f.decal([=](cairo_t* c2) { cairo_rectangle(c2, 1 + 9 * s, -20 + bob, 22, 3); }, pal::lemon);
    }
    // Head with ears.
    const double hy = -84 + bob;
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
                roundPolygon(c2, {{sx - 3, hy - 30}, {sx + 3, hy - 30}, {sx, hy - 19}}, 1.5);
            }
        },
        k.stripes, head);
    f.decal([=](cairo_t* c2) { ellipse(c2, 23, hy + 10, 14, 10); }, k.fur2, head);
    f.custom([=](cairo_t* c2) {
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
    if (k.towel && k.outfit != CatOutfit::Traveller) {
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
                cairo_save(c2);
                cairo_translate(c2, 6, hy - 30);
                cairo_rotate(c2, -0.12);
                cairo_rectangle(c2, -14, -1, 28, 2.5);
                cairo_restore(c2);
            },
            pal::sky);
    }
    if (k.outfit == CatOutfit::Traveller) {
        // Explorer hat with a red band.
        f.part([=](cairo_t* c2) { ellipse(c2, 6, hy - 24, 34, 8); }, pal::sand);
        auto crown = [=](cairo_t* c2) {
            roundPolygon(c2, {{-14, hy - 24}, {-10, hy - 48}, {22, hy - 48}, {26, hy - 24}}, 7);
        };
        f.part(crown, pal::sand);
        f.decal([=](cairo_t* c2) { cairo_rectangle(c2, -16, hy - 33, 44, 7); }, pal::cherry, crown);
    }
    f.render(cr);
    cairo_restore(cr);
}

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

}  // namespace artgen
