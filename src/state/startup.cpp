/*
 * Takes the game from unset state to its first playable screen. scr_start reads the texts first,
 * since the catalogue tables are built from them, then sets plain values, builds the tables, names
 * the save files, prepares advertising and finally lets the load hook put a save on top. Failed
 * texts or a refusing hook end the run before the screen change. The values go into the shared
 * gs(), while the next screen and the failure report sit in function-local statics behind small
 * accessors.
 */
#include "state/startup.h"

#include <iostream>

#include "platform/runtime.h"
#include "state/catalogue_build.h"
#include "state/effects_gain.h"
#include "state/game_state.h"
#include "state/settings.h"
#include "text/lang.h"

namespace purlo {

std::function<bool()> gameLoadHook;

namespace {

// A static inside a function is built on first use, so the name is ready even if another file sets
// it during static initialisation.
std::string& nextScreen() {
    static std::string name = kScreenBath;
    return name;
}

bool& failed() {
    static bool f = false;
    return f;
}

std::string& failure() {
    static std::string m;
    return m;
}

}  // namespace

void setScreenAfterStart(const std::string& screen) {
    nextScreen() = screen;
}
const std::string& screenAfterStart() {
    return nextScreen();
}
bool startupStopped() {
    return failed();
}
const std::string& startupError() {
    return failure();
}

// Copies field by field instead of assigning a whole GameState, which would also wipe the text
// tables that were read before this call.
void setPlainStartValues(DateTime now) {
    const GameState start;  // the member initialisers are the start values
    GameState& g = gs();
    g.money = start.money;
    g.goldMoney = start.goldMoney;
    g.reputation = start.reputation;
    g.currentRoom = start.currentRoom;
    g.restRoom2Unlock = start.restRoom2Unlock;
    g.masterStartSecond = start.masterStartSecond;
    g.albaStartTime = start.albaStartTime;
    g.coupon = start.coupon;
    g.firstBanner = start.firstBanner;
    g.fixMasterTime = start.fixMasterTime;
    g.isAllTrophy = start.isAllTrophy;
    g.foundNewAnimalStack.clear();
    // The one field here that depends on the clock; the other times come from the member
    // initialisers.
    g.autoMoneyStartTime = now;
    g.firstGame = start.firstGame;
    g.BGM = start.BGM;
    g.SFX = start.SFX;
    g.isItemAlba = start.isItemAlba;
    for (List* l : {&g.savelistAnimalLock, &g.savelistAnimalLevel, &g.savelistAnimalVisitNum,
                    &g.savelistRestRoomLock, &g.savelistRestRoom2Lock, &g.savelistRestRoom3Lock,
                    &g.savelistTubeLock, &g.savelistItemNum, &g.savelistSaunaAnimalLock,
                    &g.savelistSaunaAnimalLevel, &g.savelistSaunaAnimalVisitNum,
                    &g.savelistSaunaRoomLock, &g.savelistSaunaItemNum, &g.savelistBgRoomLock,
                    &g.savelistBakeIndex, &g.savelistBakeTime})
        l->clear();
    g.saveMap.clear();
    g.fireTime = start.fireTime;
    g.fireStartTime = start.fireStartTime;
    g.fireKeep = start.fireKeep;
    g.fireAlbaStartTime = start.fireAlbaStartTime;
    g.saunaUnlock = start.saunaUnlock;
    g.shopRoomLocation = start.shopRoomLocation;
    g.facilRoomLocation = start.facilRoomLocation;
    g.dogamRoomLocation = start.dogamRoomLocation;
}

// Selections go back to their start values along with the tables, so none left from an earlier run
// outlives the rows it pointed to.
void buildCatalogues() {
    GameState& g = gs();
    const GameState start;
    g.selectedBath = start.selectedBath;
    buildAnimalState();
    buildAnimalSaunaState();
    buildRestRoomState();
    buildRestRoom2State();
    scr_initRestRoom3();
    scr_initTubeAnimals();
    g.selectedFireWork = start.selectedFireWork;
    buildSaunaRoomState();
    g.isItemBlockChanged = 0;
    buildItemState();
    g.isSaunaItemBlockChanged = 0;
    buildItemSaunaState();
    g.selectedBgRoom = start.selectedBgRoom;
    buildBgRoomState();
    buildBakeState();
    buildSaunaPath();
    g.selectedMasterCatCloth = start.selectedMasterCatCloth;
    buildClothRoomState();
    g.achievementLevel = start.achievementLevel;
    buildAchievements();
}

void createSaveRotations() {
    GameState& g = gs();
    g.saveQ = {"purlo_buffer00.save", "purlo_buffer01.save"};
    g.saveBackupQ = {"purloBackup_buffer00.save", "purloBackup_buffer01.save"};
}

void buildStartState(DateTime now) {
    setPlainStartValues(now);
    buildCatalogues();
    createSaveRotations();
}

void scr_start() {
    Runtime& r = rt();
    setEffectsOn(true);
    if (r.platform == PlatformId::Android && !r.gameService.isSignedIn())
        r.gameService.startSignIn();

    std::string error;
    if (!scr_langInit(error)) {
        failed() = true;
        failure() = "start-up stopped: " + error;
        std::cerr << "purlo: " << failure() << "\n";
        r.system().quit();
        return;
    }
    // Clears the report of an earlier failed run, so startupStopped() speaks for the latest one.
    failed() = false;
    failure().clear();

    setPlainStartValues(r.now());
    r.randomize();  // from the clock, or the seed given on the command line
    buildCatalogues();
    createSaveRotations();
    scr_ad_init();
    // Runs after the start values and tables are in place, because the loader works on top of
    // them. An empty hook counts as success; a false result skips the screen change below.
    if (gameLoadHook && !gameLoadHook()) return;
    r.gotoScreen(screenAfterStart());
}

void scr_ad_init() {
    GameState& g = gs();
    Runtime& r = rt();
    g.pub_id = settingText("ads.publisherId");
    g.isAdLoad = 0;
    // Goes by adPlatform(), not by the platform field that decides the sign-in in scr_start. On
    // Other only pub_id and isAdLoad are set and no advertising call is made.
    switch (r.adPlatform()) {
        case PlatformId::Android:
            g.rewarded_id = settingText("ads.android.rewardedUnit");
            r.ads().init(g.rewarded_id, settingText("ads.android.appId"));
            // Consent is asked for after init and before the first load.
            r.ads().requestConsent(g.pub_id, settingText("ads.privacyPolicyUrl"), true, true,
                                   false);
            r.ads().load();
            break;
        case PlatformId::Ios:
            g.rewarded_id = settingText("ads.ios.rewardedUnit");
            r.ads().init(g.rewarded_id, settingText("ads.ios.appId"));
            r.ads().load();
            r.ads().fallbackInit(settingText("ads.ios.fallbackGameId"), false);
            break;
        case PlatformId::Other:
            break;
    }
}

}  // namespace purlo
