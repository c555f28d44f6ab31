// Rest room 1: the room itself (wall, trophy shelf, wooden floor), the five
// trophies, the acorn pack's five fill stages, the residents
// (the bath hall's guests out of the water, resting on the chair, at the
// vending machine, in costumes), the walking guests and the rest-room
// cleaning cat with her mop.
//
//   spr_restRoomBg        576 x 1024, origin top-left; the back wall meets the
//                         floor at y 210; the trophy stand's top is at y 538,
//                         the master's rug round (281, 770).
//   (spr_restDoor, its two doors, is drawn with the furniture: area_decor.cpp.)
//   spr_restTrophy        5 frames (10 .. 50 animals), 40 x 54, origin at the foot.
//   spr_restDotoriPack    5 fill stages, 140 x 130, origin at the centre.
//   residents, walkers    104 x 116 (the sauna-pose frame), origin at the feet.
//   spr_restRoomCat       8 walking frames facing right, 140 x 150, origin at
//                         the feet (as the title screen's cat).
#include <cmath>
#include <cstdio>

#include "acorn_draw.h"
#include "animal_draw.h"
#include "canvas.h"
#include "cat_draw.h"
#include "registry.h"
#include "ui_draw.h"

namespace artgen {
namespace {

// The wall comes down to where the room's back half (drawn smaller and lower
// by the game, ui/decorations.h) stands on the floor.
constexpr double kWallBase = 210;
constexpr double kStandX = 150, kStandW = 180, kStandTop = 538;

// A low wooden stand for the trophies, on the floor left of the middle.
void drawTrophyStand(cairo_t* cr) {
    roundRect(cr, kStandX, kStandTop, kStandW, 40, 6);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, pal::wood);
    roundRect(cr, kStandX - 6, kStandTop - 6, kStandW + 12, 12, 4);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, pal::woodDark);
    for (double x = kStandX + 30; x < kStandX + kStandW; x += 60) {
        circle(cr, x, kStandTop + 22, 5);
        fillFlat(cr, alpha(pal::lemon, 0.7));
    }
    softShadow(cr, kStandX + kStandW / 2 + 8, kStandTop + 44, kStandW / 2 + 6, 6, 0.16);
}

void drawRoom(cairo_t* cr) {
    // The back wall: warm plaster with a wooden rail, behind the top bar and
    // the things that hang on it.
    cairo_rectangle(cr, 0, 0, 576, kWallBase);
    fillVertical(cr, 0, kWallBase, {{0, lighten(pal::sand, 0.35)}, {1, lighten(pal::sand, 0.1)}});
    ui::dots(cr, ui::Rect{0, 60, 576, 40}, 30, 2, alpha(pal::white, 0.5));
    cairo_rectangle(cr, 0, kWallBase - 18, 576, 18);
    fillVertical(cr, kWallBase - 18, kWallBase, {{0, pal::wood}, {1, darken(pal::wood, 0.12)}});
    line(cr, 0, kWallBase - 18, 576, kWallBase - 18, 2, pal::outline);
    // The floor: wooden boards, a soft pool of light in the middle.
    cairo_rectangle(cr, 0, kWallBase, 576, 1024 - kWallBase);
    fillVertical(cr, kWallBase, 1024, {{0, darken(pal::tan, 0.1)}, {1, lighten(pal::tan, 0.1)}});
    Rand rnd(31);
    int row = 0;
    for (double y = kWallBase + 44; y < 1024; y += 44, ++row) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 576, y);
        for (double x = (row % 2) * 70 + rnd.uniform(0, 30); x < 576; x += 140) {
            cairo_move_to(cr, x, y - 44);
            cairo_line_to(cr, x, y);
        }
    }
    stroke(cr, 2, alpha(pal::woodDark, 0.35));
    line(cr, 0, kWallBase, 576, kWallBase, 4, alpha(pal::outline, 0.7));
    ellipse(cr, 288, 600, 300, 260);
    fillRadial(cr, 288, 600, 10, 300, {{0, alpha(pal::white, 0.2)}, {1, alpha(pal::white, 0)}});
    // A round rug where the master waits.
    ellipse(cr, 281, 770, 120, 34);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, pal::teal, 0.2, 0.1);
    ellipse(cr, 281, 770, 96, 24);
    stroke(cr, 3, alpha(pal::white, 0.6));
    drawTrophyStand(cr);
}

// --- Trophies -----------------------------------------------------------------------------

// A trophy cup of step `i` (0 bronze .. 4 rainbow) standing with its foot at
// (cx, footY), `s` times the shelf size (40 x 54).
void drawTrophyCup(cairo_t* cr, int i, double cx, double footY, double s) {
    const Color metal[5] = {pal::caramel, pal::silver, pal::gold, pal::teal, pal::lilac};
    cairo_save(cr);
    cairo_translate(cr, cx, footY);
    cairo_scale(cr, s, s);
    Figure f(kOutlineSmall);
    f.part([](cairo_t* c) { roundRect(c, -13, -8, 26, 8, 2.5); }, pal::woodDark);
    f.part([](cairo_t* c) { roundRect(c, -4, -18, 8, 11, 2); }, metal[i]);
    f.part([](cairo_t* c) { tube(c, {{-13, -44}, {-19, -38}, {-13, -30}}, 3.5, 3.5); }, metal[i]);
    f.part([](cairo_t* c) { tube(c, {{13, -44}, {19, -38}, {13, -30}}, 3.5, 3.5); }, metal[i]);
    f.part(
        [](cairo_t* c) {
            cairo_move_to(c, -14, -48);
            cairo_line_to(c, 14, -48);
            cairo_curve_to(c, 14, -28, 8, -20, 0, -19);
            cairo_curve_to(c, -8, -20, -14, -28, -14, -48);
            cairo_close_path(c);
        },
        metal[i]);
    f.custom([i](cairo_t* c) {
        if (i == 4) {
            const Color band[3] = {pal::rose, pal::lemon, pal::mint};
            for (int b = 0; b < 3; ++b) {
                cairo_rectangle(c, -12, -44 + b * 6, 24, 5);
                fillFlat(c, alpha(band[b], 0.75));
            }
        }
        star(c, 0, -35, 6, 2.6, 5);
        fillFlat(c, alpha(pal::white, 0.85));
        shine(c, -7, -41, 3, 5);
    });
    f.render(cr);
    cairo_restore(cr);
}

// --- The acorn pack ------------------------------------------------------------------------

constexpr int kPackW = 140, kPackH = 130;

void drawPack(cairo_t* cr, int stage) {
    const double cx = 70, base = 118;
    // A burlap sack that fills out with every stage.
    const double bulge = 40 + stage * 4;
    Figure f(kOutline);
    f.part(
        [=](cairo_t* c) {
            cairo_move_to(c, cx - 30, base - 70);
            cairo_curve_to(c, cx - bulge - 10, base - 54, cx - bulge - 6, base, cx - 18, base);
            cairo_line_to(c, cx + 18, base);
            cairo_curve_to(c, cx + bulge + 6, base, cx + bulge + 10, base - 54, cx + 30, base - 70);
            cairo_close_path(c);
        },
        pal::sand);
    f.part([=](cairo_t* c) { ellipse(c, cx, base - 72, 32, 9); },
           stage == 0 ? darken(pal::sand, 0.25) : pal::cocoa);
    f.render(cr);
    cairo_move_to(cr, cx - 28, base - 62);
    cairo_curve_to(cr, cx - 10, base - 56, cx + 10, base - 56, cx + 28, base - 62);
    stroke(cr, 4, pal::rust);
    ui::acornMark(cr, cx, base - 30, 16);
    // The acorns heaped on top: more with every stage.
    const Pt heap[] = {{0, -80},  {-16, -76}, {16, -76},   {-8, -92},  {8, -92},   {-26, -84},
                       {26, -84}, {0, -104},  {-16, -100}, {16, -100}, {-6, -114}, {8, -114}};
    const int shown[5] = {0, 2, 5, 8, 12};
    for (int i = shown[stage] - 1; i >= 0; --i)
        drawAcorn(cr, cx + heap[i].x, base + heap[i].y + 12, 10);
    if (stage == 4) {
        sparkle(cr, cx - 44, base - 96, 9);
        sparkle(cr, cx + 46, base - 80, 7);
    }
}

// --- Residents and walkers --------------------------------------------------------------

void animalAt(cairo_t* cr, const Look& look, SaunaPose pose, int frame, Color towel) {
    drawSaunaAnimal(cr, look, pose, frame, towel);
}

Picture animalPicture(const char* name, int frames) {
    Picture p;
    p.name = name;
    p.frames = frames;
    p.width = kSaunaAnimalW;
    p.height = kSaunaAnimalH;
    p.xorigin = kSaunaFeetX;
    p.yorigin = kSaunaFeetY;
    return p;
}

// A paper party hat and a short cape: the costume players' outfit.
void costume(cairo_t* cr, int which, int frame) {
    const Color hats[3] = {pal::rose, pal::mint, pal::lemon};
    const Color capes[3] = {pal::purple, pal::blue, pal::fox};
    const double sway = frame == 1 ? 2 : 0;
    ui::sticker(
        cr,
        [=](cairo_t* c) {
            cairo_move_to(c, 34, 62);
            cairo_curve_to(c, 24, 80, 22, 98, 26 - sway, 104);
            cairo_line_to(c, 78 + sway, 104);
            cairo_curve_to(c, 82, 98, 80, 80, 70, 62);
            cairo_close_path(c);
        },
        alpha(capes[which], 0.9), kOutlineSmall);
    ui::sticker(
        cr,
        [=](cairo_t* c) {
            roundPolygon(c, {{38, 22}, {52 + sway, -2}, {66, 22}}, 3);
        },
        hats[which], kOutlineSmall);
    circle(cr, 52 + sway, 0, 4.5);
    fillFlat(cr, pal::white);
}

constexpr Color kTowels[4] = {pal::sky, pal::pink, pal::mint, pal::lilac};

void build(Area& a) {
    Picture room;
    room.name = "spr_restRoomBg";
    room.width = 576;
    room.height = 1024;
    room.draw = [](cairo_t* cr, int) { drawRoom(cr); };
    a.pictures.push_back(room);

    Picture trophy;
    trophy.name = "spr_restTrophy";
    trophy.frames = 5;
    trophy.width = 40;
    trophy.height = 54;
    trophy.xorigin = 20;
    trophy.yorigin = 52;
    trophy.draw = [](cairo_t* cr, int f) { drawTrophyCup(cr, f, 20, 52, 1); };
    a.pictures.push_back(trophy);

    Picture big = centredPicture("spr_masterTrophy", 120, 150, 5);
    big.draw = [](cairo_t* cr, int f) {
        glow(cr, 60, 70, 20, 64, alpha(pal::lemon, 0.6));
        drawTrophyCup(cr, f, 60, 140, 2.5);
    };
    a.pictures.push_back(big);

    Picture pack = centredPicture("spr_restDotoriPack", kPackW, kPackH, 5);
    pack.draw = drawPack;
    a.pictures.push_back(pack);

    // Resting on the chair: four guests, and a folded towel left behind.
    Picture seat = animalPicture("spr_seatAnimals", 5);
    seat.draw = [](cairo_t* cr, int f) {
        if (f == 4) {
            ui::sticker(
                cr, [](cairo_t* c) { roundRect(c, 30, 90, 44, 16, 5); }, pal::sky);
            return;
        }
        const int rows[4] = {5, 6, 7, 8};
        animalAt(cr, bathAnimalLook(rows[f]), SaunaPose::Seated, 0, kTowels[f]);
    };
    a.pictures.push_back(seat);

    Picture seat01 = animalPicture("spr_seatAnimals01", 4);
    seat01.draw = [](cairo_t* cr, int f) {
        animalAt(cr, bathAnimalLook(10), SaunaPose::Seated, f < 2 ? 0 : 2, kTowels[0]);
    };
    a.pictures.push_back(seat01);

    Picture vending = animalPicture("spr_japangiAnimal", 2);
    vending.draw = [](cairo_t* cr, int f) {
        animalAt(cr, bathAnimalLook(11), SaunaPose::Seated, f == 0 ? 0 : 2, kTowels[2]);
        // A cold drink in its paws.
        ui::sticker(
            cr, [](cairo_t* c) { roundRect(c, 60, 70, 12, 20, 3); }, pal::sky);
    };
    a.pictures.push_back(vending);

    const int costumeRows[3] = {12, 13, 14};
    const char* costumeNames[3] = {"spr_squidGameAnimal00", "spr_squidGameAnimal01",
                                   "spr_squidGameAnimal02"};
    for (int i = 0; i < 3; ++i) {
        Picture p = animalPicture(costumeNames[i], 2);
        const int row = costumeRows[i];
        p.draw = [i, row](cairo_t* cr, int f) {
            animalAt(cr, bathAnimalLook(row), SaunaPose::Walking, f * 2, kTowels[3]);
            costume(cr, i, f);
        };
        a.pictures.push_back(p);
    }

    const int walkRows[3] = {15, 16, 17};
    const char* walkNames[3] = {"spr_walkingAnimal00", "spr_walkingAnimal01",
                                "spr_walkingAnimal02"};
    for (int i = 0; i < 3; ++i) {
        Picture p = animalPicture(walkNames[i], 4);
        const int row = walkRows[i];
        p.draw = [i, row](cairo_t* cr, int f) {
            animalAt(cr, bathAnimalLook(row), SaunaPose::Walking, f, kTowels[i]);
        };
        a.pictures.push_back(p);
    }

    Picture cat = catPicture("spr_restRoomCat", 8);
    cat.draw = [](cairo_t* cr, int f) {
        const double phase = 2 * 3.14159265358979323846 * f / 8;
        catShadow(cr, 28);
        drawCat(cr, loungeCleaningCatLook(), kCatFeetX, kCatFeetY, 1.0, phase);
    };
    a.pictures.push_back(cat);
}

}  // namespace

ARTGEN_AREA("restroom1", build, "animal_draw.h", "animal_draw.cpp", "cat_draw.h", "cat_draw.cpp",
            "acorn_draw.h", "ui_draw.h");

}  // namespace artgen
