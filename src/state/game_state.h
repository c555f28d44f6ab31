// The global game state: one object holding every field of the game by its
// documented name, the catalogue tables and their display orders, and the
// eleven text tables. Reach it with `gs()`: `gs().money`, `gs().selectedBath`,
// `gs().animalState[row].visitCount`, `gs().langData`.
//
// Numbers, flags (1 / 0) and date-times (days, -1 = not set) are doubles, as
// the save record stores them; `langCode` (1-11) and the display orders (row
// numbers) are ints. `currentRoom` holds a screen name. Member initialisers are
// the start values of a new game; `scr_start` assigns them again in its own
// order and builds the tables (see startup.h). Nothing here is ever freed.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "platform/util.h"
#include "platform/value.h"
#include "state/catalogue.h"
#include "state/screen_names.h"
#include "text/text_table.h"

namespace purlo {

// An animal's new VIP step whose popup waits for the open popup to close: the
// screen it fell due on (it opens only there), the routine that opens it, and
// what it shows. Reputation and visits are credited and saved already.
struct VipAnnouncement {
    std::string screen;
    void (*open)(double animal, double reputation, double step) = nullptr;
    double animal = 0, reputation = 0, step = 0;
};

struct GameState {
    // --- Currencies and progress ------------------------------------------------
    double money = 0;
    double goldMoney = 0;
    // Gold acorns taken for a crane play whose catch is not saved yet (never
    // saved itself): every save stores them back into goldMoney, so a game
    // ended mid-play keeps the payment, and the save made with the catch is
    // the first to store it paid.
    double goldAwaitingResult = 0;
    double reputation = 0;
    double achievementLevel = 1;  // 1-40; achievements[achievementLevel - 1] is its title
    double coupon = 2;            // pass tickets
    double firstGame = 1;
    double isAllTrophy = 0;
    double firstBanner = 0;

    // --- Unlocked areas -----------------------------------------------------------
    double saunaUnlock = 0;
    double restRoom2Unlock = 0;
    double restRoom3Unlock = 0;

    // --- Timers kept across runs (date-times in days; -1 = not set) ---------------
    DateTime masterStartSecond = -1;
    DateTime fixMasterTime = -1;
    DateTime albaStartTime = -1;
    DateTime autoMoneyStartTime = 0;  // the current date-time at start-up
    // The acorn pack after the clock was put back (never saved): the latest
    // moment it had paid up to (-1: none), and the frame of the run from which
    // the time before that moment counts as played.
    DateTime autoMoneyClockMark = -1;
    double autoMoneyMarkFrame = 0;
    DateTime fireStartTime = 0;
    double fireKeep = 0;  // seconds
    double fireTime = 0;  // seconds of fire left (derived, never saved)
    DateTime fireAlbaStartTime = -1;
    double isItemAlba = 0;

    // --- Current choices (catalogue rows) -----------------------------------------
    double selectedBath = 26;           // restRoomState row
    double selectedFireWork = 6;        // saunaRoomState row
    double selectedBgRoom = 0;          // bgRoomState row
    double selectedMasterCatCloth = 0;  // clothRoomState row
    double restDoorSelectIdx = 44;      // restRoomState row 44 or 45
    double squidSelect = 0;

    // --- Navigation ---------------------------------------------------------------
    std::string currentRoom = kScreenBath;
    double shopRoomLocation = 0;
    double facilRoomLocation = 0;
    double dogamRoomLocation = 0;

    // --- Sound ----------------------------------------------------------------------
    double BGM = 1;
    double SFX = 1;

    // --- Working containers and flags ---------------------------------------------
    std::vector<double> foundNewAnimalStack;  // a stack: push_back / back / pop_back
    double isItemBlockChanged = 0;
    double isSaunaItemBlockChanged = 0;
    std::deque<std::string> saveQ;        // front = next file to write
    std::deque<std::string> saveBackupQ;  // front = next backup to write
    // VIP-step popups waiting their turn, in the order they fell due (never
    // saved: a restart loses only the announcement).
    std::deque<VipAnnouncement> vipWaiting;
    Map saveMap;
    List savelistAnimalLock, savelistAnimalLevel, savelistAnimalVisitNum;
    List savelistRestRoomLock, savelistRestRoom2Lock, savelistRestRoom3Lock, savelistTubeLock;
    List savelistItemNum;
    List savelistSaunaAnimalLock, savelistSaunaAnimalLevel, savelistSaunaAnimalVisitNum;
    List savelistSaunaRoomLock, savelistSaunaItemNum, savelistBgRoomLock;
    List savelistBakeIndex, savelistBakeTime;

    // --- Advertising service (scr_ad_init) -----------------------------------------
    double isAdLoad = 0;
    std::string rewarded_id;
    std::string pub_id;

    // --- Fields owned by other areas (menus, tube-animal offers, rest room 3) ----
    double isMainMenu = 0;
    double isSetting = 0;
    double adsTubeAnimalsIdx = -1;  // tubeAnimalState row whose video is watched
    std::array<double, 2> fallAnimalStat{0, 1};
    std::vector<double> tubeExistList;

    // --- Language ---------------------------------------------------------------------
    int langCode = 2;  // 1-11, chosen once at start-up
    TextTable langData, facil_langData, animal_langData, sauna_animal_langData,
        sauna_facil_langData, background_langData, cloth_langData, repu_langData, facil2_langData,
        facil3_langData, tube_langData;

    // --- Catalogue tables and display orders ------------------------------------------
    std::vector<AnimalRow> animalState;            // 50
    std::vector<FacilityRow> restRoomState;        // 46
    std::vector<ItemRow> itemState;                // 10
    std::vector<AchievementRow> achievements;      // 40
    std::vector<SaunaAnimalRow> animalSaunaState;  // 32
    std::vector<GoldFacilityRow> saunaRoomState;   // 15
    std::vector<ItemRow> itemSaunaState;           // 10
    std::vector<BakeRow> bakeState;                // 4
    std::vector<SaunaSeatRow> saunaPath;           // 12
    std::vector<FacilityRow> restRoom2State;       // 19
    std::vector<FacilityRow> restRoom3State;       // 12
    std::vector<TubeAnimalRow> tubeAnimalState;    // 6
    std::vector<GoldFacilityRow> bgRoomState;      // 14
    std::vector<GoldFacilityRow> clothRoomState;   // 11
    std::vector<int> bathRoomOrder, restRoomOrder, saunaRoomOrder, restRoom2Order, restRoom3Order,
        tubeAnimalOrder, bgRoomOrder, clothRoomOrder;
};

// The one game state of the process.
GameState& gs();

// Text N of `langData` in the language of the run (empty when absent).
const std::string& langText(long long n);

}  // namespace purlo
