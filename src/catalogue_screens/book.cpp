// The collection books: their table rows, the screens' set-up and the rows.
#include "catalogue_screens/book.h"

#include <cmath>

#include "catalogue_screens/list_art.h"
#include "catalogue_screens/list_button.h"
#include "platform/runtime.h"
#include "save/save.h"
#include "state/game_state.h"
#include "text/lang.h"
#include "text/text_style.h"
#include "ui/labels.h"
#include "ui/progress.h"
#include "ui/screens.h"
#include "ui/topbar.h"

namespace purlo {

namespace {

constexpr double kPictureX = 78, kPictureDY = 56;
// Offsets count from the row's left edge. The middle column runs from 146 to 396 and the right
// one, centred on 486, from 416 to 556, which leaves 20 units between them.
constexpr double kTextX = 146;
constexpr double kTextWidth = 250;  // the middle column
constexpr double kRightX = 486;     // the badge and VIP column's centre
constexpr double kRightWidth = 140;
// A not-found row has no right column, so its lines may run on from 146 to 542.
constexpr double kLockedWidth = 396;  // a not-found row's lines
constexpr double kAnimalScale = 0.8;
// The portraits (a whole seated body) at 90 % of the bath animals' size, a
// little lower in the slot.
constexpr double kPortraitScale = 0.9 * 0.95, kPortraitDrop = 4;
// Rows draw while their top is between these (beyond them nothing shows).
constexpr double kDrawAbove = 0, kDrawBelowExtra = 125;

// Gives null for an index outside the table. The pointer leads into the vector itself, so it must
// not be kept across a change of the table's size.
template <typename Row>
const Row* rowOf(const std::vector<Row>& table, int row) {
    if (row < 0 || row >= static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<std::size_t>(row)];
}

// Copies the fields that both animal tables name alike. The picture, its scale and the worth are
// left at their defaults for the caller to fill in, as each table gets them differently.
template <typename Row>
BookAnimal common(const Row& r) {
    BookAnimal a;
    a.known = r.unlocked == 1;
    a.name = r.name;
    a.level = r.level;
    a.visitCount = r.visitCount;
    a.requiredReputation = r.requiredReputation;
    return a;
}

int bathRows() {
    return static_cast<int>(gs().animalState.size());
}

BookAnimal bathAnimal(int row) {
    const AnimalRow* r = rowOf(gs().animalState, row);
    if (!r) return {};
    BookAnimal a = common(*r);
    // The picture is the sprite registered for the animal's kind, so the book follows a change
    // made there. An unknown kind leaves it empty, and drawRow then draws no picture.
    const Kind* k = rt().registry.find(r->animalKind);
    a.picture = k ? k->sprite : std::string();
    a.lockedFrame = art::kLockedAnimalFrame;
    a.pictureScale = kAnimalScale;
    a.worth = scr_calMoney(row);
    return a;
}

int saunaRows() {
    return static_cast<int>(gs().animalSaunaState.size());
}

// Unlike a bath animal, a sauna animal names its portrait in the table, so no kind is looked up.
BookAnimal saunaAnimal(int row) {
    const SaunaAnimalRow* r = rowOf(gs().animalSaunaState, row);
    if (!r) return {};
    BookAnimal a = common(*r);
    a.picture = r->portrait;
    a.lockedFrame = art::kLockedPortraitFrame;
    a.pictureScale = kPortraitScale;
    a.pictureDrop = kPortraitDrop;
    a.worth = scr_calSaunaMoney(row);
    return a;
}

// Texts 74 and 75 are narrowed in the languages whose lines run long.
double canFindScale(int langCode) {
    if (langCode == kKorean) return 1;
    if (langCode == 7 || langCode == 9 || langCode == 10) return 0.7;
    return 0.8;
}

// Reaching the requirement exactly is enough: 500 needed at reputation 500 counts.
bool canTurnUp(const BookAnimal& a) {
    return a.requiredReputation <= gs().reputation;
}

std::string vipLine(double vip) {
    return langText(36) + " " + formatAmount(vip);
}

std::string progressLine(double vipExp) {
    return "(" + formatAmount(vipExp) + "/10)";
}

}  // namespace

// Controllers, rows and the factories in registerBooks hold references or pointers to these
// entries, so they must live as long as the program. Each entry's arrow is the kind that leads to
// the other book.
const BookDef kBooks[2] = {
    {kScreenDogam, 5, "obj_dogamController", "obj_dogamBlock", "obj_dogamMarkingBlock",
     "obj_gotoSaunaDogam", bathRows, bathAnimal},
    {kScreenDogamSauna, 92, "obj_dogamSaunaController", "obj_dogamSaunaBlock",
     "obj_dogamSaunaMarkingBlock", "obj_gotoDogam", saunaRows, saunaAnimal},
};

std::string bookBadge(bool regular, int langCode) {
    static const char* const kCodes[] = {"ko", "en", "ja", "zh"};
    // Code 3 picks "ja" from index 2. A code outside 1 to 4 is replaced before the subtraction, so
    // the index stays within the four entries.
    const int code = langCode >= 1 && langCode <= 4 ? langCode : kEnglish;
    return std::string(regular ? art::kBookRegularBadge : art::kBookNotYetBadge) + kCodes[code - 1];
}

// --- Controller ------------------------------------------------------------------------

void BookController::onCreate() {
    gui_shop_batch();
    // Stored before scr_gameSave, otherwise the save would still hold the previous location.
    gs().dogamRoomLocation = screenLocation(def_.screen);
    scr_gameSave();
    ScrollListController::onCreate();
    const int rows = def_.rows();
    // Rows are added in table order after the base class's set-up, and finishList follows once the
    // last one is in.
    for (int k = 0; k < rows; ++k) addRow(def_.row, k);
    finishList();
    // One side is made a std::string so that the names are compared by their text, not by their
    // addresses.
    const bool bath = def_.screen == std::string(kScreenDogam);
    rt().create(def_.arrow, bath ? kHeaderRightX : kHeaderLeftX, kHeaderButtonY);
}

// --- Rows --------------------------------------------------------------------------------

void BookRow::takeValues() {
    const BookAnimal a = def_.animal(index);
    vip = std::floor(a.visitCount / 10);
    vip_exp = std::fmod(a.visitCount, 10);
    badge = bookBadge(a.visitCount >= 10, gs().langCode);
}

// These values are taken once for the screen. The rest of the row is read from the table at each
// draw, so a visit counted while the book is open would not move the VIP figures.
void BookRow::onScreenStart() {
    takeValues();
}

bool BookRow::shown() const {
    return y < kScreenH + kDrawBelowExtra && y > kDrawAbove;
}

// The number of lines tells drawRow which case it has: five for a known animal, two for one that
// can turn up, one for a reputation still missing. Known lines are picked by position there, so
// both places must change together.
std::vector<std::string> BookRow::lines() const {
    const BookAnimal a = def_.animal(index);
    if (a.known)
        return {"LV" + formatAmount(a.level), a.name, formatAmount(a.worth), vipLine(vip),
                progressLine(vip_exp)};
    if (canTurnUp(a)) return {langText(74), langText(75)};
    return {langText(86) + ": " + formatAmount(a.requiredReputation)};
}

void BookRow::drawRow() {
    const BookAnimal a = def_.animal(index);
    Runtime& r = rt();
    r.drawSprite(sprite, a.known ? 0 : 1, x, y);
    // The drop lowers only the picture; the level text below it is placed from y and stays put.
    const double px = x + kPictureX, py = y + kPictureDY + a.pictureDrop;
    if (!a.picture.empty())
        r.drawSprite(a.picture, a.known ? 0 : a.lockedFrame, px, py, a.pictureScale,
                     a.pictureScale);
    const std::vector<std::string> text = lines();
    scr_dogamFontStyle();
    if (a.known) {
        drawListText(px, y + 104, text[0], 110, 1, HAlign::Center);
        drawListText(x + kTextX, y + 34, text[1], kTextWidth);
        r.drawSprite(kAcornIcon, 0, x + kTextX + 12, y + 82, 0.6, 0.6);
        // Starts 30 units further in to leave room for the acorn, and gives up the same 30 units
        // of width so that it still ends at the column's edge.
        drawListText(x + kTextX + 30, y + 82, text[2], kTextWidth - 30);
        if (!badge.empty()) r.drawSprite(badge, 0, x + kRightX, y + 30);
        drawListText(x + kRightX, y + 68, text[3], kRightWidth, 1, HAlign::Center);
        drawListText(x + kRightX, y + 98, text[4], kRightWidth, 1, HAlign::Center);
        return;
    }
    const double scale = canFindScale(gs().langCode);
    // Two lines sit at 42 and 82; the single reputation line goes midway between them, at 62, and
    // is not narrowed by language.
    if (text.size() == 2) {
        drawListText(x + kTextX, y + 42, text[0], kLockedWidth, scale);
        drawListText(x + kTextX, y + 82, text[1], kLockedWidth, scale);
    } else {
        drawListText(x + kTextX, y + 62, text[0], kLockedWidth);
    }
}

void BookRow::dumpFields(nlohmann::json& out) const {
    ScrollListRow::dumpFields(out);
    out["vip"] = vip;
    out["vip_exp"] = vip_exp;
    out["badge"] = badge;
    out["lines"] = lines();
}

// --- Registration ---------------------------------------------------------------------

void registerBooks(Runtime& rt) {
    Registry& r = rt.registry;
    for (const BookDef& d : kBooks) {
        // The factories run after this loop has ended, so they capture a pointer to the lasting
        // kBooks entry by value.
        const BookDef* def = &d;
        r.add(d.controller, "", "", [def] { return std::make_unique<BookController>(*def); });
        r.add(d.row, "", art::kDogamBlock, [def] { return std::make_unique<BookRow>(*def); });
        r.add<ScrollListMarker>(d.marker);
    }
    // Only the arrow into the sauna book asks for the sauna to be unlocked; the way back is open
    // in any case.
    r.add("obj_gotoSaunaDogam", kSuperBtnKind, art::kListArrowRight,
          [] { return std::make_unique<ListTabArrow>(kScreenDogamSauna, true); }, {kClickSound});
    r.add("obj_gotoDogam", kSuperBtnKind, art::kListArrowLeft,
          [] { return std::make_unique<ListTabArrow>(kScreenDogam, false); }, {kClickSound});
    for (const BookDef& d : kBooks) {
        const char* controller = d.controller;
        // The screen creates just its controller, whose onCreate then brings the top bar, the rows
        // and the arrow.
        addTableScreen(rt, d.screen, [controller](Runtime& run) { run.create(controller); });
    }
}

}  // namespace purlo
