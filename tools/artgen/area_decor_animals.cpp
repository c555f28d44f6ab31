// Bath animals out of the bath: the shower visitors and the guests using the
// barbell and the massage chair. They are the bath animals' own looks
// (area_animals.cpp) drawn on a whole body with a towel (drawSaunaAnimal).
//
//   spr_showerWalk00 .. 04   walking to or from a shower: 4 steps facing right
//                            (the game mirrors them), 104 x 116, origin at the
//                            feet (the walkers go along y 340).
//   spr_showerAnimal00 .. 05 showering on a little stool under the running
//                            water, 2 frames; 130 x 200, origin (65, 80): the
//                            spot stands 80 above the floor line, so the feet
//                            meet the stall's tray. Shower pairs 0 and 4 are the
//                            same walker (4 has a head full of shampoo foam).
//   spr_weightAnimal00       a guest lifting the barbell, 150 x 170, origin at
//                            the floor as spr_weighter's, so they swap in place.
//   spr_autochair00 .. 03    a guest dozing in the massage chair, 150 x 170,
//                            origin at the floor as spr_elecChair's.
#include <cstdio>

#include "animal_draw.h"
#include "canvas.h"
#include "decor_draw.h"
#include "registry.h"

namespace artgen {
namespace {

// The bath-animal rows of the five walkers, and the walker of each shower pair.
constexpr int kWalkerRow[5] = {0, 1, 2, 3, 4};
constexpr int kPairWalker[6] = {0, 1, 2, 3, 0, 4};
constexpr Color kTowels[5] = {pal::sky, pal::pink, pal::mint, pal::lilac, pal::lemon};

// Draws a sauna-pose frame of `look` with its feet at (fx, fy).
void animalAt(cairo_t* cr, const Look& look, SaunaPose pose, int frame, Color towel, double fx,
              double fy) {
    cairo_save(cr);
    cairo_translate(cr, fx - kSaunaFeetX, fy - kSaunaFeetY);
    drawSaunaAnimal(cr, look, pose, frame, towel);
    cairo_restore(cr);
}

void stool(cairo_t* cr, double cx, double floorY) {
    Figure f(kOutline);
    f.part(
        [=](cairo_t* c) {
            roundPolygon(c,
                         {{cx - 26, floorY - 30},
                          {cx + 26, floorY - 30},
                          {cx + 20, floorY},
                          {cx - 20, floorY}},
                         6);
        },
        pal::rose);
    f.part([=](cairo_t* c) { ellipse(c, cx, floorY - 30, 27, 7); }, lighten(pal::rose, 0.3));
    f.render(cr);
}

void water(cairo_t* cr, int frame, double cx, double headY) {
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, cx + i * 6, 0);
        cairo_curve_to(cr, cx + i * 8, headY * 0.4, cx + i * 11, headY * 0.8, cx + i * 13, headY);
    }
    stroke(cr, 3, alpha(pal::water, 0.75));
    Rand rnd(7 + frame);
    for (int i = 0; i < 9; ++i) {
        const double x = cx + rnd.uniform(-40, 40), y = rnd.uniform(10, headY + 60);
        drop(cr, x, y, rnd.uniform(2.2, 3.6), kPi);
        fillFlatKeep(cr, alpha(pal::water, 0.85));
        stroke(cr, 1.0, alpha(pal::waterDeep, 0.8));
    }
}

void foam(cairo_t* cr, double cx, double cy) {
    const Pt at[] = {{-18, 4}, {-8, -6}, {6, -8}, {18, 2}, {0, 4}, {-26, 12}, {26, 12}};
    for (const Pt& p : at) {
        circle(cr, cx + p.x, cy + p.y, 9);
        strokeKeep(cr, 2.4, alpha(pal::waterDeep, 0.8));
        fillFlat(cr, pal::foam);
    }
}

void build(Area& a) {
    for (int w = 0; w < 5; ++w) {
        char name[32];
        std::snprintf(name, sizeof name, "spr_showerWalk%02d", w);
        const Look& look = bathAnimalLook(kWalkerRow[w]);
        const Color towel = kTowels[w];
        Picture p;
        p.name = name;
        p.frames = saunaPoseFrames(SaunaPose::Walking);
        p.width = kSaunaAnimalW;
        p.height = kSaunaAnimalH;
        p.xorigin = kSaunaFeetX;
        p.yorigin = kSaunaFeetY;
        p.bbox = Box{kSaunaHitLeft, kSaunaHitTop, kSaunaHitRight, kSaunaHitBottom};
        p.params = describeLook(look);
        p.draw = [&look, towel](cairo_t* cr, int frame) {
            drawSaunaAnimal(cr, look, SaunaPose::Walking, frame, towel);
        };
        a.pictures.push_back(std::move(p));
    }
    for (int pair = 0; pair < 6; ++pair) {
        char name[32];
        std::snprintf(name, sizeof name, "spr_showerAnimal%02d", pair);
        const int w = kPairWalker[pair];
        const Look& look = bathAnimalLook(kWalkerRow[w]);
        const Color towel = kTowels[w];
        const bool foamy = pair == 4;
        Picture p = centredPicture("", 130, 200, 2);
        p.name = name;
        p.xorigin = 65;
        p.yorigin = 80;
        p.params = describeLook(look) + (foamy ? "|foam" : "");
        p.draw = [&look, towel, foamy](cairo_t* cr, int frame) {
            stool(cr, 65, 160);
            animalAt(cr, look, SaunaPose::Seated, 2 + frame, towel, 65, 160);
            if (foamy) foam(cr, 65, 70);
            water(cr, frame, 66, 64);
        };
        a.pictures.push_back(std::move(p));
    }
    {
        const Look& look = bathAnimalLook(9);
        Picture p;
        p.name = "spr_weightAnimal00";
        p.width = 150;
        p.height = 170;
        p.xorigin = 75;
        p.yorigin = 166;
        p.params = describeLook(look);
        p.draw = [&look](cairo_t* cr, int) {
            softShadow(cr, 80, 164, 56, 10, 0.16);
            animalAt(cr, look, SaunaPose::Walking, 0, pal::red, 75, 166);
            // The barbell held up across the chest, plates at both ends.
            Figure f(kOutline);
            f.part([](cairo_t* c) { roundRect(c, 4, 60, 142, 8, 4); }, pal::silver);
            for (double x : {6.0, 126.0})
                f.part([=](cairo_t* c) { roundRect(c, x, 38, 18, 52, 6); }, pal::charcoal);
            f.custom([](cairo_t* c) {
                for (double x : {44.0, 106.0}) sparkle(c, x, 30, 5, pal::white);
            });
            f.render(cr);
        };
        a.pictures.push_back(std::move(p));
    }
    const DecorArt* chair = findDecor("spr_elecChair");
    constexpr int kChairGuests[4] = {3, 7, 12, 20};
    for (int i = 0; i < 4; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "spr_autochair%02d", i);
        const Look& look = bathAnimalLook(kChairGuests[i]);
        Picture p;
        p.name = name;
        p.width = chair->width;
        p.height = chair->height;
        p.xorigin = chair->xorigin;
        p.yorigin = chair->yorigin;
        p.params = describeLook(look);
        p.draw = [&look, chair](cairo_t* cr, int) {
            chair->draw(cr, 0);
            animalAt(cr, look, SaunaPose::Seated, 2, kTowels[0], 75, 142);
        };
        a.pictures.push_back(std::move(p));
    }
}

}  // namespace

ARTGEN_AREA("decor_animals", build, "animal_draw.h", "animal_draw.cpp", "decor_draw.h",
            "area_decor.cpp");

}  // namespace artgen
