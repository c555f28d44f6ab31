// Drawing helpers shared by the interface areas (top bar, popups, menus,
// caution screen, title buttons): candy buttons with a lip that sinks when
// pressed, outlined panels, and a small set of sticker-like icons.
//
// Conventions of the interface art:
// - Buttons have two frames (0 normal, 1 pressed) and their origin at the
//   centre. Pressed, the face sinks 3 px (the game moves a button's label 3 px
//   down with it), darkens a little and keeps only a faint gloss.
// - Buttons carry icons, never words: the game draws every label in the
//   player's language on top, centred on the button, so a labelled button
//   keeps its middle calm and puts any icon in a badge at its left end.
// - Panels: a thick rim (wood, teal, rose) around a soft field, the kOutline-
//   Large outline and a soft shadow to the lower right. Text drawn by the game
//   is white with a dark outline, so fields behind text stay mid-toned or
//   light and plain.
// - Colours come from pal:: only (and lighten/darken/mix/alpha of them).
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "canvas.h"
#include "registry.h"

namespace artgen::ui {

constexpr double kLine = 4.0;  // outline of buttons and panels

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
};

using PathFn = std::function<void(cairo_t*)>;

// Fills a shape with a dark outline around it (outline `ow` wide, outside).
inline void sticker(cairo_t* cr, const PathFn& path, Color fill, double ow = kOutlineSmall,
                    bool shaded = true) {
    cairo_new_path(cr);
    path(cr);
    strokeKeep(cr, ow * 2);
    if (shaded)
        fillShaded(cr, fill, 0.3, 0.12);
    else
        fillFlat(cr, fill);
}

// Strokes an open path as a thick coloured line with an outline around it.
inline void outlinedLine(cairo_t* cr, const PathFn& path, double width, Color fill,
                         double ow = kOutlineSmall) {
    cairo_new_path(cr);
    path(cr);
    strokeKeep(cr, width + ow * 2);
    stroke(cr, width, fill);
}

// A glossy band across the top of a rounded face (light from the top left).
inline void gloss(cairo_t* cr, const Rect& f, double r, double a = 0.35) {
    cairo_save(cr);
    roundRect(cr, f.x, f.y, f.w, f.h, r);
    cairo_clip(cr);
    roundRect(cr, f.x + r * 0.35, f.y + 2.5, f.w - r * 0.7, f.h * 0.5, r * 0.8);
    fillVertical(cr, f.y, f.y + f.h * 0.55, {{0, Color{1, 1, 1, a}}, {1, Color{1, 1, 1, 0}}});
    cairo_restore(cr);
    // A small bright glint at the upper left.
    shine(cr, f.x + std::min(f.w, f.h) * 0.32, f.y + f.h * 0.24, std::min(f.w, f.h) * 0.14,
          std::min(f.w, f.h) * 0.07, -0.4, 0.55);
}

// A candy button filling a w x h frame: a coloured face resting on a darker
// lip. Pressed (frame 1) the face sinks onto the lip and darkens a little.
// Returns the face, where the icon goes.
inline Rect button(cairo_t* cr, double w, double h, Color base, bool pressed, double radius = -1) {
    const double m = kLine / 2 + 1.5;
    const double lip = std::max(5.0, std::round(h * 0.1));
    const double r = radius < 0 ? std::min(h * 0.32, 26.0) : radius;
    const double sink = pressed ? 3 : 0;  // the game moves labels 3 down
    const Color face = pressed ? darken(base, 0.08) : base;
    const Color under = darken(base, 0.32);
    // Soft ground shadow.
    roundRect(cr, m + 2, m + 4, w - 2 * m - 2, h - 2 * m - 2, r);
    fillFlat(cr, alpha(pal::outline, 0.18));
    // The lip (whole body), outlined.
    Rect body{m, m + sink, w - 2 * m, h - 2 * m - sink - 2};
    roundRect(cr, body.x, body.y, body.w, body.h, r);
    strokeKeep(cr, kLine * 2);
    fillFlat(cr, under);
    // The face.
    Rect f{body.x, body.y, body.w, body.h - (lip - sink)};
    roundRect(cr, f.x, f.y, f.w, f.h, r);
    fillShadedKeep(cr, face, pressed ? 0.12 : 0.28, 0.1);
    stroke(cr, kInnerLine, darken(base, 0.45));
    gloss(cr, f, r, pressed ? 0.16 : 0.35);
    return f;
}

// Draws on a button's face (an icon, a sparkle) after the button itself.
using FaceFn = std::function<void(cairo_t*, const Rect&)>;

// The frame of a two-frame w x h button picture: origin at its centre, hit
// box all but a 2 px margin. The caller sets `draw`.
inline Picture buttonFrame(const char* name, int w, int h) {
    Picture p = centredPicture(name, w, h, 2);
    p.bbox = Box{2, 2, w - 2, h - 2};
    return p;
}

// A two-frame candy button picture (0 normal, 1 pressed); `face` draws on the
// face of each frame, if given.
inline Picture buttonPicture(const char* name, int w, int h, Color base, FaceFn face = nullptr) {
    Picture p = buttonFrame(name, w, h);
    p.draw = [=](cairo_t* cr, int frame) {
        Rect f = button(cr, w, h, base, frame == 1);
        if (face) face(cr, f);
    };
    return p;
}

// A round badge (for an icon) inset at the left end of a face.
inline void badge(cairo_t* cr, double cx, double cy, double r, Color fill) {
    circle(cr, cx, cy, r);
    fillShadedKeep(cr, fill, 0.2, 0.08);
    stroke(cr, kInnerLine, alpha(pal::outline, 0.6));
}

// An outlined panel with a thick rim and a soft inner field.
inline void panel(cairo_t* cr, const Rect& p, double r, Color rim, Color field, double rimW = 12) {
    // Drop shadow.
    roundRect(cr, p.x + 3, p.y + 6, p.w, p.h, r);
    fillFlat(cr, alpha(pal::outline, 0.22));
    roundRect(cr, p.x, p.y, p.w, p.h, r);
    strokeKeep(cr, kOutlineLarge * 2);
    fillShaded(cr, rim, 0.25, 0.12);
    Rect in{p.x + rimW, p.y + rimW, p.w - 2 * rimW, p.h - 2 * rimW};
    double ri = std::max(4.0, r - rimW * 0.7);
    roundRect(cr, in.x, in.y, in.w, in.h, ri);
    fillShadedKeep(cr, field, 0.12, 0.05);
    stroke(cr, kInnerLine + 0.5, darken(rim, 0.4));
    // A light line on the rim's upper edge.
    cairo_save(cr);
    roundRect(cr, p.x + 3, p.y + 3, p.w - 6, p.h - 6, r - 2);
    cairo_set_line_width(cr, 2);
    Color hl = alpha(lighten(rim, 0.6), 0.6);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, p.y, 0, p.y + p.h * 0.4);
    cairo_pattern_add_color_stop_rgba(g, 0, hl.r, hl.g, hl.b, hl.a);
    cairo_pattern_add_color_stop_rgba(g, 1, hl.r, hl.g, hl.b, 0);
    cairo_set_source(cr, g);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Little scattered dots of a lighter tone over a field, for texture.
inline void dots(cairo_t* cr, const Rect& area, double step, double r, Color c) {
    cairo_save(cr);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    cairo_clip(cr);
    int row = 0;
    for (double y = area.y + step / 2; y < area.y + area.h; y += step * 0.87, ++row) {
        double off = (row % 2) ? step / 2 : 0;
        for (double x = area.x + off; x < area.x + area.w + step; x += step) circle(cr, x, y, r);
    }
    fillFlat(cr, c);
    cairo_restore(cr);
}

// A rounded text path in the studio's face (used only for the logo and
// pictures whose text is part of the picture).
inline void textPath(cairo_t* cr, const std::string& s, double cx, double baseline, double size,
                     bool bold = true) {
    cairo_select_font_face(cr, "Comfortaa", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_move_to(cr, cx - e.x_advance / 2, baseline);
    cairo_text_path(cr, s.c_str());
}

// ---- Icons. Each is drawn centred at (cx, cy), about `s` tall. ----------

inline void iconHamburger(cairo_t* cr, double cx, double cy, double s, Color c = pal::white) {
    for (int i = -1; i <= 1; ++i) {
        double y = cy + i * s * 0.3;
        outlinedLine(
            cr,
            [&](cairo_t* c2) {
                cairo_move_to(c2, cx - s * 0.36, y);
                cairo_line_to(c2, cx + s * 0.36, y);
            },
            s * 0.15, c, kOutlineSmall);
    }
}

// An arrow pointing left (dir = -1) or right (dir = 1).
inline void iconArrow(cairo_t* cr, double cx, double cy, double s, int dir, Color c = pal::white) {
    auto path = [&](cairo_t* c2) {
        auto P = [&](double x, double y) { return Pt{cx + dir * x * s, cy + y * s}; };
        roundPolygon(c2,
                     {P(0.46, 0), P(0.04, -0.4), P(0.04, -0.17), P(-0.44, -0.17), P(-0.44, 0.17),
                      P(0.04, 0.17), P(0.04, 0.4)},
                     s * 0.07);
    };
    sticker(cr, path, c);
}

// A curved "go back" arrow: a hook bending from the right to point left.
inline void iconBack(cairo_t* cr, double cx, double cy, double s, Color c = pal::white) {
    outlinedLine(
        cr,
        [&](cairo_t* c2) {
            cairo_move_to(c2, cx - s * 0.12, cy - s * 0.14);
            cairo_line_to(c2, cx + s * 0.08, cy - s * 0.14);
            cairo_arc(c2, cx + s * 0.08, cy + s * 0.08, s * 0.22, -kPi / 2, kPi / 2);
            cairo_line_to(c2, cx - s * 0.18, cy + s * 0.3);
        },
        s * 0.16, c);
    sticker(
        cr,
        [&](cairo_t* c2) {
            roundPolygon(c2,
                         {{cx - s * 0.46, cy - s * 0.14},
                          {cx - s * 0.1, cy - s * 0.42},
                          {cx - s * 0.1, cy + s * 0.14}},
                         s * 0.05);
        },
        c);
    // Re-cover the joint so the shaft and head read as one piece.
    cairo_new_path(cr);
    line(cr, cx - s * 0.14, cy - s * 0.14, cx + s * 0.06, cy - s * 0.14, s * 0.16, c);
}

inline void iconChevron(cairo_t* cr, double cx, double cy, double s, int dir,
                        Color c = pal::white) {
    outlinedLine(
        cr,
        [&](cairo_t* c2) {
            cairo_move_to(c2, cx - dir * s * 0.16, cy - s * 0.36);
            cairo_line_to(c2, cx + dir * s * 0.2, cy);
            cairo_line_to(c2, cx - dir * s * 0.16, cy + s * 0.36);
        },
        s * 0.22, c, kOutline);
}

inline void iconCheck(cairo_t* cr, double cx, double cy, double s, Color c = pal::white) {
    outlinedLine(
        cr,
        [&](cairo_t* c2) {
            cairo_move_to(c2, cx - s * 0.36, cy + s * 0.02);
            cairo_line_to(c2, cx - s * 0.1, cy + s * 0.3);
            cairo_line_to(c2, cx + s * 0.38, cy - s * 0.28);
        },
        s * 0.17, c);
}

inline void iconCross(cairo_t* cr, double cx, double cy, double s, Color c = pal::white) {
    auto path = [&](cairo_t* c2) {
        double k = s * 0.28;
        cairo_move_to(c2, cx - k, cy - k);
        cairo_line_to(c2, cx + k, cy + k);
        cairo_move_to(c2, cx + k, cy - k);
        cairo_line_to(c2, cx - k, cy + k);
    };
    outlinedLine(cr, path, s * 0.17, c);
}

inline void iconGear(cairo_t* cr, double cx, double cy, double s, Color c = pal::silver) {
    auto path = [&](cairo_t* c2) {
        const int teeth = 8;
        double ro = s * 0.46, ri = s * 0.35;
        cairo_new_sub_path(c2);
        for (int i = 0; i < teeth * 4; ++i) {
            double a = (i / 4.0) * 2 * kPi / teeth + kPi / teeth;
            int ph = i % 4;
            double rr = (ph == 1 || ph == 2) ? ro : ri;
            double da = (ph == 0 || ph == 1) ? -0.1 : 0.1;
            double ang = a + da * (ph == 0 || ph == 3 ? 1.6 : 1.0);
            if (i == 0)
                cairo_move_to(c2, cx + rr * std::cos(ang), cy + rr * std::sin(ang));
            else
                cairo_line_to(c2, cx + rr * std::cos(ang), cy + rr * std::sin(ang));
        }
        cairo_close_path(c2);
        cairo_new_sub_path(c2);
        cairo_arc_negative(c2, cx, cy, s * 0.15, 0, -2 * kPi);
        cairo_close_path(c2);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    sticker(cr, path, c);
}

inline void iconQuestion(cairo_t* cr, double cx, double cy, double s, Color c = pal::white) {
    auto path = [&](cairo_t* c2) { textPath(c2, "?", cx, cy + s * 0.36, s * 1.0); };
    sticker(cr, path, c, kOutlineSmall + 0.5);
}

// A woven shopping basket with a handle.
inline void iconBasket(cairo_t* cr, double cx, double cy, double s) {
    outlinedLine(
        cr, [&](cairo_t* c2) { cairo_arc(c2, cx, cy - s * 0.02, s * 0.3, kPi * 1.05, kPi * 1.95); },
        s * 0.08, pal::woodDark);
    auto body = [&](cairo_t* c2) {
        roundPolygon(c2,
                     {{cx - s * 0.46, cy - s * 0.06},
                      {cx + s * 0.46, cy - s * 0.06},
                      {cx + s * 0.34, cy + s * 0.42},
                      {cx - s * 0.34, cy + s * 0.42}},
                     s * 0.06);
    };
    sticker(cr, body, pal::tan);
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, cx + i * s * 0.12, cy - s * 0.1);
        cairo_line_to(cr, cx + i * s * 0.09, cy + s * 0.5);
    }
    cairo_move_to(cr, cx - s * 0.5, cy + s * 0.16);
    cairo_line_to(cr, cx + s * 0.5, cy + s * 0.16);
    stroke(cr, 1.5, alpha(pal::woodDark, 0.7));
    cairo_restore(cr);
    roundRect(cr, cx - s * 0.5, cy - s * 0.12, s, s * 0.12, s * 0.05);
    strokeKeep(cr, kOutlineSmall);
    fillFlat(cr, pal::caramel);
    // A little apple peeking out.
    sticker(
        cr, [&](cairo_t* c2) { circle(c2, cx + s * 0.16, cy - s * 0.2, s * 0.12); }, pal::red,
        kOutlineSmall * 0.7);
}

// A hammer crossed with a rising arrow: improving the facilities.
inline void iconHammer(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.7);
    sticker(
        cr, [&](cairo_t* c2) { roundRect(c2, -s * 0.07, -s * 0.12, s * 0.14, s * 0.6, s * 0.06); },
        pal::wood);
    sticker(
        cr, [&](cairo_t* c2) { roundRect(c2, -s * 0.3, -s * 0.36, s * 0.6, s * 0.26, s * 0.07); },
        pal::silver);
    cairo_restore(cr);
    sticker(
        cr,
        [&](cairo_t* c2) {
            double x = cx + s * 0.3, y = cy + s * 0.08;
            roundPolygon(c2,
                         {{x, y - s * 0.34},
                          {x + s * 0.19, y - s * 0.1},
                          {x + s * 0.07, y - s * 0.1},
                          {x + s * 0.07, y + s * 0.3},
                          {x - s * 0.07, y + s * 0.3},
                          {x - s * 0.07, y - s * 0.1},
                          {x - s * 0.19, y - s * 0.1}},
                         s * 0.03);
        },
        pal::green);
}

// An open book with a paw print on the right page.
inline void iconBook(cairo_t* cr, double cx, double cy, double s) {
    auto page = [&](int side) {
        return [=](cairo_t* c2) {
            double d = side;
            cairo_move_to(c2, cx, cy - s * 0.26);
            cairo_curve_to(c2, cx + d * s * 0.16, cy - s * 0.36, cx + d * s * 0.34, cy - s * 0.34,
                           cx + d * s * 0.46, cy - s * 0.28);
            cairo_line_to(c2, cx + d * s * 0.46, cy + s * 0.3);
            cairo_curve_to(c2, cx + d * s * 0.34, cy + s * 0.24, cx + d * s * 0.16, cy + s * 0.26,
                           cx, cy + s * 0.36);
            cairo_close_path(c2);
        };
    };
    // Cover behind the pages.
    sticker(
        cr, [&](cairo_t* c2) { roundRect(c2, cx - s * 0.5, cy - s * 0.24, s, s * 0.66, s * 0.06); },
        pal::purple);
    sticker(cr, page(-1), pal::white, kOutlineSmall * 0.8);
    sticker(cr, page(1), pal::white, kOutlineSmall * 0.8);
    for (int i = 0; i < 3; ++i) {
        double y = cy - s * 0.14 + i * s * 0.12;
        cairo_move_to(cr, cx - s * 0.38, y);
        cairo_line_to(cr, cx - s * 0.1, y + s * 0.02);
    }
    stroke(cr, 1.6, alpha(pal::grey, 0.9));
    double px = cx + s * 0.24, py = cy + s * 0.02;
    circle(cr, px, py + s * 0.05, s * 0.08);
    circle(cr, px - s * 0.1, py - s * 0.06, s * 0.035);
    circle(cr, px - s * 0.035, py - s * 0.1, s * 0.035);
    circle(cr, px + s * 0.035, py - s * 0.1, s * 0.035);
    circle(cr, px + s * 0.1, py - s * 0.06, s * 0.035);
    fillFlat(cr, pal::rose);
}

// The next goal: a target with a dart in it.
inline void iconGoal(cairo_t* cr, double cx, double cy, double s) {
    // A round target (red and white rings) with a dart in its middle: a goal
    // that no country would take for its flag.
    double tx = cx - s * 0.04, ty = cy + s * 0.04;
    sticker(
        cr, [&](cairo_t* c2) { circle(c2, tx, ty, s * 0.42); }, pal::red);
    circle(cr, tx, ty, s * 0.3);
    fillFlat(cr, pal::white);
    circle(cr, tx, ty, s * 0.18);
    fillFlat(cr, pal::red);
    circle(cr, tx, ty, s * 0.07);
    fillFlat(cr, pal::white);
    // The dart comes in from the upper right; its feathers stay outside.
    double bx = cx + s * 0.36, by = cy - s * 0.34;
    outlinedLine(
        cr,
        [&](cairo_t* c2) {
            cairo_move_to(c2, tx, ty);
            cairo_line_to(c2, bx, by);
        },
        s * 0.06, pal::woodDark);
    sticker(
        cr,
        [&](cairo_t* c2) {
            cairo_move_to(c2, bx - s * 0.04, by + s * 0.04);
            cairo_line_to(c2, bx + s * 0.02, by - s * 0.16);
            cairo_line_to(c2, bx + s * 0.1, by - s * 0.1);
            cairo_line_to(c2, bx + s * 0.16, by - s * 0.02);
            cairo_line_to(c2, bx + s * 0.04, by + s * 0.04);
            cairo_close_path(c2);
        },
        pal::lemon);
}

// A door standing ajar with an arrow leaving through it.
inline void iconDoor(cairo_t* cr, double cx, double cy, double s) {
    sticker(
        cr, [&](cairo_t* c2) { roundRect(c2, cx - s * 0.4, cy - s * 0.44, s * 0.5, s * 0.88, 5); },
        pal::cocoa);
    sticker(
        cr,
        [&](cairo_t* c2) {
            cairo_move_to(c2, cx - s * 0.4, cy - s * 0.44);
            cairo_line_to(c2, cx - s * 0.1, cy - s * 0.36);
            cairo_line_to(c2, cx - s * 0.1, cy + s * 0.5);
            cairo_line_to(c2, cx - s * 0.4, cy + s * 0.44);
            cairo_close_path(c2);
        },
        pal::wood);
    circle(cr, cx - s * 0.17, cy + s * 0.04, s * 0.04);
    fillFlat(cr, pal::gold);
    iconArrow(cr, cx + s * 0.2, cy + s * 0.02, s * 0.55, 1, pal::lemon);
}

// A page with lines and a folded corner (terms of service).
inline void iconDocument(cairo_t* cr, double cx, double cy, double s) {
    double x = cx - s * 0.32, y = cy - s * 0.44, w = s * 0.64, h = s * 0.88, f = s * 0.2;
    auto page = [&](cairo_t* c2) {
        roundPolygon(c2, {{x, y}, {x + w - f, y}, {x + w, y + f}, {x + w, y + h}, {x, y + h}}, 4);
    };
    sticker(cr, page, pal::white);
    roundPolygon(cr, {{x + w - f, y}, {x + w - f, y + f}, {x + w, y + f}}, 2);
    fillFlat(cr, pal::silver);
    for (int i = 0; i < 4; ++i) {
        double yy = y + h * 0.32 + i * h * 0.15;
        cairo_move_to(cr, x + w * 0.18, yy);
        cairo_line_to(cr, x + w * (i == 3 ? 0.55 : 0.82), yy);
    }
    stroke(cr, 2.2, pal::bluegrey);
}

inline void iconNote(cairo_t* cr, double cx, double cy, double s, Color c = pal::white) {
    auto path = [&](cairo_t* c2) {
        ellipse(c2, cx - s * 0.22, cy + s * 0.28, s * 0.16, s * 0.12, -0.4);
        ellipse(c2, cx + s * 0.26, cy + s * 0.18, s * 0.16, s * 0.12, -0.4);
        cairo_new_sub_path(c2);
        cairo_move_to(c2, cx - s * 0.1, cy + s * 0.26);
        cairo_line_to(c2, cx - s * 0.1, cy - s * 0.28);
        cairo_line_to(c2, cx + s * 0.38, cy - s * 0.4);
        cairo_line_to(c2, cx + s * 0.38, cy + s * 0.16);
        cairo_line_to(c2, cx + s * 0.3, cy + s * 0.16);
        cairo_line_to(c2, cx + s * 0.3, cy - s * 0.18);
        cairo_line_to(c2, cx - s * 0.02, cy - s * 0.1);
        cairo_line_to(c2, cx - s * 0.02, cy + s * 0.26);
        cairo_close_path(c2);
    };
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    sticker(cr, path, c);
}

inline void iconSpeaker(cairo_t* cr, double cx, double cy, double s, Color c = pal::white) {
    sticker(
        cr,
        [&](cairo_t* c2) {
            roundPolygon(c2,
                         {{cx - s * 0.42, cy - s * 0.14},
                          {cx - s * 0.22, cy - s * 0.14},
                          {cx + s * 0.04, cy - s * 0.38},
                          {cx + s * 0.04, cy + s * 0.38},
                          {cx - s * 0.22, cy + s * 0.14},
                          {cx - s * 0.42, cy + s * 0.14}},
                         s * 0.05);
        },
        c);
    for (int i = 0; i < 2; ++i) {
        double r = s * (0.2 + i * 0.17);
        outlinedLine(
            cr, [&](cairo_t* c2) { cairo_arc(c2, cx + s * 0.06, cy, r, -0.75, 0.75); }, s * 0.08, c,
            kOutlineSmall * 0.8);
    }
}

// A cat's head as one path: a face ellipse rx x ry around (cx, cy) and two
// pointed ears, rounded by r. `ear` is the left ear's corners relative to
// the centre; the right ear mirrors it.
inline void catHeadPath(cairo_t* c, double cx, double cy, double rx, double ry, const Pt (&ear)[3],
                        double r) {
    cairo_new_sub_path(c);
    ellipse(c, cx, cy, rx, ry);
    for (double side : {1.0, -1.0})
        roundPolygon(c,
                     {{cx + side * ear[0].x, cy + ear[0].y},
                      {cx + side * ear[1].x, cy + ear[1].y},
                      {cx + side * ear[2].x, cy + ear[2].y}},
                     r);
}

// A cat's little "w" mouth in ink: from each corner (cx -/+ corner.x,
// corner.y) a curve through (cx -/+ bend.x, bend.y) and (cx, dip) to the
// middle point (cx, mid).
inline void catMouth(cairo_t* cr, double cx, Pt corner, Pt bend, double dip, double mid) {
    cairo_move_to(cr, cx - corner.x, corner.y);
    cairo_curve_to(cr, cx - bend.x, bend.y, cx, dip, cx, mid);
    cairo_curve_to(cr, cx, dip, cx + bend.x, bend.y, cx + corner.x, corner.y);
    stroke(cr, 1.6, pal::ink);
}

// A paw print (decoration).
inline void pawPrint(cairo_t* cr, double cx, double cy, double s, Color c) {
    ellipse(cr, cx, cy + s * 0.14, s * 0.26, s * 0.22);
    ellipse(cr, cx - s * 0.3, cy - s * 0.1, s * 0.1, s * 0.13, -0.3);
    ellipse(cr, cx - s * 0.11, cy - s * 0.26, s * 0.1, s * 0.13, -0.1);
    ellipse(cr, cx + s * 0.11, cy - s * 0.26, s * 0.1, s * 0.13, 0.1);
    ellipse(cr, cx + s * 0.3, cy - s * 0.1, s * 0.1, s * 0.13, 0.3);
    fillFlat(cr, c);
}

// A small cream-and-gold acorn (decoration on panels, not the counter icon).
inline void acornMark(cairo_t* cr, double cx, double cy, double s) {
    sticker(
        cr, [&](cairo_t* c2) { ellipse(c2, cx, cy + s * 0.1, s * 0.3, s * 0.34); }, pal::caramel,
        kOutlineSmall * 0.8);
    sticker(
        cr,
        [&](cairo_t* c2) {
            cairo_move_to(c2, cx - s * 0.38, cy - s * 0.02);
            cairo_curve_to(c2, cx - s * 0.38, cy - s * 0.36, cx + s * 0.38, cy - s * 0.36,
                           cx + s * 0.38, cy - s * 0.02);
            cairo_close_path(c2);
        },
        pal::cocoa, kOutlineSmall * 0.8);
    shine(cr, cx - s * 0.1, cy + s * 0.05, s * 0.07, s * 0.12, -0.3, 0.5);
}

}  // namespace artgen::ui
