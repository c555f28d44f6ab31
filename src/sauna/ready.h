// The sauna's opening screen rm_saunaReady, shown instead of the sauna until
// it is bought: the cold stove (object328, which also builds the top bar, with
// its grill object329), rising steam (object330), the offer panel object331
// with text 101 and its buy button object332 (300000 acorns, achievement level
// 20; dimmed and silent until both hold). Buying opens the sauna for good and
// goes there. (The sauna upgrade screen shows its own notice while the sauna
// is closed.)
#pragma once

#include "platform/entity.h"
#include "ui/super_btn.h"

namespace purlo {

class Runtime;

constexpr double kSaunaPrice = 300000;
constexpr double kSaunaLevel = 20;

// Whether the buy button may buy now (level and acorns).
bool saunaCanBeBought();

class ObjSaunaReadyStove : public Entity {
  public:
    void onCreate() override;
    void onBackKey() override;
};

class ObjSaunaReadyPanel : public Entity {
  public:
    void onCreate() override;
    void onDraw() override;
};

class ObjSaunaBuyBtn : public obj_superBtn {
  public:
    void onPress() override;
    void onClick() override;
    void onDraw() override;
    bool available() const override;
};

// Creates the fixed entities of rm_saunaReady.
void buildSaunaReady(Runtime& rt);

void registerSaunaReady(Runtime& rt);

}  // namespace purlo
