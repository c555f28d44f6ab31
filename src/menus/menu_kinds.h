// The entity kinds of the menus subsystem, for its own files and its tests.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/services.h"
#include "state/game_state.h"
#include "ui/screens.h"
#include "ui/super_btn.h"
#include "ui/walking_cleaner.h"

namespace purlo {

// Screens this subsystem builds.
constexpr const char* kCautionScreen = kScreenCaution;
constexpr const char* kTitleScreen = kScreenTitle;
constexpr const char* kHelpScreen = kScreenHelp;

// The six buttons the goal panel and the options replace.
constexpr std::array<const char*, 6> kMainMenuButtonKinds = {"obj_shopBtn",  "obj_restRoomBtn",
                                                             "obj_dogamBtn", "obj_goalBtn",
                                                             "obj_helpBtn",  "obj_optionBtn"};

// --- Main menu -------------------------------------------------------------------

class obj_mainMenu : public Entity {
  public:
    void onCreate() override;
    void onStep() override;
    void onDestroy() override;
    void onDraw() override;

    // Entities the menu removes with itself.
    void adopt(Entity* e);
    bool hasButtons() const;

  private:
    std::vector<long long> owned_;
};

// Adds an entity to the live menu's own (removed with the menu).
void menuAdopt(Entity* e);
void destroyMainMenuButtons();
// Replaces the six menu buttons with the option controls.
void openOptions();

// The store address of promoted game `selected` on a system; empty when none.
std::string promotedStoreUrl(int selected, PlatformId platform);

// A menu button with a text label drawn on it.
class obj_labelledMenuBtn : public ojb_superMenuBtn {
  public:
    void onDraw() override;
    virtual int label() const = 0;
};

class obj_shopBtn : public obj_labelledMenuBtn {
  public:
    void onCreate() override;
    int label() const override { return 9; }
};

class obj_restRoomBtn : public obj_labelledMenuBtn {
  public:
    void onCreate() override;
    void onDraw() override;
    int label() const override { return 10; }
};

class obj_dogamBtn : public obj_labelledMenuBtn {
  public:
    void onCreate() override;
    int label() const override { return 11; }
};

class obj_goalBtn : public obj_labelledMenuBtn {
  public:
    void onCreate() override;
    void onClick() override;
    bool available() const override;
    int label() const override { return 14; }
};

class obj_helpBtn : public ojb_superMenuBtn {
  public:
    void onCreate() override;
};

class obj_optionBtn : public ojb_superMenuBtn {
  public:
    void onCreate() override;
    void onClick() override;
    bool available() const override { return true; }
};

// True while the goal panel covers the menu's bottom row; the game-end, terms
// and banner buttons there hide (and take no taps) until it closes.
bool goalPanelOpen();

class obj_gameEndBtn : public obj_superBtn {
  public:
    void onCreate() override;
    void onStep() override;
    void onClick() override;
    void onDraw() override;
};

// Terms buttons: shown and active only in Korean, with the options open, on
// their own system.
class obj_termsBtnBase : public obj_superBtn {
  public:
    void onCreate() override;
    void onStep() override;
    void onClick() override;
    void onDraw() override;
    bool shown() const;
    virtual PlatformId system() const = 0;
};

class obj_gameTermsBtn : public obj_termsBtnBase {
  public:
    PlatformId system() const override { return PlatformId::Ios; }
};

class obj_gameTermsBtnAndroid : public obj_termsBtnBase {
  public:
    PlatformId system() const override { return PlatformId::Android; }
};

class obj_bannerButton : public obj_superBtn {
  public:
    int selected = 0;
    void onCreate() override;
    void onStep() override;
    void onClick() override;
    void dumpFields(nlohmann::json& out) const override;
};

// --- Options ------------------------------------------------------------------------

class obj_optionLabel : public Entity {
  public:
    void onDraw() override;
    virtual int label() const = 0;
};
class obj_bgm : public obj_optionLabel {
  public:
    int label() const override { return 38; }
};
class obj_sfx : public obj_optionLabel {
  public:
    int label() const override { return 39; }
};

// An on/off switch of the options over one game-state flag: its picture
// follows the flag, a click turns it over, applies it and saves.
class OptionSwitch : public obj_superBtn {
  public:
    void onCreate() override;
    void onStep() override;
    void onClick() override;

  protected:
    virtual double& flag() const = 0;
    virtual void turn(bool on) = 0;  // what turning on or off does besides the flag
};

class obj_optionVolumebtn : public OptionSwitch {
  protected:
    double& flag() const override;
    void turn(bool on) override;
};

class obj_optionSFXbtn : public OptionSwitch {
  protected:
    double& flag() const override;
    void turn(bool on) override;
};

class obj_optionBack : public obj_superBtn {
  public:
    void onCreate() override;
    void onDestroy() override;
    void onClick() override;
    void adopt(Entity* e);

  private:
    std::vector<long long> owned_;
};

// --- Go-to buttons ----------------------------------------------------------------

// A go-to button's row: its kind and picture, its label (langData), the room
// it leads to and, for a room that is bought first, the room's unlock flag
// and the opening screen shown while the flag is not 1.
struct GotoButtonRow {
    const char* kind;
    const char* picture;
    int label;
    const char* room;
    double GameState::*unlock = nullptr;
    const char* readyScreen = nullptr;
    // Label scale for langCode 9 and 10.
    double labelXScale = 1, labelYScale = 1;
    // Refused while the bath help overlay is on screen.
    bool blockedByHelp = false;
};

class obj_gotoBtn : public obj_superBtn {
  public:
    explicit obj_gotoBtn(const GotoButtonRow& row) : row_(row) {}
    void onCreate() override;
    // No press while covered (see covered()).
    void onPress() override;
    // In front of a level toast passing over it, else at its own depth.
    void onStep() override;
    void onDraw() override;
    void onClick() override;
    bool available() const override;
    // True while a popup or the main menu is open, or a level-up popup
    // stands over the button: then it is not drawn and takes no press.
    bool covered() const;
    bool takesPointer() const override { return obj_superBtn::takesPointer() && !covered(); }
    // The screen the button leads to now.
    std::string target() const;
    void dumpFields(nlohmann::json& out) const override;

  private:
    const GotoButtonRow& row_;
};

// Registers the go-to button kinds, one per row.
void registerGotoButtons(Runtime& rt);

// --- Caution, title, help ------------------------------------------------

class obj_cautionPanel : public Entity {
  public:
    void onCreate() override;
    void onDraw() override;
};

class obj_cautionOKbtn : public obj_superBtn {
  public:
    void onCreate() override;
    void onDraw() override;
    void onRelease() override;  // no canClick check
};

// The title picture of a language code.
std::string titlePicture(int langCode);

class obj_mainTitle : public Entity {
  public:
    void onCreate() override;
    void onDraw() override;
};

class obj_mainStartBtn : public ojb_superMenuBtn {
  public:
    void onCreate() override;
    void onClick() override;
    void onDraw() override;
};

class obj_mainReset : public ojb_superMenuBtn {
  public:
    void onCreate() override;
    void onClick() override;
    void onDraw() override;
};

// The title screen's walking cat: the shared walking attendant on the
// title's floor line.
class obj_mainTitleCleaner : public WalkingCleaner {
  public:
    void onCreate() override;
};

// The first-run or detailed help picture for a language (empty for the
// languages that draw text pages on the plain panel).
std::string helpPagesPicture(int langCode, bool firstRun);

class obj_firstHelpPanel : public Entity {
  public:
    int imageIndex = 0;
    void onCreate() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;
};

class obj_firstHelpOKbtn : public obj_superBtn {
  public:
    long long helpID = -1;  // the help panel's id; -1 without one
    void onCreate() override;
    void onClick() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;
};

class obj_helpBathMenu : public Entity {
  public:
    void onCreate() override;
    void onDestroy() override;
};

// Text pages of the help for the languages without picture pages, drawn over
// the help panel at (10, 172).
void scr_showHelpFirstText(int page);
void scr_showHelpDetailText(int page);

// A global entity that stands the go-to buttons on every play screen when the
// screen starts without them.
class obj_gotoPlacer : public Entity {
  public:
    void onScreenStart() override;
};
// Creates the go-to buttons of the current play screen that are missing.
void placeGotoButtons();

}  // namespace purlo
