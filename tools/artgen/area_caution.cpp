// The caution screen: its notice panel, its OK button, and the studio's logo,
// a cat peeking out of a steaming tub beside the name "Purlo Studio".
#include "registry.h"
#include "ui_draw.h"

namespace artgen {
namespace {

using ui::Rect;

// The panel holds three centred lines of text (50, 100 and 150 below its top)
// and the OK button (213 below its top); a friendly notice badge hangs on its
// top edge.
void drawCautionPanel(cairo_t* cr) {
    const double W = 520, H = 300;
    Rect p{8, 16, W - 16, H - 24};
    const Color field = mix(pal::sky, pal::cream, 0.55);
    ui::panel(cr, p, 28, pal::teal, field, 12);
    ui::dots(cr, {p.x + 12, p.y + 12, p.w - 24, p.h - 24}, 28, 1.6, alpha(pal::white, 0.45));
    // Gentle bubbles in the lower corners.
    for (const auto& b : {Pt{44, 250}, Pt{62, 232}, Pt{W - 46, 248}, Pt{W - 64, 228}}) {
        double r = (b.y > 240) ? 8 : 5;
        circle(cr, b.x, b.y, r);
        fillFlatKeep(cr, alpha(pal::white, 0.5));
        stroke(cr, 1.3, alpha(pal::teal, 0.8));
        shine(cr, b.x - r * 0.35, b.y - r * 0.35, r * 0.3, r * 0.2, -0.6, 0.8);
    }
    // The badge: a lemon circle with an exclamation mark, over the top edge.
    const double bx = W / 2, by = 17, br = 16;
    circle(cr, bx, by, br);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, pal::lemon, 0.3, 0.12);
    roundRect(cr, bx - 3, by - 10, 6, 13, 3);
    fillFlat(cr, pal::outline);
    circle(cr, bx, by + 7.5, 3.2);
    fillFlat(cr, pal::outline);
    for (int side : {-1, 1}) sparkle(cr, bx + side * 30, by - 2, 6, pal::lemon);
}

// A cat head peeking over the rim of a wooden tub, steam rising.
void drawEmblem(cairo_t* cr, double cx, double cy, double s) {
    // Backing disc.
    circle(cr, cx, cy, s * 0.5);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, pal::sky, 0.3, 0.1);
    cairo_save(cr);
    circle(cr, cx, cy, s * 0.5);
    cairo_clip(cr);
    // Steam.
    for (int i = -1; i <= 1; ++i) {
        double x = cx + i * s * 0.2;
        cairo_move_to(cr, x, cy - s * 0.12);
        cairo_curve_to(cr, x - s * 0.07, cy - s * 0.2, x + s * 0.07, cy - s * 0.28, x,
                       cy - s * 0.38);
    }
    stroke(cr, s * 0.04, alpha(pal::white, 0.85));
    // The cat's head.
    const double hy = cy + s * 0.06;
    auto head = [&](cairo_t* c) {
        ui::catHeadPath(c, cx, hy, s * 0.24, s * 0.2,
                        {{-s * 0.23, -s * 0.04}, {-s * 0.2, -s * 0.28}, {-s * 0.04, -s * 0.17}},
                        s * 0.03);
    };
    ui::sticker(cr, head, pal::cream, kOutlineSmall);
    // A ginger patch on one ear side and a folded towel on top.
    cairo_save(cr);
    head(cr);
    cairo_clip(cr);
    ellipse(cr, cx + s * 0.16, hy - s * 0.12, s * 0.12, s * 0.12);
    fillFlat(cr, pal::ginger);
    cairo_restore(cr);
    ui::sticker(
        cr, [&](cairo_t* c) { roundRect(c, cx - s * 0.1, hy - s * 0.27, s * 0.2, s * 0.07, 3); },
        pal::pink, kOutlineSmall * 0.7);
    for (int side : {-1, 1}) {
        // Happy closed eyes.
        cairo_new_path(cr);
        cairo_arc_negative(cr, cx + side * s * 0.09, hy + s * 0.01, s * 0.035, 0, -kPi);
        stroke(cr, 2.2, pal::ink);
        ellipse(cr, cx + side * s * 0.15, hy + s * 0.07, s * 0.04, s * 0.025);
        fillFlat(cr, alpha(pal::blush, 0.75));
    }
    ui::catMouth(cr, cx, {s * 0.03, hy + s * 0.06}, {s * 0.015, hy + s * 0.09}, hy + s * 0.08,
                 hy + s * 0.06);
    // The tub in front.
    auto tub = [&](cairo_t* c) {
        roundPolygon(c,
                     {{cx - s * 0.36, cy + s * 0.14},
                      {cx + s * 0.36, cy + s * 0.14},
                      {cx + s * 0.28, cy + s * 0.5},
                      {cx - s * 0.28, cy + s * 0.5}},
                     s * 0.04);
    };
    ui::sticker(cr, tub, pal::wood, kOutlineSmall);
    for (double k : {0.26, 0.38}) {
        cairo_move_to(cr, cx - s * 0.4, cy + s * k);
        cairo_line_to(cr, cx + s * 0.4, cy + s * k);
    }
    stroke(cr, 2.5, pal::woodDark);
    cairo_restore(cr);
    circle(cr, cx, cy, s * 0.5);
    stroke(cr, kOutline);
}

// Text with a white halo and a dark outline, for reading on any background.
void logoText(cairo_t* cr, const char* text, double x, double baseline, double size, Color fill,
              double spacing = 0) {
    cairo_select_font_face(cr, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    auto path = [&] {
        double pen = x;
        char one[2] = {0, 0};
        for (const char* c = text; *c; ++c) {
            one[0] = *c;
            cairo_text_extents_t e;
            cairo_text_extents(cr, one, &e);
            cairo_move_to(cr, pen, baseline);
            cairo_text_path(cr, one);
            pen += e.x_advance + spacing;
        }
    };
    cairo_new_path(cr);
    path();
    strokeKeep(cr, size * 0.2, pal::white);
    strokeKeep(cr, size * 0.09, pal::outline);
    fillFlat(cr, fill);
}

void drawLogo(cairo_t* cr) {
    drawEmblem(cr, 58, 55, 96);
    logoText(cr, "Purlo", 118, 62, 50, pal::ginger, 1);
    logoText(cr, "STUDIO", 122, 94, 21, pal::teal, 5.5);
}

void build(Area& a) {
    Picture panel;
    panel.name = "spr_cautionPanel";
    panel.width = 520;
    panel.height = 300;
    panel.draw = [](cairo_t* cr, int) { drawCautionPanel(cr); };
    a.pictures.push_back(panel);

    // The game writes "OK" on it.
    a.pictures.push_back(
        ui::buttonPicture("spr_cautionOKbtn", 180, 70, pal::green, [](cairo_t* cr, const Rect& f) {
            sparkle(cr, f.x + f.w - 20, f.y + 14, 5, alpha(pal::white, 0.8));
        }));

    Picture logo = centredPicture("spr_studioLogo", 320, 110);
    logo.draw = [](cairo_t* cr, int) { drawLogo(cr); };
    a.pictures.push_back(logo);
}

}  // namespace

ARTGEN_AREA("caution", build, "ui_draw.h");

}  // namespace artgen
