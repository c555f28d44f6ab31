// The save's pictures: the panel that tells the player a save file cannot be
// read (with a sleepy save-book badge on its top edge and a paper slip for the
// file's name), its two buttons, and the plate of the notice shown in play
// when saving fails or works again.
#include "registry.h"
#include "ui_draw.h"

namespace artgen {
namespace {

using ui::Rect;

// Panel 520 x 640, origin top-left: the title at 62, the message from 110 to
// 400, the paper slip for the file's name from 420 to 500, the buttons at 565.
void drawProblemPanel(cairo_t* cr) {
    const double W = 520, H = 640;
    Rect p{8, 18, W - 16, H - 26};
    const Color field = mix(pal::sand, pal::cream, 0.6);
    ui::panel(cr, p, 30, pal::caramel, field, 12);
    ui::dots(cr, {p.x + 12, p.y + 12, p.w - 24, p.h - 24}, 30, 1.6, alpha(pal::white, 0.5));
    // The paper slip where the file's name is written.
    Rect slip{44, 420, W - 88, 80};
    roundRect(cr, slip.x + 2, slip.y + 4, slip.w, slip.h, 12);
    fillFlat(cr, alpha(pal::outline, 0.12));
    roundRect(cr, slip.x, slip.y, slip.w, slip.h, 12);
    fillFlatKeep(cr, pal::white);
    stroke(cr, kInnerLine, alpha(pal::brown, 0.6));
    for (int i = 1; i <= 2; ++i) {
        cairo_move_to(cr, slip.x + 18, slip.y + slip.h * i / 3.0);
        cairo_line_to(cr, slip.x + slip.w - 18, slip.y + slip.h * i / 3.0);
        cairo_set_line_width(cr, 1);
        setColor(cr, alpha(pal::sky, 0.5));
        cairo_stroke(cr);
    }
    // The badge: a little save book with a worried face, over the top edge.
    const double bx = W / 2, by = 20;
    ui::sticker(
        cr, [&](cairo_t* c) { roundRect(c, bx - 26, by - 18, 52, 40, 8); }, pal::rose, kOutline);
    roundRect(cr, bx - 20, by - 12, 40, 28, 5);
    fillFlat(cr, pal::cream);
    // Eyes shut tight and a small wavy mouth.
    for (double ex : {bx - 8, bx + 8}) {
        cairo_move_to(cr, ex - 4, by - 2);
        cairo_line_to(cr, ex + 4, by);
        cairo_line_to(cr, ex - 4, by + 2);
        cairo_set_line_width(cr, 1.8);
        setColor(cr, pal::ink);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, bx - 5, by + 9);
    cairo_curve_to(cr, bx - 2, by + 6, bx + 2, by + 12, bx + 5, by + 9);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, pal::ink);
    cairo_stroke(cr);
    for (double cx : {bx - 14, bx + 14}) {
        circle(cr, cx, by + 6, 3.2);
        fillFlat(cr, alpha(pal::blush, 0.5));
    }
}

// Notice plate 520 x 130, origin at its centre: two lines of text on it.
void drawNoticePlate(cairo_t* cr, Color rim) {
    Rect p{6, 8, 508, 114};
    ui::panel(cr, p, 26, rim, mix(pal::cream, pal::white, 0.5), 9);
}

void build(Area& a) {
    Picture panel;
    panel.name = "spr_saveProblemPanel";
    panel.width = 520;
    panel.height = 640;
    panel.draw = [](cairo_t* cr, int) { drawProblemPanel(cr); };
    a.pictures.push_back(panel);

    // The game writes "Try Again" and "Quit" on them.
    a.pictures.push_back(ui::buttonPicture("spr_saveRetryBtn", 210, 80, pal::green));
    a.pictures.push_back(ui::buttonPicture("spr_saveQuitBtn", 210, 80, pal::rose));

    // Frame 0: saving failed (warm orange rim); frame 1: saving works again (green).
    Picture plate = centredPicture("spr_saveNotice", 520, 130, 2);
    plate.draw = [](cairo_t* cr, int frame) {
        drawNoticePlate(cr, frame == 0 ? pal::orange : pal::leaf);
    };
    a.pictures.push_back(plate);
}

}  // namespace

ARTGEN_AREA("save", build, "ui_draw.h");

}  // namespace artgen
