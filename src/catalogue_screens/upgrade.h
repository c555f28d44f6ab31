// The upgrade screens: where the facilities of each area, the baths, the
// firewood, the rest-room doors, the backgrounds and the master cat's outfits
// are bought and chosen. Seven screens form one chain walked with two arrows
// in the header:
//
//   rm_clothUpgrade - rm_bgUpgrade - rest room 2's screen - rm_restUpgrade1 -
//   rm_restUpgrade - rm_saunaUpgrade - rm_restUpgrade3
//
// where rest room 2's screen is rm_restUpgrade2 once rest room 2 is open and
// rm_restUpgrade2Ready before. Every screen runs one row of kUpgradeScreens
// through one skeleton: the top bar, `facilRoomLocation` set and saved, the
// arrows, then either the area's notice panel (area not open yet: no list, no
// scrolling) or the scrolling list of its rows, 230 apart. Each row has one
// button at its right end with one of three behaviours:
//
//   A (buy once)          bought once; then dimmed with "Owned" and the
//                         bought stamp in the player's language.
//   B (buy, then select)  buying makes the row the selection (the bath in
//                         use, the firewood, the door, the background, the
//                         outfit); an owned row is selected for free; the
//                         selected row shows "In Use" and ignores the release.
//   C (buy, then switch)  the costume show: buying switches `squidSelect`
//                         on, every later release flips it.
//
// Only a release that changes something saves. A price is paid from `money`
// (acorns) or `goldMoney` (gold acorns) by the screen's currency, only while
// it is a real amount no larger than the balance.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalogue_screens/list_button.h"
#include "catalogue_screens/scroll_list.h"
#include "state/game_state.h"

namespace purlo {

class Runtime;

// Rest room 2's screen of the chain: rm_restUpgrade2 once rest room 2 is open,
// rm_restUpgrade2Ready before.
std::string restRoom2UpgradeScreen();

enum class UpgradeBehaviour { BuyOnce, BuySelect, BuySwitch };
enum class UpgradeCurrency { Acorns, Gold };
// The facility tables the screens sell from.
enum class UpgradeTable { Rest, Rest2, Rest3, Sauna, Bg, Cloth };

// One table row as the screens read it; `owned` is null when the row does not
// exist.
struct UpgradeOffer {
    const std::string* name = nullptr;
    double price = 0;
    double reputationGain = 0;
    double* owned = nullptr;
};
UpgradeOffer upgradeOffer(UpgradeTable table, double row);

// A row kind and the kind of its button.
struct UpgradeRowKinds {
    const char* row;
    const char* button;
};
// A row of a screen's list: its kinds and its table row.
struct UpgradeRowSpec {
    UpgradeRowKinds kinds;
    int index;
};
struct UpgradeScreenDef;

// A chain arrow: its kind and the screen it leads to; null for rest room 2's
// screen, which depends on whether the room is open.
struct UpgradeArrow {
    const char* kind = nullptr;  // null: no arrow on this side
    const char* target = nullptr;
    std::string to() const { return target ? target : restRoom2UpgradeScreen(); }
};

struct UpgradeScreenDef {
    const char* screen;
    int title;  // the header's text of langData
    const char* controller;
    const char* marker;
    UpgradeArrow left, right;
    // The area must be open (this flag 1) for the list; null: always open.
    double GameState::*openFlag = nullptr;
    const char* noticeKind = nullptr;  // the notice panel shown while it is not open
    int noticeText = -1;
    UpgradeTable table;
    UpgradeCurrency currency;
    const char* iconStrip;
    bool iconAtCorner = false;  // the strip's origin is its top-left corner, not its centre
    bool priceLines = true;     // the price and reputation lines (not on outfit rows)
    // Behaviour B: the selection and the rows it may hold (null: none).
    double GameState::*selection = nullptr;
    bool (*selectable)(int row) = nullptr;
    int switchRow = -1;  // behaviour C's row (-1: none)
    // The row kinds: the first serves every plain row; rest room 1 adds its
    // costume switch's and its doors'.
    std::vector<UpgradeRowKinds> kinds;
    // The list's rows, in screen order.
    std::vector<UpgradeRowSpec> (*rows)(const UpgradeScreenDef&);
    // Makes the screen's controller; null: the plain UpgradeController.
    std::unique_ptr<Entity> (*makeController)(const UpgradeScreenDef&) = nullptr;
};

extern const std::vector<UpgradeScreenDef> kUpgradeScreens;
// The definition of `screen`; null for a screen that is not an upgrade screen.
const UpgradeScreenDef* upgradeScreenDef(const std::string& screen);

// The behaviour of a row's button on a screen.
UpgradeBehaviour upgradeBehaviour(const UpgradeScreenDef& def, int row);
// True while a row counts as selected (behaviour B's selection holds it, or
// behaviour C's switch is on).
bool upgradeSelected(const UpgradeScreenDef& def, int row);
// The bought stamp of a language code (1-11; any other code gets English's).
std::string boughtStampPicture(int langCode);

// Runs a release of a row's button: buys, selects or switches as its
// behaviour says, and saves when anything changed. Returns true when it did.
bool upgradeRelease(const UpgradeScreenDef& def, int row);

// --- Kinds ---------------------------------------------------------------------------

// The controller of an upgrade screen (every screen but rm_restUpgrade2Ready).
class UpgradeController : public ScrollListController {
  public:
    explicit UpgradeController(const UpgradeScreenDef& def) : def_(def) {}
    bool listBuilt = false;

    void onCreate() override;
    void onStep() override;
    void onGlobalPress() override;
    void onGlobalRelease() override;
    void dumpFields(nlohmann::json& out) const override;
    const ScrollListLayout& layout() const override { return kUpgradeListLayout; }
    const char* markerKind() const override { return def_.marker; }
    int titleText() const override { return def_.title; }

  private:
    const UpgradeScreenDef& def_;
};

// obj_rest2UpradeReadyControlller: leads straight on to rm_restUpgrade2 once
// rest room 2 is open; until then the header, the arrows and a notice.
class UpgradeReadyController : public Entity {
  public:
    void onCreate() override;
    void onDraw() override;
    void onBackKey() override;
};

// Places on a row card (spr_upgradeBlock, 576 x 222): the icon window's
// centre, the left edge of the texts, the name's line.
constexpr double kUpgradeIconX = 92, kUpgradeIconY = 112;
constexpr double kUpgradeTextX = 184;
constexpr double kUpgradeNameY = 40, kUpgradeNameWidth = 364;

class UpgradeRow : public ScrollListRow {
  public:
    explicit UpgradeRow(const UpgradeScreenDef& def, const char* button)
        : def_(def), button_(button) {}
    const char* buttonKind() const override { return button_; }
    void drawRow() override;

  private:
    const UpgradeScreenDef& def_;
    const char* button_;
};

class UpgradeButton : public ScrollListButton {
  public:
    explicit UpgradeButton(const UpgradeScreenDef& def) : def_(def) {}
    void onDraw() override;
    bool dimmed() const override;
    int label() const override;
    void onClick() override;
    void dumpFields(nlohmann::json& out) const override;
    // True while the row is owned and the one in use (the in-use look).
    bool inUse() const;

  protected:
    double labelShift() const override;

  private:
    const UpgradeScreenDef& def_;
};

// A chain arrow in the header.
class UpgradeChainArrow : public obj_superBtn {
  public:
    UpgradeChainArrow(UpgradeArrow arrow, bool left) : arrow_(arrow), left_(left) {}
    void onCreate() override;
    void onClick() override;
    bool available() const override;
    void dumpFields(nlohmann::json& out) const override;

  private:
    UpgradeArrow arrow_;
    bool left_;
};

// The notice panel of an area that is not open yet.
class UpgradeNoticePanel : public Entity {
  public:
    explicit UpgradeNoticePanel(int text) : text_(text) {}
    void onCreate() override;
    void onDraw() override;

  private:
    int text_;
};

// Registers every upgrade screen with its kinds.
void registerUpgradeScreens(Runtime& rt);

}  // namespace purlo
