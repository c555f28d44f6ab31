// Drawing helpers shared by the rest rooms: outlined pieces of furniture,
// wood and tile textures, and the resident animals (the bath hall's guests
// out of the water, sitting on a small round body with a prop of their
// facility: a towel, a barber cape, a mug, an ice cream).
//
// Resident picture convention: frame kResW x kResH, origin (kResOX, kResOY)
// at the animal's feet, two frames (0 calm, 1 happy); the game animates them
// slowly. Residents read in front of their facility, so their feet stand
// where the facility's seat or floor is.
#pragma once

#include <cairo.h>

#include <cmath>
#include <functional>
#include <string>

#include "animal_draw.h"
#include "canvas.h"
#include "registry.h"
#include "ui_draw.h"

namespace artgen::room {

using PathFn = std::function<void(cairo_t*)>;

// A shape filled and outlined the way every figure is (outline outside).
inline void piece(cairo_t* cr, const PathFn& path, Color c, double ow = kOutline,
                  bool shaded = true) {
    ui::sticker(cr, path, c, ow, shaded);
}

// A soft ground shadow under a standing object (falls to the lower right).
inline void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
    softShadow(cr, cx + rx * 0.08, cy, rx, ry);
}

// Horizontal wooden boards from y0 to y1 with their seams and a little grain.
inline void boards(cairo_t* cr, double x0, double y0, double w, double y1, double step, Color base,
                   std::uint64_t seed) {
    cairo_rectangle(cr, x0, y0, w, y1 - y0);
    fillVertical(cr, y0, y1, {{0, darken(base, 0.06)}, {1, lighten(base, 0.08)}});
    Rand r(seed);
    int row = 0;
    for (double y = y0; y < y1; y += step, ++row) {
        line(cr, x0, y, x0 + w, y, 1.6, alpha(darken(base, 0.35), 0.6));
        double off = r.uniform(0, 140);
        for (double x = x0 + off; x < x0 + w; x += r.uniform(150, 240))
            line(cr, x, y, x, std::min(y + step, y1), 1.4, alpha(darken(base, 0.3), 0.5));
        for (int g = 0; g < 3; ++g) {
            double gx = x0 + r.uniform(0, w), gy = y + r.uniform(4, step - 4);
            line(cr, gx, gy, gx + r.uniform(20, 50), gy, 1.0, alpha(lighten(base, 0.3), 0.5));
        }
    }
}

// Square tiles from (x0, y0) to (x1, y1) with light grout lines.
inline void tiles(cairo_t* cr, double x0, double y0, double x1, double y1, double size, Color base,
                  Color grout) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    fillVertical(cr, y0, y1, {{0, lighten(base, 0.06)}, {1, darken(base, 0.04)}});
    for (double y = y0; y <= y1; y += size) line(cr, x0, y, x1, y, 1.5, grout);
    for (double x = x0; x <= x1; x += size) line(cr, x, y0, x, y1, 1.5, grout);
}

constexpr int kResW = 112, kResH = 132;
constexpr double kResOX = 56, kResOY = 126;

enum class Prop { None, Towel, Cape, Mug, IceCream, Blanket, Bowl, Sand, Goggles };

// One resident: which bath animal, its size and the prop of its facility.
struct Resident {
    const char* name;
    int animal;  // bath animal row
    double scale = 1;
    Prop prop = Prop::None;
    bool mirror = false;
};

// The resident's body: a round sitting body in the body colour with a light
// belly and two feet, drawn before the figure so the chest sits on it.
inline void residentBody(cairo_t* cr, const Look& l) {
    const Color body = l.body.a > 0 ? l.body : l.fur;
    piece(cr, ell(52, 108, 30, 22), body);
    ellipse(cr, 52, 110, 18, 14);
    fillFlat(cr, alpha(l.fur2, 0.9));
    for (int s : {-1, 1}) piece(cr, ell(52 + s * 16, 126, 11, 7), body, kOutlineSmall);
}

inline void residentProp(cairo_t* cr, const Look& l, Prop p, int frame) {
    (void)l;
    switch (p) {
        case Prop::None:
            break;
        case Prop::Towel:  // folded towel on the head
            piece(cr, rr(36, 10 - frame, 32, 13, 5), pal::white, kOutlineSmall);
            line(cr, 39, 16 - frame, 65, 16 - frame, 1.4, alpha(pal::sky, 0.9));
            break;
        case Prop::Cape:  // barber cape tied at the neck
            piece(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, 30, 96);
                    cairo_curve_to(k, 20, 112, 18, 126, 22, 130);
                    cairo_line_to(k, 82, 130);
                    cairo_curve_to(k, 86, 126, 84, 112, 74, 96);
                    cairo_curve_to(k, 62, 101, 42, 101, 30, 96);
                    cairo_close_path(k);
                },
                pal::white);
            for (double x : {36.0, 48.0, 60.0, 72.0})
                line(cr, x, 104, x - 2, 126, 2.2, alpha(pal::sky, 0.9));
            break;
        case Prop::Mug: {  // a warm mug held in both paws
            double y = 100 - frame * 3;
            piece(cr, rr(42, y, 22, 22, 5), pal::cream, kOutlineSmall);
            piece(cr, rr(62, y + 5, 7, 11, 3), pal::cream, kOutlineSmall);
            line(cr, 46, y + 6, 60, y + 6, 3, pal::cocoa);
            for (int s : {-1, 1}) piece(cr, ell(53 + s * 12, y + 16, 6, 5), l.fur, kOutlineSmall);
            break;
        }
        case Prop::IceCream: {
            double y = 96 - frame * 4;
            piece(
                cr,
                [y](cairo_t* k) {
                    roundPolygon(k, {{60, y}, {76, y}, {68, y + 24}}, 2);
                },
                pal::tan, kOutlineSmall);
            piece(cr, ell(68, y - 4, 10, 8), pal::pink, kOutlineSmall);
            circle(cr, 71, y - 9, 2.5);
            fillFlat(cr, pal::cherry);
            piece(cr, ell(64, y + 14, 6, 5), l.fur, kOutlineSmall);
            break;
        }
        case Prop::Blanket:  // a towel over the lap, resting after a massage
            piece(cr, rr(18, 108, 68, 24, 10), pal::mint);
            line(cr, 24, 116, 80, 116, 2, alpha(pal::white, 0.8));
            break;
        case Prop::Bowl: {  // a bowl of ramen with chopsticks
            double y = 104;
            piece(
                cr,
                [y](cairo_t* k) {
                    cairo_move_to(k, 32, y);
                    cairo_curve_to(k, 34, y + 22, 70, y + 22, 72, y);
                    cairo_close_path(k);
                },
                pal::red, kOutlineSmall);
            line(cr, 36, y + 1, 68, y + 1, 3, pal::lemon);
            line(cr, 58, y - 2 - frame * 5, 76, y - 22 - frame * 4, 2.2, pal::woodDark);
            line(cr, 62, y - 1 - frame * 5, 80, y - 19 - frame * 4, 2.2, pal::woodDark);
            break;
        }
        case Prop::Sand:  // buried up to the chest in warm sand
            piece(
                cr,
                [](cairo_t* k) {
                    cairo_move_to(k, 2, 131);
                    cairo_curve_to(k, 10, 96, 94, 96, 102, 131);
                    cairo_close_path(k);
                },
                pal::sand);
            for (int i = 0; i < 7; ++i) {
                circle(cr, 18 + i * 11, 118 + (i % 2) * 6, 1.4);
                fillFlat(cr, alpha(pal::caramel, 0.8));
            }
            break;
        case Prop::Goggles:  // swimming goggles pushed up on the forehead
            for (int s : {-1, 1}) piece(cr, ell(52 + s * 10, 24, 8, 6), pal::sky, kOutlineSmall);
            line(cr, 22, 26, 82, 26, 2.2, pal::blue);
            break;
    }
}

// Draws a resident in a kResW x kResH frame (see the convention above).
inline void drawResident(cairo_t* cr, const Resident& r, int frame) {
    const Look& l = bathAnimalLook(r.animal);
    cairo_save(cr);
    if (r.mirror) {
        cairo_translate(cr, kResW, 0);
        cairo_scale(cr, -1, 1);
    }
    // The animal's own frame (104 x 112, feet at 52, 130 here) scaled about the feet.
    cairo_translate(cr, kResOX, kResOY);
    cairo_scale(cr, r.scale, r.scale);
    cairo_translate(cr, -52, -130);
    if (r.prop != Prop::Sand) residentBody(cr, l);
    drawAnimalDry(cr, l, frame);
    residentProp(cr, l, r.prop, frame);
    cairo_restore(cr);
}

inline Picture residentPicture(const Resident& r) {
    Picture p;
    p.name = r.name;
    p.frames = 2;
    p.width = kResW;
    p.height = kResH;
    p.xorigin = kResOX;
    p.yorigin = kResOY;
    p.params = describeLook(bathAnimalLook(r.animal));
    p.draw = [r](cairo_t* cr, int frame) { drawResident(cr, r, frame); };
    return p;
}

// A picture with its origin where the game places it (ox, oy in frame pixels).
inline Picture placed(const char* name, int w, int h, double ox, double oy, int frames = 1) {
    Picture p;
    p.name = name;
    p.frames = frames;
    p.width = w;
    p.height = h;
    p.xorigin = ox;
    p.yorigin = oy;
    return p;
}

// An opening-screen offer panel: a wide rounded panel whose middle stays calm
// for the offer text the game draws; its buy button stands at (275, 203).
inline Picture offerPanel(const char* name, Color rim, Color field,
                          std::function<void(cairo_t*)> deco) {
    Picture p = placed(name, 550, 280, 0, 0);
    p.draw = [=](cairo_t* cr, int) {
        ui::panel(cr, ui::Rect{6, 6, 536, 262}, 34, rim, field, 14);
        if (deco) deco(cr);
    };
    return p;
}

// A button of three frames: 0 normal, 1 pressed, 2 dimmed (too early, too
// dear, locked); `face` draws on the face with the frame's base colour.
inline Picture dimmableButton(const char* name, int w, int h, Color base,
                              std::function<void(cairo_t*, const ui::Rect&, bool dim)> face) {
    Picture p = ui::buttonFrame(name, w, h);
    p.frames = 3;
    p.draw = [=](cairo_t* cr, int frame) {
        const bool dim = frame == 2;
        const Color c = dim ? mix(base, pal::grey, 0.75) : base;
        ui::Rect f = ui::button(cr, w, h, c, frame == 1);
        if (face) face(cr, f, dim);
    };
    return p;
}

// A buy button: an acorn badge at the left; the game writes its label on it.
inline Picture buyButton(const char* name, int w, int h, Color base) {
    return dimmableButton(name, w, h, base, [](cairo_t* cr, const ui::Rect& f, bool dim) {
        const double s = f.h * 0.5;
        ui::badge(cr, f.x + f.h * 0.55, f.cy(), s * 0.62, dim ? pal::silver : pal::lemon);
        piece(cr, ell(f.x + f.h * 0.55, f.cy() + s * 0.12, s * 0.3, s * 0.34),
              dim ? pal::grey : pal::caramel, kOutlineSmall * 0.7);
        piece(cr, rr(f.x + f.h * 0.55 - s * 0.34, f.cy() - s * 0.34, s * 0.68, s * 0.26, s * 0.12),
              dim ? pal::slate : pal::cocoa, kOutlineSmall * 0.7);
    });
}

}  // namespace artgen::room
