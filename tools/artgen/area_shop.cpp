// The item shops and the collection books: the header behind the top bar
// and the title, the row cards, the buy and lucky-box buttons, the header's
// tab arrows and close button, the set and lucky-box pictures, the lucky-box
// result popup and the regular-guest badges of the books in four languages.
//
// Picture conventions:
//   spr_listHeader: 576 x 160, origin (0, 0); the top bar sits on its upper
//     band, the screen's title on the plate centred at y 115.
//   spr_shopBlock, spr_dogamBlock: 576 x 124 row cards, origin (0, 0) at the
//     row's top left; the picture slot is centred at (78, 60). Shop frames:
//     0 item row, 1 special offer; book frames: 0 known animal, 1 not found.
//   spr_shopOK, spr_luckyBoxOK: 160 x 66 buttons, origin at the centre,
//     frames 0 normal, 1 dimmed (too dear) or locked (no video), 2 pressed.
//   spr_listArrowLeft / Right, spr_shopCancel: 64 x 64 round header buttons,
//     frames 0 normal, 1 pressed.
//   spr_shopSet1, spr_shopSet10, spr_saunaShopSet1, spr_saunaShopSet10,
//     spr_shopLuckyBox: 104 x 104 offer pictures, origin at the centre.
//   spr_luckyPopup: 500 x 340 panel, origin (0, 0); the title on the ribbon
//     at (250, 29), 230 wide between its stars, the prize around (250, 150),
//     the line at y 238, the OK button at (250, 300).
//   spr_dogamRegular_*, spr_dogamNotYet_*: 112 x 40 ribbons, origin at the
//     centre, one per language (ko, en, ja, zh).
#include <cmath>
#include <string>

#include "registry.h"
#include "text_art.h"
#include "ui_draw.h"

namespace artgen {
namespace {

using ui::Rect;

// --- Header and rows ---------------------------------------------------------------

void drawHeader(cairo_t* cr) {
    const double W = 576;
    // The band behind the top bar and the title plate: warm wood with a
    // cream lower edge the list slides under.
    cairo_rectangle(cr, 0, 0, W, 150);
    fillVertical(cr, 0, 150, {{0, lighten(pal::wood, 0.15)}, {1, pal::wood}});
    Rand rnd(11);
    for (int i = 0; i < 9; ++i) {
        const double y = 8 + i * 16 + rnd.uniform(-3, 3);
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, 180, y + rnd.uniform(-4, 4), 380, y + rnd.uniform(-4, 4), W, y);
    }
    stroke(cr, 1.4, alpha(pal::woodDark, 0.35));
    // Cream trim and a soft shadow falling onto the list.
    cairo_rectangle(cr, 0, 142, W, 10);
    fillFlatKeep(cr, pal::cream);
    stroke(cr, 0);
    line(cr, 0, 142, W, 142, kInnerLine, darken(pal::wood, 0.3));
    line(cr, 0, 152, W, 152, kOutline, pal::outline);
    cairo_rectangle(cr, 0, 154, W, 6);
    fillVertical(cr, 154, 160, {{0, alpha(pal::outline, 0.3)}, {1, alpha(pal::outline, 0)}});
    // The title plate.
    const Rect plate{118, 84, 340, 62};
    ui::panel(cr, plate, 24, pal::rose, lighten(pal::pink, 0.35), 7);
    for (double side : {-1.0, 1.0}) {
        star(cr, W / 2 + side * 150, 115, 9, 4, 5, 0);
        strokeKeep(cr, kOutlineSmall * 2);
        fillShaded(cr, pal::lemon, 0.3, 0.12);
    }
}

// A row card: a rounded field in a rim, with a round slot for the picture.
void drawCard(cairo_t* cr, Color rim, Color field, Color slot) {
    const Rect card{14, 5, 548, 112};
    ui::panel(cr, card, 22, rim, field, 7);
    circle(cr, 78, 60, 45);
    fillShadedKeep(cr, slot, 0.2, 0.06);
    stroke(cr, kInnerLine, alpha(darken(rim, 0.3), 0.8));
    ui::dots(cr, Rect{150, 16, 220, 90}, 22, 1.6, alpha(pal::white, 0.35));
}

Picture rowPicture(const char* name, std::function<void(cairo_t*, int)> draw) {
    Picture p;
    p.name = name;
    p.frames = 2;
    p.width = 576;
    p.height = 124;
    p.draw = std::move(draw);
    p.bbox = Box{14, 5, 562, 117};
    return p;
}

// --- Buttons -----------------------------------------------------------------------

// A list button: 0 normal, 1 dimmed or locked, 2 pressed. `badge` draws the
// small icon at the face's left end of frames 0 and 2 (`locked` that of 1).
Picture listButton(const char* name, Color base, ui::FaceFn badge, ui::FaceFn locked) {
    Picture p = ui::buttonFrame(name, 160, 66);
    p.frames = 3;
    p.draw = [=](cairo_t* cr, int frame) {
        const bool dim = frame == 1;
        const Rect f = ui::button(cr, 160, 66, dim ? pal::grey : base, frame == 2);
        if (dim && locked) locked(cr, f);
        if (!dim && badge) badge(cr, f);
    };
    return p;
}

void playBadge(cairo_t* cr, const Rect& f) {
    const double cx = f.x + 20, cy = f.cy();
    ui::badge(cr, cx, cy, 13, pal::white);
    roundPolygon(cr, {{cx - 4, cy - 7}, {cx + 7, cy}, {cx - 4, cy + 7}}, 1.5);
    fillFlat(cr, pal::fox);
}

void lockBadge(cairo_t* cr, const Rect& f) {
    const double cx = f.x + 20, cy = f.cy();
    ui::badge(cr, cx, cy, 13, pal::silver);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 2, 4.5, kPi, 0);
    stroke(cr, 2.2, pal::slate);
    roundRect(cr, cx - 6.5, cy - 2, 13, 10, 2);
    fillFlat(cr, pal::slate);
}

Picture roundButton(const char* name, Color base, ui::FaceFn icon) {
    Picture p = ui::buttonFrame(name, 64, 64);
    p.draw = [=](cairo_t* cr, int frame) {
        const Rect f = ui::button(cr, 64, 64, base, frame == 1, 26);
        icon(cr, f);
    };
    return p;
}

// --- Offers ------------------------------------------------------------------------

// A wooden crate standing at the bottom of a 104 frame, `w` wide.
void crate(cairo_t* cr, double cx, double w, Color plank) {
    const double top = 56, bottom = 96;
    roundRect(cr, cx - w / 2, top, w, bottom - top, 6);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, plank, 0.25, 0.12);
    for (double y : {top + 13.0, top + 26.0}) {
        cairo_move_to(cr, cx - w / 2 + 3, y);
        cairo_line_to(cr, cx + w / 2 - 3, y);
    }
    stroke(cr, kInnerLine, darken(plank, 0.35));
    for (double x : {cx - w / 2 + 8, cx + w / 2 - 8}) {
        circle(cr, x, top + 6, 1.8);
        circle(cr, x, bottom - 6, 1.8);
    }
    fillFlat(cr, darken(plank, 0.5));
}

void bottle(cairo_t* cr, double cx, double base, double h, Color body, Color cap) {
    Figure f;
    f.part([=](cairo_t* c) { roundRect(c, cx - 9, base - h, 18, h, 6); }, body);
    f.part([=](cairo_t* c) { roundRect(c, cx - 6, base - h - 7, 12, 9, 3); }, cap);
    f.render(cr);
    shine(cr, cx - 4, base - h + 10, 2.5, 7, 0, 0.6);
}

void towelRoll(cairo_t* cr, double cx, double cy, Color c) {
    Figure f;
    f.part([=](cairo_t* p) { roundRect(p, cx - 18, cy - 11, 36, 22, 10); }, c);
    f.part([=](cairo_t* p) { ellipse(p, cx + 15, cy, 6, 11); }, lighten(c, 0.3), kInnerLine);
    f.render(cr);
    cairo_move_to(cr, cx - 8, cy - 11);
    cairo_line_to(cr, cx - 8, cy + 11);
    stroke(cr, 1.5, darken(c, 0.2));
}

void soapBar(cairo_t* cr, double cx, double cy, Color c) {
    roundRect(cr, cx - 14, cy - 8, 28, 16, 6);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, c, 0.3, 0.1);
    shine(cr, cx - 6, cy - 3, 5, 2, -0.2, 0.6);
}

void egg(cairo_t* cr, double cx, double cy, double s) {
    ellipse(cr, cx, cy, 11 * s, 14 * s, 0.15);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, pal::cream, 0.3, 0.12);
    shine(cr, cx - 4 * s, cy - 5 * s, 3 * s, 4 * s);
}

void sweetPotato(cairo_t* cr, double cx, double cy, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    ellipse(cr, 0, 0, 22, 10);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, mix(pal::purple, pal::rose, 0.4), 0.25, 0.12);
    cairo_restore(cr);
}

void corn(cairo_t* cr, double cx, double cy) {
    Figure f;
    f.part([=](cairo_t* c) { ellipse(c, cx, cy, 9, 20); }, pal::lemon);
    f.part(
        [=](cairo_t* c) {
            cairo_move_to(c, cx - 2, cy + 20);
            cairo_curve_to(c, cx - 16, cy + 6, cx - 14, cy - 8, cx - 10, cy - 14);
            cairo_curve_to(c, cx - 6, cy, cx - 2, cy + 10, cx + 2, cy + 20);
            cairo_close_path(c);
        },
        pal::green);
    f.render(cr);
    for (int i = -2; i <= 2; ++i) circle(cr, cx + 2, cy + i * 6, 1.4);
    fillFlat(cr, alpha(pal::ginger, 0.8));
}

// A gold tag with a number on the crate.
void countTag(cairo_t* cr, double cx, double cy, const char* text) {
    circle(cr, cx, cy, 15);
    strokeKeep(cr, kOutlineSmall * 2);
    fillShaded(cr, pal::gold, 0.35, 0.12);
    ui::textPath(cr, text, cx, cy + 6, text[1] ? 15 : 18);
    strokeKeep(cr, 3, pal::outline);
    fillFlat(cr, pal::white);
}

// The crate of a set in front of what it holds: the set of ten's crate is
// wider and tied with a ribbon; a gold tag tells how many of each.
void setCrate(cairo_t* cr, bool ten, Color plank, Color ribbon) {
    crate(cr, 52, ten ? 88 : 76, plank);
    if (ten) {
        cairo_rectangle(cr, 46, 56, 12, 40);
        strokeKeep(cr, kInnerLine * 2);
        fillFlat(cr, ribbon);
    }
    countTag(cr, ten ? 84 : 80, 80, ten ? "10" : "1");
}

void bathSet(cairo_t* cr, bool ten) {
    if (ten) {
        bottle(cr, 30, 62, 34, pal::white, pal::sky);
        towelRoll(cr, 66, 44, pal::rose);
        bottle(cr, 78, 62, 28, pal::waterDeep, pal::white);
        soapBar(cr, 46, 50, pal::mint);
    } else {
        bottle(cr, 38, 62, 30, pal::white, pal::sky);
        towelRoll(cr, 66, 52, pal::rose);
    }
    setCrate(cr, ten, pal::wood, pal::red);
}

void saunaSet(cairo_t* cr, bool ten) {
    if (ten) {
        corn(cr, 28, 42);
        sweetPotato(cr, 60, 50, -0.3);
        egg(cr, 44, 48, 1);
        egg(cr, 78, 46, 0.9);
    } else {
        egg(cr, 40, 48, 1);
        sweetPotato(cr, 66, 52, -0.3);
    }
    setCrate(cr, ten, pal::woodDark, pal::teal);
}

// A gift box with a big question mark and sparkles around it.
void luckyBox(cairo_t* cr) {
    glow(cr, 52, 56, 20, 50, alpha(pal::lemon, 0.6));
    // Box and lid.
    Figure f;
    f.part([](cairo_t* c) { roundRect(c, 20, 46, 64, 48, 7); }, pal::rose);
    f.part([](cairo_t* c) { roundRect(c, 14, 34, 76, 18, 6); }, lighten(pal::rose, 0.15));
    f.part([](cairo_t* c) { cairo_rectangle(c, 14, 38, 76, 8); }, pal::gold, kInnerLine);
    // The bow.
    f.part([](cairo_t* c) { ellipse(c, 40, 26, 13, 9, 0.5); }, pal::gold);
    f.part([](cairo_t* c) { ellipse(c, 64, 26, 13, 9, -0.5); }, pal::gold);
    f.part([](cairo_t* c) { circle(c, 52, 30, 6); }, darken(pal::gold, 0.1));
    f.render(cr);
    shine(cr, 30, 42, 6, 2.5, 0, 0.55);
    ui::iconQuestion(cr, 52, 70, 30, pal::white);
    sparkle(cr, 14, 18, 9, pal::lemon);
    sparkle(cr, 90, 14, 7, pal::white);
    sparkle(cr, 94, 64, 6, pal::lemon);
}

Picture offerPicture(const char* name, std::function<void(cairo_t*)> draw) {
    Picture p = centredPicture(name, 104, 104);
    p.draw = [=](cairo_t* cr, int) { draw(cr); };
    return p;
}

// --- Lucky popup -------------------------------------------------------------------

void drawLuckyPopup(cairo_t* cr) {
    const Rect p{10, 30, 480, 300};
    ui::panel(cr, p, 34, pal::gold, pal::cream, 12);
    // Rays behind the prize.
    cairo_save(cr);
    roundRect(cr, p.x + 12, p.y + 12, p.w - 24, p.h - 24, 24);
    cairo_clip(cr);
    for (int i = 0; i < 16; ++i) {
        const double a = i * kTau / 16;
        cairo_move_to(cr, 250, 150);
        cairo_line_to(cr, 250 + 400 * std::cos(a), 150 + 400 * std::sin(a));
        cairo_line_to(cr, 250 + 400 * std::cos(a + 0.12), 150 + 400 * std::sin(a + 0.12));
        cairo_close_path(cr);
    }
    fillFlat(cr, alpha(pal::lemon, 0.35));
    glow(cr, 250, 150, 30, 90, alpha(pal::white, 0.8));
    cairo_restore(cr);
    // The ribbon at the top, with the box on it.
    const Rect ribbon{90, 6, 320, 46};
    roundRect(cr, ribbon.x, ribbon.y, ribbon.w, ribbon.h, 18);
    strokeKeep(cr, kOutline * 2);
    fillShaded(cr, pal::rose, 0.3, 0.12);
    for (double side : {-1.0, 1.0}) {
        star(cr, 250 + side * 138, 29, 10, 4.5, 5, 0);
        strokeKeep(cr, kOutlineSmall * 2);
        fillShaded(cr, pal::lemon, 0.3, 0.12);
    }
    // The line's band.
    roundRect(cr, 60, 212, 380, 52, 20);
    fillFlat(cr, alpha(pal::caramel, 0.55));
    Rand rnd(7);
    for (int i = 0; i < 14; ++i) {
        const double x = rnd.uniform(40, 460), y = rnd.uniform(70, 200);
        if (std::abs(x - 250) < 70) continue;
        sparkle(cr, x, y, rnd.uniform(4, 8), i % 2 ? pal::white : pal::lemon);
    }
}

// --- Badges ------------------------------------------------------------------------

struct BadgeText {
    const char* code;
    Face face;
    const char* regular;
    const char* notYet;
};

const BadgeText kBadges[] = {
    {"ko", faces::korean, "단골", "새 손님"},
    {"en", faces::rounded, "Regular", "New Face"},
    {"ja", faces::japanese, "常連", "はじめて"},
    {"zh", faces::chinese, "常客", "新客人"},
};

void drawBadge(cairo_t* cr, const BadgeText& b, bool regular) {
    const Color fill = regular ? pal::gold : pal::bluegrey;
    // Ribbon tails.
    for (double side : {-1.0, 1.0}) {
        const double x = 56 + side * 44;
        roundPolygon(
            cr, {{x, 12}, {x + side * 10, 12}, {x + side * 4, 20}, {x + side * 10, 30}, {x, 30}},
            2);
        strokeKeep(cr, kOutlineSmall * 2);
        fillFlat(cr, darken(fill, 0.2));
    }
    roundRect(cr, 10, 5, 92, 30, 14);
    strokeKeep(cr, kOutlineSmall * 2);
    fillShaded(cr, fill, 0.3, 0.12);
    if (regular) {
        star(cr, 21, 20, 6, 2.8, 5, 0);
        fillFlat(cr, pal::white);
    }
    Lettering l;
    l.face = b.face;
    l.size = 19;
    l.fill = pal::white;
    l.edge = pal::outline;
    l.edgeWidth = 2.6;
    l.align = 1;
    const std::string text = regular ? b.regular : b.notYet;
    shrinkToFit(l, text, regular ? 64 : 80);
    drawLettering(cr, l, regular ? 60 : 56, 20, text);
}

void build(Area& a) {
    for (const BadgeText& b : kBadges) {
        requireGlyphs(b.face, b.regular);
        requireGlyphs(b.face, b.notYet);
    }
    {
        Picture p;
        p.name = "spr_listHeader";
        p.width = 576;
        p.height = 160;
        p.draw = [](cairo_t* cr, int) { drawHeader(cr); };
        a.pictures.push_back(std::move(p));
    }
    a.pictures.push_back(rowPicture("spr_shopBlock", [](cairo_t* cr, int frame) {
        if (frame == 0)
            drawCard(cr, pal::wood, pal::cream, lighten(pal::sand, 0.3));
        else
            drawCard(cr, pal::rose, lighten(pal::pink, 0.45), pal::white);
    }));
    a.pictures.push_back(rowPicture("spr_dogamBlock", [](cairo_t* cr, int frame) {
        if (frame == 0)
            drawCard(cr, pal::teal, lighten(pal::mint, 0.55), lighten(pal::sky, 0.5));
        else
            drawCard(cr, pal::slate, pal::silver, lighten(pal::bluegrey, 0.3));
    }));
    a.pictures.push_back(listButton("spr_shopOK", pal::green, nullptr, nullptr));
    a.pictures.push_back(listButton("spr_luckyBoxOK", pal::orange, playBadge, lockBadge));
    a.pictures.push_back(roundButton(
        "spr_listArrowLeft", pal::teal,
        [](cairo_t* cr, const Rect& f) { ui::iconChevron(cr, f.cx(), f.cy(), 30, -1); }));
    a.pictures.push_back(roundButton(
        "spr_listArrowRight", pal::teal,
        [](cairo_t* cr, const Rect& f) { ui::iconChevron(cr, f.cx(), f.cy(), 30, 1); }));
    a.pictures.push_back(roundButton("spr_shopCancel", pal::rose, [](cairo_t* cr, const Rect& f) {
        ui::iconCross(cr, f.cx(), f.cy(), 34);
    }));
    a.pictures.push_back(offerPicture("spr_shopSet1", [](cairo_t* cr) { bathSet(cr, false); }));
    a.pictures.push_back(offerPicture("spr_shopSet10", [](cairo_t* cr) { bathSet(cr, true); }));
    a.pictures.push_back(
        offerPicture("spr_saunaShopSet1", [](cairo_t* cr) { saunaSet(cr, false); }));
    a.pictures.push_back(
        offerPicture("spr_saunaShopSet10", [](cairo_t* cr) { saunaSet(cr, true); }));
    a.pictures.push_back(offerPicture("spr_shopLuckyBox", luckyBox));
    {
        Picture p;
        p.name = "spr_luckyPopup";
        p.width = 500;
        p.height = 340;
        p.draw = [](cairo_t* cr, int) { drawLuckyPopup(cr); };
        a.pictures.push_back(std::move(p));
    }
    for (const BadgeText& b : kBadges)
        for (bool regular : {true, false}) {
            const std::string name =
                std::string(regular ? "spr_dogamRegular_" : "spr_dogamNotYet_") + b.code;
            Picture p = centredPicture(name.c_str(), 112, 40);
            p.draw = [b, regular](cairo_t* cr, int) { drawBadge(cr, b, regular); };
            a.pictures.push_back(std::move(p));
        }
}

}  // namespace

ARTGEN_AREA("shop", build, "ui_draw.h", "text_art.h", "text_art.cpp");

}  // namespace artgen
