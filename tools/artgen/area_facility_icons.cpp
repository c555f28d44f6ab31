// The icon strips of the upgrade screens, one frame per table row, each
// 120 x 120 with its origin at the centre, the thing itself on a soft round
// spot:
//   spr_facilIcon       46 frames: the bath hall's and rest room 1's
//                       facilities and the baths (frame N = row N)
//   spr_facil2Icon      19 frames: rest room 2's facilities
//   spr_saunaFacilIcon  15 frames: the sauna's facilities and firewood
// The furniture of the bath floor is the same drawing as in the rooms
// (decor_draw.h), the baths the same as in the hall (bath_icon.h).
#include <cmath>
#include <string>

#include "bath_icon.h"
#include "canvas.h"
#include "cat_draw.h"
#include "decor_draw.h"
#include "registry.h"
#include "ui_draw.h"

namespace artgen {
namespace {

// Frame edge in pixels, with kC = 60 as the middle. Shapes are written as offsets from kC, so kC -
// 50 to kC + 50 covers 10 to 110 of the 120. Dividing by 2.0 keeps kC a double.
constexpr int kIcon = 120;
constexpr double kC = kIcon / 2.0;

// Paints the backdrop and has to run before the drawing, which goes on top of it. The disc of
// radius 54 around (60, 62) spans 6 to 114 across and 8 to 116 down, so it stays inside the frame.
void spot(cairo_t* cr, Color tint) {
    circle(cr, kC, kC + 2, 54);
    // The gradient's centre is moved to (48, 48), up and left of the disc's own centre, which puts
    // the white highlight there. Both stops are below full alpha, so the spot stays slightly
    // see-through.
    fillRadial(cr, kC - 12, kC - 12, 4, 60,
               {{0, alpha(pal::white, 0.95)}, {1, alpha(mix(pal::cream, tint, 0.25), 0.75)}});
}

// A little number badge at the lower right (shower numbers, seat counts).
void badgeText(cairo_t* cr, const std::string& text, Color c) {
    // Two digits need more room: "50" gets a radius of 17 with text size 17, while "3" gets radius
    // 14 with the larger size 20. Around (98, 98) the wide badge reaches 115, still inside the
    // frame.
    const double r = text.size() > 1 ? 17 : 14;
    circle(cr, kIcon - 22, kIcon - 22, r);
    // The Keep variant leaves the circle as the current path, so the stroke that follows can
    // outline it without building it again.
    fillShadedKeep(cr, c);
    stroke(cr, kOutlineSmall);
    ui::textPath(cr, text, kIcon - 22, kIcon - 22 + 7, text.size() > 1 ? 17 : 20);
    // The 4 wide stroke is centred on the letter edges and goes down first. The white fill then
    // covers its inner half, leaving a rim of about 2 around the digits.
    strokeKeep(cr, 4);
    fillFlat(cr, pal::white);
}

// Looks a furniture picture up by name and draws its frame 0, centred on the spot at (60, 62). An
// unknown name draws nothing and raises no error, so the icon then shows just the spot.
void decor(cairo_t* cr, const char* name, double size = 96) {
    if (const DecorArt* d = findDecor(name)) drawDecorFitted(cr, *d, 0, kC, kC + 2, size);
}

// ---- Bath hall and rest room 1 -------------------------------------------------

void cat(cairo_t* cr, Color coat, bool broom) {
    CatLook k;
    k.coat = coat;
    k.broom = broom;
    // Row 34 and the sauna's fire keeper pass the same position and scale numbers. Change them
    // together to keep the cats lined up across the icons.
    drawCat(cr, k, kC + 4, kC + 50, 0.72, 0.9, false);
}

// Draws straight to the canvas with its own look for the sleeping cat, then adds the rising
// letters.
void lazyCat(cairo_t* cr) {
    CatLook k;
    k.fur = pal::cocoa;
    k.fur2 = pal::sand;
    k.stripes = pal::charcoal;
    k.coat = pal::rose;
    k.outfit = CatOutfit::Apron;
    drawSleepingCat(cr, k, kC - 2, kC + 28, 0.95);
    for (int i = 0; i < 3; ++i) {
        // The letters climb to the right and grow: the first is at (80, 40) with size 13, the last
        // at (98, 18) with size 19. Every letter is stroked and then filled before the next path
        // begins.
        ui::textPath(cr, "z", kC + 20 + i * 9, kC - 20 - i * 11, 13 + i * 3);
        strokeKeep(cr, 3);
        fillFlat(cr, pal::white);
    }
}

// The costume show: a friendly squid in a costume, waving two tentacles.
void squid(cairo_t* cr) {
    // The figure collects shapes without being given a canvas; they reach one through render(cr)
    // at the end.
    Figure f(kOutline);
    for (int i = 0; i < 4; ++i) {
        const double x = kC - 24 + i * 16;
        // x and i are captured by value because the path function runs at render, after this loop
        // pass is over. For i = 0 the tentacle goes from x 36 to 32 and curls back to 42; for i =
        // 3 it goes 84, 88, 78. The roots start at kC + 12, inside the body, whose lower edge is
        // at kC + 16.
        f.part(
            [=](cairo_t* c) {
                tube(c,
                     {{x, kC + 12},
                      {x + (i < 2 ? -4 : 4), kC + 34},
                      {x + (i % 2 ? 6 : -6), kC + 46}},
                     10, 6);
            },
            pal::orange);
    }
    // The two waving tentacles are mirror images about kC: change an x offset here and its
    // opposite in the next part has to follow. Both start on the body's side edge at 30 from the
    // middle.
    f.part(
        [](cairo_t* c) {
            tube(c, {{kC - 30, kC + 4}, {kC - 44, kC - 10}, {kC - 40, kC - 26}}, 9, 6);
        },
        pal::orange);
    f.part(
        [](cairo_t* c) {
            tube(c, {{kC + 30, kC + 4}, {kC + 44, kC - 10}, {kC + 40, kC - 26}}, 9, 6);
        },
        pal::orange);
    f.part(poly({{kC - 30, kC + 16},
                 {kC - 30, kC - 20},
                 {kC, kC - 50},
                 {kC + 30, kC - 20},
                 {kC + 30, kC + 16}},
                16),
           pal::orange);
    // Details with their own fills and strokes go through custom, added after the body they sit
    // on.
    f.custom([](cairo_t* c) {
        for (int side : {-1, 1}) {
            ellipse(c, kC + side * 12, kC - 2, 6, 7);
            fillFlat(c, pal::ink);
            // The glint is shifted by + 2 and not by side * 2, so the light falls from the same
            // side in both eyes: x 50 for the left eye at 48, x 74 for the right one at 72.
            circle(c, kC + side * 12 + 2, kC - 5, 2.2);
            fillFlat(c, pal::white);
            ellipse(c, kC + side * 20, kC + 8, 5, 3);
            fillFlat(c, alpha(pal::blush, 0.6));
        }
        cairo_move_to(c, kC - 5, kC + 9);
        cairo_curve_to(c, kC - 2, kC + 14, kC + 2, kC + 14, kC + 5, kC + 9);
        stroke(c, 1.8, pal::outline);
        // The costume's zip down the back shows at one side.
        cairo_move_to(c, kC + 26, kC - 18);
        cairo_line_to(c, kC + 27, kC + 12);
        stroke(c, 2, alpha(pal::silver, 0.9));
        for (int i = 0; i < 3; ++i) {
            circle(c, kC - 8 + i * 8, kC - 30, 2.5);
            fillFlat(c, alpha(pal::white, 0.6));
        }
    });
    f.render(cr);
}

// The frames of spr_facilIcon that show a furniture picture; the others are
// baths or drawings of their own.
struct DecorIcon {
    // Frame number within spr_facilIcon. It is stored explicitly because the furniture rows have a
    // gap: after 25 comes 35.
    int row;
    const char* picture;
};
// Rows 1 to 4 share one picture and are told apart by the number badge that facilIcon adds. The
// search takes the first match, so a second entry for the same row would never be shown.
constexpr DecorIcon kFacilDecor[] = {
    {1, "spr_showerSet"},    {2, "spr_showerSet"},     {3, "spr_showerSet"}, {4, "spr_showerSet"},
    {5, "spr_shampoo"},      {6, "spr_carpet"},        {7, "spr_bushBall"},  {8, "spr_fishBell"},
    {9, "spr_trashBox"},     {10, "spr_washStand"},    {11, "spr_mirror"},   {12, "spr_fan"},
    {13, "spr_centerChair"}, {14, "spr_towelDesk"},    {15, "spr_weighter"}, {16, "spr_towel"},
    {17, "spr_leftCabinet"}, {18, "spr_tvTable"},      {19, "spr_tv"},       {20, "spr_dryMachine"},
    {21, "spr_scaler"},      {22, "spr_robotCleaner"}, {23, "spr_japangi"},  {24, "spr_aircon"},
    {25, "spr_elecChair"},   {35, "spr_waterMachine"},
};

// Null means the row is no furniture picture, and facilIcon then goes on to its switch. The
// returned name is a string literal, so it stays valid for the whole run.
const char* decorIconOf(int row) {
    for (const DecorIcon& d : kFacilDecor)
        if (d.row == row) return d.picture;
    return nullptr;
}

// Rows 26-33 and 37-42 are the baths, in the bath pictures' order; their seats.
int bathIndex(int row) {
    // The baths come in two runs because rows 34 to 36 show other things. Row 26 gives 0 and row
    // 33 gives 7; row 37 continues with 8 and row 42 ends at 13. Other rows give -1, which must be
    // tested before indexing.
    if (row >= 26 && row <= 33) return row - 26;
    if (row >= 37 && row <= 42) return row - 37 + 8;
    return -1;
}
// Indexed by bathIndex, not by row. The fourteen values cover indices 0 to 13; if kBathArtCount
// grew without a new value here, the added bath would get a badge reading 0.
constexpr int kBathSeats[kBathArtCount] = {10, 20, 30, 30, 30, 40, 40, 50, 50, 50, 50, 40, 50, 50};

// Tries the baths, then the furniture table, then the switch, and the first match wins. Rows 0 to
// 45 are covered between them.
void facilIcon(cairo_t* cr, int row) {
    spot(cr, pal::sky);
    // For row 37, b is 8, so the ninth bath is drawn with a badge of 50. The badge comes after the
    // miniature so that it lies on top.
    if (const int b = bathIndex(row); b >= 0) {
        drawBathMiniature(cr, b, kC, kC + 4, 112);
        badgeText(cr, std::to_string(kBathSeats[b]), pal::teal);
        return;
    }
    if (const char* picture = decorIconOf(row)) {
        decor(cr, picture);
        // The four shower rows use their own row number as the shower number, so moving them in
        // the table would change the digits shown.
        if (row >= 1 && row <= 4) badgeText(cr, std::to_string(row), pal::blue);
        return;
    }
    // What is left here are rows 0, 34, 36 and 43 to 45. There is no default: a new row without a
    // case would show the empty spot.
    switch (row) {
        case 0:
            cat(cr, pal::blue, true);
            break;
        case 34: {
            // As she sweeps rest room 1.
            drawCat(cr, loungeCleaningCatLook(), kC + 4, kC + 50, 0.72, 0.9, false);
            break;
        }
        case 36:
            lazyCat(cr);
            break;
        case 43:
            squid(cr);
            break;
        // Both rows use one picture, with row - 44 choosing its frame 0 or 1. That is why the door
        // calls drawDecorFitted itself: the decor helper passes frame 0. A missing picture again
        // leaves the bare spot.
        case 44:
        case 45:
            // The door as rest room 1 shows it.
            if (const DecorArt* d = findDecor("spr_restDoor"))
                drawDecorFitted(cr, *d, row - 44, kC, kC + 2, 104);
            break;
    }
}

// ---- Rest room 2 ---------------------------------------------------------------------

void bowl(Figure& f, Color soup, Color topping, int kind) {
    // The side is one curve between the rim ends at x 18 and 102. Its control points lie at y 94,
    // but the curve comes down no further than y 85, which is the real bottom of the bowl.
    f.part(
        [](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, kC - 42, kC - 2);
            cairo_line_to(c, kC + 42, kC - 2);
            cairo_curve_to(c, kC + 40, kC + 34, kC - 40, kC + 34, kC - 42, kC - 2);
            cairo_close_path(c);
        },
        pal::white);
    // The soup is centred on the rim line and has the same half width of 42, so its ends meet the
    // rim corners. Change both together.
    f.part(ell(kC, kC - 2, 42, 11), soup);
    // The copy capture is required: topping and kind are parameters of bowl, which has returned by
    // the time room2Icon renders the figure. Capturing them by reference would leave dangling
    // references.
    f.custom([=](cairo_t* c) {
        // The three noodles are gathered into one path and stroked once after the loop. They start
        // at x 34, 42 and 50, and each ends 30 further right.
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(c, kC - 26 + i * 8, kC - 4);
            cairo_curve_to(c, kC - 16 + i * 8, kC + 4, kC - 6 + i * 8, kC - 10, kC + 4 + i * 8,
                           kC - 2);
        }
        stroke(c, 2.4, pal::lemon);
        line(c, kC - 38, kC + 12, kC + 38, kC + 12, 3, pal::cherry);
        // kind is the row minus 3, so rows 3 to 6 give 0 to 3. Each case finishes its own path
        // with a fill or stroke, so nothing leaks into the steam drawn below.
        switch (kind) {
            case 0:  // egg half and a nori sheet
                ellipse(c, kC + 18, kC - 4, 10, 6);
                fillFlatKeep(c, pal::white);
                stroke(c, 1.2);
                circle(c, kC + 18, kC - 4, 3.5);
                fillFlat(c, pal::gold);
                roundRect(c, kC - 36, kC - 22, 12, 20, 2);
                fillFlatKeep(c, pal::leaf);
                stroke(c, 1.2);
                break;
            case 1:  // chillies
                for (int i = 0; i < 3; ++i) {
                    ellipse(c, kC - 14 + i * 14, kC - 4, 6, 2.6, 0.4);
                    fillFlatKeep(c, topping);
                    stroke(c, 1);
                }
                break;
            case 2:  // a shrimp
                tube(c, {{kC + 4, kC - 6}, {kC + 16, kC - 12}, {kC + 24, kC - 4}}, 7, 4);
                fillFlatKeep(c, topping);
                stroke(c, 1.2);
                break;
            case 3:  // a cheese slice melting
                roundPolygon(
                    c, {{kC - 6, kC - 12}, {kC + 18, kC - 12}, {kC + 14, kC + 2}, {kC - 2, kC + 2}},
                    2);
                fillFlatKeep(c, topping);
                stroke(c, 1.2);
                break;
        }
        // Two wisps of steam at x 50 and 70, rising from y 42 to 16. They come last so that they
        // pass in front of the topping.
        for (int i = 0; i < 2; ++i) {
            cairo_move_to(c, kC - 10 + i * 20, kC - 18);
            cairo_curve_to(c, kC - 16 + i * 20, kC - 28, kC - 4 + i * 20, kC - 34, kC - 10 + i * 20,
                           kC - 44);
        }
        stroke(c, 2.4, alpha(pal::white, 0.9));
    });
}

// Each row adds its shapes to one shared figure, and the single render at the end draws them.
// Shapes are listed back to front, for instance table legs before the top. A row outside 0 to 18
// would show just the spot.
void room2Icon(cairo_t* cr, int row) {
    spot(cr, pal::rose);
    Figure f(kOutline);
    switch (row) {
        case 0:  // floor mats
            f.part(
                poly({{kC - 46, kC + 20}, {kC + 30, kC + 20}, {kC + 46, kC - 4}, {kC - 30, kC - 4}},
                     8),
                pal::mint);
            f.part(
                poly({{kC - 40, kC + 2}, {kC + 36, kC + 2}, {kC + 50, kC - 20}, {kC - 26, kC - 20}},
                     8),
                pal::pink);
            break;
        case 1:  // fish tank
            f.part(rr(kC - 46, kC - 34, 92, 66, 8), alpha(pal::water, 0.8));
            f.part(rr(kC - 50, kC + 28, 100, 12, 4), pal::woodDark);
            f.custom([](cairo_t* c) {
                ellipse(c, kC - 8, kC - 6, 12, 8);
                fillFlat(c, pal::orange);
                roundPolygon(c, {{kC + 2, kC - 6}, {kC + 12, kC - 14}, {kC + 12, kC + 2}}, 2);
                fillFlat(c, pal::orange);
                circle(c, kC - 14, kC - 8, 2);
                fillFlat(c, pal::ink);
                tube(c, {{kC + 30, kC + 26}, {kC + 26, kC}, {kC + 32, kC - 16}}, 5, 3);
                fillFlat(c, pal::leaf);
                // The bubbles grow as they rise: radius 2 at y 40, 2.5 at y 32, 3 at y 24.
                for (int i = 0; i < 3; ++i) {
                    circle(c, kC - 24 + i * 4, kC - 20 - i * 8, 2 + i * 0.5);
                    stroke(c, 1.2, pal::white);
                }
            });
            break;
        case 2:  // snack shelf
            f.part(rr(kC - 42, kC - 44, 84, 92, 8), pal::wood);
            for (int k = 0; k < 2; ++k)
                f.custom([k](cairo_t* c) {
                    // The colours live inside the lambda, and k is captured by value, since both
                    // loops are finished before the figure is rendered.
                    const Color bags[] = {pal::red, pal::lemon, pal::sky};
                    for (int i = 0; i < 3; ++i) {
                        roundRect(c, kC - 34 + i * 24, kC - 36 + k * 42, 20, 32, 5);
                        // Adding k shifts the colours by one on the lower shelf: red, lemon, sky
                        // above and lemon, sky, red below, so no bag stands over one of its own
                        // colour.
                        fillFlatKeep(c, bags[(i + k) % 3]);
                        stroke(c, 1.4);
                    }
                });
            break;
        case 3:
        case 4:
        case 5:
        case 6: {
            // Both arrays are indexed by row - 3 and need one entry per soup row; row 4, for
            // example, takes red soup with cherry topping. The braces around this case are needed
            // because C++ does not let later case labels jump over initialised variables.
            const Color soups[] = {pal::sand, pal::red, pal::ginger, pal::lemon};
            const Color tops[] = {pal::white, pal::cherry, pal::orange, pal::gold};
            bowl(f, soups[row - 3], tops[row - 3], row - 3);
            break;
        }
        case 7:  // egg steamer
            f.part(rr(kC - 40, kC - 10, 80, 46, 10), pal::silver);
            f.part(ell(kC, kC - 12, 40, 10), lighten(pal::silver, 0.3));
            for (int i = 0; i < 3; ++i)
                f.part(ell(kC - 22 + i * 22, kC - 20, 9, 12), pal::cream, 1.4);
            break;
        case 8:  // dining table
            f.part(rr(kC - 36, kC, 8, 40, 3), pal::woodDark);
            f.part(rr(kC + 28, kC, 8, 40, 3), pal::woodDark);
            f.part(ell(kC, kC - 4, 50, 16), pal::wood);
            f.part(circ(kC - 14, kC - 10, 8), pal::white, 1.4);
            f.part(circ(kC + 16, kC - 6, 8), pal::white, 1.4);
            break;
        case 9:  // café counter
            f.part(rr(kC - 48, kC - 6, 96, 44, 6), pal::woodDark);
            f.part(rr(kC - 52, kC - 14, 104, 12, 4), pal::wood);
            f.part(rr(kC - 30, kC - 40, 20, 26, 4), pal::white, 1.4);
            f.part(rr(kC + 8, kC - 36, 24, 22, 4), pal::sky, 1.4);
            break;
        case 10:  // coffee machine
            f.part(rr(kC - 34, kC - 44, 68, 88, 10), pal::charcoal);
            f.part(rr(kC - 24, kC - 6, 48, 34, 6), pal::slate, kInnerLine);
            f.part(rr(kC - 10, kC + 8, 20, 18, 4), pal::white, 1.4);
            f.custom([](cairo_t* c) {
                circle(c, kC, kC - 24, 8);
                fillFlatKeep(c, pal::red);
                stroke(c, 1.4);
                line(c, kC, kC - 6, kC, kC + 6, 3, pal::cocoa);
            });
            break;
        case 11:  // cake showcase
            f.part(rr(kC - 46, kC - 30, 92, 66, 8), alpha(pal::foam, 0.9));
            f.part(rr(kC - 50, kC + 32, 100, 10, 4), pal::wood);
            f.part(
                poly({{kC - 34, kC + 20}, {kC - 4, kC + 20}, {kC - 4, kC - 4}, {kC - 34, kC + 4}},
                     3),
                pal::pink);
            f.part(
                poly({{kC + 4, kC + 20}, {kC + 36, kC + 20}, {kC + 36, kC}, {kC + 4, kC - 6}}, 3),
                pal::cream);
            f.part(circ(kC + 26, kC - 8, 5), pal::cherry, 1.2);
            break;
        case 12:  // barber chair
            f.part(rr(kC - 8, kC + 14, 16, 26, 3), pal::silver);
            f.part(ell(kC, kC + 40, 26, 6), pal::silver);
            f.part(rr(kC - 30, kC - 44, 40, 60, 12), pal::red);
            f.part(rr(kC - 32, kC, 64, 18, 8), pal::red);
            f.custom([](cairo_t* c) {
                roundRect(c, kC + 26, kC - 48, 14, 44, 7);
                fillFlatKeep(c, pal::white);
                stroke(c, 2);
                // The stripes form one path and are stroked together. Each climbs 6 from left to
                // right, the first from y 20 to 14 and the last from y 48 to 42, within the pole's
                // 12 to 56.
                for (int i = 0; i < 3; ++i) {
                    cairo_move_to(c, kC + 26, kC - 40 + i * 14);
                    cairo_line_to(c, kC + 40, kC - 46 + i * 14);
                }
                stroke(c, 3, pal::blue);
            });
            break;
        case 13:  // ice cream freezer
            f.part(rr(kC - 46, kC - 20, 92, 60, 8), pal::sky);
            f.part(rr(kC - 40, kC - 28, 80, 14, 6), alpha(pal::foam, 0.9));
            f.part(poly({{kC - 8, kC - 26}, {kC + 8, kC - 26}, {kC, kC - 4}}, 2), pal::tan);
            // The scoop reaches down to kC - 24, overlapping the top of the cone at kC - 26 by 2
            // so that no gap shows.
            f.part(circ(kC, kC - 34, 10), pal::pink);
            break;
        case 14:
        case 15: {  // massage bed, left or right
            // dir mirrors the bed. Row 14 gives -1: the white ellipse sits at x 26 and the arrow
            // at x 76, in the opposite half. Row 15 swaps the sides, and the arrow gets the same
            // sign as its direction.
            const double dir = row == 14 ? -1 : 1;
            f.part(rr(kC - 48, kC - 6, 96, 20, 8), pal::mint);
            f.part(rr(kC - 40, kC + 12, 8, 26, 3), pal::silver);
            f.part(rr(kC + 32, kC + 12, 8, 26, 3), pal::silver);
            f.part(ell(kC + dir * 34, kC - 10, 14, 8), pal::white);
            f.custom([dir](cairo_t* c) {
                ui::iconArrow(c, kC - dir * 16, kC - 34, 26, int(dir), pal::white);
            });
            break;
        }
        case 16:  // crane game
            f.part(rr(kC - 36, kC - 50, 72, 100, 8), pal::lilac);
            f.part(rr(kC - 28, kC - 42, 56, 50, 4), alpha(pal::foam, 0.9), kInnerLine);
            f.part(circ(kC - 12, kC + 2, 7), pal::pink, 1.4);
            f.part(circ(kC + 8, kC + 2, 7), pal::lemon, 1.4);
            f.custom([](cairo_t* c) {
                cairo_move_to(c, kC, kC - 42);
                cairo_line_to(c, kC, kC - 22);
                stroke(c, 2, pal::slate);
                roundPolygon(c, {{kC - 8, kC - 22}, {kC + 8, kC - 22}, {kC, kC - 12}}, 2);
                fillFlatKeep(c, pal::silver);
                stroke(c, 1.2);
                circle(c, kC + 18, kC + 24, 5);
                fillFlatKeep(c, pal::red);
                stroke(c, 1.2);
            });
            break;
        case 17:  // Christmas tree
            f.part(rr(kC - 8, kC + 28, 16, 16, 3), pal::woodDark);
            f.part(poly({{kC - 42, kC + 30}, {kC + 42, kC + 30}, {kC, kC - 44}}, 8), pal::leaf);
            f.custom([](cairo_t* c) {
                star(c, kC, kC - 44, 12, 5, 5);
                fillFlatKeep(c, pal::gold);
                stroke(c, 1.4);
                // These are offsets from the icon's middle, not canvas positions. The loop below
                // has its count of 5 written out, so adding a ball means changing it too.
                const Pt balls[] = {{-14, 10}, {12, 0}, {-4, -16}, {22, 20}, {-26, 24}};
                for (int i = 0; i < 5; ++i) {
                    circle(c, kC + balls[i].x, kC + balls[i].y, 4.5);
                    fillFlatKeep(c, i % 2 ? pal::red : pal::sky);
                    stroke(c, 1.2);
                }
            });
            break;
        case 18:  // Christmas decorations: a wreath
            f.part(circ(kC, kC, 42), pal::leaf);
            f.custom([](cairo_t* c) {
                // The hole is painted, not cut out. It uses the same cream and rose mix as the
                // outer stop of this strip's spot, so it passes for the background; a new tint in
                // the spot call has to be repeated here.
                circle(c, kC, kC, 22);
                fillFlatKeep(c, mix(pal::cream, pal::rose, 0.25));
                stroke(c, kInnerLine);
                for (int i = 0; i < 6; ++i) {
                    // Six berries, 60 degrees apart, on radius 32, halfway between the hole's 22
                    // and the wreath's 42.
                    const double a = i * kTau / 6;
                    circle(c, kC + 32 * std::cos(a), kC + 32 * std::sin(a), 4.5);
                    fillFlatKeep(c, pal::red);
                    stroke(c, 1.2);
                }
                ellipse(c, kC - 10, kC + 38, 10, 7, 0.4);
                ellipse(c, kC + 10, kC + 38, 10, 7, -0.4);
                fillFlatKeep(c, pal::cherry);
                stroke(c, 1.4);
            });
            break;
    }
    f.render(cr);
}

// ---- Sauna -----------------------------------------------------------------------------

// A pile of three logs in the given bark and cut colours, with optional glow.
void logs(Figure& f, Color bark, Color cut, Color ring) {
    // Two logs lie below and one on top. The lower ones start at y 62, exactly where the upper one
    // ends (50 + 12), so the pile touches without a gap.
    const Pt at[] = {{-20, 14}, {20, 14}, {0, -10}};
    for (const Pt& p : at) {
        // The body runs from 30 left to 22 right of the log's point, and the cut end is centred at
        // 20 right, covering the rounded end. For the first log that is x 10 to 62 with the cut at
        // 60.
        f.part(rr(kC + p.x - 30, kC + p.y - 12, 52, 24, 11), bark);
        f.part(ell(kC + p.x + 20, kC + p.y, 9, 12), cut, 1.6);
        // Copying matters here: p refers to the local array at, which is gone once logs returns,
        // while the ring is drawn later at render. The copy capture stores the point itself.
        f.custom([=](cairo_t* c) {
            ellipse(c, kC + p.x + 20, kC + p.y, 4.5, 6);
            stroke(c, 1.4, ring);
        });
    }
}

// Repeats one five-cornered lump at five offsets, each with a short streak in the glow colour.
// Rows 10 and 12 differ in just the two colours passed in.
void coals(Figure& f, Color body, Color glow) {
    const Pt at[] = {{-22, 14}, {4, 18}, {26, 10}, {-8, -6}, {16, -10}};
    for (const Pt& p : at) {
        f.part(poly({{kC + p.x - 14, kC + p.y + 10},
                     {kC + p.x + 14, kC + p.y + 10},
                     {kC + p.x + 12, kC + p.y - 8},
                     {kC + p.x - 4, kC + p.y - 12},
                     {kC + p.x - 14, kC + p.y - 4}},
                    4),
               body);
        f.custom([=](cairo_t* c) {
            cairo_move_to(c, kC + p.x - 6, kC + p.y);
            cairo_line_to(c, kC + p.x + 6, kC + p.y + 2);
            stroke(c, 2.2, glow);
        });
    }
}

// The foot stays at kC + 40 whatever the height, so candles of different h stand on one level.
// With h = 60 the wax runs from y 40 to 100, the outer flame is placed at y 28 and the inner one
// at y 30.
void candle(Figure& f, double x, double h) {
    f.part(rr(x - 12, kC + 40 - h, 24, h, 5), pal::cream);
    f.part([=](cairo_t* c) { drop(c, x, kC + 28 - h, 7); }, pal::orange, 1.4);
    f.custom([=](cairo_t* c) {
        drop(c, x, kC + 30 - h, 3.5);
        fillFlat(c, pal::lemon);
    });
}

// Builds one figure per row and renders it at the end, as room2Icon does. The cat in row 11 is the
// exception: it is drawn directly and returns early.
void saunaIcon(cairo_t* cr, int row) {
    spot(cr, pal::orange);
    Figure f(kOutline);
    switch (row) {
        case 0:
            candle(f, kC, 60);
            // Added after the candle so that the dish, spanning y 96 to 108, covers the candle's
            // foot at y 100.
            f.part(ell(kC, kC + 42, 26, 6), pal::gold);
            break;
        case 1:
            candle(f, kC - 18, 52);
            candle(f, kC + 18, 40);
            f.part(ell(kC, kC + 42, 40, 6), pal::gold);
            break;
        case 2:  // sand timer
            f.part(rr(kC - 30, kC - 48, 60, 10, 4), pal::wood);
            f.part(rr(kC - 30, kC + 38, 60, 10, 4), pal::wood);
            f.part(poly({{kC - 22, kC - 38},
                         {kC + 22, kC - 38},
                         {kC + 4, kC},
                         {kC + 22, kC + 38},
                         {kC - 22, kC + 38},
                         {kC - 4, kC}},
                        6),
                   alpha(pal::foam, 0.9));
            f.custom([](cairo_t* c) {
                roundPolygon(c, {{kC - 18, kC + 36}, {kC + 18, kC + 36}, {kC, kC + 16}}, 3);
                fillFlat(c, pal::sand);
                roundPolygon(c, {{kC - 10, kC - 24}, {kC + 10, kC - 24}, {kC, kC - 8}}, 2);
                fillFlat(c, pal::sand);
            });
            break;
        case 3:  // thermometer
            f.part(rr(kC - 20, kC - 50, 40, 100, 14), pal::wood);
            f.part(rr(kC - 6, kC - 40, 12, 64, 6), pal::white, 1.4);
            f.part(circ(kC, kC + 30, 10), pal::red, 1.4);
            f.custom([](cairo_t* c) {
                // The red column ends at kC + 28, well inside the bulb that begins at kC + 20, so
                // the two read as one body of liquid.
                roundRect(c, kC - 3, kC - 16, 6, 44, 3);
                fillFlat(c, pal::red);
            });
            break;
        case 4:  // sauna bucket and ladle
            // The handle starts at kC - 10, below the bucket's rim at kC - 14, and is listed
            // before the bucket so that its lower end disappears inside.
            f.part(
                [](cairo_t* c) {
                    tube(c, {{kC + 6, kC - 10}, {kC + 36, kC - 44}}, 6, 6);
                },
                pal::woodDark);
            f.part(poly({{kC - 36, kC - 14},
                         {kC + 36, kC - 14},
                         {kC + 28, kC + 40},
                         {kC - 28, kC + 40}},
                        8),
                   pal::wood);
            f.part(ell(kC, kC - 14, 36, 9), pal::water);
            f.custom([](cairo_t* c) {
                for (double y : {4.0, 28.0}) {
                    cairo_move_to(c, kC - 34, kC + y);
                    cairo_line_to(c, kC + 34, kC + y);
                }
                stroke(c, 4, pal::silver);
            });
            break;
        case 5:  // wooden chair
            f.part(rr(kC - 34, kC - 40, 12, 84, 4), pal::woodDark);
            f.part(rr(kC + 22, kC - 10, 12, 54, 4), pal::woodDark);
            f.part(rr(kC - 38, kC - 4, 76, 16, 5), pal::wood);
            f.part(rr(kC - 34, kC - 44, 20, 46, 5), pal::wood);
            break;
        case 6:  // a bundle of dry twigs tied with a band
            for (int i = 0; i < 6; ++i) {
                // The six twigs get t = -1, -0.6, -0.2, 0.2, 0.6 and 1. Multiplied by 14, 4 and 16
                // it spreads them over y 70 to 98 on the left, 58 to 66 in the middle and 22 to 54
                // on the right, so they look pinched where the band sits.
                const double t = (i - 2.5) / 2.5;  // -1 .. 1 across the bundle
                const Color bark = i % 2 ? pal::tan : pal::caramel;
                f.part(
                    [t](cairo_t* c) {
                        tube(c,
                             {{kC - 38, kC + 24 + t * 14},
                              {kC, kC + 2 + t * 4},
                              {kC + 38, kC - 22 + t * 16}},
                             9, 6);
                    },
                    bark, 1.4);
            }
            f.part(
                [](cairo_t* c) {
                    // The rotation applies only while the path is built. Cairo does not keep the
                    // path in the saved state, so the tilted rectangle survives the restore. An
                    // angle of -0.55 is about 31 degrees, matching the slope of the bundle.
                    cairo_save(c);
                    cairo_translate(c, kC, kC + 2);
                    cairo_rotate(c, -0.55);
                    roundRect(c, -7, -22, 14, 44, 4);
                    cairo_restore(c);
                },
                pal::rust, 1.4);
            break;
        case 7:
            // The firewood rows share one pile and differ in the bark, cut and ring colours; some
            // add marks or sparkles afterwards.
            logs(f, pal::brown, pal::sand, pal::caramel);
            break;
        case 8:
            logs(f, pal::white, pal::cream, pal::tan);
            f.custom([](cairo_t* c) {
                // Dark bark marks at x 20, 38, 56 and 74, alternating between y 68 and 80.
                for (int i = 0; i < 4; ++i) {
                    roundRect(c, kC - 40 + i * 18, kC + 8 + (i % 2) * 12, 8, 3, 1.5);
                    fillFlat(c, pal::charcoal);
                }
            });
            break;
        case 9:
            logs(f, pal::cocoa, pal::tan, pal::brown);
            break;
        case 10:
            coals(f, pal::charcoal, pal::orange);
            break;
        case 11: {  // fire keeper cat
            CatLook k;
            k.fur = pal::charcoal;
            k.fur2 = pal::silver;
            k.stripes = pal::slate;
            k.coat = pal::orange;
            drawCat(cr, k, kC + 4, kC + 50, 0.72, 0.9, false);
            // Leaves before the render below because the cat is already on the canvas and the
            // figure has no shapes in this row.
            return;
        }
        case 12:
            coals(f, pal::silver, pal::white);
            break;
        case 13:
            logs(f, pal::gold, pal::lemon, pal::orange);
            f.custom([](cairo_t* c) {
                sparkle(c, kC - 30, kC - 30, 8);
                sparkle(c, kC + 34, kC - 20, 6);
            });
            break;
        case 14:
            logs(f, pal::purple, pal::lilac, pal::purple);
            f.custom([](cairo_t* c) {
                star(c, kC + 30, kC - 32, 9, 4, 5);
                fillFlat(c, pal::lemon);
                sparkle(c, kC - 32, kC - 26, 7, pal::lemon);
            });
            break;
    }
    f.render(cr);
}

// Takes a plain function pointer, so a drawing function cannot carry captured state; what it knows
// about the icon is the frame number, which it uses as the table row.
Picture strip(const char* name, int frames, void (*draw)(cairo_t*, int)) {
    Picture p = centredPicture(name, kIcon, kIcon, frames);
    p.draw = draw;
    return p;
}

void build(Area& a) {
    // The count has to match the rows the drawing function handles: 46 for rows 0 to 45, and
    // likewise 19 and 15 below. Raising a count without adding a case gives frames with nothing
    // but the spot.
    a.pictures.push_back(strip("spr_facilIcon", 46, facilIcon));
    a.pictures.push_back(strip("spr_facil2Icon", 19, room2Icon));
    a.pictures.push_back(strip("spr_saunaFacilIcon", 15, saunaIcon));
}

}  // namespace

// build has internal linkage, so this registration is what makes the three strips reachable from
// outside.
ARTGEN_AREA("facility_icons", build, "decor_draw.h", "area_decor.cpp", "bath_icon.h",
            "area_baths.cpp", "cat_draw.h", "cat_draw.cpp", "ui_draw.h",
            "../../src/bath/seat_layouts.h");

}  // namespace artgen
