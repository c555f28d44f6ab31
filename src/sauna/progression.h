// Sauna progression on the sauna screen: the reward of a served baked snack
// (reputation, or now and then a gold acorn; the visit; the sauna level-up
// popup on every tenth visit) and that popup, obj_saunalevelUpPopup with its
// OK button. The worth of a payment is scr_calSaunaMoney (state/sauna_rules.h);
// the discovery and promotion draws are in ui/sauna_progress.h.
#pragma once

#include "platform/entity.h"
#include "ui/super_btn.h"

namespace purlo {

class Runtime;

// The reward of serving baked snack row `row` (5-9) to sauna animal `animal`,
// the guest standing at (x, y) with a picture `h` tall: a heart burst; a gold
// acorn with chance price / 100 in 51, else a flying heart with the snack's
// reputation; the item sound; one more visit; reputation += the animal's
// payment worth; the level-up popup when the VIP step rises (waiting its turn
// while another popup is open); save.
void scr_add_reputation_saunaItem(double row, double x, double y, double h, double animal);

class ObjSaunalevelUpPopup : public obj_superPopup {
  public:
    double resultAnimalID = 0;
    double resultReputation = 0;
    double vipStep = 0;  // the step reached, as it was when it fell due
    long long okButton = 0;

    void onCreate() override;
    void onDestroy() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;
};

class ObjSaunalevelUpPopupBtn : public obj_superBtn {
  public:
    long long popupID = 0;
    void onClick() override;
};

// Opens the popup at (0, 290).
ObjSaunalevelUpPopup* createSaunaLevelUpPopup(double animal, double reputation, double step);

void registerSaunaProgression(Runtime& rt);

}  // namespace purlo
