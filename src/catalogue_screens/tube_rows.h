// Rest room 3's upgrade screen beyond its facility rows: the tube animals,
// unlocked by watching a rewarded video. Its controller receives the video's
// reward and opens the tube-animal popup, which unlocks row
// adsTubeAnimalsIdx; each tube button records its row just before its video.
#pragma once

#include <memory>

#include "catalogue_screens/list_button.h"
#include "catalogue_screens/scroll_list.h"
#include "catalogue_screens/upgrade.h"
#include "ui/rewarded_video.h"

namespace purlo {

class Runtime;

constexpr UpgradeRowKinds kTubeRowKinds{"obj_upgradeBlockTubeAnimal", "obj_upgradeOKTubeAnimal"};

// obj_rest3UpgradeController: the upgrade skeleton; building the list clears
// adsTubeAnimalsIdx; a watched video's reward opens the tube-animal popup.
class Rest3UpgradeController : public UpgradeController, public VideoReceiver {
  public:
    using UpgradeController::UpgradeController;
    void onCreate() override;
    const char* blockingPopup() const override;
    void onVideoReward(int offer) override;
};
std::unique_ptr<Entity> makeRest3UpgradeController(const UpgradeScreenDef& def);

// obj_upgradeBlockTubeAnimal: the animal's portrait and name once unlocked,
// its black silhouette beside text 123 before; no price, no reputation.
class TubeUpgradeRow : public ScrollListRow {
  public:
    const char* buttonKind() const override { return kTubeRowKinds.button; }
    void drawRow() override;
};

// obj_upgradeOKTubeAnimal: no label; dimmed with the bought stamp once the
// animal is unlocked. A release on a locked row shows a video when one can be
// shown (recording the row first) and otherwise only asks for one.
class TubeUpgradeButton : public ScrollListButton {
  public:
    bool dimmed() const override;
    void onDraw() override;
    void onClick() override;
    void dumpFields(nlohmann::json& out) const override;
};

void registerTubeRows(Runtime& rt);

}  // namespace purlo
