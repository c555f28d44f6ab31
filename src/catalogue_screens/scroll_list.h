// The drag-scrolled vertical list of rows that every shop, upgrade screen and
// collection book is built on.
//
// The screen's controller (a ScrollListController) owns the list: the two
// invisible markers at the first row's place and just after the last row, the
// rows and each row's button. Every frame it works out the scroll step `dY`
// from the pointer (while held) or from coasting and spring-back (after
// release) and moves every entity of the list up by `dY`. A list screen only
// adds its rows, its header title and its own constants (ScrollListLayout).
//
// Motion (ScrollMotion, scrollListStep): while the pointer is held the list
// follows it without bounds; after release the last step coasts on, one unit
// a frame slower, and a list pulled past either end closes a tenth of the
// overshoot each frame. Lists with fewer rows than `shortListRows` always
// come back to their top; longer ones may be scrolled up until their end
// marker stands at the bottom of the screen.
#pragma once

#include <string>
#include <vector>

#include "platform/entity.h"

namespace purlo {

// The constants of one list screen.
struct ScrollListLayout {
    double blockStartY;  // y of the first row at rest (the bottom of the header)
    double blockHeight;  // distance between rows
    int shortListRows;   // lists with fewer rows than this spring back to their top
    double buttonDX;     // a row's button, relative to the row
    double buttonDY;
};

// Shops and collection books: rows 130 apart, buttons at (463, 60) on a row.
inline constexpr ScrollListLayout kShopListLayout{160, 130, 7, 463, 60};
// Upgrade screens: rows 230 apart, buttons at (463, 95) on a row.
inline constexpr ScrollListLayout kUpgradeListLayout{160, 230, 5, 463, 95};

// Depths of a list screen: rows under their buttons, both under the header
// the controller draws, everything under the top bar and the popups.
constexpr double kListRowDepth = 0;
constexpr double kListButtonDepth = -10;
constexpr double kListHeaderDepth = -900;
constexpr double kListPopupDepth = -1200;

// The list's motion, apart from any entity.
struct ScrollMotion {
    bool isClick = false;  // the pointer is held down somewhere on the screen
    double clickY = 0;     // pointer y of the previous frame
    double dY = 0;         // this frame's step; the list moves up by it
};

// One frame of motion: from this frame's pointer y and the markers' places
// (before this frame's step) sets `m.dY`; `rows` is the number of rows.
void scrollListStep(ScrollMotion& m, double pointerY, double firstY, double endY, int rows,
                    const ScrollListLayout& layout);
// Where the end marker rests when the first row is at its place.
double scrollListEndRest(int rows, const ScrollListLayout& layout);

// The visibility bands. A shop or upgrade row (top at y, `height` tall)
// draws while any of it is below the header and its top is on the screen.
bool listRowShown(double y, double height, const ScrollListLayout& layout);
// A row's button (centred at y) draws while it may be partly in view ...
bool listButtonShown(double y, double height, const ScrollListLayout& layout);
// ... and takes a release only while it is below the header and not wholly
// below the screen.
bool listButtonUsable(double y, double height, const ScrollListLayout& layout);

class ScrollListRow;

// The controller of a list screen. Children say which kinds they use and add
// their rows in onCreate (after calling this class's onCreate): addRow(...)
// for each row, then finishList().
class ScrollListController : public Entity {
  public:
    ScrollMotion motion;
    double blockStartY = 0;
    double blockHeight = 0;
    int yPos = 0;  // rows created
    long long firstID = 0, endID = 0;

    void onCreate() override;
    void onStep() override;
    void onGlobalPress() override;
    void onGlobalRelease() override;
    void onBackKey() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;

    // The list's constants; a layout that lives as long as the program.
    virtual const ScrollListLayout& layout() const { return kShopListLayout; }
    // The kind of the two markers.
    virtual const char* markerKind() const = 0;
    // The popup kind that, while it exists, holds the list and its buttons
    // still; null for none.
    virtual const char* blockingPopup() const { return nullptr; }
    // The header title (a text of langData); -1 for none.
    virtual int titleText() const { return -1; }

    // True while the blocking popup is open.
    bool blocked() const;
    // Creates the next row of `kind` showing table row `index`, with its
    // button when the row names one. Returns the row (null for an unknown kind).
    ScrollListRow* addRow(const std::string& kind, int index);
    // Makes an entity part of the list: it moves with it from now on.
    void adopt(const Entity* e);
    // Creates the end marker after the last row.
    void finishList();

  protected:
    // The header bar and its title, over the rows.
    void drawHeader();

  private:
    std::vector<long long> members_;  // ids in creation order
};

// The list controller with the given id on the current screen; null when gone.
ScrollListController* listController(long long id);

// A row of a list. Its top left stands at its position.
class ScrollListRow : public Entity {
  public:
    int index = 0;       // the table row it shows
    long long okID = 0;  // its button, 0 without one
    long long controllerID = 0;
    // The constants of the list it belongs to (set with controllerID).
    const ScrollListLayout* listLayout = &kShopListLayout;

    void onCreate() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;

    // The kind of the row's button; null for a row without one.
    virtual const char* buttonKind() const { return nullptr; }
    // True while the row is drawn (the shop band by default).
    virtual bool shown() const;
    // Draws the row's content; called only while shown.
    virtual void drawRow() { drawSelf(); }

  protected:
    // The row picture's height (the list's row spacing without a picture).
    double height() const;
};

// The invisible marker at either end of a list.
class ScrollListMarker : public Entity {
  public:
    long long controllerID = 0;
    void onCreate() override;
    void dumpFields(nlohmann::json& out) const override;
};

// Draws a text of a list row in the current font with the lists' outline,
// vertically centred at y, aligned at x; narrowed by `xscale` and then, when
// still wider, squeezed to `width`.
void drawListText(double x, double y, const std::string& text, double width, double xscale = 1,
                  HAlign align = HAlign::Left);

// The value a list screen leaves in its location field (shopRoomLocation,
// dogamRoomLocation, ...), from the table of screens; 0 for a screen without one.
double screenLocation(const char* screen);

}  // namespace purlo
