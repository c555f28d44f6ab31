// The popup that announces a tube animal unlocked by a watched video (rest
// room 3's upgrade screen opens it from its video handler).
#include "platform/runtime.h"
#include "save/save.h"
#include "state/game_state.h"
#include "state/safe_index.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/rewarded_video.h"
#include "visitors/popup_parts.h"
#include "visitors/visitor_kinds.h"

namespace purlo {

namespace {

// Marks one row of tubeAnimalState as owned when the popup is created, saves, and then draws that
// row's portrait and name on the panel. The popup owns its single button, whose click goes through
// closePopup to remove them both.
constexpr double kTubeOKX = 273, kTubeOKY = 213;

class ObjTubeAnimalResPopup : public obj_visitorPopup {
  public:
    double tubeRow = -1;
    void onCreate() override {
        sprite = kResultPanelPicture;
        addButton(kTubeAdsPopupOKKind, kTubeOKX, kTubeOKY);
        // Kept as a copy, so drawing stays on this row even if the global index changes while the
        // popup stands.
        tubeRow = gs().adsTubeAnimalsIdx;
        // Set before scr_gameSave below, so the save comes after the grant; an index without a row
        // grants nothing, and onDraw then shows the bare panel.
        if (TubeAnimalRow* t = rowAt(gs().tubeAnimalState, tubeRow)) t->owned = 1;
        scr_videoRequest();
        scr_gameSave();
    }
    void onDraw() override {
        drawSelf();
        const TubeAnimalRow* t = rowAt(gs().tubeAnimalState, tubeRow);
        if (!t) return;
        drawResult(x, y, t->portrait, t->name, "");
    }
    void dumpFields(nlohmann::json& out) const override { out["tubeRow"] = tubeRow; }
};

class ObjTubeAdsPopupOK : public obj_visitorPopupBtn {
  public:
    void onClick() override { closePopup(); }
};

}  // namespace

void registerTubePopup(Runtime& rt) {
    rt.registry.add<ObjTubeAnimalResPopup>(kTubeAnimalPopupKind, kSuperPopupKind,
                                           kResultPanelPicture);
    rt.registry.add<ObjTubeAdsPopupOK>(kTubeAdsPopupOKKind, kSuperBtnKind, kPopupOKPicture,
                                       {kClickSound});
}

}  // namespace purlo
