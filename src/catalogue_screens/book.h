// The two collection books, rm_dogam (the 50 bath animals) and rm_dogamSauna
// (the 32 sauna animals): one scrolling list row per animal, in table order.
//
// A known animal shows its picture, level, name, the worth of one payment,
// its regular-guest badge and its VIP level with the visits towards the
// next; an animal not found yet shows its locked picture and either that it
// can turn up now (its reputation is reached) or the reputation it needs.
// The book only reads the game state; entering it stores it in
// `dogamRoomLocation` and saves.
//
// Both books are one set of classes run from a row of kBooks each.
#pragma once

#include <string>

#include "catalogue_screens/scroll_list.h"

namespace purlo {

class Runtime;

// What a book row needs to know of its animal, whichever table it is in.
struct BookAnimal {
    bool known = false;
    std::string name;
    std::string picture;
    int lockedFrame = 0;  // the frame of `picture` that shows the locked look
    double pictureScale = 1;
    double pictureDrop = 0;  // how far below the slot's centre the picture stands
    double level = 0;
    double visitCount = 0;
    double requiredReputation = 0;
    double worth = 0;  // one payment at its level and visits
};

struct BookDef {
    const char* screen;  // its row of the table of screens gives dogamRoomLocation
    int title;
    const char* controller;
    const char* row;
    const char* marker;
    const char* arrow;  // to the other book
    int (*rows)();
    BookAnimal (*animal)(int row);
};

extern const BookDef kBooks[2];

// The badge picture of a regular (10 visits or more) or not yet, in the
// language of `langCode` (codes 1 to 4 have their own; others show code 2's).
std::string bookBadge(bool regular, int langCode);

class BookController : public ScrollListController {
  public:
    explicit BookController(const BookDef& def) : def_(def) {}
    void onCreate() override;
    const char* markerKind() const override { return def_.marker; }
    int titleText() const override { return def_.title; }

  private:
    const BookDef& def_;
};

// obj_dogamBlock / obj_dogamSaunaBlock.
class BookRow : public ScrollListRow {
  public:
    explicit BookRow(const BookDef& def) : def_(def) {}
    double vip = 0;      // floor(visitCount / 10)
    double vip_exp = 0;  // visitCount mod 10
    std::string badge;

    void onScreenStart() override;
    bool shown() const override;
    void drawRow() override;
    void dumpFields(nlohmann::json& out) const override;

    // The texts the row shows now (for tests), top to bottom.
    std::vector<std::string> lines() const;

  private:
    void takeValues();
    const BookDef& def_;
};

// Registers the kinds and both book screens.
void registerBooks(Runtime& rt);

}  // namespace purlo
