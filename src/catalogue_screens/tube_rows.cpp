// Rest room 3's upgrade screen: its controller and the tube-animal rows.
#include "catalogue_screens/tube_rows.h"

#include "catalogue_screens/list_art.h"
#include "platform/runtime.h"
#include "state/catalogue_names.h"
#include "state/game_state.h"
#include "state/safe_index.h"
#include "text/text_style.h"

namespace purlo {

namespace {

// A tube animal's picture has its origin at its swim ring, 26 below the
// middle of the picture: drawn this much lower it sits in the icon window.
constexpr double kTubeIconDY = 26;
// The locked row's two lines stand in the card's lower band, under the button.
constexpr double kLockedTextY = 160;
constexpr double kPopupDepth = -10000;
constexpr const char* kVideoIcon = "spr_tubeVideoIcon";

const TubeAnimalRow* tubeRow(double index) {
    return rowAt(gs().tubeAnimalState, index);
}

bool unlocked(double index) {
    const TubeAnimalRow* t = tubeRow(index);
    return t && t->owned == 1;
}

}  // namespace

// --- Controller ---------------------------------------------------------------------

void Rest3UpgradeController::onCreate() {
    if (gs().restRoom3Unlock == 1) gs().adsTubeAnimalsIdx = -1;
    UpgradeController::onCreate();
}

const char* Rest3UpgradeController::blockingPopup() const {
    return kTubeAnimalPopupKind;
}

void Rest3UpgradeController::onVideoReward(int) {
    if (!rt().instanceExists(kTubeAnimalPopupKind))
        rt().create(kTubeAnimalPopupKind, kTubeAnimalPopupX, kTubeAnimalPopupY, kPopupDepth);
}

std::unique_ptr<Entity> makeRest3UpgradeController(const UpgradeScreenDef& def) {
    return std::make_unique<Rest3UpgradeController>(def);
}

// --- Rows -----------------------------------------------------------------------------

void TubeUpgradeRow::drawRow() {
    rt().drawSprite(sprite, 0, x, y);
    const TubeAnimalRow* t = tubeRow(index);
    if (!t) return;
    const bool open = t->owned == 1;
    const std::string picture = open ? t->portrait : tubeAnimalSilhouette(index);
    rt().drawSprite(picture, 0, x + kUpgradeIconX, y + kUpgradeIconY + kTubeIconDY);
    scr_shopFontStyle();
    if (open)
        drawListText(x + kUpgradeTextX, y + kUpgradeNameY, t->name, kUpgradeNameWidth);
    else
        drawListText(x + kUpgradeTextX, y + kLockedTextY, langText(123), kUpgradeNameWidth);
}

// --- Buttons --------------------------------------------------------------------------

bool TubeUpgradeButton::dimmed() const {
    return unlocked(index);
}

void TubeUpgradeButton::onDraw() {
    ScrollListButton::onDraw();
    if (!shown()) return;
    if (unlocked(index))
        rt().drawSprite(boughtStampPicture(gs().langCode), 0, x, y);
    else
        rt().drawSprite(kVideoIcon, 0, x, y - 3 + (canClick ? 3 : 0));
}

void TubeUpgradeButton::onClick() {
    if (!tubeRow(index) || unlocked(index)) return;
    if (!scr_videoCanOffer()) {
        scr_videoRequest();
        return;
    }
    // The row is recorded before each video: the reward unlocks the last one asked for.
    gs().adsTubeAnimalsIdx = index;
    scr_videoShow(controllerID, index);
}

void TubeUpgradeButton::dumpFields(nlohmann::json& out) const {
    ScrollListButton::dumpFields(out);
    out["unlocked"] = unlocked(index) ? 1 : 0;
}

void registerTubeRows(Runtime& r) {
    r.registry.add<TubeUpgradeRow>(kTubeRowKinds.row, "", art::kUpgradeBlock);
    r.registry.add<TubeUpgradeButton>(kTubeRowKinds.button, "", art::kUpgradeOK, {kClickSound});
}

}  // namespace purlo
