// What the item trays along the bottom of a screen share (the bath's items,
// the sauna's snacks): where the slots stand on the two pages, the slot that
// gives out a dragged item when pulled up (see ui/tray_item.h), and the page
// arrow that flips between the pages. Each area's tray builds and rebuilds its
// own slots; these hold the gestures and the drawing that are the same.
#pragma once

#include <string>

#include "platform/entity.h"
#include "state/catalogue.h"

namespace purlo {

constexpr double kTrayY = 960;          // the slots' row
constexpr double kTrayArrowX = 540;     // the page arrow
constexpr double kTrayPageWidth = 576;  // one page: the slots of page 2 start a screen right
// A pull of more than this many units up takes an item out of its slot.
constexpr double kTrayPull = 30;

constexpr const char* kTrayRightArrowPicture = "spr_itemRightArrow";
constexpr const char* kTrayLeftArrowPicture = "spr_itemLeftArrow";

// Page arrow states.
constexpr const char* kArrowRight = "right";  // page 1 in view; pointing to page 2
constexpr const char* kArrowLeft = "left";    // page 2 in view
constexpr const char* kArrowStopRight = "stopRight";
constexpr const char* kArrowStopLeft = "stopLeft";

// x of slot number k (0-based) on page `page` (0 or 1).
double traySlotX(int page, int k);
// The tray's backing strip under the slots; `fallback` when its picture is missing.
void drawTrayStrip(const char* picture, Color fallback, double fallbackAlpha);

// One held item row in a tray, drawn with its count. A press starts watching
// the pointer; once it has moved more than kTrayPull units up, an item of the
// row's kind is given out at the slot (if any is held). A release anywhere
// ends the gesture.
class obj_traySlot : public Entity {
  public:
    double index = 0;        // item row
    double readyDrag = 0;    // pressed; the pointer is being watched
    double startMouseY = 0;  // the pointer's y at the press
    double dragScore = 0;    // how far the pointer has moved up since the press
    double canDrag = 0;      // pulled far enough: an item is to be taken out

    void onPress() override;
    void onStep() override;
    void onGlobalRelease() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;

  protected:
    // The row behind the slot (null for an index out of the table).
    virtual const ItemRow* row() const = 0;
    virtual std::string picture() const = 0;
    // The outline of the count drawn over the picture.
    virtual Color countOutline() const = 0;
};

// The arrow that flips the slots of `slotKind()` between the two pages: a
// press flips one page, the release anywhere arms the next flip. It ignores
// all input while inactive(); each tray draws its inactive look itself.
class obj_trayPageArrow : public Entity {
  public:
    std::string state = kArrowRight;

    void onCreate() override;
    void onPress() override;
    void onGlobalRelease() override;
    void dumpFields(nlohmann::json& out) const override;
    // At rest, showing page 2 (`left`) or page 1.
    void point(bool left);

  protected:
    virtual bool inactive() const = 0;
    virtual const char* slotKind() const = 0;
};

}  // namespace purlo
