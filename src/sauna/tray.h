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
#include "ui/tray.h"
#include "ui/tray_item.h"

namespace purlo {

class Runtime;

constexpr int kRawSaunaItems = 5;  // rows 0-4; row r + 5 is row r baked

// The tray: builds its slots and the page arrow, and rebuilds them in place
// whenever isSaunaItemBlockChanged is set.
class ObjSaunaItemController : public Entity {
  public:
    void onCreate() override;
    void onStep() override;
    void onDraw() override;

    void rebuild();
};

// A slot: one snack row held (`index` is its itemSaunaState row).
class ObjSaunaItemBlock : public obj_traySlot {
  public:
    void onCreate() override;
    void dumpFields(nlohmann::json& out) const override;

  protected:
    const ItemRow* row() const override;
    std::string picture() const override;
    Color countOutline() const override;
};

class ObjSaunaItemRightArrow : public obj_trayPageArrow {
  public:
    bool disabled = false;  // no baked snack held: one page only

    void onCreate() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;

  protected:
    bool inactive() const override { return disabled; }
    const char* slotKind() const override;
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

// The help button: each release shows or hides the snack help. The help
// stands alone: it closes when the main menu or a popup opens, and the button
// takes no press while either is open.
class ObjSaunaHelpBtn : public obj_superBtn {
  public:
    std::string state = "normal";  // "normal" or "show"
    long long pictureID = -1;      // the help picture while shown

    void onPress() override;
    void onStep() override;
    void onClick() override;
    void onScreenEnd() override;
    void dumpFields(nlohmann::json& out) const override;

  private:
    void show(bool on);
};

// The snack help picture with its caption, drawn over everything; nothing
// under it takes the pointer.
class ObjSaunaItemHelp : public Entity {
  public:
    void onCreate() override;
    void onDraw() override {}
    void onDrawOverlay() override;
};

void registerSaunaTray(Runtime& rt);

}  // namespace purlo
