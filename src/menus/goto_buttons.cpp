// The go-to buttons between the play screens, and the global placer that
// stands them on every play screen.
#include "menus/menu_art.h"
#include "menus/menu_common.h"
#include "menus/menu_kinds.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "text/text_style.h"
#include "ui/levels.h"
#include "ui/toast.h"
#include "ui/topbar.h"

namespace purlo {

namespace {
constexpr double kLabelWidth = 112;  // inside the button's face

// The level-up popup stands over the right edge where the go-to buttons are;
// a button under it keeps out of its way (not drawn, no taps) until it is
// gone. A level toast only passes by: a button under one is drawn in front of
// it and keeps its taps.
constexpr const char* kCoveringKinds[] = {kLevelUpPopupKind};

// Over the seated animals and their wish bubbles, so that the buttons stay
// readable over any bath; a press on one is never an animal's.
constexpr double kGotoDepth = -1050;

bool overlapsAny(const Entity& button, const char* kind) {
    if (!button.hasBox()) return false;
    const Rect mine = button.box();
    bool under = false;
    rt().forEach(kind, [&](Entity& e) {
        if (!under && e.hasBox() && e.box().overlaps(mine)) under = true;
    });
    return under;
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
    for (const char* kind : kCoveringKinds)
        if (overlapsAny(*this, kind)) return true;
    return false;
}

void obj_gotoBtn::onStep() {
    depth = overlapsAny(*this, kArchivementToastKind) ? kToastDepth - 1 : kGotoDepth;
}

void obj_gotoBtn::onPress() {
    if (covered()) return;
    const double px = rt().pointerX(), py = rt().pointerY();
    bool onMenu = false;
    rt().forEach(kMainMenuKind,
                 [&](Entity& menu) { onMenu = onMenu || menu.containsPoint(px, py); });
    if (onMenu) return;
    obj_superBtn::onPress();
}

void obj_gotoBtn::onDraw() {
    if (covered()) return;
    drawButton();
    scr_descNormalStyle();
    const int lang = gs().langCode;
    const bool scaled = lang == 9 || lang == 10;
    // The label shrinks with the button.
    double xs = (scaled ? row_.labelXScale : 1) * xscale;
    double ys = (scaled ? row_.labelYScale : 1) * yscale;
    // Long names shrink to the width of a full-size button's face, so that
    // they stay on screen and readable (on a smaller button they reach a
    // little past its rim).
    const std::string& text = langText(row_.label);
    const double w = rt().textWidth(text) * xs;
    if (w > kLabelWidth) {
        xs *= kLabelWidth / w;
        ys *= kLabelWidth / w;
    }
    drawLabel(x, y + (-14 + (frame >= 1 ? 3 : 0)) * yscale, text, xs, ys);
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
}

// --- Placement ------------------------------------------------------------------------

namespace {

struct GotoPlace {
    const char* screen;
    const char* kind;
    double x, y;
    double scale = 1;
};

// Below the top bar, down the right edge (the bath hall's item tray holds the
// bottom of the screen, the bath its middle).
constexpr double kGotoX = 506, kGotoY1 = 150, kGotoY2 = 290, kGotoY3 = 430;
// The bath hall's column is drawn smaller and higher: at full size its third
// button would cover the right-hand seats of the larger baths (from 30 seats),
// whose animals could then be neither seen nor tapped.
constexpr double kBathScale = 0.8, kBathY1 = 112, kBathY2 = 208, kBathY3 = 304;
constexpr GotoPlace kPlaces[] = {
    {kScreenBath, kGotoRestRoom, kGotoX, kBathY1, kBathScale},
    {kScreenBath, kGotoRestRoom2, kGotoX, kBathY2, kBathScale},
    {kScreenBath, kGotoSauna, kGotoX, kBathY3, kBathScale},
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
        if (Entity* e = rt().create(p.kind, p.x, p.y, kGotoDepth)) e->xscale = e->yscale = p.scale;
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
