// The upgrade screens: their table rows, the skeleton every screen shares,
// the rows, the three button behaviours, the chain arrows and the notice
// panels (see upgrade.h).
#include "catalogue_screens/upgrade.h"

#include <algorithm>
#include <cmath>

#include "catalogue_screens/list_art.h"
#include "catalogue_screens/tube_rows.h"
#include "platform/runtime.h"
#include "save/save.h"
#include "state/safe_index.h"
#include "state/sauna_rules.h"
#include "text/lang.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/effects.h"
#include "ui/labels.h"
#include "ui/screens.h"
#include "ui/topbar.h"

namespace purlo {

namespace {

// --- Which rows each screen shows ----------------------------------------------------------

constexpr int kSwitchRow = 43;  // the costume show
// The door rows are named only here: isDoorRow makes them selectable on rest room 1's screen, and
// rest1Rows appends them after the switch row in this order.
constexpr int kDoorRows[] = {44, 45};

bool isDoorRow(int row) {
    return row == kDoorRows[0] || row == kDoorRows[1];
}
bool isFirewood(int row) {
    return isFirewoodRow(row);
}
// With this rule a screen has no BuyOnce row: an owned background or outfit can be put back in use
// at a later release.
bool anyRow(int) {
    return true;
}

// One row of the first kind for every entry of a display order.
template <std::vector<int> GameState::*Order>
std::vector<UpgradeRowSpec> inOrder(const UpgradeScreenDef& def) {
    // The order is read from the game state on each call, so a changed order shows the next time
    // the list is built. An empty order gives an empty list, and a row number listed twice gives
    // two rows for the same table entry.
    std::vector<UpgradeRowSpec> out;
    for (int r : gs().*Order) out.push_back({def.kinds[0], r});
    return out;
}

// Rest room 1: its order but the costume switch and the doors as plain rows,
// then the costume switch and the two doors with their own kinds.
std::vector<UpgradeRowSpec> rest1Rows(const UpgradeScreenDef& def) {
    std::vector<UpgradeRowSpec> out;
    // Rows 43, 44 and 45 are left out here because they are appended below whether or not the
    // order holds them; without the filter they would show twice. An order of 3, 43, 7, 44 gives
    // the list 3, 7, 43, 44, 45.
    for (int r : gs().restRoomOrder)
        if (r != kSwitchRow && !isDoorRow(r)) out.push_back({def.kinds[0], r});
    // The second and third kinds are read here, so a screen using this function must list three
    // kinds. The kind does not decide how the button behaves: upgradeBehaviour works that out from
    // the row number.
    out.push_back({def.kinds[1], kSwitchRow});
    for (int door : kDoorRows) out.push_back({def.kinds[2], door});
    return out;
}

// Rest room 3: its facilities, then the tube animals.
std::vector<UpgradeRowSpec> rest3Rows(const UpgradeScreenDef& def) {
    std::vector<UpgradeRowSpec> out = inOrder<&GameState::restRoom3Order>(def);
    // These numbers index tubeAnimalState, not restRoom3State, so the same number can stand in
    // both halves of the list. The kinds keep them apart, as each kind's class looks in its own
    // table.
    for (int r : gs().tubeAnimalOrder) out.push_back({kTubeRowKinds, r});
    return out;
}

}  // namespace

std::string restRoom2UpgradeScreen() {
    // UpgradeReadyController makes the same test when it is created, so arriving at the notice
    // screen after the unlock still ends at the list.
    return gs().restRoom2Unlock == 1 ? kScreenRestUpgrade2 : kScreenRestUpgrade2Ready;
}

using C = UpgradeCurrency;
using T = UpgradeTable;

// The entries hold functions and pointers to members, not values, so building this table at
// program start reads no game state. Registration keeps pointers to its elements in the factories,
// so the vector must stay unchanged for the life of the program.
const std::vector<UpgradeScreenDef> kUpgradeScreens = {
    {.screen = kScreenRestUpgrade,
     .title = 5,
     .controller = "obj_restUpgradeController",
     .marker = "obj_upgradeMarkingBlockRest",
     .left = {"obj_gotoRest2UpgradeLeft", kScreenRestUpgrade1},
     .right = {"obj_gotoSaunaUpgrade", kScreenSaunaUpgrade},
     .table = T::Rest,
     .currency = C::Acorns,
     .iconStrip = art::kFacilIcons,
     .selection = &GameState::selectedBath,
     .selectable = isBathRow,
     .kinds = {{"obj_upgradeBlockRest", "obj_upgradeOKRest"}},
     .rows = inOrder<&GameState::bathRoomOrder>},
    {.screen = kScreenRestUpgrade1,
     .title = 6,
     .controller = "obj_rest1UpgradeController",
     .marker = "obj_upgradeMarkingBlockRest1",
     .left = {"obj_gotoRest1UpgradeLeft", nullptr},
     .right = {"obj_gotoRest1UpgradeRight", kScreenRestUpgrade},
     .table = T::Rest,
     .currency = C::Acorns,
     .iconStrip = art::kFacilIcons,
     .selection = &GameState::restDoorSelectIdx,
     .selectable = isDoorRow,
     .switchRow = kSwitchRow,
     .kinds = {{"obj_upgradeBlockRest1", "obj_upgradeOKRest1"},
               {"obj_upgradeBlockRest1Select", "obj_upgradeOKRest1Select"},
               {"obj_upgradeBlockRest1DoorSelect", "obj_upgradeOKRest1DoorSelect"}},
     .rows = rest1Rows},
    {.screen = kScreenRestUpgrade2,
     .title = 111,
     .controller = "obj_rest2UpgradeController",
     .marker = "obj_upgradeMarkingBlockRest2",
     .left = {"obj_gotoBgRoomUpgrade", kScreenBgUpgrade},
     .right = {"obj_gotoRest2Upgrade", kScreenRestUpgrade1},
     .table = T::Rest2,
     .currency = C::Acorns,
     .iconStrip = art::kFacil2Icons,
     .kinds = {{"obj_upgradeBlockRest2", "obj_upgradeOKRest2"}},
     .rows = inOrder<&GameState::restRoom2Order>},
    {.screen = kScreenSaunaUpgrade,
     .title = 92,
     .controller = "obj_saunaUpgradeController",
     .marker = "obj_upgradeMarkingBlockSauna",
     .left = {"obj_gotoRestUpgrade", kScreenRestUpgrade},
     .right = {"obj_gotoSaunaRoomRight", kScreenRestUpgrade3},
     .openFlag = &GameState::saunaUnlock,
     .noticeKind = "obj_saunBuyPanel",
     .noticeText = 101,
     .table = T::Sauna,
     .currency = C::Gold,
     .iconStrip = art::kSaunaFacilIcons,
     .selection = &GameState::selectedFireWork,
     .selectable = isFirewood,
     .kinds = {{"obj_upgradeBlockSauna", "obj_upgradeOKSauna"}},
     .rows = inOrder<&GameState::saunaRoomOrder>},
    {.screen = kScreenRestUpgrade3,
     .title = 122,
     .controller = "obj_rest3UpgradeController",
     .marker = "obj_upgradeMarkingBlockRest3",
     .left = {"obj_gotoRestRoom3Left", kScreenSaunaUpgrade},
     .right = {},
     .openFlag = &GameState::restRoom3Unlock,
     .noticeKind = "obj_restRoom3BuyPanelOpion",
     .noticeText = 120,
     .table = T::Rest3,
     .currency = C::Gold,
     .iconStrip = art::kFacil3Icons,
     .kinds = {{"obj_upgradeBlockRest3", "obj_upgradeOKRest3"}},
     .rows = rest3Rows,
     .makeController = makeRest3UpgradeController},
    {.screen = kScreenBgUpgrade,
     .title = 102,
     .controller = "obj_bgController",
     .marker = "obj_upgradeMarkingBlockBg",
     .left = {"obj_gotoClothUpgradeLeft", kScreenClothUpgrade},
     .right = {"obj_gotoRest3Upgrade", nullptr},
     .table = T::Bg,
     .currency = C::Gold,
     .iconStrip = art::kBgIcons,
     .iconAtCorner = true,
     .selection = &GameState::selectedBgRoom,
     .selectable = anyRow,
     .kinds = {{"obj_upgradeBlockBg", "obj_upgradeOKBg"}},
     .rows = inOrder<&GameState::bgRoomOrder>},
    {.screen = kScreenClothUpgrade,
     .title = 109,
     .controller = "obj_clothUpgradeContoller",
     .marker = "obj_upgradeMarkingBlockCloth",
     .left = {},
     .right = {"obj_gotoBgRoomUpgradeRight", kScreenBgUpgrade},
     .table = T::Cloth,
     .currency = C::Gold,
     .iconStrip = art::kClothIcons,
     .priceLines = false,
     .selection = &GameState::selectedMasterCatCloth,
     .selectable = anyRow,
     .kinds = {{"obj_upgradeBlockCloth", "obj_upgradeOKCloth"}},
     .rows = inOrder<&GameState::clothRoomOrder>},
};

// The comparison is by text, and a screen without an entry gives null. The notice screen for rest
// room 2 is such a case: it is registered separately and has no row here.
const UpgradeScreenDef* upgradeScreenDef(const std::string& screen) {
    for (const UpgradeScreenDef& d : kUpgradeScreens)
        if (screen == d.screen) return &d;
    return nullptr;
}

// --- Offers, behaviours and releases ----------------------------------------------------------

namespace {

// The offer points at the name and the owned mark inside the table's row, so a purchase can write
// through it. Use it at once and do not keep it: a resize of the table would leave both pointers
// dangling. A row that is not in the table gives an empty offer, which callers recognise by its
// null owned pointer.
template <typename Row>
UpgradeOffer facilityOffer(std::vector<Row>& table, double row) {
    Row* r = rowAt(table, row);
    if (!r) return {};
    return {&r->name, r->price, r->reputationGain, &r->owned};
}
// The same as facilityOffer for tables whose row type keeps its price in goldPrice. Which of the
// two is used must agree with the screen's currency, since the price carries no unit of its own.
template <typename Row>
UpgradeOffer goldOffer(std::vector<Row>& table, double row) {
    Row* r = rowAt(table, row);
    if (!r) return {};
    return {&r->name, r->goldPrice, r->reputationGain, &r->owned};
}

// Returns a reference, so the balance that affordable tests is the same one that upgradeRelease
// subtracts from.
double& balanceOf(UpgradeCurrency c) {
    return c == UpgradeCurrency::Gold ? gs().goldMoney : gs().money;
}

// A price equal to the balance can be paid, leaving 0. NaN and infinite prices are refused, and so
// are negative ones, which would add to the balance when subtracted.
bool affordable(const UpgradeScreenDef& def, const UpgradeOffer& o) {
    return std::isfinite(o.price) && o.price >= 0 && o.price <= balanceOf(def.currency);
}

}  // namespace

UpgradeOffer upgradeOffer(UpgradeTable table, double row) {
    GameState& g = gs();
    switch (table) {
        case UpgradeTable::Rest:
            return facilityOffer(g.restRoomState, row);
        case UpgradeTable::Rest2:
            return facilityOffer(g.restRoom2State, row);
        case UpgradeTable::Rest3:
            return facilityOffer(g.restRoom3State, row);
        case UpgradeTable::Sauna:
            return goldOffer(g.saunaRoomState, row);
        case UpgradeTable::Bg:
            return goldOffer(g.bgRoomState, row);
        case UpgradeTable::Cloth:
            return goldOffer(g.clothRoomState, row);
    }
    // Reached only with a value that is none of the enumerators; the empty offer then makes
    // callers treat the row as missing.
    return {};
}

// The switch row is tested first, so it wins even if the selectable rule would accept it too. On
// rest room 1's screen row 43 gives BuySwitch, 44 and 45 give BuySelect, and the others BuyOnce.
// BuySelect is returned only when the screen has a selection field, which is why other code may
// use def.selection in that case without testing it again.
UpgradeBehaviour upgradeBehaviour(const UpgradeScreenDef& def, int row) {
    if (row == def.switchRow) return UpgradeBehaviour::BuySwitch;
    if (def.selection && def.selectable && def.selectable(row)) return UpgradeBehaviour::BuySelect;
    return UpgradeBehaviour::BuyOnce;
}

// Tells only what the switch or the selection field says, not whether the row is owned;
// UpgradeButton::inUse adds that test. A BuyOnce row is never selected.
bool upgradeSelected(const UpgradeScreenDef& def, int row) {
    switch (upgradeBehaviour(def, row)) {
        case UpgradeBehaviour::BuySwitch:
            return gs().squidSelect == 1;
        case UpgradeBehaviour::BuySelect:
            return gs().*def.selection == row;
        case UpgradeBehaviour::BuyOnce:
            break;
    }
    return false;
}

std::string boughtStampPicture(int langCode) {
    static const char* const kCodes[] = {"en", "ko", "en", "ja", "zh", "es",
                                         "es", "ru", "vi", "ms", "ms", "en"};
    // The list is indexed by the language code itself. Codes outside 1 to 11 fall back to entry 2,
    // so 0 and 12 both give "en", while 3 gives "ja" and 7 gives "ru". Adding a language means
    // extending both the list and this upper bound.
    const int i = langCode >= 1 && langCode <= 11 ? langCode : 2;
    return std::string(art::kBoughtStamp) + kCodes[i];
}

// Returns true only when something changed and was saved. Both a purchase and a change of
// selection give true, so a caller that must tell them apart has to read the ownership beforehand,
// as UpgradeButton::onClick does.
bool upgradeRelease(const UpgradeScreenDef& def, int row) {
    UpgradeOffer o = upgradeOffer(def.table, row);
    if (!o.owned) return false;
    GameState& g = gs();
    const UpgradeBehaviour b = upgradeBehaviour(def, row);
    // Only the exact value 1 counts as owned; another value goes on to the purchase below. An
    // owned row costs nothing from here on.
    if (*o.owned == 1) {
        if (b == UpgradeBehaviour::BuyOnce) return false;
        if (b == UpgradeBehaviour::BuySwitch) {
            g.squidSelect = g.squidSelect == 1 ? 0 : 1;
        } else {
            // Releasing the row already in use changes nothing and skips the save. A selection can
            // therefore be moved to another owned row but not cleared here, unlike the switch,
            // which turns off again.
            if (g.*def.selection == row) return false;
            g.*def.selection = row;
        }
        scr_gameSave();
        return true;
    }
    // Nothing has been changed up to this point, so a refused purchase leaves balance, ownership
    // and selection as they were.
    if (!affordable(def, o)) return false;
    // From here to the save there is no way out, so payment, ownership, reputation and selection
    // are stored together. With a balance of 500, a price of 200 and a gain of 30, the balance
    // becomes 300 and reputation rises by 30.
    balanceOf(def.currency) -= o.price;
    *o.owned = 1;
    // A gain that is not finite is skipped while the purchase stands; adding a NaN would turn the
    // whole reputation into NaN.
    if (std::isfinite(o.reputationGain)) g.reputation += o.reputationGain;
    // A new purchase is put in use at once: the costume show is switched on, and a selectable row
    // replaces the one chosen before.
    if (b == UpgradeBehaviour::BuySwitch) g.squidSelect = 1;
    if (b == UpgradeBehaviour::BuySelect) g.*def.selection = row;
    scr_gameSave();
    return true;
}

// --- Controller ---------------------------------------------------------------------------------

namespace {

constexpr double kNoticeX = kScreenW / 2, kNoticeY = 560;
constexpr double kNoticeDepth = -100;
constexpr double kNoticeTextWidth = 380, kNoticeTextDY = 50, kNoticeTextScale = 1.2;

// rm_restUpgrade2Ready's arrows: left to the backgrounds, right to rest room 1.
const UpgradeArrow kReadyArrows[2] = {{"obj_gotoBgRoomUpgradeReady", kScreenBgUpgrade},
                                      {"obj_gotoRest2UpgradeReady", kScreenRestUpgrade1}};

// An arrow without a kind is left out, as at the two ends of the chain: the clothes screen has no
// left arrow and rest room 3 no right one.
void createArrows(const UpgradeArrow& left, const UpgradeArrow& right) {
    if (left.kind) rt().create(left.kind, kHeaderLeftX, kHeaderButtonY);
    if (right.kind) rt().create(right.kind, kHeaderRightX, kHeaderButtonY);
}

// The location is set before the save so that the save holds the screen being entered, not the one
// just left.
void enterUpgradeScreen(const char* screen) {
    gui_shop_batch();
    gs().facilRoomLocation = screenLocation(screen);
    scr_gameSave();
}

}  // namespace

// Runs in a fixed order: the location is saved and the arrows are made before the area's flag is
// tested, so a screen that is still locked is also remembered and can be left by its arrows.
// Rest3UpgradeController does its own preparation first and then calls this.
void UpgradeController::onCreate() {
    enterUpgradeScreen(def_.screen);
    createArrows(def_.left, def_.right);
    if (def_.openFlag && gs().*def_.openFlag != 1) {
        // The header only, over the area's notice: no list, nothing to scroll.
        depth = kListHeaderDepth;
        // ScrollListController::onCreate does not run on this path, so the fields the header needs
        // are set by hand. The early return also leaves listBuilt unset, which keeps the step and
        // the global press and release handlers below from reaching the list code.
        solidHit = false;
        blockStartY = layout().blockStartY;
        if (def_.noticeKind) rt().create(def_.noticeKind, kNoticeX, kNoticeY, kNoticeDepth);
        return;
    }
    ScrollListController::onCreate();
    // The base class is set up before rows are added, and finishList comes after the last one. The
    // listBuilt mark is set at the very end, so the handlers below never work on a half-built
    // list.
    for (const UpgradeRowSpec& r : def_.rows(def_)) addRow(r.kinds.row, r.index);
    finishList();
    listBuilt = true;
}

// A screen showing its notice holds still: no list to move.
void UpgradeController::onStep() {
    if (listBuilt) ScrollListController::onStep();
}
void UpgradeController::onGlobalPress() {
    if (listBuilt) ScrollListController::onGlobalPress();
}
void UpgradeController::onGlobalRelease() {
    if (listBuilt) ScrollListController::onGlobalRelease();
}

void UpgradeController::dumpFields(nlohmann::json& out) const {
    ScrollListController::dumpFields(out);
    out["listBuilt"] = listBuilt ? 1 : 0;
}

// When rest room 2 is already unlocked this goes straight on to its list, creating no arrows or
// panel. It does not store a location either, because the list screen's controller stores its own
// when it is created.
void UpgradeReadyController::onCreate() {
    solidHit = false;
    if (gs().restRoom2Unlock == 1) {
        rt().gotoScreen(kScreenRestUpgrade2);
        return;
    }
    enterUpgradeScreen(kScreenRestUpgrade2Ready);
    createArrows(kReadyArrows[0], kReadyArrows[1]);
    rt().create("obj_rest2UpgradeReadyPanel", kNoticeX, kNoticeY, kNoticeDepth);
}

void UpgradeReadyController::onDraw() {
    // The same header as the list screens, with rest room 2's title.
    Runtime& r = rt();
    // Without the header picture the title is still drawn.
    if (r.assets.sprite(art::kListHeader)) r.drawSprite(art::kListHeader, 0, 0, 0);
    scr_shopFontStyle();
    drawListText(kScreenW / 2, art::kListTitleY, langText(111), 300, 1, HAlign::Center);
}

void UpgradeReadyController::onBackKey() {
    leaveToCurrentRoom();
}

// --- Rows
// -----------------------------------------------------------------------------------------

namespace {

// Places on a row card (spr_upgradeBlock, 576 x 222).
constexpr double kIconX = kUpgradeIconX, kIconY = kUpgradeIconY;
constexpr double kTextX = kUpgradeTextX;
constexpr double kNameY = kUpgradeNameY, kNameWidth = kUpgradeNameWidth;
constexpr double kPriceY = 100, kPriceWidth = 180;  // left of the button
constexpr double kRepuY = 164, kRepuWidth = 364;
constexpr double kIconFit = 128;  // the icon window is 136 x 168

}  // namespace

// The offer is looked up again at each draw, so the row holds no copy of name or price that could
// go stale. A row missing from the table shows as an empty card.
void UpgradeRow::drawRow() {
    rt().drawSprite(sprite, 0, x, y);
    const UpgradeOffer o = upgradeOffer(def_.table, index);
    if (!o.owned) return;
    const SpriteInfo* strip = rt().assets.sprite(def_.iconStrip);
    if (strip) {
        // Strips marked iconAtCorner are drawn from their top left corner, so they are moved back
        // by half their size to centre them on the same point as the others. The shift is
        // multiplied by the scale because the picture shrinks too: a 160 x 128 strip gets scale
        // 128 / 160 = 0.8 and moves by 64 and 51.2. A 100 x 100 strip keeps scale 1, as icons are
        // not enlarged.
        const double dx = def_.iconAtCorner ? strip->width / 2.0 : 0;
        const double dy = def_.iconAtCorner ? strip->height / 2.0 : 0;
        // Strips larger than the card's window are drawn smaller.
        const double scale = std::min(1.0, kIconFit / std::max(strip->width, strip->height));
        rt().drawSprite(def_.iconStrip, index, x + kIconX - dx * scale, y + kIconY - dy * scale,
                        scale, scale);
    }
    scr_shopFontStyle();
    drawListText(x + kTextX, y + kNameY, *o.name, kNameWidth);
    // This hides the reputation line as well as the price. A purchase on such a screen still
    // charges the price and adds the gain, as upgradeRelease does not look at this setting.
    if (!def_.priceLines) return;
    const bool gold = def_.currency == UpgradeCurrency::Gold;
    rt().drawSprite(gold ? kGoldAcornIcon : kAcornIcon, 0, x + kTextX + 14, y + kPriceY, 0.65,
                    0.65);
    // The amount starts 34 to the right to clear the acorn icon, and its width is cut by the same
    // 34, to 146, so its right edge stays where a full-width line would end.
    drawListText(x + kTextX + 34, y + kPriceY, formatAmount(o.price), kPriceWidth - 34);
    scr_descSmallStyle();
    drawListText(x + kTextX, y + kRepuY, langText(8) + ": +" + formatAmount(o.reputationGain),
                 kRepuWidth);
}

// --- Buttons -------------------------------------------------------------------------------------

namespace {

// False for a row missing from the table as well as for one not yet bought.
bool rowOwned(const UpgradeScreenDef& def, int row) {
    const UpgradeOffer o = upgradeOffer(def.table, row);
    return o.owned && *o.owned == 1;
}

}  // namespace

// All three tests are needed: a selection field may hold the number of a row that is not owned,
// and that row must not get the check badge.
bool UpgradeButton::inUse() const {
    return upgradeBehaviour(def_, index) != UpgradeBehaviour::BuyOnce && rowOwned(def_, index) &&
           upgradeSelected(def_, index);
}

// An owned row is dimmed only when it is BuyOnce, since nothing more can be done with it; switch
// and selectable rows stay lit for later use. A row not owned follows the same affordable test as
// the purchase, so a lit buy button is one whose release would go through.
bool UpgradeButton::dimmed() const {
    const UpgradeOffer o = upgradeOffer(def_.table, index);
    if (!o.owned) return true;
    if (*o.owned == 1) return upgradeBehaviour(def_, index) == UpgradeBehaviour::BuyOnce;
    return !affordable(def_, o);
}

// Follows the same cases as dimmed, and the two must be changed together: text 32 goes with a
// missing or unaffordable row, 71 with a BuyOnce row that is owned, and 31 with one that can be
// bought. Owned switch and selectable rows show 33 while in use and 70 otherwise.
int UpgradeButton::label() const {
    const UpgradeOffer o = upgradeOffer(def_.table, index);
    if (!o.owned) return 32;
    if (*o.owned == 1) {
        if (upgradeBehaviour(def_, index) == UpgradeBehaviour::BuyOnce) return 71;
        return upgradeSelected(def_, index) ? 33 : 70;
    }
    return affordable(def_, o) ? 31 : 32;
}

double UpgradeButton::labelShift() const {
    return inUse() ? 14 : 0;  // right of the check badge
}

void UpgradeButton::onDraw() {
    // The picture is chosen anew at each draw. Selecting one row therefore also changes the button
    // of the row that was in use before, without either button telling the other.
    sprite = inUse() ? art::kUpgradeInUse : art::kUpgradeOK;
    ScrollListButton::onDraw();
    if (!shown()) return;
    // The stamp comes after the base class's drawing so that it lies over the button's face.
    if (upgradeBehaviour(def_, index) == UpgradeBehaviour::BuyOnce && rowOwned(def_, index))
        rt().drawSprite(boughtStampPicture(gs().langCode), 0, x, y);
}

void UpgradeButton::onClick() {
    // Ownership has to be read before the release, which sets it. The flourish then plays for a
    // purchase only: a refused release returns false, and switching or selecting an owned row
    // finds bought already true.
    const bool bought = rowOwned(def_, index);
    if (upgradeRelease(def_, index) && !bought) scr_purchaseFlourish(x, y);
}

void UpgradeButton::dumpFields(nlohmann::json& out) const {
    ScrollListButton::dumpFields(out);
    out["label"] = label();
    out["inUse"] = inUse() ? 1 : 0;
}

// --- Arrows and notices -------------------------------------------------------------------------

void UpgradeChainArrow::onCreate() {
    obj_superBtn::onCreate();
    sprite = left_ ? art::kUpgradeArrowLeft : art::kUpgradeArrowRight;
    depth = kListHeaderDepth - 10;
}

bool UpgradeChainArrow::available() const {
    return screenBuilt(arrow_.to());
}

void UpgradeChainArrow::onClick() {
    // The target is worked out once and kept, so the screen that is tested and the screen that is
    // opened are the same one.
    const std::string target = arrow_.to();
    if (screenBuilt(target)) rt().gotoScreen(target);
}

void UpgradeChainArrow::dumpFields(nlohmann::json& out) const {
    obj_superBtn::dumpFields(out);
    out["toRoom"] = arrow_.to();
}

void UpgradeNoticePanel::onCreate() {
    solidHit = false;
    animSpeed = 0;
}

void UpgradeNoticePanel::onDraw() {
    drawSelf();
    scr_shopFontStyle();
    // The lines under the hanging sign, shrunk together when one is too wide.
    drawFittedLabel(x, y + kNoticeTextDY, langText(text_), kNoticeTextWidth, kNoticeTextScale);
}

// --- Registration -------------------------------------------------------------------------------

namespace {

// The factory runs long after this call returns, so it captures its own copy of the arrow and the
// side. An arrow without a kind has no name to register under and is skipped, matching
// createArrows.
void registerArrow(Runtime& r, const UpgradeArrow& arrow, bool left) {
    if (!arrow.kind) return;
    r.registry.add(arrow.kind, "", left ? art::kUpgradeArrowLeft : art::kUpgradeArrowRight,
                   [arrow, left] { return std::make_unique<UpgradeChainArrow>(arrow, left); },
                   {kClickSound});
}

}  // namespace

void registerUpgradeScreens(Runtime& r) {
    for (const UpgradeScreenDef& def : kUpgradeScreens) {
        // The factories capture this pointer to the table's element, which outlives them, rather
        // than a copy of the entry.
        const UpgradeScreenDef* d = &def;
        if (def.makeController)
            r.registry.add(def.controller, "", "", [d] { return d->makeController(*d); });
        else
            r.registry.add(def.controller, "", "",
                           [d] { return std::make_unique<UpgradeController>(*d); });
        r.registry.add<ScrollListMarker>(def.marker);
        // All kinds of a screen get the same two classes; they differ only in name and in the
        // button kind passed to the row. The tube animals' kinds are not in this list and are
        // registered by registerTubeRows below.
        for (const UpgradeRowKinds& k : def.kinds) {
            const char* button = k.button;
            r.registry.add(k.row, "", art::kUpgradeBlock,
                           [d, button] { return std::make_unique<UpgradeRow>(*d, button); });
            r.registry.add(k.button, "", art::kUpgradeOK,
                           [d] { return std::make_unique<UpgradeButton>(*d); },
                           {kClickSound, kPurchaseSound});
        }
        registerArrow(r, def.left, true);
        registerArrow(r, def.right, false);
        if (def.noticeKind) {
            const int text = def.noticeText;
            r.registry.add(def.noticeKind, "", art::kUpgradeNotice,
                           [text] { return std::make_unique<UpgradeNoticePanel>(text); });
        }
        // Opening the screen creates just its controller. The arrows, the rows and the notice come
        // from the controller's onCreate, so their kinds must be registered under the names used
        // there.
        const char* controller = def.controller;
        addTableScreen(r, def.screen, [controller](Runtime& rt) { rt.create(controller); });
    }
    registerTubeRows(r);
    // This screen has no entry in the table, so its parts are registered one by one. The
    // controller's name must be spelled exactly as in the screen's opening function below, and the
    // panel's name as in UpgradeReadyController::onCreate.
    r.registry.add<UpgradeReadyController>("obj_rest2UpradeReadyControlller");
    registerArrow(r, kReadyArrows[0], true);
    registerArrow(r, kReadyArrows[1], false);
    r.registry.add("obj_rest2UpgradeReadyPanel", "", art::kUpgradeNotice,
                   [] { return std::make_unique<UpgradeNoticePanel>(114); });
    addTableScreen(r, kScreenRestUpgrade2Ready,
                   [](Runtime& rt) { rt.create("obj_rest2UpradeReadyControlller"); });
}

}  // namespace purlo
