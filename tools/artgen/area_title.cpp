// The title screen, one full-screen picture per language with its own title
// lettering: a warm evening in front of the bathhouse, steam rising from the
// chimney, the name on a hanging wooden sign with a ribbon, and a stone
// courtyard along the bottom where the attendant cat walks (floor line
// y = 860; the cat looks best walking at y = 940).
#include <cmath>
#include <string>

#include "help_draw.h"
#include "registry.h"
#include "text_art.h"
#include "ui_draw.h"

namespace artgen {
namespace {

constexpr int kW = 576, kH = 1024;
// Walls, door and footing end at this height and the courtyard begins at it. The windows, roof and
// hills have their own fixed heights and do not follow it.
constexpr double kFloorY = 860;

struct TitleText {
    const char* picture;
    const char* name;  // the big lettering
    const char* word;  // "bathhouse" on the ribbon
    Face face;
    // When true, logo() puts the ribbon on the board's top edge instead of the bottom one and
    // hangs the board 46 px lower to make room.
    bool wordFirst;  // the ribbon reads before the name
};

// Each row becomes one picture in build(), which also checks that the row's face has the glyphs
// for both texts, so a new language needs a face that covers its name and its word.
const TitleText kTitles[] = {
    {"sprite140_maintitle_0", "퍼를로", "목욕탕", faces::korean, false},
    {"spr_maintitle_eng", "Purlo", "Bathhouse", faces::rounded, false},
    {"spr_maintitle_ja", "パーロ", "銭湯", faces::japanese, false},
    {"spr_maintitle_china", "普洛", "澡堂", faces::chinese, false},
    {"spr_maintitle_ptBR", "Purlo", "Casa de Banhos", faces::rounded, true},
    {"spr_maintitle_ru", "Пурло", "Купальня", faces::rounded, true},
    {"spr_maintitle_vi", "Purlo", "Nhà tắm", faces::rounded, true},
    {"spr_maintitle_taiwan", "普洛", "澡堂", faces::taiwan, false},
};

// Paints from far to near: gradient, sun, twinkles, petals, clouds, hills. Each layer simply
// covers the one before, so the order is the depth.
void sky(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    // The gradient ends at y 700, behind the hills, whose crest stays above that height across the
    // full width. Below 860 the courtyard covers everything.
    fillVertical(cr, 0, 700,
                 {{0, mix(pal::purple, pal::rose, 0.55)},
                  {0.35, mix(pal::rose, pal::ginger, 0.45)},
                  {0.7, lighten(pal::ginger, 0.35)},
                  {1, lighten(pal::lemon, 0.4)}});
    glow(cr, 440, 600, 0, 240, alpha(pal::lemon, 0.75));
    circle(cr, 440, 600, 62);
    fillFlat(cr, alpha(lighten(pal::lemon, 0.5), 0.9));
    // Far-off twinkles in the upper sky.
    Rand rnd(7);
    // Twinkles and petals draw from the same generator, so changing the count or the number of
    // draws in this loop also moves every petal in the next one.
    for (int i = 0; i < 22; ++i) {
        double x = rnd.uniform(10, 566), y = rnd.uniform(8, 420);
        sparkle(cr, x, y, rnd.uniform(2.5, 6), alpha(pal::white, rnd.uniform(0.45, 0.85)));
    }
    // Cherry petals drifting on the evening air.
    for (int i = 0; i < 14; ++i) {
        // An ellipse looks the same after half a turn, so angles from 0 to just under pi already
        // give all orientations.
        double x = rnd.uniform(20, 556), y = rnd.uniform(360, 640), a = rnd.uniform(0, 3.1);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        ellipse(cr, 0, 0, 7, 4.2);
        fillFlatKeep(cr, alpha(pal::pink, 0.95));
        stroke(cr, 1.5, alpha(pal::rose, 0.9));
        cairo_restore(cr);
    }
    // Soft clouds.
    const double clouds[][4] = {{90, 450, 80, 22}, {500, 420, 70, 18}, {300, 520, 60, 14}};
    for (const auto& c : clouds) {
        puff(cr, c[0], c[1], c[2], c[3], 9, 0.28);
        fillFlat(cr, alpha(pal::white, 0.55));
    }
    // Rolling hills behind the house.
    cairo_new_path(cr);
    // Two humps meet at (300, 640). The shape runs down to 900, 40 px below the floor line, so no
    // sky shows at the seam once the courtyard is painted over it.
    cairo_move_to(cr, 0, 660);
    cairo_curve_to(cr, 120, 590, 220, 600, 300, 640);
    cairo_curve_to(cr, 380, 600, 480, 580, 576, 630);
    cairo_line_to(cr, 576, 900);
    cairo_line_to(cr, 0, 900);
    cairo_close_path(cr);
    fillShaded(cr, mix(pal::leaf, pal::ginger, 0.3), 0.2, 0.1);
}

// The offsets go upwards from (x, y) with growing radii, and each puff is filled on its own, so
// overlaps turn denser. For the chimney's call, at y 420 and scale 1.1, the top puff is centred at
// 420 - 108 * 1.1, about 301, where a lower-hung sign (bottom edge 340) is painted over it.
void steamPuffs(cairo_t* cr, double x, double y, double scale) {
    const double puffs[][3] = {{0, 0, 16}, {-10, -30, 20}, {8, -66, 25}, {-6, -108, 30}};
    for (const auto& p : puffs) {
        puff(cr, x + p[0] * scale, y + p[1] * scale, p[2] * scale, p[2] * 0.8 * scale, 7, 0.25);
        fillFlat(cr, alpha(pal::white, 0.72));
    }
}

// The hot-spring mark: a bowl with three wavy steam lines.
void onsenMark(cairo_t* cr, double cx, double cy, double s, Color c) {
    // cairo_arc joins the current point to the arc's start with a line, so any old path must be
    // dropped first. With y pointing down, angles from 0.08 pi to 0.92 pi trace the lower half of
    // the circle: a bowl open at the top.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - s * 0.15, s * 0.55, kPi * 0.08, kPi * 0.92);
    stroke(cr, s * 0.16, c);
    // Three S-curves, 0.3 s apart, are gathered in one path and stroked once after the loop. They
    // reach 0.85 s above cy while the bowl reaches about 0.48 s below it, so the mark does not sit
    // evenly around cy; callers place it lower than the middle of its field.
    for (int i = -1; i <= 1; ++i) {
        double x = cx + i * s * 0.3;
        cairo_move_to(cr, x, cy - s * 0.25);
        cairo_curve_to(cr, x + s * 0.14, cy - s * 0.45, x - s * 0.14, cy - s * 0.6, x,
                       cy - s * 0.85);
    }
    stroke(cr, s * 0.13, c);
}

// The body is centred at y + 4, not at y. The cord ends at y - 14, inside the top cap (y - 18 to y
// - 12), which is drawn later and hides the cord's end.
void lantern(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x, y - 26);
    cairo_line_to(cr, x, y - 14);
    stroke(cr, 2.5);
    glow(cr, x, y + 4, 0, 46, alpha(pal::lemon, 0.55));
    Figure f(kOutlineSmall + 0.5);
    f.part([=](cairo_t* c) { ellipse(c, x, y + 4, 17, 21); }, pal::red);
    f.part([=](cairo_t* c) { roundRect(c, x - 9, y - 18, 18, 6, 2); }, pal::charcoal);
    f.part([=](cairo_t* c) { roundRect(c, x - 9, y + 23, 18, 6, 2); }, pal::charcoal);
    f.custom([=](cairo_t* c) {
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(c, x - 16, y + 4 + i * 9);
            cairo_curve_to(c, x - 6, y + 7 + i * 9, x + 6, y + 7 + i * 9, x + 16, y + 4 + i * 9);
        }
        stroke(c, 1.4, alpha(pal::outline, 0.5));
        shine(c, x - 6, y - 4, 5, 8);
    });
    f.render(cr);
}

// (x, y) is the middle of the stack's base. A bucket is 34 px tall and the third stands 36 px up,
// just above the rims of the lower two; it is drawn last so that it lies in front of them.
void bucketStack(cairo_t* cr, double x, double y) {
    auto bucket = [&](double bx, double by) {
        Figure f(kOutline);
        f.part(
            [=](cairo_t* c) {
                roundPolygon(
                    c, {{bx - 26, by - 34}, {bx + 26, by - 34}, {bx + 21, by}, {bx - 21, by}}, 5);
            },
            pal::wood);
        f.custom([=](cairo_t* c) {
            for (double t : {0.3, 0.75}) {
                double yy = by - 34 + 34 * t;
                // The hoops follow the bucket's taper from half-width 26 at the rim to 21 at the
                // base: at t = 0.3 the hoop lies 10.2 px below the rim and is 24.5 px wide to each
                // side.
                double hw = 26 - 5 * t;
                cairo_move_to(c, bx - hw, yy);
                cairo_line_to(c, bx + hw, yy);
            }
            stroke(c, 3.5, pal::slate);
            for (int i = -1; i <= 1; ++i) {
                cairo_move_to(c, bx + i * 12, by - 32);
                cairo_line_to(c, bx + i * 10, by - 2);
            }
            stroke(c, 1.2, alpha(pal::woodDark, 0.6));
        });
        f.render(cr);
    };
    bucket(x - 28, y);
    bucket(x + 28, y);
    bucket(x, y - 36);
}

void plant(cairo_t* cr, double x, double y) {
    Figure f(kOutline);
    // Each row holds the lean in radians (negative to the left), the length and the half-width.
    // The leaves grow from y - 40, 4 px below the pot's rim, and are added before the pot, so it
    // hides where they meet.
    const double leaves[][3] = {{-0.9, 44, 11}, {-0.35, 56, 12}, {0.2, 60, 12}, {0.75, 48, 11}};
    for (const auto& l : leaves) {
        double a = l[0];
        f.part(
            [=](cairo_t* c) {
                // The ellipse is built in turned coordinates with its lower tip on the pivot. A
                // cairo path is not part of the saved state, so it survives the restore and can
                // then be painted without the rotation.
                cairo_save(c);
                cairo_translate(c, x, y - 40);
                cairo_rotate(c, a);
                ellipse(c, 0, -l[1] * 0.55, l[2], l[1] * 0.55);
                cairo_restore(c);
            },
            a < 0 ? pal::leaf : pal::green);
    }
    f.part(
        [=](cairo_t* c) {
            roundPolygon(c, {{x - 28, y - 44}, {x + 28, y - 44}, {x + 20, y}, {x - 20, y}}, 6);
        },
        pal::rust);
    // The rim band is 60 px wide against the pot's 56, so it is handed over together with the
    // pot's own outline. That polygon repeats the one above; change both together.
    f.decal([=](cairo_t* c) { cairo_rectangle(c, x - 30, y - 44, 60, 9); }, pal::fox,
            [=](cairo_t* c) {
                roundPolygon(c, {{x - 28, y - 44}, {x + 28, y - 44}, {x + 20, y}, {x - 20, y}}, 6);
            });
    f.render(cr);
}

void bathhouse(cairo_t* cr) {
    // L and R lie evenly around x 288 and set the walls and the eaves only. Windows, door, ridge
    // and plaque have fixed positions and must be moved by hand if these change.
    const double L = 70, R = 506, top = 600;
    // Chimney and its steam first: the roof overlaps its foot.
    Figure ch(kOutlineLarge);
    // The foot ends at y 582. At the chimney's right side, x 458, the roof's slope is already at
    // about 573, so moving the chimney further right or shortening it would bare its foot.
    ch.part([=](cairo_t* c) { roundRect(c, 418, 452, 40, 130, 5); }, pal::rust);
    ch.part([=](cairo_t* c) { roundRect(c, 410, 444, 56, 16, 5); }, pal::charcoal);
    ch.render(cr);
    steamPuffs(cr, 440, 420, 1.1);

    // Walls: vertical planks on a stone footing.
    Figure wall(kOutlineLarge);
    auto wallPath = [=](cairo_t* c) { cairo_rectangle(c, L + 10, top, R - L - 20, kFloorY - top); };
    wall.part(wallPath, pal::wood);
    wall.custom([=](cairo_t* c) {
        for (double x = L + 30; x < R - 10; x += 24) {
            cairo_move_to(c, x, top + 4);
            cairo_line_to(c, x, kFloorY - 40);
        }
        stroke(c, 1.6, alpha(pal::woodDark, 0.55));
        // The footing's fill covers the wall's lower 40 px, then the stone joints are drawn on it.
        // Its rectangle is laid down again afterwards so that the edge line lies on top of the
        // joints.
        cairo_rectangle(c, L + 10, kFloorY - 40, R - L - 20, 40);
        fillShaded(c, pal::grey, 0.2, 0.1);
        for (double x = L + 10; x < R - 10; x += 38) {
            roundRect(c, x + 3, kFloorY - 37, 32, 16, 5);
            roundRect(c, x + 22, kFloorY - 19, 32, 16, 5);
        }
        stroke(c, 1.4, alpha(pal::outline, 0.4));
        cairo_rectangle(c, L + 10, kFloorY - 40, R - L - 20, 40);
        stroke(c, kInnerLine);
    });
    wall.render(cr);

    // Glowing lattice windows.
    for (double wx : {104.0, 392.0}) {
        glow(cr, wx + 40, 705, 0, 90, alpha(pal::lemon, 0.5));
        Figure w(kOutline);
        w.part([=](cairo_t* c) { roundRect(c, wx, 660, 80, 88, 8); }, lighten(pal::lemon, 0.3));
        // A guest peeking out at the evening, lit from inside.
        w.custom([=](cairo_t* c) {
            // The clip keeps the guest inside the window frame, and the restore ends it. The
            // lattice is added after this step so that its bars pass in front of the guest.
            cairo_save(c);
            roundRect(c, wx, 660, 80, 88, 8);
            cairo_clip(c);
            help::guest(c, wx < 288 ? help::Guest::Bear : help::Guest::Rabbit, wx + 40, 744, 0.8,
                        wx > 288);
            cairo_restore(c);
        });
        w.custom([=](cairo_t* c) {
            for (int i = 1; i < 4; ++i) {
                cairo_move_to(c, wx + i * 20, 662);
                cairo_line_to(c, wx + i * 20, 746);
            }
            for (int i = 1; i < 4; ++i) {
                cairo_move_to(c, wx + 2, 660 + i * 22);
                cairo_line_to(c, wx + 78, 660 + i * 22);
            }
            stroke(c, 3, pal::woodDark);
            shine(c, wx + 22, 680, 16, 10);
        });
        w.render(cr);
    }

    // Entrance with a warm inside and the split curtain.
    const double dl = 214, dr = 362, dt = 660;
    glow(cr, 288, 790, 0, 150, alpha(pal::lemon, 0.55));
    Figure door(kOutline);
    door.part([=](cairo_t* c) { cairo_rectangle(c, dl, dt, dr - dl, kFloorY - dt); },
              lighten(pal::gold, 0.35));
    door.custom([=](cairo_t* c) {
        cairo_rectangle(c, dl, kFloorY - 30, dr - dl, 30);
        fillFlat(c, alpha(pal::ginger, 0.45));
    });
    // The opening is 148 px wide, so each curtain panel gets about 49.3 px, less 1.5 px on both
    // sides, which leaves 3 px slits between them.
    const double panelW = (dr - dl) / 3;
    for (int i = 0; i < 3; ++i) {
        double px = dl + i * panelW;
        door.part(
            [=](cairo_t* c) {
                cairo_new_sub_path(c);
                cairo_move_to(c, px + 1.5, dt);
                cairo_line_to(c, px + panelW - 1.5, dt);
                cairo_line_to(c, px + panelW - 1.5, dt + 96);
                cairo_curve_to(c, px + panelW * 0.7, dt + 102, px + panelW * 0.3, dt + 102,
                               px + 1.5, dt + 96);
                cairo_close_path(c);
            },
            pal::blue);
    }
    door.custom([=](cairo_t* c) {
        // The mark reaches about 30 px to each side of 288, wider than the middle panel, so it
        // must come after all three. The rod then covers the panels' top edges at y 660.
        onsenMark(c, 288, dt + 68, 56, pal::white);
        cairo_rectangle(c, dl - 6, dt - 8, dr - dl + 12, 12);
        fillShadedKeep(c, pal::woodDark);
        stroke(c, kInnerLine);
    });
    door.render(cr);

    // The curved tile roof.
    Figure roof(kOutlineLarge);
    // The same outline serves as the filled shape and as the clip for the tile lines, so the two
    // cannot drift apart.
    auto roofPath = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, L - 30, top + 20);
        cairo_curve_to(c, L + 30, top + 6, L + 60, top - 40, 150, top - 70);
        cairo_line_to(c, 426, top - 70);
        cairo_curve_to(c, R - 60, top - 40, R - 30, top + 6, R + 30, top + 20);
        cairo_curve_to(c, R + 10, top + 34, L - 10, top + 34, L - 30, top + 20);
        cairo_close_path(c);
    };
    roof.part(roofPath, pal::navy);
    roof.custom([=](cairo_t* c) {
        cairo_save(c);
        roofPath(c);
        cairo_clip(c);
        for (double x = 40; x < 560; x += 22) {
            cairo_move_to(c, x, top - 80);
            // The lines fan out from the centre: at x 40 the lower end shifts by -248 * 0.12,
            // about 30 px to the left, while near 288 it hardly moves. They start above the ridge
            // and end below the eaves; the clip trims them.
            cairo_line_to(c, x + (x - 288) * 0.12, top + 40);
        }
        stroke(c, 2.2, alpha(pal::bluegrey, 0.55));
        cairo_restore(c);
    });
    roof.part([=](cairo_t* c) { roundRect(c, 134, top - 86, 308, 20, 9); }, pal::charcoal);
    roof.part([=](cairo_t* c) { circle(c, 134, top - 76, 13); }, pal::charcoal);
    roof.part([=](cairo_t* c) { circle(c, 442, top - 76, 13); }, pal::charcoal);
    // The hot-spring plaque under the ridge.
    roof.part([=](cairo_t* c) { roundRect(c, 248, top - 58, 80, 56, 9); }, pal::cream);
    roof.custom([=](cairo_t* c) { onsenMark(c, 288, top - 22, 40, pal::red); });
    roof.render(cr);

    lantern(cr, 198, top + 64);
    lantern(cr, 378, top + 64);
}

void courtyard(cairo_t* cr) {
    cairo_rectangle(cr, 0, kFloorY, kW, kH - kFloorY);
    fillVertical(cr, kFloorY, kH, {{0, pal::sand}, {1, mix(pal::sand, pal::tan, 0.6)}});
    line(cr, 0, kFloorY, kW, kFloorY, kOutlineLarge);
    // Flagstones in staggered rows.
    Rand rnd(11);
    double rowY = kFloorY + 14;
    for (int row = 0; row < 5; ++row) {
        // Rows grow by 6 px each to suggest nearness: the first four start at y 874, 908, 948 and
        // 994. Odd rows start 30 px further right than even ones, which helps to stagger the
        // joints.
        double h = 26 + row * 6;
        double x = row % 2 ? -30 : -60;
        // A stone is at least 70 px wide, so x always advances, and the row stops only once it has
        // passed the right edge. The 4 px inset on both sides gives 8 px joints, the same as the
        // gap between rows.
        while (x < kW + 20) {
            double w = rnd.uniform(70, 100) + row * 6;
            roundRect(cr, x + 4, rowY, w - 8, h, 10);
            fillShadedKeep(cr, mix(pal::cream, pal::silver, rnd.uniform(0.1, 0.45)), 0.2, 0.1);
            stroke(cr, 2.2, alpha(pal::outline, 0.55));
            x += w;
        }
        rowY += h + 8;
    }
    // Soft light spilling from the door.
    cairo_new_path(cr);
    // The upper corners 214 and 362 repeat the door's sides dl and dr from bathhouse(); keep them
    // equal. The beam widens by 68 px on each side towards the bottom, where it fades out.
    cairo_move_to(cr, 214, kFloorY);
    cairo_line_to(cr, 362, kFloorY);
    cairo_line_to(cr, 430, kH);
    cairo_line_to(cr, 146, kH);
    cairo_close_path(cr);
    fillVertical(cr, kFloorY, kH, {{0, alpha(pal::lemon, 0.45)}, {1, alpha(pal::lemon, 0)}});
}

// The hanging sign with the name and the ribbon with the word "bathhouse".
void logo(cairo_t* cr, const TitleText& t) {
    const double bx = 58, bw = 460;
    // The board spans y 104 to 294, or 150 to 340 when the ribbon sits on top.
    const double by = t.wordFirst ? 150 : 104, bh = 190;
    // Ropes up to the top edge.
    for (double rx : {bx + 70, bx + bw - 70}) {
        // A 9 px dark stroke under a 4.5 px tan one gives the rope its outline. The board hides
        // the last 10 px, and the pegs drawn later at the same two x positions cover the rope
        // ends, so keep both lists alike.
        cairo_move_to(cr, rx, 0);
        cairo_line_to(cr, rx, by + 10);
        stroke(cr, 9, pal::outline);
        line(cr, rx, 0, rx, by + 10, 4.5, pal::tan);
    }
    Figure board(kOutlineLarge + 1);
    auto boardPath = [=](cairo_t* c) { roundRect(c, bx, by, bw, bh, 30); };
    board.part(boardPath, pal::wood);
    board.decal([=](cairo_t* c) { roundRect(c, bx + 14, by + 14, bw - 28, bh - 28, 20); },
                lighten(pal::wood, 0.18), boardPath);
    board.custom([=](cairo_t* c) {
        cairo_save(c);
        roundRect(c, bx + 14, by + 14, bw - 28, bh - 28, 20);
        cairo_clip(c);
        for (int i = 1; i < 4; ++i) {
            double y = by + 14 + i * (bh - 28) / 4;
            cairo_move_to(c, bx, y);
            cairo_curve_to(c, bx + bw * 0.3, y + 3, bx + bw * 0.6, y - 3, bx + bw, y + 1);
        }
        stroke(c, 1.6, alpha(pal::woodDark, 0.35));
        cairo_restore(c);
        roundRect(c, bx + 14, by + 14, bw - 28, bh - 28, 20);
        stroke(c, kInnerLine, alpha(pal::woodDark, 0.8));
        for (double nx : {bx + 70, bx + bw - 70}) {
            circle(c, nx, by + 10, 6);
            fillShadedKeep(c, pal::grey);
            stroke(c, 2);
        }
        shine(c, bx + 60, by + 40, 50, 14, -0.15, 0.35);
    });
    board.render(cr);

    // The name, as large as the board allows.
    Lettering name;
    name.face = t.face;
    name.size = 132;
    double w = bouncyLineWidth(name, t.name, 4);
    double limit = bw - 70;
    // The name only ever shrinks. The limit is 460 - 70 = 390, so a line measured at 520 px would
    // go from size 132 to 99. The measuring and the drawing call must get the same last argument,
    // 4.
    if (w > limit) name.size *= limit / w;
    name.fill = pal::white;
    name.edge = pal::outline;
    name.edgeWidth = 9;
    name.shadow = alpha(pal::woodDark, 0.9);
    name.shadowOffset = 6;
    drawBouncyLine(cr, name, lighten(pal::ginger, 0.25), 288,
                   by + bh / 2 + (t.wordFirst ? 14 : -10), t.name, 0.07, 4);

    // Ribbon across the bottom (or top) edge.
    Lettering word;
    word.face = t.face;
    word.size = 46;
    word.fill = pal::white;
    word.edgeWidth = 5;
    word.align = 1;
    const double ww = shrinkToFit(word, t.word, 330);
    // The ribbon grows with the fitted word but keeps a minimum: a word 120 px wide gets 230, one
    // of 300 gets 370. The width must therefore be known before the ribbon is drawn.
    const double rw = std::max(230.0, ww + 70), rh = 64;
    // The ribbon overlaps the board's edge: with the word first it spans y 112 to 176 over the top
    // edge at 150, otherwise 270 to 334 over the bottom edge at 294.
    const double ry = t.wordFirst ? by - 38 : by + bh - 24;
    help::ribbon(cr, 288, rw, ry, rh, {10, 44, 30, 14, 8}, pal::red, pal::cherry);
    drawLettering(cr, word, 288, ry + rh / 2 - 3, t.word);

    // Steam curls and bubbles around the sign.
    const double wisps[][2] = {{bx + 18, by - 10}, {bx + bw - 22, by - 18}};
    for (const auto& wsp : wisps) {
        cairo_move_to(cr, wsp[0], wsp[1]);
        cairo_curve_to(cr, wsp[0] - 14, wsp[1] - 18, wsp[0] + 14, wsp[1] - 30, wsp[0], wsp[1] - 50);
        stroke(cr, 7, alpha(pal::white, 0.8));
    }
    const double bubbles[][3] = {{bx - 2, by + bh + 40, 11},
                                 {bx + 24, by + bh + 70, 7},
                                 {bx + bw + 2, by + bh + 34, 9},
                                 {bx + bw - 30, by + bh + 66, 6}};
    for (const auto& b : bubbles) {
        circle(cr, b[0], b[1], b[2]);
        fillFlatKeep(cr, alpha(pal::foam, 0.55));
        stroke(cr, 2.5, pal::outline);
        shine(cr, b[0] - b[2] * 0.35, b[1] - b[2] * 0.35, b[2] * 0.35, b[2] * 0.25);
    }
    sparkle(cr, bx + bw - 10, by + 6, 14);
    sparkle(cr, bx + 6, by + bh - 8, 10);
}

// Only the logo depends on the language; the scene is the same in every picture. The courtyard
// must follow the house to cover what reaches below the floor line, and the bucket stack and plant
// follow the courtyard because they stand 6 and 8 px in front of that line.
void drawTitle(cairo_t* cr, const TitleText& t) {
    sky(cr);
    bathhouse(cr);
    courtyard(cr);
    bucketStack(cr, 118, kFloorY + 6);
    plant(cr, 470, kFloorY + 8);
    logo(cr, t);
}

// A two-frame candy button (0 normal, 1 pressed), origin at its centre; the
// game writes the label on it.
Picture titleButton(const char* name, int w, int h, Color base, bool paws) {
    if (!paws) return ui::buttonPicture(name, w, h, base);
    return ui::buttonPicture(name, w, h, base, [](cairo_t* cr, const ui::Rect& f) {
        // The prints are placed from the face rectangle passed in, 30 px from either end, not from
        // the picture's size.
        ui::pawPrint(cr, f.x + 30, f.cy(), 20, alpha(pal::white, 0.55));
        ui::pawPrint(cr, f.x + f.w - 30, f.cy(), 20, alpha(pal::white, 0.55));
    });
}

void build(Area& a) {
    // Start (the label is the start text in the player's language) and reset
    // (the game writes "RESET" in black, so its face is light).
    a.pictures.push_back(titleButton("spr_mainStartBtn", 280, 100, pal::orange, true));
    a.pictures.push_back(titleButton("spr_mainReset", 130, 56, pal::silver, false));
    for (const auto& t : kTitles) {
        requireGlyphs(t.face, std::string(t.name) + t.word);
        Picture p;
        p.name = t.picture;
        p.width = kW;
        p.height = kH;
        p.bbox = Box{0, 0, kW, kH};
        p.params = std::string(t.name) + "|" + t.word + "|" + t.face.family;
        // The row is captured by value, so the callback does not depend on the loop variable; the
        // pointers in the copy refer to string literals, which live as long as the program.
        p.draw = [t](cairo_t* cr, int) { drawTitle(cr, t); };
        a.pictures.push_back(std::move(p));
    }
}

}  // namespace

ARTGEN_AREA("title", build, "text_art.h", "text_art.cpp", "ui_draw.h", "help_draw.h",
            "help_draw.cpp", "acorn_draw.h", "cat_draw.h", "cat_draw.cpp");

}  // namespace artgen
