/*
 * Runs the main menu as a panel entity that keeps the ids of what it puts on the screen.
 * GameState::isMainMenu drives its life: creating the panel sets the field to 1, and a button
 * closes the menu by writing 0, which the panel finds in its onStep and then destroys itself and
 * what it adopted. The grid of buttons comes and goes separately, because the goal panel takes its
 * place and createMainMenuButtons restores it afterwards. The exit, terms and banner buttons stay
 * alive meanwhile and hide by asking goalPanelOpen in their own onStep.
 */
#include "menus/main_menu.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "menus/goal.h"
#include "menus/menu_art.h"
#include "menus/menu_common.h"
#include "menus/menu_kinds.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "state/settings.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/hint.h"

namespace purlo {

namespace {

// The room between the two stars of the menu's title plate.
constexpr double kLevelLineWidth = 250;
// The paw on the upgrade button, at its lower right corner clear of the label.
constexpr double kUpgradePawDX = 104, kUpgradePawDY = 20;

obj_mainMenu* liveMenu() {
    return rt().findFirstAs<obj_mainMenu>(kMainMenuKind);
}

// Works from ids, not pointers, so an entity already destroyed by other means is passed over when
// its id finds nothing.
void destroyIds(const std::vector<long long>& ids) {
    for (long long id : ids)
        if (Entity* e = rt().byId(id)) e->destroy();
}

// The level is rounded and counts from 1 while the achievements list counts from 0: level 3 takes
// the name at index 2. A level of 0, or one past the end of the list, gives the bare "LV." text
// without a name.
std::string levelLine() {
    const GameState& g = gs();
    const long long level = static_cast<long long>(std::llround(g.achievementLevel));
    std::string line = "LV." + std::to_string(level);
    if (level >= 1 && level <= static_cast<long long>(g.achievements.size()))
        line += " " + g.achievements[static_cast<std::size_t>(level - 1)].name;
    return line;
}

}  // namespace

// --- The menu panel ------------------------------------------------------------

void obj_mainMenu::onCreate() {
    GameState& g = gs();
    g.isMainMenu = 1;
    x = kMenuX;
    y = kMenuY;
    depth = kMenuDepth;
    sprite = art::kMenuPanel;
    createMainMenuButtons();
    // The lower left place holds one button: the terms on iOS, the exit button on the other
    // platforms.
    if (rt().platform != PlatformId::Ios)
        adopt(rt().create("obj_gameEndBtn", kMenuColLeft, kMenuBottomRow, kMenuButtonDepth));
    else
        adopt(rt().create("obj_gameTermsBtn", kMenuColLeft, kMenuBottomRow, kMenuTopDepth));
    adopt(rt().create("obj_bannerButton", kMenuColRight, kMenuBottomRow, kBannerDepth));
    g.isSetting = 0;
}

void obj_mainMenu::onStep() {
    // Closing is only a request through isMainMenu, so code that clears it needs no pointer to the
    // panel.
    if (gs().isMainMenu == 0) destroy();
}

void obj_mainMenu::onDestroy() {
    destroyIds(owned_);
    owned_.clear();
    // The goal panel may have been opened by someone else; with no other
    // menu on the screen it goes too.
    if (rt().instanceCount(kMainMenuKind, [this](Entity& e) { return &e != this; }) == 0)
        for (const char* k : {kGoalPanelKind, kGoalOkKind}) rt().destroyAll(k);
}

void obj_mainMenu::onDraw() {
    drawSelf();
    scr_descSmallStyle();
    // Long titles are narrowed (not lowered) to stay between the stars of
    // the title plate.
    const std::string line = levelLine();
    const double w = rt().textWidth(line);
    drawLabel(x + 278, y + 150, line, w > kLevelLineWidth ? kLevelLineWidth / w : 1, 1);
}

void obj_mainMenu::adopt(Entity* e) {
    if (e) owned_.push_back(e->id);
}

// Looks for the kinds on the screen, not in owned_, which may still hold ids of buttons that
// destroyMainMenuButtons has removed.
bool obj_mainMenu::hasButtons() const {
    for (const char* k : kMainMenuButtonKinds)
        if (rt().instanceExists(k)) return true;
    return false;
}

// --- Public entry points ---------------------------------------------------------

void createMainMenuButtons() {
    obj_mainMenu* menu = liveMenu();
    // Without a panel there is nothing to own the buttons, and a second set must not be laid over
    // the first.
    if (!menu || menu->hasButtons()) return;
    // The options and the goal panel stand in the buttons' place until closed.
    if (rt().instanceExists("obj_optionBack") || goalPanelOpen()) return;
    struct Place {
        const char* kind;
        double x, y;
    };
    static constexpr Place places[] = {
        {"obj_shopBtn", kMenuColLeft, kMenuRow1},  {"obj_restRoomBtn", kMenuColRight, kMenuRow1},
        {"obj_dogamBtn", kMenuColLeft, kMenuRow2}, {"obj_goalBtn", kMenuColRight, kMenuRow2},
        {"obj_helpBtn", kMenuColLeft, kMenuRow3},  {"obj_optionBtn", kMenuColRight, kMenuRow3},
    };
    for (const Place& p : places) menu->adopt(rt().create(p.kind, p.x, p.y, kMenuButtonDepth));
}

void menuAdopt(Entity* e) {
    if (obj_mainMenu* menu = liveMenu()) menu->adopt(e);
}

void destroyMainMenuButtons() {
    // The ids stay in the panel's owned_ list; destroyIds copes with them later.
    for (const char* k : kMainMenuButtonKinds) rt().destroyAll(k);
}

// --- Menu buttons -------------------------------------------------------------------

void obj_labelledMenuBtn::onDraw() {
    drawButton();
    scr_menuBtnStyle();
    const double dy = frame >= 1 ? 3 : 0;
    // Centred on the space right of the icon badge.
    drawFittedLabel(x + art::kBadgeLabelShift, y + dy, langText(label()), 150);
}

void obj_shopBtn::onCreate() {
    ojb_superMenuBtn::onCreate();
    // Any location other than 0 counts as 1, so an unexpected value still gives one of two places.
    toRoom = screenAtLocation(ScreenRole::Shop, gs().shopRoomLocation == 0 ? 0 : 1);
}

void obj_restRoomBtn::onCreate() {
    ojb_superMenuBtn::onCreate();
    toRoom = upgradeScreenFor(gs().currentRoom);
}

void obj_restRoomBtn::onDraw() {
    obj_labelledMenuBtn::onDraw();
    // From an empty Lounge 2 the paw shows the way to its facilities.
    if (gs().currentRoom == kScreenRestRoom2 && restRoom2StandsEmpty())
        drawTapPaw(x + kUpgradePawDX, y + kUpgradePawDY);
}

void obj_dogamBtn::onCreate() {
    ojb_superMenuBtn::onCreate();
    toRoom = screenAtLocation(ScreenRole::Book, gs().dogamRoomLocation == 0 ? 0 : 1);
}

void obj_helpBtn::onCreate() {
    ojb_superMenuBtn::onCreate();
    sprite = art::kMenuHelpBtn;
    toRoom = kHelpScreen;
}

void obj_goalBtn::onCreate() {
    ojb_superMenuBtn::onCreate();
    toRoom.clear();
}

bool obj_goalBtn::available() const {
    return true;
}

void obj_goalBtn::onClick() {
    // The place is taken from this button's own y before the menu buttons are removed. With y at
    // 400 the panel stands at 515 and its OK button at 585.
    const double gx = kMenuX + 278, gy = y + 115;
    destroyMainMenuButtons();
    // Adopted so that closing the menu takes the goal panel and its OK button away too.
    menuAdopt(rt().create(kGoalPanelKind, gx, gy, kMenuTopDepth));
    menuAdopt(rt().create(kGoalOkKind, gx, gy + 70, kMenuTopDepth - 1));
}

void obj_optionBtn::onCreate() {
    ojb_superMenuBtn::onCreate();
    sprite = art::kMenuOptionBtn;
    toRoom.clear();
}

void obj_optionBtn::onClick() {
    openOptions();
}

// --- Game end, terms and banner ---------------------------------------------------------

void obj_gameEndBtn::onCreate() {
    obj_superBtn::onCreate();
    sprite = art::kMenuEndBtn;
    visible = rt().platform != PlatformId::Ios;
}

bool goalPanelOpen() {
    return rt().instanceExists(kGoalPanelKind);
}

void obj_gameEndBtn::onStep() {
    visible = rt().platform != PlatformId::Ios && !goalPanelOpen();
}

void obj_gameEndBtn::onClick() {
    if (rt().platform == PlatformId::Ios) return;
    // Minimising leaves the program running, so the menu is told to close before the player comes
    // back to it.
    gs().isMainMenu = 0;
    if (rt().platform == PlatformId::Android)
        rt().system().minimise();
    else
        rt().system().quit();
}

void obj_gameEndBtn::onDraw() {
    drawButton();
    scr_menuBtnStyle();
    drawFittedLabel(x + art::kBadgeLabelShift, y + (frame >= 1 ? 3 : 0), langText(15), 150, 0.8);
}

bool obj_termsBtnBase::shown() const {
    // All three conditions must hold; system() names the one platform a derived button serves.
    return gs().langCode == 1 && gs().isSetting != 0 && rt().platform == system();
}

void obj_termsBtnBase::onCreate() {
    obj_superBtn::onCreate();
    sprite = art::kMenuTermsBtn;
    visible = shown();
}

void obj_termsBtnBase::onStep() {
    visible = shown() && !goalPanelOpen();
}

void obj_termsBtnBase::onClick() {
    if (!shown()) return;
    gs().isMainMenu = 0;
    const std::string url = settingText("termsUrl");
    if (!url.empty()) rt().system().openUrl(url);
}

void obj_termsBtnBase::onDraw() {
    if (!shown()) return;
    drawButton();
    scr_menuBtnStyle();
    // A fixed string is enough here, since shown() admits a single langCode.
    drawFittedLabel(x + art::kBadgeLabelShift, y + (frame >= 1 ? 3 : 0), "이용약관", 150, 0.8);
}

void obj_bannerButton::onCreate() {
    obj_superBtn::onCreate();
    // Picked once per button and kept, because the same number chooses the picture here and the
    // promotedGames entry in onClick; the two orders must agree.
    selected = rt().rng.irandom(1);
    sprite = selected == 0 ? art::kBanner0 : art::kBanner1;
}

void obj_bannerButton::onStep() {
    visible = !goalPanelOpen();
}

// Gives an empty string whenever the settings have no usable link, and onClick then opens nothing.
// With one game listed, selected 1 fails the range test (1 >= 1) and ends that way, as does any
// platform but Android and iOS.
std::string promotedStoreUrl(int selected, PlatformId platform) {
    const char* key = platform == PlatformId::Android ? "android"
                      : platform == PlatformId::Ios   ? "ios"
                                                      : nullptr;
    if (!key) return {};
    const nlohmann::json& settings = rt().settings;
    auto it = settings.find("promotedGames");
    if (it == settings.end()) return {};
    const nlohmann::json& games = *it;
    if (!games.is_array() || selected < 0 || selected >= static_cast<int>(games.size())) return {};
    const nlohmann::json& game = games[static_cast<std::size_t>(selected)];
    // The key is tested before it is read because operator[] on a const json object must not be
    // given a missing key.
    if (!game.is_object() || !game.contains(key) || !game[key].is_string()) return {};
    return game[key].get<std::string>();
}

void obj_bannerButton::onClick() {
    const std::string url = promotedStoreUrl(selected, rt().platform);
    if (!url.empty()) rt().system().openUrl(url);
}

void obj_bannerButton::dumpFields(nlohmann::json& out) const {
    obj_superBtn::dumpFields(out);
    out["selected"] = selected;
}

}  // namespace purlo
