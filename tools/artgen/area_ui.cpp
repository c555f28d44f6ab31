// Bath-hall interface: the top bar (menu and exit buttons, the acorn, gold-acorn
// and reputation panels behind the counters), the level toast, the level-up
// popup, the goal panel, the tray's page arrows and the common OK button.
#include "registry.h"
#include "ui_draw.h"

namespace artgen {
namespace {

using ui::Rect;

// A counter panel: a dark, translucent pill with a light socket at one end
// where the counter's icon sits. The origin is the socket's centre, which is
// the counter's position; the number is drawn to its right.
// An icon counter's pill has a socket at its left end. The reputation's is a
// tab on the screen's right edge: its right end runs off the picture, cut flush.
void counterPill(cairo_t* cr, double w, double h, Color tint, bool socketLeft) {
    const double m = 4, r = (h - 2 * m) / 2;
    ui::Rect pill{m, m, socketLeft ? w - 2 * m : w - m + r + 4, h - 2 * m};
    roundRect(cr, pill.x, pill.y + 2, pill.w, pill.h, r);
    fillFlat(cr, alpha(pal::outline, 0.25));
    roundRect(cr, pill.x, pill.y, pill.w, pill.h, r);
    strokeKeep(cr, 3.0 * 2);
    fillShaded(cr, alpha(tint, 0.92), 0.18, 0.1);
    // Inner light rim along the top.
    roundRect(cr, pill.x + 3, pill.y + 3, pill.w - 6, pill.h - 6, r - 3);
    stroke(cr, 1.6, alpha(lighten(tint, 0.5), 0.55));
    if (socketLeft) {
        double cx = m + r, cy = h / 2;
        circle(cr, cx, cy, r + 1.5);
        strokeKeep(cr, 3.0 * 2);
        fillShaded(cr, pal::cream, 0.2, 0.1);
    }
}

Picture counterPanel(const char* name, int w, Color tint, bool socketLeft,
                     std::function<void(cairo_t*, double, double)> deco = nullptr) {
    const int h = 48;
    Picture p;
    p.name = name;
    p.width = w;
    p.height = h;
    // Socket end for the icon counters. The reputation display's text is
    // right-aligned at its position, 6 short of the screen's edge, where its
    // tab ends.
    p.xorigin = socketLeft ? 4 + (h - 8) / 2.0 : w - 6;
    p.yorigin = h / 2.0;
    p.draw = [=](cairo_t* cr, int) {
        counterPill(cr, w, h, tint, socketLeft);
        if (deco) deco(cr, w, h);
    };
    return p;
}

// The level toast: drawn at full width, 0.65 of its height and half opacity,
// so it is a strong, saturated ribbon whose decorations are drawn stretched
// upward to look round once squashed.
void drawToast(cairo_t* cr) {
    const double W = 550, H = 250, sq = 1 / 0.65;
    Rect p{6, 8, W - 12, H - 20};
    roundRect(cr, p.x, p.y, p.w, p.h, 34);
    stroke(cr, kOutlineLarge * 2);
    roundRect(cr, p.x, p.y, p.w, p.h, 34);
    fillVertical(cr, p.y, p.y + p.h,
                 {{0, mix(pal::navy, pal::purple, 0.35)}, {1, darken(pal::navy, 0.2)}});
    // Gold trim.
    roundRect(cr, p.x + 9, p.y + 9, p.w - 18, p.h - 18, 27);
    strokeKeep(cr, 5, pal::gold);
    stroke(cr, 1.5, darken(pal::gold, 0.4));
    // Stars at both ends and a scatter of small sparkles, pre-stretched.
    auto stretched = [&](double cx, double cy, const std::function<void()>& fn) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1, sq);
        fn();
        cairo_restore(cr);
    };
    for (double cx : {44.0, W - 44}) {
        stretched(cx, H / 2 - 4, [&] {
            star(cr, 0, 0, 30, 14, 5, 0);
            strokeKeep(cr, kOutline * 2);
            fillShaded(cr, pal::gold, 0.35, 0.15);
            shine(cr, -7, -8, 6, 4, -0.5, 0.6);
        });
    }
    const double spark[][3] = {{96, 40, 7},  {140, 200, 5}, {430, 44, 6}, {470, 196, 7},
                               {250, 30, 4}, {330, 214, 4}, {70, 190, 4}, {490, 70, 4}};
    for (const auto& s : spark)
        stretched(s[0], s[1], [&] { sparkle(cr, 0, 0, s[2], alpha(pal::lemon, 0.9)); });
}

// The level-up popup: a festive cream card with a rose ribbon across its top
// and a soft sunburst where the animal is shown.
void drawLevelUp(cairo_t* cr) {
    const double W = 546, H = 310;
    Rect p{16, 30, W - 32, H - 44};
    ui::panel(cr, p, 30, pal::rose, pal::cream, 12);
    // Sunburst behind the animal, in the upper middle.
    cairo_save(cr);
    roundRect(cr, p.x + 12, p.y + 12, p.w - 24, p.h - 24, 20);
    cairo_clip(cr);
    const double cx = W / 2, cy = 125;
    for (int i = 0; i < 16; ++i) {
        double a0 = i * 2 * kPi / 16, a1 = a0 + kPi / 16;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, 260, a0, a1);
        cairo_close_path(cr);
    }
    fillRadial(cr, cx, cy, 20, 200, {{0, alpha(pal::lemon, 0.55)}, {1, alpha(pal::lemon, 0)}});
    cairo_restore(cr);
    // A soft rose band behind the two lines of text (182 and 210 below the top).
    roundRect(cr, 96, 150, W - 192, 64, 20);
    fillFlatKeep(cr, alpha(darken(pal::rose, 0.12), 0.8));
    stroke(cr, kInnerLine, alpha(darken(pal::rose, 0.45), 0.7));
    // Ribbon across the top with folded tails.
    auto ribbonTail = [&](int side) {
        double x = side < 0 ? 84 : W - 84;
        double d = side;
        roundPolygon(cr, {{x, 14}, {x + d * 70, 14}, {x + d * 52, 38}, {x + d * 70, 62}, {x, 62}},
                     4);
    };
    for (int side : {-1, 1}) {
        ribbonTail(side);
        strokeKeep(cr, kOutline * 2);
        fillShaded(cr, darken(pal::rose, 0.18));
    }
    roundRect(cr, 100, 4, W - 200, 52, 14);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, pal::rose, 0.3, 0.1);
    ui::gloss(cr, {100, 4, W - 200, 52}, 14, 0.3);
    for (double x : {130.0, W - 130}) {
        star(cr, x, 30, 13, 6, 5, 0);
        strokeKeep(cr, kOutlineSmall * 2);
        fillShaded(cr, pal::gold, 0.35, 0.15);
    }
    // Confetti and hearts in the corners.
    Rand rng(41);
    const Color conf[] = {pal::sky, pal::mint, pal::lemon, pal::lilac, pal::pink};
    for (int i = 0; i < 22; ++i) {
        double x = rng.uniform(40, W - 40), y = rng.uniform(70, H - 40);
        if (std::abs(x - W / 2) < 190 && y > 80) continue;  // keep the text area calm
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.uniform(0, 3));
        roundRect(cr, -5, -2.5, 10, 5, 2);
        fillFlat(cr, conf[i % 5]);
        cairo_restore(cr);
    }
    for (double x : {52.0, W - 52}) {
        heart(cr, x, H - 52, 20);
        strokeKeep(cr, kOutlineSmall * 2);
        fillShaded(cr, pal::blush);
    }
}

// The goal panel: a chalkboard in a wooden frame with a wooden header plaque
// for the title (55 below its top); the goal lines are written on the board
// in white, 150 and 230 below its top; the OK button overlaps its lower edge.
void drawGoal(cairo_t* cr) {
    const double W = 520, H = 345;
    Rect p{10, 10, W - 20, H - 20};
    const Color board = darken(mix(pal::teal, pal::leaf, 0.5), 0.35);
    ui::panel(cr, p, 26, pal::wood, board, 16);
    // Chalk smudges.
    cairo_save(cr);
    roundRect(cr, p.x + 16, p.y + 16, p.w - 32, p.h - 32, 16);
    cairo_clip(cr);
    Rand rng(5);
    for (int i = 0; i < 9; ++i) {
        double x = rng.uniform(p.x + 30, p.x + p.w - 30), y = rng.uniform(p.y + 90, p.y + p.h - 30);
        ellipse(cr, x, y, rng.uniform(30, 70), rng.uniform(6, 12), rng.uniform(-0.3, 0.3));
        fillFlat(cr, alpha(pal::white, 0.022));
    }
    cairo_restore(cr);
    // A chalk tray on the lower frame with two sticks of chalk.
    roundRect(cr, p.x + p.w - 150, p.y + p.h - 22, 110, 10, 4);
    strokeKeep(cr, kOutlineSmall * 2);
    fillFlat(cr, pal::woodDark);
    roundRect(cr, p.x + p.w - 140, p.y + p.h - 28, 30, 7, 3);
    fillFlat(cr, pal::white);
    roundRect(cr, p.x + p.w - 100, p.y + p.h - 28, 24, 7, 3);
    fillFlat(cr, pal::pink);
    // The header plaque.
    Rect band{W / 2 - 150, 26, 300, 58};
    roundRect(cr, band.x, band.y, band.w, band.h, 16);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, pal::caramel, 0.25, 0.12);
    ui::gloss(cr, band, 16, 0.25);
    ui::iconGoal(cr, band.x + 30, band.cy(), 38);
    ui::iconGoal(cr, band.x + band.w - 30, band.cy(), 38);
    // Nails in the corners of the frame.
    for (double x : {p.x + 8.0, p.x + p.w - 8})
        for (double y : {p.y + 8.0, p.y + p.h - 8}) {
            circle(cr, x, y, 4);
            fillShadedKeep(cr, pal::silver);
            stroke(cr, 1.5);
        }
}

void drawTray(cairo_t* cr) {
    const double W = 576, H = 124, top = 10;
    // Shadow cast upward onto the floor.
    cairo_rectangle(cr, 0, 0, W, top + 4);
    fillVertical(cr, 0, top + 4, {{0, Color{0, 0, 0, 0}}, {1, alpha(pal::outline, 0.3)}});
    // The body.
    cairo_rectangle(cr, -10, top, W + 20, H);
    fillFlat(cr, pal::woodDark);
    const int planks = 4;
    const double ph = (H - top - 14) / planks;
    Rand rng(99);
    for (int i = 0; i < planks; ++i) {
        double y = top + 12 + i * ph;
        Color c = mix(pal::wood, pal::caramel, (i % 2) * 0.35);
        cairo_rectangle(cr, -10, y + 2, W + 20, ph - 4);
        fillShaded(cr, c, 0.2, 0.1);
        // Grain.
        for (int g = 0; g < 7; ++g) {
            double gx = rng.uniform(0, W), gy = y + rng.uniform(6, ph - 6),
                   len = rng.uniform(40, 110);
            cairo_move_to(cr, gx, gy);
            cairo_curve_to(cr, gx + len * 0.3, gy - 1.5, gx + len * 0.7, gy + 1.5, gx + len, gy);
        }
        stroke(cr, 1.3, alpha(pal::woodDark, 0.45));
        // Pegs at the ends of each plank.
        for (double x : {14.0, W - 14}) {
            circle(cr, x, y + ph / 2, 3.2);
            fillFlat(cr, alpha(pal::cocoa, 0.8));
        }
    }
    // The rail along the top edge.
    cairo_rectangle(cr, -10, top, W + 20, 14);
    fillShaded(cr, pal::caramel, 0.35, 0.1);
    line(cr, -10, top + 3, W + 10, top + 3, 2, alpha(lighten(pal::caramel, 0.7), 0.9));
    line(cr, -10, top, W + 10, top, kOutline);
    line(cr, -10, top + 14, W + 10, top + 14, kInnerLine, darken(pal::woodDark, 0.3));
}

void build(Area& a) {
    // Top bar.
    a.pictures.push_back(ui::buttonPicture(
        "spr_guiMenuBtn", 84, 64, pal::ginger,
        [](cairo_t* cr, Rect f) { ui::iconHamburger(cr, f.cx(), f.cy(), f.h * 0.62); }));
    a.pictures.push_back(ui::buttonPicture(
        "spr_upgradeExit", 84, 64, pal::rose,
        [](cairo_t* cr, Rect f) { ui::iconBack(cr, f.cx() + 1, f.cy(), f.h * 0.66); }));
    a.pictures.push_back(counterPanel("spr_guiMoney", 176, pal::cocoa, true));
    a.pictures.push_back(counterPanel("spr_guiGoldMoney", 108, darken(pal::gold, 0.55), true));
    // Its text is right-aligned at the origin and grows leftward over the panel.
    a.pictures.push_back(counterPanel("spr_guiReputation", 168,
                                      darken(mix(pal::purple, pal::cherry, 0.5), 0.3), false));

    // Level toast, origin at its top-left corner.
    Picture toast;
    toast.name = "spr_archivementToast";
    toast.width = 550;
    toast.height = 250;
    toast.draw = [](cairo_t* cr, int) { drawToast(cr); };
    a.pictures.push_back(toast);

    // Level-up popup, origin top-left; its OK button stands at (273, 253).
    Picture up;
    up.name = "spr_levelUpPopup";
    up.width = 546;
    up.height = 310;
    up.draw = [](cairo_t* cr, int) { drawLevelUp(cr); };
    a.pictures.push_back(up);

    // The rate-this-game popup, origin top-left: the game's wooden popup
    // panel with five stars along its top; its answers are the two buttons
    // after it, the game writing its words on them.
    Picture rate;
    rate.name = "spr_ratePopup";
    rate.width = 440;
    rate.height = 290;
    rate.draw = [](cairo_t* cr, int) {
        ui::panel(cr, Rect{4, 4, 432, 278}, 30, pal::wood, pal::cream, 14);
        for (int i = 0; i < 5; ++i) {
            star(cr, 220 + (i - 2) * 38, 44, 15, 7, 5);
            strokeKeep(cr, 3);
            fillShaded(cr, pal::gold, 0.2, 0.1);
        }
    };
    a.pictures.push_back(rate);
    a.pictures.push_back(ui::buttonPicture("spr_ratePopupYes", 170, 70, pal::green));
    a.pictures.push_back(ui::buttonPicture("spr_ratePopupNo", 170, 70, pal::rose));

    Picture goal;
    goal.name = "spr_goalDesc";
    goal.width = 520;
    goal.height = 345;
    goal.xorigin = 260;
    goal.yorigin = 250;  // the panel's anchor: its goal text stands 100 and 20 above it
    goal.draw = [](cairo_t* cr, int) { drawGoal(cr); };
    a.pictures.push_back(goal);

    // OK buttons: the common green check button and the popups' own names.
    auto okIcon = [](cairo_t* cr, Rect f) { ui::iconCheck(cr, f.cx(), f.cy(), f.h * 0.72); };
    a.pictures.push_back(ui::buttonPicture("spr_btnOK", 170, 70, pal::green, okIcon));
    a.pictures.push_back(ui::buttonPicture("spr_levelUpPopupBtn", 170, 70, pal::green, okIcon));
    a.pictures.push_back(ui::buttonPicture("spr_goalDescOK", 170, 70, pal::green, okIcon));

    Picture tray;
    tray.name = "spr_itemTray";
    tray.width = 576;
    tray.height = 124;
    tray.draw = [](cairo_t* cr, int) { drawTray(cr); };
    a.pictures.push_back(tray);

    // Tray page arrows, origin at the centre (the arrow stands at (540, 960)).
    auto arrow = [](const char* name, int dir) {
        Picture p = centredPicture(name, 60, 84);
        p.draw = [dir](cairo_t* cr, int) {
            Rect f = ui::button(cr, 60, 84, pal::teal, false, 22);
            ui::iconChevron(cr, f.cx() + dir * 2, f.cy(), 40, dir);
        };
        return p;
    };
    a.pictures.push_back(arrow("spr_itemRightArrow", 1));
    a.pictures.push_back(arrow("spr_itemLeftArrow", -1));
}

}  // namespace

ARTGEN_AREA("ui", build, "ui_draw.h");

}  // namespace artgen
