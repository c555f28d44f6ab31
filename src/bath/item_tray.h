// The item tray along the bottom of the bath hall: one block for every bath
// item held (`count` above 0), five to a page, with an arrow to the second
// page. A block pulled up by more than 30 units gives out a dragged item. The
// tray rebuilds itself (first page shown) whenever `isItemBlockChanged` is set.
#pragma once

#include <string>
#include <vector>

#include "platform/entity.h"

namespace purlo {

class Runtime;

constexpr const char* kItemControllerKind = "obj_itemController";
constexpr double kTrayY = 960;
constexpr double kArrowX = 540;
constexpr int kBlocksPerPage = 5;
constexpr double kPageWidth = 576;
// A pull of more than this many units up takes an item out of its block.
constexpr double kPullThreshold = 30;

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
class ObjItemBlock : public Entity {
  public:
    double index = 0;
    double readyDrag = 0;
    double startMouseY = 0;
    double dragScore = 0;
    double canDrag = 0;

    void onCreate() override;
    void onPress() override;
    void onStep() override;
    void onGlobalRelease() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;
};

// obj_itemRightArrow: flips between the two pages of blocks.
class ObjItemRightArrow : public Entity {
  public:
    std::string state = "right";  // "right", "stopRight", "left", "stopLeft"
    double noNeed = 0;            // five or fewer blocks: inactive

    void onCreate() override;
    void onPress() override;
    void onGlobalRelease() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;
};

void registerItemTray(Runtime& rt);

}  // namespace purlo
