// The upgrade screens' own pictures: the tall row card, the row button in its
// looks, the bought stamps in the player's language, the chain arrows of the
// header and the notice panel of an area that is not open yet.
//
// Picture conventions:
//   spr_upgradeBlock: 576 x 222 row card, origin (0, 0) at the row's top left
//     (rows stand 230 apart). The icon slot is centred at (92, 112); the name
//     runs from x 176 on the upper band, the price and reputation lines under it.
//   spr_upgradeOK: 176 x 72 button, origin at the centre; frames 0 normal
//     (buy, select), 1 dimmed (too dear, or owned), 2 pressed.
//   spr_upgradeInUse: the same size, the owned option in use: frames 0 and 1
//     the in-use look, 2 pressed.
//   spr_boughtStamp_<code>: 150 x 80 stamps laid over a bought row's button,
//     origin at the centre, one per language group: ko, en, ja, zh, es (Spanish
//     and Portuguese), ru, vi, ms (Malay and Indonesian).
//   spr_upgradeArrowLeft / Right: 72 x 72 round header buttons, frames 0
//     normal, 1 pressed.
//   spr_upgradeNotice: 500 x 420 panel, origin at the centre; the game writes
//     the notice on its field (centred, 380 wide, 220 high, from y -60 to 160 around the centre).
#include <string>

#include "registry.h"
#include "text_art.h"
#include "ui_draw.h"

namespace artgen {
namespace {

using ui::Rect;

constexpr int kRowW = 576, kRowH = 222;
constexpr int kBtnW = 176, kBtnH = 72;

void drawRow(cairo_t* cr) {
    const Rect card{10, 6, kRowW - 20.0, kRowH - 14.0};
    roundRect(cr, card.x + 4, card.y + 6, card.w, card.h, 26);
    fillFlat(cr, alpha(pal::outline, 0.2));
    roundRect(cr, card.x, card.y, card.w, card.h, 26);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, pal::cream, 0.2, 0.08);
    // The icon's window: a soft sky-blue well.
    roundRect(cr, 24, 28, 136, 168, 22);
    fillShadedKeep(cr, mix(pal::white, pal::sky, 0.35), 0.2, 0.05);
    stroke(cr, kInnerLine, alpha(pal::outline, 0.5));
    // A quiet band under the name, where the price and reputation stand.
    roundRect(cr, 176, 90, 372, 104, 18);
    fillFlat(cr, alpha(pal::sand, 0.45));
    ui::dots(cr, {176, 90, 372, 104}, 22, 2.2, alpha(pal::white, 0.5));
}

Picture button(const char* name, Color base, bool inUse) {
    Picture p = ui::buttonFrame(name, kBtnW, kBtnH);
    p.frames = 3;
    p.draw = [=](cairo_t* cr, int frame) {
        const bool dim = !inUse && frame == 1;
        const Rect f = ui::button(cr, kBtnW, kBtnH, dim ? pal::grey : base, frame == 2);
        if (inUse) {
            // A check badge at the left end; the label sits to its right.
            const double cx = f.x + 22, cy = f.cy();
            ui::badge(cr, cx, cy, 14, pal::white);
            ui::iconCheck(cr, cx, cy, 18, pal::leaf);
        }
    };
    return p;
}

struct Stamp {
    const char* code;
    Face face;
    const char* text;
};

const Stamp kStamps[] = {
    {"ko", faces::korean, "구매 완료"},  {"en", faces::latin, "OWNED"},
    {"ja", faces::japanese, "購入済み"}, {"zh", faces::chinese, "已购买"},
    {"es", faces::latin, "COMPRADO"},    {"ru", faces::latin, "КУПЛЕНО"},
    {"vi", faces::latin, "ĐÃ MUA"},      {"ms", faces::latin, "DIBELI"},
};

// A rubber stamp, slightly tilted, in cherry ink with a double rim.
void drawStamp(cairo_t* cr, const Stamp& s) {
    cairo_save(cr);
    cairo_translate(cr, 75, 40);
    cairo_rotate(cr, -0.14);
    const Color ink = alpha(pal::cherry, 0.92);
    roundRect(cr, -66, -28, 132, 56, 14);
    fillFlat(cr, alpha(pal::white, 0.75));
    roundRect(cr, -66, -28, 132, 56, 14);
    stroke(cr, 4.5, ink);
    roundRect(cr, -59, -21, 118, 42, 9);
    stroke(cr, 1.8, ink);
    Lettering l;
    l.face = s.face;
    l.size = 26;
    l.fill = ink;
    l.align = 1;
    shrinkToFit(l, s.text, 104);
    drawLettering(cr, l, 0, 1, s.text);
    cairo_restore(cr);
}

Picture arrow(const char* name, int dir) {
    Picture p = ui::buttonFrame(name, 72, 72);
    p.draw = [=](cairo_t* cr, int frame) {
        const Rect f = ui::button(cr, 72, 72, pal::orange, frame == 1, 30);
        ui::iconArrow(cr, f.cx(), f.cy(), 34, dir);
    };
    return p;
}

void drawNotice(cairo_t* cr) {
    ui::panel(cr, {10, 10, 480, 400}, 34, pal::wood, pal::cream, 14);
    // A closed sign hanging at the top of the field.
    Figure f(kOutline);
    f.part([](cairo_t* c) { roundRect(c, 200, 38, 100, 44, 10); }, pal::rose);
    f.custom([](cairo_t* c) {
        cairo_move_to(c, 214, 40);
        cairo_line_to(c, 250, 20);
        cairo_line_to(c, 286, 40);
        stroke(c, 2.4, pal::outline);
        circle(c, 250, 20, 4);
        fillFlat(c, pal::gold);
        ui::pawPrint(c, 250, 60, 24, pal::white);
    });
    f.render(cr);
}

void build(Area& a) {
    for (const Stamp& s : kStamps) requireGlyphs(s.face, s.text);
    Picture row;
    row.name = "spr_upgradeBlock";
    row.width = kRowW;
    row.height = kRowH;
    row.draw = [](cairo_t* cr, int) { drawRow(cr); };
    a.pictures.push_back(std::move(row));
    a.pictures.push_back(button("spr_upgradeOK", pal::green, false));
    a.pictures.push_back(button("spr_upgradeInUse", pal::blue, true));
    for (const Stamp& s : kStamps) {
        const std::string name = std::string("spr_boughtStamp_") + s.code;
        Picture p = centredPicture("", 150, 80);
        p.name = name;
        p.draw = [&s](cairo_t* cr, int) { drawStamp(cr, s); };
        a.pictures.push_back(std::move(p));
    }
    a.pictures.push_back(arrow("spr_upgradeArrowLeft", -1));
    a.pictures.push_back(arrow("spr_upgradeArrowRight", 1));
    Picture notice = centredPicture("spr_upgradeNotice", 500, 420);
    notice.draw = [](cairo_t* cr, int) { drawNotice(cr); };
    a.pictures.push_back(std::move(notice));
}

}  // namespace

ARTGEN_AREA("upgrade", build, "ui_draw.h", "text_art.h", "text_art.cpp");

}  // namespace artgen
