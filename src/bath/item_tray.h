// The item tray along the bottom of the bath hall: one block for every bath
// item held (`count` above 0), five to a page, with an arrow to the second
// page. A block pulled up by more than 30 units gives out a dragged item (the
// gesture and the page flip are the shared tray's, ui/tray.h). The tray
// rebuilds itself (first page shown) whenever `isItemBlockChanged` is set.
#pragma once

#include <string>
#include <vector>

#include "platform/entity.h"
#include "ui/tray.h"

namespace purlo {

class Runtime;

constexpr const char* kItemControllerKind = "obj_itemController";
constexpr int kBlocksPerPage = 5;

// x of block number k (0-based among the held items).
double trayBlockX(int k);
// x of the end marker after `blocks` blocks.
double trayEndMarkerX(int blocks);
// Item rows with `count` above 0, in row order: the blocks of the tray.
std::vector<int> heldItemRows();

// obj_itemController: builds the tray and rebuilds it on request.
class ObjItemController : public Entity {
  public:
    double itemSize = 10;
    double xPos = 0;
    long long firstID = 0, endID = 0;  // the two markers

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;

    void rebuild();

  private:
    void buildBlocks();
};

// obj_itemBlock: one held item in the tray.
class ObjItemBlock : public obj_traySlot {
  public:
    void onCreate() override;

  protected:
    const ItemRow* row() const override;
    std::string picture() const override;
    Color countOutline() const override;
};

// obj_itemRightArrow: flips between the two pages of blocks.
class ObjItemRightArrow : public obj_trayPageArrow {
  public:
    double noNeed = 0;  // five or fewer blocks: inactive

    void onCreate() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;

  protected:
    bool inactive() const override { return noNeed != 0; }
    const char* slotKind() const override;
};

void registerItemTray(Runtime& rt);

}  // namespace purlo
