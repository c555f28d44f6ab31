// The timed visitors of rest room 1: the master cat's trip (controller, the
// master at home and walking, his popups, the pass tickets and their
// animation, the result and trophy popups), the part-time worker (asleep in
// the rest room, its offer, its duty timer, at work on the bath floor), the
// bell whose video brings the master home and which also pays the worker's
// video, and the tube-animal popup of rest room 3's upgrade screen.
//
// These stand on other areas' screens: they add themselves there with
// addScreenFixture (registerVisitors), so those screens never name them.
#pragma once

#include <string>
#include <vector>

#include "platform/entity.h"
#include "ui/progress.h"
#include "ui/rewarded_video.h"
#include "ui/shared_kinds.h"
#include "ui/super_btn.h"

namespace purlo {

class Runtime;

// --- Kind names ----------------------------------------------------------------------
constexpr const char* kMasterControllerKind = "obj_masterController";
constexpr const char* kRestRoomMasterKind = "obj_restRoomMaster";
constexpr const char* kMasterWalkingKind = "obj_masterWalking";
constexpr const char* kMasterPopupKind = "obj_masterPopup";
constexpr const char* kMasterPopupOKKind = "obj_masterPopupOKbtn";
constexpr const char* kMasterPopupNoKind = "obj_masterPopupNobtn";
constexpr const char* kMasterResultPopupKind = "obj_masterResultPopup";
constexpr const char* kMasterResultOKKind = "obj_masterResultOKbtn";
constexpr const char* kMasterResultSaunaPopupKind = "obj_masterResultSaunaPopup";
constexpr const char* kMasterResultSaunaOKKind = "obj_masterResultSaunaOKbtn";
constexpr const char* kMasterTrophyPopupKind = "obj_masterTrophyPopup";
constexpr const char* kMasterTrophyOKKind = "obj_masterTrophyOKbtn";
constexpr const char* kPassTicketKind = "obj_passTicket";
constexpr const char* kTicketHintKind = "object453";
constexpr const char* kTicketPopupKind = "obj_ticketPopup";
constexpr const char* kTicketPopupOKKind = "obj_ticketPopupOKBtn";
constexpr const char* kTicketPopupNoKind = "obj_ticketPopupNoBtn";
constexpr const char* kTicketBGKind = "obj_ticketBG";
constexpr const char* kTicketMasterKind = "object451";
constexpr const char* kBellKind = "obj_AdMob_Rewarded";
constexpr const char* kAdPopupKind = "obj_AdPopup";
constexpr const char* kAdPopupOKKind = "obj_AdPopupOKbtn";
constexpr const char* kAdPopupNoKind = "obj_AdPopupNobtn";
constexpr const char* kAlbaCatSleepKind = "obj_albaCatSleep";
constexpr const char* kSleepEffectKind = "obj_sleepEffect";
constexpr const char* kAlbaPopupKind = "obj_albaPopup";
constexpr const char* kAlbaPopupOKKind = "obj_albaPopupOKBtn";
constexpr const char* kAlbaPopupNoKind = "obj_albaPopupNoBtn";
constexpr const char* kAlbaTimerKind = "obj_albaTimer";
constexpr const char* kTubeAdsPopupOKKind = "obj_tubeAdsPopupOKBtn";

// --- Pictures and sounds ---------------------------------------------------------------
// The master in outfit N: spr_masterCatNN (frames 0-3 the idle looks, 4 the
// base look) and spr_masterWalkNN (walking), NN = 00 .. 10.
std::string masterPicture(double outfit);
std::string masterWalkPicture(double outfit);
constexpr int kMasterOutfits = 11;
constexpr const char* kPopupPanelPicture = "spr_visitorPopup";  // origin top-left
constexpr const char* kPopupOKPicture = "spr_visitorPopupOK";   // frame 2: locked
constexpr const char* kPopupNoPicture = "spr_visitorPopupNo";
constexpr const char* kResultPanelPicture = "spr_masterResultPopup";
constexpr const char* kTrophyPanelPicture = "spr_masterTrophyPopup";
constexpr const char* kTrophyPicture = "spr_masterTrophy";  // frames 0-4: 10 ... 50
constexpr const char* kPassTicketPicture = "spr_passTicket";
constexpr const char* kTicketHintPicture = "spr_ticketHint";
constexpr const char* kTicketBGPicture = "spr_ticketBG";  // its frames are the pictures
constexpr const char* kBellPicture = "spr_adBell";        // frame 1: ringing
constexpr const char* kBellBalloonPicture = "spr_bellBalloon";
constexpr const char* kAlbaSleepPicture = "spr_albaCatSleep";
constexpr const char* kSleepEffectPicture = "spr_sleepEffect";
constexpr const char* kAlbaCatPicture = "spr_albaCat";          // walking, working
constexpr const char* kAlbaCatGivePicture = "spr_albaCatGive";  // handing over
constexpr const char* kAlbaTimerPicture = "spr_albaTimer";
constexpr const char* kFindSound = "snd_findAnimal";
constexpr const char* kBellSound = "snd_bell";

// --- Master trip ------------------------------------------------------------------------
constexpr double kTripSeconds = 3600;
// Master controller states.
constexpr const char* kMasterNormal = "normal";
constexpr const char* kMasterOut = "out";
constexpr const char* kMasterWait = "wait";
constexpr const char* kMasterTimeout = "timeout";
constexpr const char* kMasterResult = "result";
constexpr const char* kMasterOutOut = "outout";

// The offers the bell pays for.
constexpr int kOfferMasterHome = 1;
constexpr int kOfferWorkerDuty = 2;

class obj_masterController : public obj_superBtn, public PickCaller {
  public:
    std::string state = kMasterNormal;
    double dueTime = 0;
    double leavingTime = kTripSeconds;
    long long masterID = -1;

    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void onClick() override;
    void dumpFields(nlohmann::json& out) const override;

    // The time left as the room shows it: minutes, text 80, " : ", seconds, text 81.
    std::string timeLeftText() const;

  private:
    void leave();
    void away();
    void comeBack();
};

// The controller of the current screen, or null.
obj_masterController* masterController();
// Opens the master popup when it may (no popup open, the master at home).
void openMasterPopup();

// --- Part-time worker --------------------------------------------------------------------
constexpr double kDutySeconds = 300;
constexpr int kWorkerRow = 36;

// Ends a duty whose time ran out (more than 300 s since albaStartTime) and
// saves; returns the seconds since albaStartTime.
double scr_albaDutyCheck();

}  // namespace purlo
