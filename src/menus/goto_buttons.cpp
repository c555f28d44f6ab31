// The go-to buttons between the play screens, and the global placer that
// stands them on every play screen.
#include <algorithm>
#include <cmath>
#include <utility>

#include "menus/menu_art.h"
#include "menus/menu_common.h"
#include "menus/menu_kinds.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/levels.h"
#include "ui/play_layout.h"
#include "ui/toast.h"
#include "ui/topbar.h"

namespace purlo {

namespace {
// The label band across the button's face, in picture units (the drawn
// button is smaller by its scale).
constexpr double kLabelWidth = 100, kLabelHeight = 50;
// Two lines are drawn only when they read this much larger than one.
constexpr double kTwoLinesGain = 1.15;
// Lines of a two-line label stand this share of a line's height apart.
constexpr double kLineStep = 0.8;

// Over the seated animals and their wish bubbles, so that the buttons stay
// readable over any bath; a press on one is never an animal's.
constexpr double kGotoDepth = -1050;

// A level toast only passes by: a button under one is drawn in front of it
// and keeps its taps.
bool overlapsAny(const Entity& button, const char* kind) {
    if (!button.hasBox()) return false;
    const Rect mine = button.box();
    bool under = false;
    rt().forEach(kind, [&](Entity& e) {
        if (!under && e.hasBox() && e.box().overlaps(mine)) under = true;
    });
    return under;
}

// `text` broken in two at the space nearest its middle; empty without a
// space that leaves a word of kShortestLine bytes or more on each line (a
// room's number stays with its name).
constexpr std::size_t kShortestLine = 3;
std::pair<std::string, std::string> halves(const std::string& text) {
    const double middle = text.size() / 2.0;
    std::size_t best = std::string::npos;
    for (std::size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1)) {
        const bool both = i >= kShortestLine && text.size() - i - 1 >= kShortestLine;
        if (both && (best == std::string::npos || std::abs(i - middle) < std::abs(best - middle)))
            best = i;
    }
    if (best == std::string::npos) return {};
    return {text.substr(0, best), text.substr(best + 1)};
}

constexpr const char* kGotoBath = "obj_gotoBathBtn";
constexpr const char* kGotoRestRoom = "obj_gotoRestRoomBtn";
constexpr const char* kGotoRestRoom2 = "obj_gotoRestRoom2Btn";
constexpr const char* kGotoRestRoom3 = "obj_gotoRest3Btn";
constexpr const char* kGotoSauna = "obj_gotoSaunaBtn";

const GotoButtonRow kGotoButtons[] = {
    {.kind = kGotoBath,
     .picture = art::kGotoBath,
     .label = 5,
     .room = kScreenBath,
     .labelXScale = 0.9},
    {.kind = kGotoRestRoom,
     .picture = art::kGotoRestRoom,
     .label = 6,
     .room = kScreenRestRoom,
     .labelXScale = 0.5,
     .labelYScale = 0.9,
     .blockedByHelp = true},
    {.kind = kGotoRestRoom2,
     .picture = art::kGotoRestRoom2,
     .label = 111,
     .room = kScreenRestRoom2,
     .unlock = &GameState::restRoom2Unlock,
     .readyScreen = kScreenRestRoom2Ready,
     .labelXScale = 0.5,
     .labelYScale = 0.9,
     .blockedByHelp = true},
    {.kind = kGotoSauna,
     .picture = art::kGotoSauna,
     .label = 92,
     .room = kScreenSauna,
     .unlock = &GameState::saunaUnlock,
     .readyScreen = kScreenSaunaReady},
    {.kind = kGotoRestRoom3,
     .picture = art::kGotoRestRoom3,
     .label = 122,
     .room = kScreenRestRoom3,
     .unlock = &GameState::restRoom3Unlock,
     .readyScreen = kScreenRestRoom3Ready,
     .labelXScale = 0.5,
     .blockedByHelp = true},
};
}  // namespace

void obj_gotoBtn::onCreate() {
    obj_superBtn::onCreate();
    sprite = row_.picture;
}

std::string obj_gotoBtn::target() const {
    if (row_.unlock && gs().*row_.unlock != 1) return row_.readyScreen;
    return row_.room;
}

bool obj_gotoBtn::covered() const {
    // A popup (the level-up popup too) or the main menu stands alone:
    // nothing of the room's buttons beside it; nor does a button stick out
    // from under a picture laid over the room (the sauna's help).
    return mainMenuOpen() || rt().instanceExists(kSuperPopupKind) || rt().underShield(*this);
}

void obj_gotoBtn::onStep() {
    depth = overlapsAny(*this, kArchivementToastKind) ? kToastDepth - 1 : kGotoDepth;
}

void obj_gotoBtn::onPress() {
    if (covered()) return;
    obj_superBtn::onPress();
}

void obj_gotoBtn::onDraw() {
    if (covered()) return;
    drawButton();
    scr_descNormalStyle();
    const int lang = gs().langCode;
    const bool scaled = lang == 9 || lang == 10;
    const double xs = scaled ? row_.labelXScale : 1;
    const double ys = scaled ? row_.labelYScale : 1;
    const double room = kLabelWidth * xscale, tall = kLabelHeight * yscale;
    const double labelY = y + (-14 + (frame >= 1 ? 3 : 0)) * yscale;
    // One line, or two broken at a space when that reads larger; each as
    // large as the label band holds, never above the style's size.
    Runtime& r = rt();
    const std::string& text = langText(row_.label);
    const double lineH = std::max(1.0, r.textHeight(text));
    auto fit = [&](double width, double lines) {
        const double height = (1 + (lines - 1) * kLineStep) * lineH * ys;
        return std::min({1.0, room / std::max(1.0, width * xs), tall / height});
    };
    const double one = fit(r.textWidth(text), 1);
    const auto [first, second] = halves(text);
    const double two =
        first.empty() ? 0 : fit(std::max(r.textWidth(first), r.textWidth(second)), 2);
    if (two <= one * kTwoLinesGain) {
        drawLabel(x, labelY, text, xs * one, ys * one);
        return;
    }
    draw_text_outline_line_ext(x, labelY, first + "\n" + second, 4, kBlack, 8, lineH * kLineStep,
                               -1, xs * two, ys * two);
}

bool obj_gotoBtn::available() const {
    return screenBuilt(target());
}

void obj_gotoBtn::onClick() {
    if (row_.blockedByHelp && rt().instanceExists(kHelpBathMenuKind)) return;
    if (!available()) return;
    gs().isMainMenu = 0;
    rt().gotoScreen(target());
}

void obj_gotoBtn::dumpFields(nlohmann::json& out) const {
    obj_superBtn::dumpFields(out);
    out["toRoom"] = target();
    if (covered()) out["hidden"] = 1;
}

// --- Placement ------------------------------------------------------------------------

namespace {

struct GotoPlace {
    const char* screen;
    const char* kind;
    double x, y;
};

// One slim column on every play screen, against the right edge below the top
// bar; the rooms keep their pictures, seats and guests out of it (each
// button's box is kGotoColumnLeft .. the edge). The bath hall's buttons stand
// closer together, above its larger baths' seats.
constexpr double kGotoScale = kGotoColumnWidth / kGotoFaceWidth;
constexpr double kGotoX = kGotoColumnLeft + kGotoColumnWidth / 2;
constexpr double kGotoY1 = kGotoRows[0], kGotoY2 = kGotoRows[1], kGotoY3 = kGotoRows[2];
constexpr double kBathY1 = kBathGotoRows[0], kBathY2 = kBathGotoRows[1], kBathY3 = kBathGotoRows[2];
constexpr GotoPlace kPlaces[] = {
    {kScreenBath, kGotoRestRoom, kGotoX, kBathY1},
    {kScreenBath, kGotoRestRoom2, kGotoX, kBathY2},
    {kScreenBath, kGotoSauna, kGotoX, kBathY3},
    {kScreenSauna, kGotoBath, kGotoX, kGotoY1},
    {kScreenSauna, kGotoRestRoom, kGotoX, kGotoY2},
    // The sauna's opening screen leads back to the bath hall.
    {kScreenSaunaReady, kGotoBath, kGotoX, kGotoY1},
    {kScreenRestRoom, kGotoBath, kGotoX, kGotoY1},
    {kScreenRestRoom, kGotoRestRoom2, kGotoX, kGotoY2},
    {kScreenRestRoom, kGotoSauna, kGotoX, kGotoY3},
    {kScreenRestRoom2, kGotoBath, kGotoX, kGotoY1},
    {kScreenRestRoom2, kGotoRestRoom, kGotoX, kGotoY2},
    {kScreenRestRoom2, kGotoRestRoom3, kGotoX, kGotoY3},
    {kScreenRestRoom3, kGotoBath, kGotoX, kGotoY1},
    {kScreenRestRoom3, kGotoRestRoom, kGotoX, kGotoY2},
    {kScreenRestRoom3, kGotoRestRoom2, kGotoX, kGotoY3},
};

}  // namespace

void placeGotoButtons() {
    const std::string screen = rt().currentScreen();
    for (const GotoPlace& p : kPlaces) {
        if (screen != p.screen) continue;
        if (rt().instanceExists(p.kind)) continue;
        if (Entity* e = rt().create(p.kind, p.x, p.y, kGotoDepth))
            e->xscale = e->yscale = kGotoScale;
    }
}

void obj_gotoPlacer::onScreenStart() {
    placeGotoButtons();
}

void registerGotoButtons(Runtime& r) {
    for (const GotoButtonRow& row : kGotoButtons)
        r.registry.add(row.kind, kSuperBtnKind, row.picture,
                       [&row] { return std::make_unique<obj_gotoBtn>(row); }, {kClickSound});
}

}  // namespace purlo
