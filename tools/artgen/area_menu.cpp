// Main menu and options: the menu panel, its buttons (plain and with icons),
// the game-end and terms buttons, the two cross-promotion banners, the option
// label plates, the music and effects switches, the options' back button, and
// the go-to buttons of the play screens. Labels are drawn by the game, so the
// label area of every button is left calm.
#include "registry.h"
#include "ui_draw.h"

namespace artgen {
namespace {

using ui::Rect;

using ui::buttonPicture;

// An icon in a cream badge at the left end of a labelled button's face.
ui::FaceFn leftBadge(std::function<void(cairo_t*, double, double, double)> icon) {
    return [icon](cairo_t* cr, const Rect& f) {
        double r = f.h * 0.34, cx = f.x + r + 9, cy = f.cy();
        ui::badge(cr, cx, cy, r, pal::cream);
        icon(cr, cx, cy, r * 1.45);
    };
}

// Two small sparkles at the right end of a plain labelled button.
void plainDeco(cairo_t* cr, const Rect& f) {
    sparkle(cr, f.x + f.w - 22, f.y + 18, 6, alpha(pal::white, 0.8));
    sparkle(cr, f.x + f.w - 34, f.y + 28, 3.5, alpha(pal::white, 0.7));
}

// ---- The menu panel ------------------------------------------------------

// A noren (the split curtain over a bathhouse door) across the panel's top,
// with the hot-spring mark on its middle flap, and a plaque for the level line.
void drawMenuPanel(cairo_t* cr) {
    const double W = 556, H = 640;
    Rect p{8, 40, W - 16, H - 50};
    ui::panel(cr, p, 30, pal::wood, pal::cream, 14);
    ui::dots(cr, {p.x + 14, p.y + 140, p.w - 28, p.h - 154}, 30, 1.8, alpha(pal::sand, 0.8));
    // Wood grain on the rim.
    cairo_save(cr);
    roundRect(cr, p.x, p.y, p.w, p.h, 30);
    roundRect(cr, p.x + 14, p.y + 14, p.w - 28, p.h - 28, 20);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    Rand rng(7);
    for (int i = 0; i < 26; ++i) {
        double y = rng.uniform(p.y, p.y + p.h), x = rng.uniform(p.x, p.x + p.w);
        cairo_move_to(cr, x - 20, y);
        cairo_curve_to(cr, x - 5, y - 2, x + 5, y + 2, x + 20, y);
    }
    stroke(cr, 1.4, alpha(pal::woodDark, 0.45));
    cairo_restore(cr);

    // The curtain rod.
    roundRect(cr, 20, 14, W - 40, 16, 8);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, pal::woodDark, 0.3, 0.1);
    // Three flaps of indigo cloth.
    const double top = 26, flapH = 92, gap = 8, fw = (W - 80 - 2 * gap) / 3;
    const Color cloth = mix(pal::navy, pal::blue, 0.35);
    for (int i = 0; i < 3; ++i) {
        double x = 40 + i * (fw + gap);
        auto flap = [&](cairo_t* c) {
            cairo_move_to(c, x, top);
            cairo_line_to(c, x + fw, top);
            cairo_line_to(c, x + fw, top + flapH - 10);
            cairo_curve_to(c, x + fw, top + flapH, x + fw - 6, top + flapH, x + fw - 14,
                           top + flapH);
            cairo_line_to(c, x + 14, top + flapH);
            cairo_curve_to(c, x + 6, top + flapH, x, top + flapH, x, top + flapH - 10);
            cairo_close_path(c);
        };
        flap(cr);
        strokeKeep(cr, kOutline * 2);
        fillShaded(cr, cloth, 0.18, 0.12);
        // Soft folds.
        cairo_save(cr);
        flap(cr);
        cairo_clip(cr);
        for (double k : {0.33, 0.66}) {
            cairo_move_to(cr, x + fw * k, top + 4);
            cairo_line_to(cr, x + fw * k + 2, top + flapH);
        }
        stroke(cr, 2, alpha(pal::white, 0.12));
        cairo_restore(cr);
    }
    // The hot-spring mark: a wide bowl with three rising wisps, on the middle flap.
    const double mx = W / 2, my = top + 56;
    cairo_save(cr);
    cairo_translate(cr, mx, my - 4);
    cairo_scale(cr, 1.25, 0.6);
    cairo_new_path(cr);
    cairo_arc_negative(cr, 0, 0, 26, kPi * 0.97, kPi * 0.03);
    cairo_restore(cr);
    stroke(cr, 6.5, pal::white);
    for (int i = -1; i <= 1; ++i) {
        double x = mx + i * 15;
        cairo_move_to(cr, x, my - 4);
        cairo_curve_to(cr, x - 9, my - 16, x + 9, my - 26, x, my - 42);
    }
    stroke(cr, 6, pal::white);
    // Little wisps of steam on the side flaps.
    for (double x : {40 + fw / 2, W - 40 - fw / 2}) {
        for (int i = -1; i <= 1; i += 2) {
            cairo_move_to(cr, x + i * 10, top + 70);
            cairo_curve_to(cr, x + i * 10 - 7, top + 58, x + i * 10 + 7, top + 50, x + i * 10,
                           top + 38);
        }
        stroke(cr, 4, alpha(pal::white, 0.45));
    }

    // The plaque behind the level line (centred 150 below the top).
    Rect plaque{W / 2 - 190, 150 - 24, 380, 48};
    roundRect(cr, plaque.x, plaque.y, plaque.w, plaque.h, 24);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, pal::caramel, 0.22, 0.12);
    roundRect(cr, plaque.x + 5, plaque.y + 5, plaque.w - 10, plaque.h - 10, 19);
    stroke(cr, 1.5, alpha(lighten(pal::caramel, 0.6), 0.8));
    for (double x : {plaque.x + 22, plaque.x + plaque.w - 22}) {
        star(cr, x, 150, 10, 4.5, 5, 0);
        strokeKeep(cr, kOutlineSmall * 2);
        fillShaded(cr, pal::gold, 0.3, 0.1);
    }
    // A line of small paw prints along the bottom.
    for (int i = 0; i < 5; ++i)
        ui::pawPrint(cr, W / 2 - 120 + i * 60, H - 30 + (i % 2) * 3, 14, alpha(pal::caramel, 0.35));
}

// ---- Banners ---------------------------------------------------------------

// Cross-promotion banners for the studio's two other (imaginary) games: a cat
// café and a bunny's vegetable garden. A small play badge says "tap to visit".
void playBadge(cairo_t* cr, double cx, double cy) {
    circle(cr, cx, cy, 14);
    strokeKeep(cr, kOutlineSmall * 2);
    fillShaded(cr, pal::white, 0.1, 0.08);
    roundPolygon(cr, {{cx - 4, cy - 7}, {cx + 7, cy}, {cx - 4, cy + 7}}, 2);
    fillFlat(cr, pal::green);
}

void catFace(cairo_t* cr, double cx, double cy, double s, Color fur) {
    auto head = [&](cairo_t* c) {
        ui::catHeadPath(c, cx, cy, s * 0.5, s * 0.42,
                        {{-s * 0.46, -s * 0.12}, {-s * 0.38, -s * 0.62}, {-s * 0.06, -s * 0.34}},
                        s * 0.06);
    };
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    ui::sticker(cr, head, fur, kOutlineSmall);
    for (int side : {-1, 1}) {
        ellipse(cr, cx + side * s * 0.18, cy + s * 0.02, s * 0.05, s * 0.07);
        fillFlat(cr, pal::ink);
        ellipse(cr, cx + side * s * 0.3, cy + s * 0.14, s * 0.08, s * 0.05);
        fillFlat(cr, alpha(pal::blush, 0.7));
    }
    ui::catMouth(cr, cx, {s * 0.06, cy + s * 0.13}, {s * 0.03, cy + s * 0.18}, cy + s * 0.16,
                 cy + s * 0.12);
}

// A banner: a 240 x 90 button of `face`, its `backdrop` drawn clipped to the
// face, its `front` over it, and the play badge at the lower right.
void drawBanner(cairo_t* cr, bool pressed, Color face, void (*backdrop)(cairo_t*, Rect),
                void (*front)(cairo_t*, Rect)) {
    const double W = 240, H = 90;
    Rect f = ui::button(cr, W, H, face, pressed, 18);
    cairo_save(cr);
    roundRect(cr, f.x, f.y, f.w, f.h, 18);
    cairo_clip(cr);
    backdrop(cr, f);
    cairo_restore(cr);
    front(cr, f);
    playBadge(cr, f.x + f.w - 22, f.y + f.h - 20);
}

// Awning stripes along the top.
void cafeBackdrop(cairo_t* cr, Rect f) {
    for (int i = 0; i < 9; ++i) {
        double x = f.x + i * 28;
        cairo_move_to(cr, x, f.y);
        cairo_line_to(cr, x + 14, f.y);
        cairo_line_to(cr, x + 14, f.y + 14);
        cairo_arc(cr, x + 7, f.y + 14, 7, 0, kPi);
        cairo_close_path(cr);
    }
    fillFlat(cr, alpha(pal::white, 0.75));
}

// Cat, a steaming cup and a slice of cake.
void cafeFront(cairo_t* cr, Rect f) {
    catFace(cr, f.x + 48, f.y + 46, 50, pal::ginger);
    double cx = f.x + 118, cy = f.y + 52;
    ui::sticker(
        cr, [&](cairo_t* c) { roundRect(c, cx - 18, cy - 12, 36, 28, 8); }, pal::white);
    cairo_new_path(cr);
    cairo_arc(cr, cx + 20, cy + 1, 7, -kPi / 2, kPi / 2);
    strokeKeep(cr, 4.5);
    stroke(cr, 2, pal::white);
    ellipse(cr, cx, cy - 9, 14, 3.5);
    fillFlat(cr, pal::cocoa);
    heart(cr, cx, cy + 3, 9);
    fillFlat(cr, pal::rose);
    for (int i = -1; i <= 1; i += 2) {
        cairo_move_to(cr, cx + i * 6, cy - 16);
        cairo_curve_to(cr, cx + i * 6 - 5, cy - 22, cx + i * 6 + 5, cy - 26, cx + i * 6, cy - 32);
    }
    stroke(cr, 2.5, alpha(pal::white, 0.9));
    double kx = f.x + 170, ky = f.y + 56;
    ui::sticker(
        cr,
        [&](cairo_t* c) {
            roundPolygon(
                c, {{kx - 18, ky + 14}, {kx + 18, ky + 14}, {kx + 18, ky - 6}, {kx - 18, ky - 14}},
                3);
        },
        pal::cream);
    cairo_rectangle(cr, kx - 18, ky - 2, 36, 5);
    fillFlat(cr, pal::pink);
    circle(cr, kx + 10, ky - 14, 5);
    fillFlat(cr, pal::cherry);
}

// Soil rows and a sunny sky corner.
void gardenBackdrop(cairo_t* cr, Rect f) {
    circle(cr, f.x + f.w - 30, f.y + 8, 26);
    fillFlat(cr, alpha(pal::lemon, 0.8));
    ellipse(cr, f.x + f.w / 2, f.y + f.h + 12, f.w * 0.7, 34);
    fillFlat(cr, pal::caramel);
}

// A bunny and carrots sprouting from the soil.
void gardenFront(cairo_t* cr, Rect f) {
    double bx = f.x + 46, by = f.y + 50;
    for (int side : {-1, 1}) {
        ui::sticker(
            cr, [&](cairo_t* c) { ellipse(c, bx + side * 10, by - 30, 7, 20, side * 0.15); },
            pal::white);
        ellipse(cr, bx + side * 10, by - 30, 3, 13, side * 0.15);
        fillFlat(cr, pal::pink);
    }
    ui::sticker(
        cr, [&](cairo_t* c) { ellipse(c, bx, by, 24, 20); }, pal::white);
    for (int side : {-1, 1}) {
        circle(cr, bx + side * 9, by - 2, 2.8);
        fillFlat(cr, pal::ink);
        ellipse(cr, bx + side * 15, by + 6, 5, 3);
        fillFlat(cr, alpha(pal::blush, 0.7));
    }
    ellipse(cr, bx, by + 5, 3, 2);
    fillFlat(cr, pal::rose);
    // Carrots sprouting from the soil.
    for (int i = 0; i < 3; ++i) {
        double x = f.x + 104 + i * 34, y = f.y + f.h - 16;
        for (int k = -1; k <= 1; ++k) {
            ui::sticker(
                cr, [&](cairo_t* c) { ellipse(c, x + k * 5, y - 22, 4, 10, k * 0.4); }, pal::leaf,
                1.8);
        }
        ui::sticker(
            cr,
            [&](cairo_t* c) {
                roundPolygon(c, {{x - 10, y - 12}, {x + 10, y - 12}, {x, y + 12}}, 3);
            },
            pal::orange, 2);
    }
}

void drawBannerCafe(cairo_t* cr, bool pressed) {
    drawBanner(cr, pressed, mix(pal::pink, pal::ginger, 0.3), cafeBackdrop, cafeFront);
}

void drawBannerGarden(cairo_t* cr, bool pressed) {
    drawBanner(cr, pressed, mix(pal::mint, pal::green, 0.5), gardenBackdrop, gardenFront);
}

// ---- Switches --------------------------------------------------------------

// A toggle pill: on is green with the knob to the right and a check on the
// track; off is a muted rose with the knob to the left and a cross.
void drawSwitch(cairo_t* cr, bool on, bool pressed) {
    const double W = 110, H = 90, tw = 96, th = 54;
    const double x = (W - tw) / 2, y = (H - th) / 2;
    const Color track = on ? pal::green : mix(pal::rose, pal::grey, 0.55);
    roundRect(cr, x + 1, y + 4, tw, th, th / 2);
    fillFlat(cr, alpha(pal::outline, 0.2));
    roundRect(cr, x, y, tw, th, th / 2);
    strokeKeep(cr, ui::kLine * 2);
    fillShaded(cr, pressed ? darken(track, 0.1) : track, 0.15, 0.12);
    // Inner shadow along the track's top: it is a groove.
    cairo_save(cr);
    roundRect(cr, x, y, tw, th, th / 2);
    cairo_clip(cr);
    roundRect(cr, x - 4, y + 5, tw + 8, th + 10, th / 2);
    stroke(cr, 6, alpha(pal::outline, 0.18));
    cairo_restore(cr);
    const double r = th / 2 - 5;
    const double kx = on ? x + tw - r - 6 : x + r + 6, ky = y + th / 2;
    if (on)
        ui::iconCheck(cr, x + 28, ky, 30);
    else
        ui::iconCross(cr, x + tw - 28, ky, 28);
    // The knob, a little squashed while pressed.
    cairo_save(cr);
    cairo_translate(cr, kx, ky + (pressed ? 1.5 : 0));
    cairo_scale(cr, pressed ? 1.08 : 1, pressed ? 0.92 : 1);
    circle(cr, 0, 0, r);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, pal::white, 0.1, 0.12);
    shine(cr, -r * 0.35, -r * 0.4, r * 0.35, r * 0.22, -0.5, 0.8);
    cairo_restore(cr);
}

Picture switchPicture(const char* name, bool on) {
    Picture p = centredPicture(name, 110, 90, 2);
    p.bbox = Box{4, 14, 106, 76};
    p.draw = [on](cairo_t* cr, int frame) { drawSwitch(cr, on, frame == 1); };
    return p;
}

// ---- Option label plates -------------------------------------------------

Picture labelPlate(const char* name, std::function<void(cairo_t*, double, double, double)> icon) {
    Picture p = centredPicture(name, 280, 90);
    p.draw = [icon](cairo_t* cr, int) {
        Rect r{6, 12, 268, 66};
        roundRect(cr, r.x + 2, r.y + 5, r.w, r.h, 33);
        fillFlat(cr, alpha(pal::outline, 0.2));
        roundRect(cr, r.x, r.y, r.w, r.h, 33);
        strokeKeep(cr, ui::kLine * 2);
        fillShaded(cr, pal::caramel, 0.22, 0.12);
        roundRect(cr, r.x + 6, r.y + 6, r.w - 12, r.h - 12, 27);
        stroke(cr, 1.6, alpha(lighten(pal::caramel, 0.6), 0.8));
        if (icon) {
            ui::badge(cr, r.x + 33, r.cy(), 24, pal::cream);
            icon(cr, r.x + 33, r.cy(), 32);
        } else {
            ui::pawPrint(cr, r.x + 19, r.cy(), 14, alpha(pal::cream, 0.7));
            ui::pawPrint(cr, r.x + r.w - 19, r.cy(), 14, alpha(pal::cream, 0.7));
        }
    };
    return p;
}

// ---- Go-to buttons -----------------------------------------------------------

// Round buttons on the play screens: the label crosses the upper middle (14
// above the centre, on one line or two), a small picture of the place sits
// below it.
Picture gotoButton(const char* name, Color base,
                   std::function<void(cairo_t*, double, double)> place) {
    Picture p = centredPicture(name, 130, 130, 2);
    p.bbox = Box{6, 6, 124, 124};
    p.draw = [=](cairo_t* cr, int frame) {
        const bool pressed = frame == 1;
        const double cx = 65, r = 56, lip = 8, sink = pressed ? 3 : 0;
        const double cy = 62 + sink;
        circle(cr, 66, 68, r);
        fillFlat(cr, alpha(pal::outline, 0.2));
        circle(cr, cx, cy + (lip - sink) / 2, r);
        strokeKeep(cr, ui::kLine * 2);
        fillFlat(cr, darken(base, 0.3));
        circle(cr, cx, cy, r);
        fillShadedKeep(cr, pressed ? darken(base, 0.08) : base, 0.28, 0.1);
        stroke(cr, kInnerLine, darken(base, 0.45));
        // A lighter band where the label goes (one line or two), the
        // place's small picture below it.
        roundRect(cr, cx - 52, cy - 14 - 24, 104, 48, 20);
        fillFlat(cr, alpha(pal::white, 0.22));
        if (!pressed) shine(cr, cx - 26, cy - 40, 14, 7, -0.5, 0.55);
        cairo_save(cr);
        cairo_translate(cr, cx, cy + 36);
        cairo_scale(cr, 0.72, 0.72);
        place(cr, 0, 0);
        cairo_restore(cr);
    };
    return p;
}

// A wooden tub with steam.
void placeBath(cairo_t* cr, double cx, double cy) {
    ui::sticker(
        cr,
        [&](cairo_t* c) {
            roundPolygon(
                c, {{cx - 22, cy - 8}, {cx + 22, cy - 8}, {cx + 17, cy + 14}, {cx - 17, cy + 14}},
                4);
        },
        pal::wood);
    ellipse(cr, cx, cy - 8, 22, 5);
    fillFlat(cr, pal::water);
    for (double y : {cy - 1.0, cy + 7.0}) {
        cairo_move_to(cr, cx - 20, y);
        cairo_line_to(cr, cx + 20, y);
    }
    stroke(cr, 2, pal::woodDark);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * 10, cy - 14);
        cairo_curve_to(cr, cx + i * 10 - 5, cy - 19, cx + i * 10 + 5, cy - 22, cx + i * 10,
                       cy - 27);
    }
    stroke(cr, 3, alpha(pal::white, 0.95));
}

// A comfy armchair (the lounges); `dots` small dots mark which lounge.
void placeLounge(cairo_t* cr, double cx, double cy, int dots) {
    ui::sticker(
        cr, [&](cairo_t* c) { roundRect(c, cx - 18, cy - 18, 36, 24, 8); }, pal::rose);
    ui::sticker(
        cr, [&](cairo_t* c) { roundRect(c, cx - 24, cy - 6, 12, 20, 5); }, pal::rose);
    ui::sticker(
        cr, [&](cairo_t* c) { roundRect(c, cx + 12, cy - 6, 12, 20, 5); }, pal::rose);
    ui::sticker(
        cr, [&](cairo_t* c) { roundRect(c, cx - 13, cy + 1, 26, 11, 4); }, pal::pink);
    for (int i = 0; i < dots; ++i) {
        circle(cr, cx - (dots - 1) * 5 + i * 10, cy - 10, 3);
        fillFlat(cr, pal::white);
    }
}

// A little sauna hut with a flame.
void placeSauna(cairo_t* cr, double cx, double cy) {
    ui::sticker(
        cr,
        [&](cairo_t* c) {
            roundPolygon(c,
                         {{cx - 20, cy + 14},
                          {cx - 20, cy - 6},
                          {cx, cy - 20},
                          {cx + 20, cy - 6},
                          {cx + 20, cy + 14}},
                         3);
        },
        pal::woodDark);
    roundRect(cr, cx - 7, cy, 14, 14, 3);
    fillFlat(cr, pal::cocoa);
    drop(cr, cx, cy - 2, 5, 0);
    fillFlat(cr, pal::orange);
    drop(cr, cx, cy + 0.5, 2.6, 0);
    fillFlat(cr, pal::lemon);
}

void build(Area& a) {
    Picture panel;
    panel.name = "spr_mainMenuPanel";
    panel.width = 556;
    panel.height = 640;
    panel.draw = [](cairo_t* cr, int) { drawMenuPanel(cr); };
    a.pictures.push_back(panel);

    // The labelled menu button every labelled entry shares, and variants with
    // an icon badge at the left end for a menu that gives each its own.
    a.pictures.push_back(buttonPicture("spr_menuBtn", 240, 100, pal::ginger, plainDeco));
    a.pictures.push_back(buttonPicture("spr_menuShopBtn", 240, 100, pal::ginger,
                                       leftBadge([](cairo_t* cr, double x, double y, double s) {
                                           ui::iconBasket(cr, x, y + 2, s * 0.9);
                                       })));
    a.pictures.push_back(buttonPicture("spr_menuUpgradeBtn", 240, 100, pal::teal,
                                       leftBadge([](cairo_t* cr, double x, double y, double s) {
                                           ui::iconHammer(cr, x - 2, y, s * 0.85);
                                       })));
    a.pictures.push_back(buttonPicture("spr_menuDogamBtn", 240, 100, pal::purple,
                                       leftBadge([](cairo_t* cr, double x, double y, double s) {
                                           ui::iconBook(cr, x, y, s * 0.9);
                                       })));
    a.pictures.push_back(buttonPicture("spr_menuGoalBtn", 240, 100, pal::green,
                                       leftBadge([](cairo_t* cr, double x, double y, double s) {
                                           ui::iconGoal(cr, x + 2, y, s * 0.85);
                                       })));

    // Help and options carry no label: a big icon in the middle.
    a.pictures.push_back(
        buttonPicture("spr_menuHelpBtn", 240, 100, pal::blue, [](cairo_t* cr, const Rect& f) {
            ui::badge(cr, f.cx(), f.cy(), f.h * 0.4, pal::cream);
            ui::iconQuestion(cr, f.cx(), f.cy() + 1, f.h * 0.62, pal::blue);
            sparkle(cr, f.cx() + 56, f.cy() - 12, 7, alpha(pal::white, 0.85));
            sparkle(cr, f.cx() - 58, f.cy() + 10, 5, alpha(pal::white, 0.7));
        }));
    a.pictures.push_back(
        buttonPicture("spr_menuOptionBtn", 240, 100, pal::slate, [](cairo_t* cr, const Rect& f) {
            ui::iconGear(cr, f.cx(), f.cy(), f.h * 0.72, pal::silver);
            ui::iconGear(cr, f.cx() + 44, f.cy() + 12, f.h * 0.36, pal::lemon);
        }));

    // Game end and terms: the small labelled button, plain and with icons.
    a.pictures.push_back(buttonPicture("spr_menuSmallBtn", 220, 76, pal::rose, plainDeco));
    a.pictures.push_back(buttonPicture("spr_menuEndBtn", 220, 76, pal::rose,
                                       leftBadge([](cairo_t* cr, double x, double y, double s) {
                                           ui::iconDoor(cr, x, y, s * 0.9);
                                       })));
    a.pictures.push_back(buttonPicture("spr_menuTermsBtn", 220, 76, pal::bluegrey,
                                       leftBadge([](cairo_t* cr, double x, double y, double s) {
                                           ui::iconDocument(cr, x, y, s * 0.9);
                                       })));

    // Cross-promotion banners, two frames each.
    Picture cafe = ui::buttonFrame("spr_bannerGame00", 240, 90);
    cafe.draw = [](cairo_t* cr, int frame) { drawBannerCafe(cr, frame == 1); };
    a.pictures.push_back(cafe);
    Picture garden = cafe;
    garden.name = "spr_bannerGame01";
    garden.draw = [](cairo_t* cr, int frame) { drawBannerGarden(cr, frame == 1); };
    a.pictures.push_back(garden);

    // Options.
    a.pictures.push_back(labelPlate("spr_optionLabel", nullptr));
    a.pictures.push_back(labelPlate(
        "spr_optionLabelMusic",
        [](cairo_t* cr, double x, double y, double s) { ui::iconNote(cr, x, y, s, pal::rose); }));
    a.pictures.push_back(
        labelPlate("spr_optionLabelSfx", [](cairo_t* cr, double x, double y, double s) {
            ui::iconSpeaker(cr, x + 1, y, s * 0.9, pal::sky);
        }));
    a.pictures.push_back(switchPicture("spr_menuOK", true));
    a.pictures.push_back(switchPicture("spr_menuCancle", false));
    a.pictures.push_back(buttonPicture(
        "spr_optionBack", 220, 76, pal::ginger,
        [](cairo_t* cr, const Rect& f) { ui::iconBack(cr, f.cx(), f.cy(), f.h * 0.78); }));

    // Go-to buttons of the play screens.
    a.pictures.push_back(gotoButton("spr_gotoBathBtn", pal::sky, placeBath));
    a.pictures.push_back(
        gotoButton("spr_gotoRestRoomBtn", pal::ginger,
                   [](cairo_t* cr, double x, double y) { placeLounge(cr, x, y, 1); }));
    a.pictures.push_back(
        gotoButton("spr_gotoRestRoom2Btn", pal::lilac,
                   [](cairo_t* cr, double x, double y) { placeLounge(cr, x, y, 2); }));
    a.pictures.push_back(gotoButton("spr_gotoSaunaBtn", pal::fox, placeSauna));
    a.pictures.push_back(
        gotoButton("spr_gotoRestRoom3Btn", pal::teal,
                   [](cairo_t* cr, double x, double y) { placeLounge(cr, x, y, 3); }));
}

}  // namespace

ARTGEN_AREA("menu", build, "ui_draw.h");

}  // namespace artgen
