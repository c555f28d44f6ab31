// The two item shops, rm_shop (bath items) and rm_saunaShop (the five raw
// sauna items): one scrolling list of item rows with buy buttons, then the
// set of one, the set of ten and the lucky box; the tab arrow to the other
// shop and the close button in the header.
//
// Both shops are one set of classes run from a row of kShops each (kinds,
// table, prices, winnings), so they cannot drift apart.
//
// Entering a shop stores it in `shopRoomLocation` and saves. A buy pays
// acorns (`money`), adds to the item's `count`, tells the screen's item tray
// to rebuild (isItemBlockChanged / isSaunaItemBlockChanged) and saves. The
// lucky box shows a rewarded video; the watched video's reward opens the
// result popup, which adds its winnings and saves as it opens. While that
// popup is open the list does not scroll and no button of the list acts.
#pragma once

#include <string>
#include <vector>

#include "catalogue_screens/list_button.h"
#include "catalogue_screens/scroll_list.h"
#include "state/game_state.h"
#include "ui/rewarded_video.h"

namespace purlo {

class Runtime;

constexpr const char* kShopCancelKind = "obj_shopCancel";

// One item shop.
struct ShopDef {
    const char* screen;  // its row of the table of screens gives shopRoomLocation
    int title;           // the header's text of langData
    const char* controller;
    const char* row;
    const char* buyButton;
    const char* marker;
    std::vector<ItemRow> GameState::*items;
    int soldRows;  // rows 0 .. soldRows-1 of the table are sold
    double GameState::*trayFlag;
    // The two sets: one of every item, ten of every item.
    struct Set {
        const char* row;
        const char* button;
        const char* picture;
        int title;
        double price;
        double amount;
    } sets[2];
    const char* luckyRow;
    const char* luckyButton;
    const char* luckyPopup;
    const char* luckyPopupOK;
    int winLeast, winMost;     // the lucky box's amount, both included
    const char* winSeparator;  // between the item's name and the amount
    void (*popupStyle)();      // the popup line's text style
    const char* tabArrow;      // to the other shop, in the header
};

extern const ShopDef kShops[2];
// The shop shown on `screen`; null for another screen.
const ShopDef* shopOf(const std::string& screen);

// Pays `price` acorns when there are enough (and the price is a real,
// non-negative amount); false and nothing paid otherwise.
bool payAcorns(double price);

// --- Kinds ---------------------------------------------------------------------------

class ShopController : public ScrollListController {
  public:
    explicit ShopController(const ShopDef& def) : def_(def) {}
    void onCreate() override;
    const char* markerKind() const override { return def_.marker; }
    const char* blockingPopup() const override { return def_.luckyPopup; }
    int titleText() const override { return def_.title; }

  private:
    const ShopDef& def_;
};

// obj_shopItem / obj_saunaShopItem: an item with its picture, name, price
// and the count held.
class ShopItemRow : public ScrollListRow {
  public:
    explicit ShopItemRow(const ShopDef& def) : def_(def) {}
    const char* buttonKind() const override { return def_.buyButton; }
    void drawRow() override;

  private:
    const ShopDef& def_;
};

// obj_shopOK / obj_saunaShopOK: buys one of its row's item.
class ShopBuyButton : public ScrollListButton {
  public:
    explicit ShopBuyButton(const ShopDef& def) : def_(def) {}
    bool dimmed() const override;
    int label() const override { return dimmed() ? 32 : 31; }
    void onClick() override;

  private:
    const ItemRow* item() const;
    const ShopDef& def_;
};

// The set rows and their buttons (`which` 0: one of each, 1: ten of each).
class ShopSetRow : public ScrollListRow {
  public:
    ShopSetRow(const ShopDef& def, int which) : def_(def), which_(which) {}
    const char* buttonKind() const override { return def_.sets[which_].button; }
    void drawRow() override;

  private:
    const ShopDef& def_;
    int which_;
};

class ShopSetButton : public ScrollListButton {
  public:
    ShopSetButton(const ShopDef& def, int which) : def_(def), which_(which) {}
    bool dimmed() const override;
    int label() const override { return dimmed() ? 32 : 31; }
    void onClick() override;

  private:
    const ShopDef& def_;
    int which_;
};

class ShopLuckyRow : public ScrollListRow {
  public:
    explicit ShopLuckyRow(const ShopDef& def) : def_(def) {}
    const char* buttonKind() const override { return def_.luckyButton; }
    void drawRow() override;

  private:
    const ShopDef& def_;
};

// obj_luckyBoxOK / obj_saunaLuckyBoxOK: shows a rewarded video; its reward
// opens the result popup.
class ShopLuckyButton : public ScrollListButton, public VideoReceiver {
  public:
    explicit ShopLuckyButton(const ShopDef& def) : def_(def) {}
    void onCreate() override;
    bool dimmed() const override;
    int label() const override { return dimmed() ? 69 : 34; }
    void onClick() override;
    void onVideoReward(int offer) override;

  protected:
    // Between the play badge and the face's right end.
    double labelShift() const override { return 16; }
    double labelWidth() const override { return 112; }

  private:
    const ShopDef& def_;
};

// obj_luckyPopup / obj_saunaLuckyPopup: picks and adds the winnings when
// created, shows them until its OK button is released.
class ShopLuckyPopup : public obj_superPopup {
  public:
    explicit ShopLuckyPopup(const ShopDef& def) : def_(def) {}
    int itemIndex = 0;
    double getNum = 0;
    long long okID = 0;

    void onCreate() override;
    void onDestroy() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;
    // The line the popup shows.
    std::string line() const;

  private:
    const ShopDef& def_;
};

class ShopLuckyPopupOK : public obj_superBtn {
  public:
    void onCreate() override;
    void onClick() override;
};

// Registers the kinds and both shop screens.
void registerShops(Runtime& rt);

}  // namespace purlo
