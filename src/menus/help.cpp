// The help screen (first-run and detailed pages) and the bath help overlay.
#include <algorithm>
#include <string>
#include <vector>

#include "menus/menu_art.h"
#include "menus/menu_common.h"
#include "menus/menu_kinds.h"
#include "platform/runtime.h"
#include "save/save.h"
#include "state/game_state.h"
#include "text/fonts.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/labels.h"

namespace purlo {

namespace {

constexpr int kHelpPages = 6;
constexpr double kHelpX = 10, kHelpY = 172;
// The text pages, relative to the panel: the heading on the ribbon, the page
// counter in the corner, the illustration under the ribbon and the text,
// centred, under the illustration.
constexpr double kPanelCX = 278, kHeadingDy = 52, kHeadingWidth = 250;
constexpr double kBadgeDx = 498, kBadgeDy = 54;
constexpr double kSceneDy = 92, kSceneScale = 0.74, kSceneHeight = 254;
constexpr double kTextDy = kSceneDy + kSceneHeight * kSceneScale + 14;
constexpr double kLineSep = 30, kLineWidth = 470;
// The OK button, relative to the panel, and the least room kept between the
// text and the top of the button.
constexpr double kOkDx = 281, kOkDy = 587, kOkGap = 6;
// A text too tall for its room is drawn smaller, down to this share of its
// size, and wraps at the same width on the screen.
constexpr double kLeastTextScale = 0.7, kTextScaleStep = 0.02;
// The heading of the first-run pages ("How to Play").
constexpr int kFirstHeading = 40;

struct DetailPage {
    int heading;
    std::vector<int> body;
};

const std::vector<int> kFirstTexts[kHelpPages] = {
    {41}, {42}, {43, 44}, {45, 46, 47}, {48}, {49, 50, 51},
};

const DetailPage kDetailTexts[kHelpPages] = {
    {40, {60, 61}}, {40, {62, 63}},    {11, {55, 56, 57}},
    {11, {58, 59}}, {6, {64, 65, 66}}, {6, {52, 53, 54}},
};

bool isCjk(int langCode) {
    return langCode == 1 || langCode == 3 || langCode == 4 || langCode == 11;
}

// One help text with its authored line breaks, up to a line wider than the
// text column in the current font: from there the column wraps the rest of
// the text, so the wrapped line's last words run on instead of standing alone.
std::string fittedText(int t) {
    const std::string& text = langText(t);
    const bool cjk = isCjk(gs().langCode);
    std::string out;
    std::size_t start = 0;
    bool rewrap = false;
    while (true) {
        const std::size_t end = text.find('#', start);
        const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        out += line;
        if (end == std::string::npos) break;
        rewrap = rewrap || rt().textWidth(line) > kLineWidth;
        if (!rewrap)
            out += '#';
        else if (!cjk && !line.empty() && line.back() != ' ')
            out += ' ';
        start = end + 1;
    }
    return out;
}

std::string joinLines(const std::vector<int>& texts) {
    std::string out;
    for (int t : texts) {
        if (!out.empty()) out += '#';
        out += fittedText(t);
    }
    return out;
}

// The page texts hang from their top line, centred, in the normal or the small style.
void helpTextStyle(bool small = false) {
    if (small)
        scr_descSmallStyle();
    else
        scr_descNormalStyle();
    rt().drawState.valign = VAlign::Top;
}

void drawHeading(int text) {
    scr_menuBtnStyle();
    drawFittedLabel(kHelpX + kPanelCX, kHelpY + kHeadingDy, langText(text), kHeadingWidth);
}

// The outline of the page texts: thinner than the labels' so that body text
// keeps its letters open; thinner still in the small style.
constexpr double kHelpOutline = 3, kHelpSmallOutline = 2;

// The lowest y a page text may reach: just above the OK button.
double textBottom() {
    const SpriteInfo* ok = rt().spriteInfo(art::kHelpOK);
    const double okTop = kHelpY + kOkDy - (ok ? ok->yorigin - ok->bbox.top : 0);
    return okTop - kOkGap;
}

// The lines' separation in the current font: CJK glyphs fill their whole
// size, so their lines stand apart by the size and both outlines, with a
// little air, where that is more than the usual separation.
double lineSep(double outline) {
    constexpr double kAir = 2;
    const FontSpec* f = gameFont(rt().drawState.font);
    if (!f || !isCjk(gs().langCode)) return kLineSep;
    return std::max(kLineSep, f->pixelSize + 2 * outline + kAir);
}

// The height of `text` wrapped at `width` in the current font.
double wrappedHeight(const std::string& text, double width, double sep) {
    double w = 0, h = 0;
    rt().renderer().measureText(rt().drawState.font, hashToLineBreaks(text), width, sep, w, h);
    return h;
}

// The text wrapped into the column under the picture, from y down to the OK
// button: at full size when it fits, else at the largest scale that fits.
void drawHelpText(double x, double y, const std::string& text, double outline = kHelpOutline) {
    const double room = textBottom() - y, sep = lineSep(outline);
    double scale = 1;
    while (scale > kLeastTextScale && wrappedHeight(text, kLineWidth / scale, sep) * scale > room)
        scale -= kTextScaleStep;
    if (scale >= 1)
        draw_text_outline_line(x, y, text, outline, kBlack, 8, sep, kLineWidth);
    else
        draw_text_outline_line_ext(x, y, text, outline, kBlack, 8, sep, kLineWidth / scale, scale,
                                   scale);
}

int clampPage(int page) {
    return std::clamp(page, 0, kHelpPages - 1);
}

}  // namespace

void scr_showHelpFirstText(int page) {
    drawHeading(kFirstHeading);
    helpTextStyle();
    drawHelpText(kHelpX + kPanelCX, kHelpY + kTextDy, joinLines(kFirstTexts[clampPage(page)]));
}

void scr_showHelpDetailText(int page) {
    page = clampPage(page);
    const DetailPage& d = kDetailTexts[page];
    const double tx = kHelpX + kPanelCX, ty = kHelpY + kTextDy;
    const int lang = gs().langCode;
    drawHeading(d.heading);
    if (page == 2 && (lang == 9 || lang == 10)) {
        helpTextStyle(true);
        drawHelpText(tx, ty, joinLines(d.body), kHelpSmallOutline);
        return;
    }
    helpTextStyle();
    drawHelpText(tx, ty, joinLines(d.body));
}

std::string helpPagesPicture(int langCode, bool firstRun) {
    switch (langCode) {
        case 1:
            return firstRun ? "spr_firstHelp" : "spr_helpDetail";
        case 2:
            return firstRun ? "spr_firstHelp_en" : "spr_helpDetail_en";
        case 3:
            return firstRun ? "spr_firstHelp_ja" : "spr_helpDetail_ja";
        case 4:
            return firstRun ? "spr_firstHelp_china" : "spr_helpDetail_china";
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
            return {};
        default:
            return firstRun ? "spr_firstHelp_en" : "spr_helpDetail_en";
    }
}

// --- Help panel ------------------------------------------------------------------------

void obj_firstHelpPanel::onCreate() {
    x = kHelpX;
    y = kHelpY;
    imageIndex = 0;
    animSpeed = 0;
    solidHit = false;
    sprite = gs().langCode == 1 ? helpPagesPicture(1, gs().firstGame == 1) : art::kHelpPlain;
    rt().create("obj_firstHelpOKbtn", x + kOkDx, y + kOkDy, depth - 1);
}

void obj_firstHelpPanel::onDraw() {
    const int lang = gs().langCode;
    const bool first = gs().firstGame == 1;
    const int page = clampPage(imageIndex);
    const std::string pages = helpPagesPicture(lang, first);
    if (!pages.empty()) {
        if (lang != 1) rt().drawSprite(art::kHelpPlain, 0, x, y);
        rt().drawSprite(pages, page, x, y);
        return;
    }
    // The same illustrated page with the texts of the player's language.
    Runtime& r = rt();
    r.drawSprite(art::kHelpTextPanel, 0, x, y);
    r.drawSprite(art::kHelpPageBadge, page, x + kBadgeDx, y + kBadgeDy);
    r.drawSprite(art::kHelpScene, first ? page : kHelpPages + page, x + kPanelCX, y + kSceneDy,
                 kSceneScale, kSceneScale);
    if (first)
        scr_showHelpFirstText(page);
    else
        scr_showHelpDetailText(page);
}

void obj_firstHelpPanel::dumpFields(nlohmann::json& out) const {
    out["imageIndex"] = imageIndex;
}

void obj_firstHelpOKbtn::onCreate() {
    obj_superBtn::onCreate();
    sprite = art::kHelpOK;
    Entity* panel = rt().findFirst("obj_firstHelpPanel");
    helpID = panel ? panel->id : -1;
}

void obj_firstHelpOKbtn::onClick() {
    auto* panel = rt().byIdAs<obj_firstHelpPanel>(helpID);
    if (!panel) {
        // The bath help overlay has no pages: its OK closes it.
        rt().destroyAll(kHelpBathMenuKind);
        return;
    }
    if (panel->imageIndex >= kHelpPages) return;  // already leaving
    panel->imageIndex += 1;
    if (panel->imageIndex >= kHelpPages) {
        rt().gotoScreen(kScreenBath);
        gs().firstGame = 0;
        scr_gameSave();
    }
}

void obj_firstHelpOKbtn::onDraw() {
    drawButton();
    scr_menuBtnStyle();
    drawLabel(x, y + (frame >= 1 ? 3 : 0), "OK", 0.9, 0.9);
}

void obj_firstHelpOKbtn::dumpFields(nlohmann::json& out) const {
    obj_superBtn::dumpFields(out);
    out["helpID"] = helpID;
}

// --- Bath help overlay ------------------------------------------------------------------

void obj_helpBathMenu::onCreate() {
    x = kHelpX;
    y = kHelpY;
    sprite = art::kHelpPlain;
    depth = kMenuDepth - 5;
    rt().create("obj_firstHelpOKbtn", x + 281, y + 577, depth - 1);
}

void obj_helpBathMenu::onDestroy() {
    gs().isMainMenu = 0;
    rt().forEach("obj_firstHelpOKbtn", [](Entity& e) {
        auto* ok = dynamic_cast<obj_firstHelpOKbtn*>(&e);
        if (ok && ok->helpID < 0) e.destroy();
    });
}

}  // namespace purlo
