// The item shops: their table rows, the screens' set-up, item rows and buy
// buttons, the sets, the lucky box and its result popup.
#include "catalogue_screens/shop.h"

#include <cmath>

#include "catalogue_screens/list_art.h"
#include "platform/runtime.h"
#include "save/save.h"
#include "state/catalogue_names.h"
#include "text/lang.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/effects.h"
#include "ui/labels.h"
#include "ui/screens.h"
#include "ui/topbar.h"

namespace purlo {

// Runs both item shops from one set of classes, with a row of kShops choosing the item table, tray
// flag, prices and kinds. The controller lays out the list once, when it is created: the sold
// items, then the two sets, then the lucky box. Rows just read the game state, and their buttons
// change it. A purchase takes the acorns through payAcorns first, then raises the counts, marks
// the tray and saves. The lucky box costs no acorns: its video reward creates a popup, and
// creating that popup is what grants the win.
const ShopDef kShops[2] = {
    {.screen = kScreenShop,
     .title = 5,
     .controller = "obj_shopController",
     .row = "obj_shopItem",
     .buyButton = "obj_shopOK",
     .marker = "obj_shopMarkingBlock",
     .items = &GameState::itemState,
     .soldRows = 10,
     .trayFlag = &GameState::isItemBlockChanged,
     .sets = {{"obj_shopSetBox1", "obj_SetBox1Btn", art::kShopSet1, 27, 350, 1},
              {"obj_shopSetBox10", "obj_SetBox10Btn", art::kShopSet10, 28, 3300, 10}},
     .luckyRow = "obj_shopLuckyBox",
     .luckyButton = "obj_luckyBoxOK",
     .luckyPopup = "obj_luckyPopup",
     .luckyPopupOK = "obj_luckyPopupOKBtn",
     .winLeast = 15,
     .winMost = 25,
     .winSeparator = " X",
     .popupStyle = scr_shopFontStyle,
     .tabArrow = "obj_gotoSaunaShop"},
    {.screen = kScreenSaunaShop,
     .title = 92,
     .controller = "obj_saunaShopController",
     .row = "obj_saunaShopItem",
     .buyButton = "obj_saunaShopOK",
     .marker = "obj_saunaShopMarkingBlock",
     .items = &GameState::itemSaunaState,
     .soldRows = 5,
     .trayFlag = &GameState::isSaunaItemBlockChanged,
     .sets = {{"obj_saunaShopSetBox1", "obj_saunaSetBox1Btn", art::kSaunaShopSet1, 27, 9900, 1},
              {"obj_saunaShopSetBox10", "obj_saunaSetBox10Btn", art::kSaunaShopSet10, 28, 99000,
               10}},
     .luckyRow = "obj_saunaShopLuckyBox",
     .luckyButton = "obj_saunaLuckyBoxOK",
     .luckyPopup = "obj_saunaLuckyPopup",
     .luckyPopupOK = "obj_saunaLuckyPopupOKBtn",
     .winLeast = 2,
     .winMost = 3,
     .winSeparator = " X ",
     .popupStyle = scr_dogamFontStyle,
     .tabArrow = "obj_gotoShop"},
};

// Compares the text of the names, not the pointers. The result points into the constant table, so
// it stays valid for the whole run; null means the screen is no shop.
const ShopDef* shopOf(const std::string& screen) {
    for (const ShopDef& d : kShops)
        if (screen == d.screen) return &d;
    return nullptr;
}

namespace {

constexpr Color kTextOutline{70, 45, 30};
constexpr double kTextX = 146;      // names and prices, right of the picture slot
// Text ends 146 + 228 = 374 units from the row's left edge, while the button is centred at 463.
// Widening the text or the button picture has to respect that gap.
constexpr double kNameWidth = 228;  // up to the row's button
constexpr double kPictureX = 78, kPictureDY = 60;
constexpr double kOfferScale = 0.9;
// The popup's content is centred 250 right of this point, so x = 38 puts it at 288, midway between
// the header buttons at 62 and 514.
constexpr double kPopupX = 38, kPopupY = 330;

// The rows of a shop's table that it sells (never more than the table has).
int soldRows(const ShopDef& def) {
    // With soldRows 10, a table of 12 rows sells 10 and a table of 8 sells 8.
    const auto& items = gs().*def.items;
    return std::min(def.soldRows, static_cast<int>(items.size()));
}

// Null for an index outside the sold rows, which callers must check. The pointer leads into the
// live table, so it is looked up again at each use and not kept.
const ItemRow* soldItem(const ShopDef& def, int index) {
    if (index < 0 || index >= soldRows(def)) return nullptr;
    return &(gs().*def.items)[static_cast<std::size_t>(index)];
}

// The picture of an item: that of the entity kind in its `itemKind`, or the
// catalogue's own picture of the row while that kind is not registered.
std::string itemPicture(const ShopDef& def, int index, const ItemRow& item) {
    if (const Kind* k = rt().registry.find(item.itemKind); k && !k->sprite.empty())
        return k->sprite;
    // The table's member pointer tells the two shops apart here.
    return def.items == &GameState::itemState ? itemSpriteName(index) : saunaItemSpriteName(index);
}

void drawItemPicture(const ShopDef& def, int index, double x, double y, double scale = 1) {
    if (const ItemRow* item = soldItem(def, index))
        rt().drawSprite(itemPicture(def, index, *item), 0, x, y, scale, scale);
}

// A text left-aligned at (x, y) in the shop style, squeezed to `width`.
void drawRowText(double x, double y, const std::string& text, double width, double squeeze = 1) {
    scr_shopFontStyle();
    drawListText(x, y, text, width, squeeze);
}

// Names are narrowed to 90 % in the languages with long words.
double nameSqueeze() {
    const int lang = gs().langCode;
    return lang >= 5 && lang <= 10 ? 0.9 : 1;
}

// The acorn icon with an amount or a text right of it.
void drawPrice(double x, double y, const std::string& text) {
    // The text starts 30 units further right to clear the icon, so its width shrinks by the same
    // 30 and it still ends where the names do.
    rt().drawSprite(kAcornIcon, 0, x + 12, y, 0.6, 0.6);
    drawRowText(x + 30, y, text, kNameWidth - 30);
}

// Called by all three ways of gaining items (single purchase, set, lucky box) after the counts are
// raised and before the save.
void markTray(const ShopDef& def) {
    gs().*def.trayFlag = 1;
}

}  // namespace

bool payAcorns(double price) {
    GameState& g = gs();
    // A negative price would add acorns, and a NaN or infinite one would spoil the balance, so all
    // are refused. Writing the last test as a negated <= also refuses when the money is NaN. A
    // price equal to the money is accepted and leaves 0. On refusal nothing changes; saving is
    // left to the caller.
    if (!std::isfinite(price) || price < 0 || !(price <= g.money)) return false;
    g.money -= price;
    return true;
}

// --- Controller ------------------------------------------------------------------------

void ShopController::onCreate() {
    gui_shop_batch();
    // Set before the save, so that the saved state already carries this screen's location.
    gs().shopRoomLocation = screenLocation(def_.screen);
    scr_gameSave();
    // The base class has to set up the list before addRow is called, and finishList has to come
    // after the last row because it places the end marker there.
    ScrollListController::onCreate();
    for (int k = 0; k < soldRows(def_); ++k) addRow(def_.row, k);
    // The index is 0 for the sets and the lucky box because they show no single table row; a set's
    // kind already fixes which set it is.
    for (const ShopDef::Set& set : def_.sets) addRow(set.row, 0);
    addRow(def_.luckyRow, 0);
    finishList();
    // The tab arrow on its side of the header, the close button on the other.
    const bool bath = def_.screen == std::string(kScreenShop);
    // The bath shop has its arrow at the right (514) and the close button at the left (62); the
    // sauna shop mirrors this, so the arrows point towards each other's screen.
    rt().create(def_.tabArrow, bath ? kHeaderRightX : kHeaderLeftX, kHeaderButtonY);
    rt().create(kShopCancelKind, bath ? kHeaderLeftX : kHeaderRightX, kHeaderButtonY);
}

// --- Item rows -------------------------------------------------------------------------

void ShopItemRow::drawRow() {
    rt().drawSprite(sprite, 0, x, y);
    const ItemRow* item = soldItem(def_, index);
    // Without an item the empty card is still drawn, but no text or count.
    if (!item) return;
    drawItemPicture(def_, index, x + kPictureX, y + kPictureDY);
    drawRowText(x + kTextX, y + 36, item->name, kNameWidth, nameSqueeze());
    drawPrice(x + kTextX, y + 84, formatAmount(item->price));
    drawItemCount(x + kPictureX, y + kPictureDY, item->count, kTextOutline);
}

const ItemRow* ShopBuyButton::item() const {
    return soldItem(def_, index);
}

bool ShopBuyButton::dimmed() const {
    const ItemRow* it = item();
    // The same comparison as in payAcorns, so the look matches what a click would do. It is worked
    // out afresh at each call and follows the money as other purchases spend it.
    return !it || !(it->price <= gs().money);
}

void ShopBuyButton::onClick() {
    const ItemRow* it = item();
    // The item is tested first, so no acorns are taken for a row that sells nothing.
    if (!it || !payAcorns(it->price)) return;
    (gs().*def_.items)[static_cast<std::size_t>(index)].count += 1;
    markTray(def_);
    // Saved after both the payment and the count, so the file never holds one without the other.
    scr_gameSave();
    scr_purchaseFlourish(x, y);
}

// --- Sets --------------------------------------------------------------------------------

void ShopSetRow::drawRow() {
    const ShopDef::Set& set = def_.sets[which_];
    // Frame 1 is the offer card; item rows use frame 0.
    rt().drawSprite(sprite, 1, x, y);
    rt().drawSprite(set.picture, 0, x + kPictureX, y + kPictureDY, kOfferScale, kOfferScale);
    drawRowText(x + kTextX, y + 36, langText(set.title), kNameWidth);
    drawPrice(x + kTextX, y + 84, formatAmount(set.price));
}

bool ShopSetButton::dimmed() const {
    return !(def_.sets[which_].price <= gs().money);
}

void ShopSetButton::onClick() {
    const ShopDef::Set& set = def_.sets[which_];
    if (!payAcorns(set.price)) return;
    auto& items = gs().*def_.items;
    // The amount goes to each sold row, not to the set as a whole. The bath's larger set costs
    // 3300 and adds 10 to each of 10 rows, 100 items at 33 acorns apiece, against 35 in the small
    // set. Rows beyond the sold ones are left alone.
    for (int k = 0; k < soldRows(def_); ++k) items[static_cast<std::size_t>(k)].count += set.amount;
    markTray(def_);
    scr_gameSave();
    scr_purchaseFlourish(x, y);
}

// --- Lucky box ---------------------------------------------------------------------------

void ShopLuckyRow::drawRow() {
    rt().drawSprite(sprite, 1, x, y);
    rt().drawSprite(art::kShopLuckyBox, 0, x + kPictureX, y + kPictureDY, kOfferScale, kOfferScale);
    drawRowText(x + kTextX, y + 36, langText(29), kNameWidth);
    drawRowText(x + kTextX, y + 84, langText(30), kNameWidth);
}

void ShopLuckyButton::onCreate() {
    ScrollListButton::onCreate();
    // Asked for as soon as the list is built, since the button stays dimmed until a video can be
    // offered.
    scr_videoRequest();
}

bool ShopLuckyButton::dimmed() const {
    return !scr_videoCanOffer();
}

void ShopLuckyButton::onClick() {
    // Nothing is won on the click itself. The button passes its own id, and the win waits for
    // onVideoReward.
    scr_videoShow(id);
}

void ShopLuckyButton::onVideoReward(int /*offer*/) {
    // One popup at a time: a second reward could not come from this list.
    if (rt().instanceExists(def_.luckyPopup)) return;
    rt().create(def_.luckyPopup, kPopupX, kPopupY, kListPopupDepth);
}

void ShopLuckyPopup::onCreate() {
    solidHit = false;
    depth = kListPopupDepth;
    // One step of 10 in front of the popup, at (288, 630) for the usual place. The id is kept so
    // that popup and button can find each other when either goes.
    if (Entity* ok = rt().create(def_.luckyPopupOK, x + 250, y + 300, depth - 10)) okID = ok->id;
    const int rows = soldRows(def_);
    // An empty table wins nothing, and irandom is never asked for a range below 0.
    if (rows > 0) {
        itemIndex = rt().rng.irandom(rows - 1);
        // 15 to 25 pieces of one item in the bath shop, 2 or 3 in the sauna shop.
        getNum = rt().rng.irandomRange(def_.winLeast, def_.winMost);
        (gs().*def_.items)[static_cast<std::size_t>(itemIndex)].count += getNum;
        markTray(def_);
    }
    scr_videoRequest();
    // The win is counted and saved before the popup is first drawn, so closing it grants nothing
    // more and leaving early loses nothing.
    scr_gameSave();
}

// Takes the button along however the popup ends. When the button itself closed the popup, its
// onClick also destroys it, so destroy() must bear a second call.
void ShopLuckyPopup::onDestroy() {
    for (Entity* e : rt().all(def_.luckyPopupOK))
        if (e->id == okID) e->destroy();
}

std::string ShopLuckyPopup::line() const {
    const ItemRow* item = soldItem(def_, itemIndex);
    return langText(84) + ": " + (item ? item->name : std::string()) + def_.winSeparator +
           formatAmount(getNum);
}

void ShopLuckyPopup::onDraw() {
    // The screen behind dims: the popup holds the list until it closes.
    rt().drawRect(0, 0, kScreenW, kScreenH, kBlack, 0.35);
    drawSelf();
    scr_shopFontStyle();
    drawListText(x + 250, y + 29, langText(29), 230, 1, HAlign::Center);  // between the stars
    drawItemPicture(def_, itemIndex, x + 250, y + 150, 1.3);
    // Switched after the title, which keeps the shop style in both shops; just the result line
    // differs.
    def_.popupStyle();
    drawFittedLabel(x + 250, y + 238, line(), 360);
}

void ShopLuckyPopup::dumpFields(nlohmann::json& out) const {
    out["itemIndex"] = itemIndex;
    out["getNum"] = getNum;
}

void ShopLuckyPopupOK::onCreate() {
    obj_superBtn::onCreate();
    depth = kListPopupDepth - 10;
}

void ShopLuckyPopupOK::onClick() {
    // The popup goes with its button.
    for (Entity* e : rt().all(kSuperPopupKind)) {
        // Other popups share this parent kind, so the cast passes over them and okID picks the
        // popup this button belongs to. One class can therefore serve both shops without knowing
        // its kShops row.
        auto* popup = dynamic_cast<ShopLuckyPopup*>(e);
        if (popup && popup->okID == id) popup->destroy();
    }
    destroy();
}

// --- Registration ---------------------------------------------------------------------

void registerShops(Runtime& rt) {
    Registry& r = rt.registry;
    for (const ShopDef& d : kShops) {
        // The factories run long after this loop, so they capture a pointer into the constant
        // table and a copy of `which`, not the loop's own variables.
        const ShopDef* def = &d;
        r.add(d.controller, "", "", [def] { return std::make_unique<ShopController>(*def); });
        r.add(d.row, "", art::kShopBlock, [def] { return std::make_unique<ShopItemRow>(*def); });
        r.add(d.buyButton, kSuperBtnKind, art::kShopOK,
              [def] { return std::make_unique<ShopBuyButton>(*def); },
              {kClickSound, kPurchaseSound});
        r.add<ScrollListMarker>(d.marker);
        for (int which = 0; which < 2; ++which) {
            r.add(d.sets[which].row, "", art::kShopBlock,
                  [def, which] { return std::make_unique<ShopSetRow>(*def, which); });
            r.add(d.sets[which].button, kSuperBtnKind, art::kShopOK,
                  [def, which] { return std::make_unique<ShopSetButton>(*def, which); },
                  {kClickSound, kPurchaseSound});
        }
        r.add(d.luckyRow, "", art::kShopBlock,
              [def] { return std::make_unique<ShopLuckyRow>(*def); });
        r.add(d.luckyButton, kSuperBtnKind, art::kLuckyBoxOK,
              [def] { return std::make_unique<ShopLuckyButton>(*def); }, {kClickSound});
        r.add(d.luckyPopup, kSuperPopupKind, art::kLuckyPopup,
              [def] { return std::make_unique<ShopLuckyPopup>(*def); });
        r.add<ShopLuckyPopupOK>(d.luckyPopupOK, kSuperBtnKind, art::kPopupOK, {kClickSound});
    }
    // Only the way to the sauna shop depends on the unlock; the way back is open at any time.
    r.add("obj_gotoSaunaShop", kSuperBtnKind, art::kListArrowRight,
          [] { return std::make_unique<ListTabArrow>(kScreenSaunaShop, true); }, {kClickSound});
    r.add("obj_gotoShop", kSuperBtnKind, art::kListArrowLeft,
          [] { return std::make_unique<ListTabArrow>(kScreenShop, false); }, {kClickSound});
    r.add<ListCloseButton>(kShopCancelKind, kSuperBtnKind, art::kShopCancel, {kClickSound});
    for (const ShopDef& d : kShops) {
        const char* controller = d.controller;
        // Entering a screen creates just its controller, whose onCreate makes everything else.
        addTableScreen(rt, d.screen, [controller](Runtime& run) { run.create(controller); });
    }
}

}  // namespace purlo
