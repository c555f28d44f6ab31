// The sauna's snacks on the screen: the two-page tray along the bottom (raw
// snacks on page 1, baked ones on page 2, one slot per snack held), the
// dragged snack (raw kinds under obj_normalSaunaItem, baked under
// obj_bakedSaunaItem, both under obj_saunaItemParents), the return effects
// that show a snack flying back to the tray, and the help button.
//
// Only a receiver changes the stock: the stove takes raw snacks to bake, a
// seated guest the baked snack it wishes for. A snack nobody takes flies back.
#pragma once

#include <string>
#include <vector>

#include "platform/entity.h"
#include "ui/super_btn.h"
#include "ui/tray_item.h"

namespace purlo {

class Runtime;

constexpr int kRawSaunaItems = 5;  // rows 0-4; row r + 5 is row r baked
constexpr double kSaunaPull = 30;  // units a slot is pulled up to give out a snack

// x of slot number k on page `page` (0 raw, 1 baked).
double saunaSlotX(int page, int k);

// The tray: builds its slots and the page arrow, and rebuilds them in place
// whenever isSaunaItemBlockChanged is set.
class ObjSaunaItemController : public Entity {
  public:
    void onCreate() override;
    void onStep() override;
    void onDraw() override;

    void rebuild();
};

class ObjSaunaItemBlock : public Entity {
  public:
    double index = 0;  // itemSaunaState row
    bool readyDrag = false;
    double startMouseY = 0;

    void onCreate() override;
    void onPress() override;
    void onStep() override;
    void onGlobalRelease() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;
};

// Page arrow states.
constexpr const char* kArrowRight = "right";  // page 1 in view; pointing to page 2
constexpr const char* kArrowLeft = "left";    // page 2 in view
constexpr const char* kArrowStopRight = "stopRight";
constexpr const char* kArrowStopLeft = "stopLeft";

class ObjSaunaItemRightArrow : public Entity {
  public:
    std::string state = kArrowRight;
    bool disabled = false;  // no baked snack held: one page only

    void onCreate() override;
    void onPress() override;
    void onGlobalRelease() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;
    void point(bool left);
};

// A snack pulled out of its slot (see ui/tray_item.h).
class ObjSaunaItemParents : public obj_trayItem {
  protected:
    double held() const override;
    const char* hitShape() const override;
};

// The live snacks on offer whose hit box overlaps the receiver's.
std::vector<Entity*> saunaItemsOver(const Entity& receiver);
bool isRawSaunaItem(const Entity& e);
bool isBakedSaunaItem(const Entity& e);
double saunaItemIndex(const Entity& e);
// The snack is not taken here: it flies back to its slot.
void scr_cancelSaunaItem(Entity& e);

// The return-effect kinds of the raw and the baked form of the snack on grill
// place `place` (bakeItem 0-4 pick the five kinds in order; anything else the
// first kind).
std::string scr_findBackSaunaItem(double place);
std::string scr_findBackBakedSaunaItem(double place);
// Starts a return effect of `kind` at (x, y); only a picture (the stock was
// changed already).
Entity* createSaunaReturnEffect(const std::string& kind, double x, double y);

class ObjSaunaBackItem : public Entity {
  public:
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
};

// The help button: each release shows or hides the snack help.
class ObjSaunaHelpBtn : public obj_superBtn {
  public:
    std::string state = "normal";  // "normal" or "show"

    void onClick() override;
    void onScreenEnd() override;
    void onDrawOverlay() override;
    void dumpFields(nlohmann::json& out) const override;
};

void registerSaunaTray(Runtime& rt);

}  // namespace purlo
