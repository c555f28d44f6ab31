// The menus in one process with the whole game registered: the screen order,
// the main menu and its buttons, options, the help pages and the title.
// Pictures the art tool has not drawn yet get stand-in boxes of the sizes the
// layout expects, so taps land where a player's would.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bath/animal.h"
#include "game/game.h"
#include "menus/main_menu.h"
#include "menus/menu_kinds.h"
#include "platform/null_services.h"
#include "platform/runtime.h"
#include "save/save.h"
#include "state/game_state.h"
#include "support/frame_input.h"
#include "support/scenario.h"
#include "ui/background.h"
#include "ui/toast.h"

namespace purlo {
namespace {

namespace fs = std::filesystem;

// Centres of the controls (see the layout in menus/menu_common.h).
constexpr double kCautionOkX = 288, kCautionOkY = 513;
// The start button stands close to the help pages' OK at y 759, so a tap too many on one screen
// can land on a live button of the next.
constexpr double kStartX = 288, kStartY = 745;
constexpr double kHelpOkX = 291, kHelpOkY = 759;
// The menu's two columns. With the rows below they give the buttons: left row 3 is help, right row
// 1 the upgrade, right row 2 the goal, right row 3 the options, and the bottom row game end and
// banner.
constexpr double kLeftX = 160, kRightX = 416;
// Rows are 115 apart. Right row 3 has two meanings: it opens the options, and inside them it is
// the button that leads back.
constexpr double kRow1 = 402, kRow2 = 517, kRow3 = 632, kBottomRow = 747;
// The switches in the options: on row 1 for the music, on row 2 for the effects.
constexpr double kSwitchX = 440;

// Size, frame count and origin for a picture that the loaded art lacks.
struct StandIn {
    const char* name;
    int frames, w, h;
    // True puts the origin in the middle, so a 240 by 100 button gets 120, 50 and is placed by its
    // centre. False leaves it at the top left corner, as for panels.
    bool centred;
};

// A row takes effect just when the art has no sprite of that name; a picture found there keeps its
// own size. A tap that misses after a layout change may therefore depend on either source.
const StandIn kStandIns[] = {
    {"spr_mainMenuPanel", 1, 556, 640, false},  {"spr_menuBtn", 2, 240, 100, true},
    {"spr_menuHelpBtn", 2, 240, 100, true},     {"spr_menuOptionBtn", 2, 240, 100, true},
    {"spr_menuSmallBtn", 2, 220, 76, true},     {"spr_bannerGame00", 2, 240, 90, true},
    {"spr_bannerGame01", 2, 240, 90, true},     {"spr_optionLabel", 1, 280, 90, true},
    {"spr_menuOK", 2, 110, 90, true},           {"spr_menuCancle", 2, 110, 90, true},
    {"spr_optionBack", 2, 220, 76, true},       {"spr_gotoBathBtn", 2, 130, 130, true},
    {"spr_gotoRestRoomBtn", 2, 130, 130, true}, {"spr_gotoRestRoom2Btn", 2, 130, 130, true},
    {"spr_gotoSaunaBtn", 2, 130, 130, true},    {"spr_cautionPanel", 1, 520, 300, false},
    {"spr_cautionOKbtn", 2, 180, 70, true},     {"spr_mainStartBtn", 2, 280, 100, true},
    {"spr_mainReset", 2, 130, 56, true},        {"spr_firstHelpOKbtn", 2, 170, 70, true},
    {"spr_helpRecPanel", 1, 556, 680, false},   {"spr_menuShopBtn", 2, 240, 100, true},
    {"spr_menuUpgradeBtn", 2, 240, 100, true},  {"spr_menuDogamBtn", 2, 240, 100, true},
    {"spr_menuGoalBtn", 2, 240, 100, true},     {"spr_menuEndBtn", 2, 220, 76, true},
    {"spr_menuTermsBtn", 2, 220, 76, true},     {"spr_optionLabelMusic", 1, 280, 90, true},
    {"spr_optionLabelSfx", 1, 280, 90, true},
};

// Runs the whole game inside the test on a Runtime of its own, with input posted by FrameInput and
// results read from gs(), the entities and the null services. gs() and the current runtime are
// global, so start and startAgain have to clear them between games.
class Menus : public ::testing::Test, public testsupport::FrameInput {
  protected:
    void SetUp() override { start(PlatformId::Android, {"en", "US"}); }
    // The runtime itself is destroyed later, with the fixture's members, so the global pointer is
    // cleared first and does not outlive it.
    void TearDown() override { setCurrentRuntime(nullptr); }
    Runtime& driven() override { return *r; }

    // A first start: it picks a new folder and leaves the rest to startAgain. Tests that need
    // another system or language call it again and lose the game that SetUp made.
    void start(PlatformId platform, LocaleInfo locale) {
        // Unset before reset() destroys the runtime, so nothing finds a dead one through the
        // global pointer.
        setCurrentRuntime(nullptr);
        r.reset();
        gs() = GameState{};
        dir = scenario::freshTestDir();
        startAgain(platform, locale);
    }

    // A new process on the same save folder.
    void startAgain(PlatformId platform, LocaleInfo locale) {
        setCurrentRuntime(nullptr);
        // Memory is wiped while the folder stays, so a value that a test finds after this can have
        // come through the save alone. Without resetSaveSession the save code would carry its own
        // state over from the earlier game.
        gs() = GameState{};
        resetSaveSession();
        r = std::make_unique<Runtime>();
        setCurrentRuntime(r.get());
        r->platform = platform;
        r->locale = locale;
        // A fixed seed makes the random choices repeat from run to run, so a test that watches
        // random behaviour sees the same course again.
        r->fixedSeed = 1;
        r->storage = Storage(dir.string());
        std::string error;
        r->assets.load(artDir(), error);
        // Runs after the art is loaded, so drawn pictures win, and before the first screen, so
        // entities find a box from the start. The box covers the whole picture, 0, 0 to w, h.
        for (const StandIn& s : kStandIns)
            if (!r->assets.sprite(s.name))
                r->assets.addSprite({s.name, "", s.frames, s.w, s.h, s.centred ? s.w / 2.0 : 0,
                                     s.centred ? s.h / 2.0 : 0,
                                     Rect{0, 0, double(s.w), double(s.h)}});
        std::ifstream in(dataDir() + "/settings.json");
        // With the last argument false a malformed file gives a discarded value and no exception;
        // what fails then is the test that reads a setting.
        r->settings = nlohmann::json::parse(in, nullptr, false);
        // Registering comes before the first screen, which is made from the registered kinds. The
        // frame after it has run by the time a test begins.
        registerGame(*r);
        r->gotoScreen(firstScreen(*r));
        frames(1);
    }

    std::string screen() const { return r->currentScreen(); }
    bool has(const char* kind) const { return r->instanceExists(kind); }
    // The cast is to a reference, so a runtime with another audio service throws std::bad_cast
    // here instead of handing out a null pointer. system() below works the same way.
    NullAudio& audio() { return dynamic_cast<NullAudio&>(r->audio()); }
    NullSystem& system() { return dynamic_cast<NullSystem&>(r->system()); }

    // The bath hall with the menu open.
    void openMenuInBath() {
        // Used by tests on whatever screen they stand. A failed ASSERT ends this helper and not
        // the calling test, which goes on to its own checks.
        r->gotoScreen("rm_bath00");
        frames(2);
        toggleMainMenu();
        frames(1);
        ASSERT_TRUE(has("obj_mainMenu"));
    }

    // Texts drawn in one frame.
    std::vector<std::string> drawnTexts() {
        // Recording is switched on and one drawing made directly, without a step() here, so asking
        // what is on the screen posts no input.
        auto& nr = dynamic_cast<NullRenderer&>(r->renderer());
        nr.record = true;
        r->draw();
        std::vector<std::string> out;
        for (const DrawRecord& d : nr.records)
            if (d.type == DrawRecord::Text) out.push_back(d.name);
        return out;
    }
    // Compares the whole string, line breaks included: a text drawn over two lines matches only if
    // the break is at the same place.
    bool drewText(const std::string& t) {
        auto texts = drawnTexts();
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    }
    // Name and frame must match in the same record, since a sprite can be drawn with several
    // frames at once.
    bool drewSprite(const std::string& name, int frame) {
        auto& nr = dynamic_cast<NullRenderer&>(r->renderer());
        nr.record = true;
        r->draw();
        for (const DrawRecord& d : nr.records)
            if (d.type == DrawRecord::Sprite && d.name == name && d.frame == frame) return true;
        return false;
    }

    fs::path dir;
    std::unique_ptr<Runtime> r;
};

TEST_F(Menus, FirstStartRunsCautionTitleSixHelpPagesThenBath) {
    EXPECT_EQ(screen(), kCautionScreen);
    back();  // the caution screen ignores the back key
    EXPECT_EQ(screen(), kCautionScreen);
    tap(kCautionOkX, kCautionOkY);
    EXPECT_EQ(screen(), kTitleScreen);
    EXPECT_EQ(audio().currentMusic(), "snd_mainBGM00");
    back();
    EXPECT_EQ(screen(), kTitleScreen);
    tap(kStartX, kStartY);
    ASSERT_EQ(screen(), kHelpScreen);
    auto* panel = r->findFirstAs<obj_firstHelpPanel>("obj_firstHelpPanel");
    ASSERT_NE(panel, nullptr);
    auto* ok = r->findFirstAs<obj_firstHelpOKbtn>("obj_firstHelpOKbtn");
    ASSERT_NE(ok, nullptr);
    // The button finds its panel by id, and this link is what lets a tap on one turn the pages of
    // the other.
    EXPECT_EQ(ok->helpID, panel->id);
    // Five taps lead from page 0 to page 5 and leave firstGame alone. The sixth, after the back
    // key has been tried, leaves the screen and clears it.
    for (int page = 1; page <= 5; ++page) {
        tap(kHelpOkX, kHelpOkY);
        EXPECT_EQ(panel->imageIndex, page);
        EXPECT_EQ(gs().firstGame, 1);
    }
    back();
    EXPECT_EQ(screen(), kHelpScreen);
    tap(kHelpOkX, kHelpOkY);
    EXPECT_EQ(screen(), "rm_bath00");
    EXPECT_EQ(gs().firstGame, 0);
}

TEST_F(Menus, StartGoesStraightToBathOnceHelpIsDone) {
    // Stands for a player who has finished the help; the start button reads the flag when tapped.
    gs().firstGame = 0;
    tap(kCautionOkX, kCautionOkY);
    tap(kStartX, kStartY);
    EXPECT_EQ(screen(), "rm_bath00");
}

TEST_F(Menus, FinishedHelpAndMusicOffSurviveARestart) {
    tap(kCautionOkX, kCautionOkY);
    tap(kStartX, kStartY);
    // Six pages, six taps: the last one enters the bath hall and clears firstGame.
    for (int i = 0; i < 6; ++i) tap(kHelpOkX, kHelpOkY);
    ASSERT_EQ(screen(), "rm_bath00");
    toggleMainMenu();
    frames(1);
    tap(kRightX, kRow3);
    tap(kSwitchX, kRow1);  // music off
    tap(kSwitchX, kRow2);  // effects off
    ASSERT_EQ(gs().BGM, 0);

    // startAgain resets gs(), so the three zeros below come from the save.
    startAgain(PlatformId::Android, {"en", "US"});
    EXPECT_EQ(gs().firstGame, 0);
    EXPECT_EQ(gs().BGM, 0);
    EXPECT_EQ(gs().SFX, 0);
    tap(kCautionOkX, kCautionOkY);
    EXPECT_FALSE(audio().musicPlaying());
    tap(kStartX, kStartY);
    EXPECT_EQ(screen(), "rm_bath00");
    // Leaves time for the effects to fade, which takes 9 frames, so the gain is read once it has
    // settled.
    frames(10);
    EXPECT_DOUBLE_EQ(audio().effectsGain(), 0);
}

TEST_F(Menus, LeavingDuringFirstRunHelpShowsItAgainFromPageZero) {
    tap(kCautionOkX, kCautionOkY);
    tap(kStartX, kStartY);
    tap(kHelpOkX, kHelpOkY);
    tap(kHelpOkX, kHelpOkY);
    // A second on page 2 gives the game time to save something wrong; the restart must still find
    // the help unfinished.
    frames(60);
    startAgain(PlatformId::Android, {"en", "US"});
    EXPECT_EQ(gs().firstGame, 1);
    tap(kCautionOkX, kCautionOkY);
    tap(kStartX, kStartY);
    ASSERT_EQ(screen(), kHelpScreen);
    EXPECT_EQ(r->findFirstAs<obj_firstHelpPanel>("obj_firstHelpPanel")->imageIndex, 0);
}

TEST_F(Menus, HelpScreenAlwaysStartsAtPageZero) {
    r->gotoScreen(kHelpScreen);
    frames(1);
    tap(kHelpOkX, kHelpOkY);
    tap(kHelpOkX, kHelpOkY);
    // Leaves the help halfway without a restart. Page 0 afterwards shows that the page belongs to
    // the panel of one visit.
    r->gotoScreen(kTitleScreen);
    frames(1);
    r->gotoScreen(kHelpScreen);
    frames(1);
    EXPECT_EQ(r->findFirstAs<obj_firstHelpPanel>("obj_firstHelpPanel")->imageIndex, 0);
}

TEST_F(Menus, MenuHasItsButtonsAndLevelLineAndClosesWithFlag) {
    openMenuInBath();
    for (const char* k : kMainMenuButtonKinds) EXPECT_TRUE(has(k)) << k;
    EXPECT_TRUE(has("obj_gameEndBtn"));
    EXPECT_TRUE(has("obj_bannerButton"));
    EXPECT_FALSE(has("obj_gameTermsBtn"));
    EXPECT_EQ(gs().isMainMenu, 1);
    EXPECT_EQ(gs().isSetting, 0);
    // Level 1 takes the name at index 0: the number shown is one above the index.
    EXPECT_TRUE(drewText("LV.1 " + gs().achievements[0].name));

    toggleMainMenu();  // close
    // The flag falls within the call, before a frame has run. The entities are looked for two
    // frames later.
    EXPECT_EQ(gs().isMainMenu, 0);
    frames(2);
    EXPECT_FALSE(has("obj_mainMenu"));
    for (const char* k : kMainMenuButtonKinds) EXPECT_FALSE(has(k)) << k;
    EXPECT_FALSE(has("obj_gameEndBtn"));
    EXPECT_FALSE(has("obj_bannerButton"));
}

TEST_F(Menus, BackKeyAndMenuButtonToggleTheMenuInAnyCombination) {
    if (!r->registry.find("obj_guiMenuBtn")) GTEST_SKIP() << "no top bar yet";
    r->gotoScreen("rm_bath00");
    frames(2);
    Entity* menuBtn = r->findFirst("obj_guiMenuBtn");
    ASSERT_NE(menuBtn, nullptr);
    // The position is copied once and used for all eight possible taps, also while the menu stands
    // over the bar.
    const double mx = menuBtn->x, my = menuBtn->y;
    struct Case {
        bool openWithButton, closeWithButton;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    // Four rounds in the same game. Each ends with the menu closed, which the next one needs, so a
    // failure can carry over into the rounds after it.
    for (const Case& c : cases) {
        if (c.openWithButton)
            tap(mx, my);
        else
            back();
        frames(1);
        EXPECT_TRUE(has("obj_mainMenu")) << c.openWithButton << c.closeWithButton;
        if (c.closeWithButton)
            tap(mx, my);
        else
            back();
        frames(1);
        EXPECT_FALSE(has("obj_mainMenu")) << c.openWithButton << c.closeWithButton;
        EXPECT_EQ(gs().isMainMenu, 0);
    }
}

TEST_F(Menus, PressSlideOffReleaseDoesNothing) {
    openMenuInBath();
    press(kLeftX, kRow3);  // the help button
    // 200 lower is y 832, well outside a button 100 high around 632.
    move(kLeftX, kRow3 + 200);
    move(kLeftX, kRow3);  // coming back does not re-arm it
    release(kLeftX, kRow3);
    frames(1);
    EXPECT_EQ(screen(), "rm_bath00");
    EXPECT_TRUE(has("obj_mainMenu"));
    // A press that began elsewhere does not count either.
    press(kLeftX, kRow3 + 200);
    move(kLeftX, kRow3);
    release(kLeftX, kRow3);
    EXPECT_EQ(screen(), "rm_bath00");
    // A plain tap at the same place works, so the earlier gestures failed because of the way they
    // were made and not because the button was dead.
    tap(kLeftX, kRow3);
    EXPECT_EQ(screen(), kHelpScreen);
}

TEST_F(Menus, LeavingThroughAMenuButtonAndReturningFindsTheMenuClosed) {
    // With the first help finished the button leads to the detailed pages, which also take six
    // taps back to the bath hall.
    gs().firstGame = 0;
    openMenuInBath();
    tap(kLeftX, kRow3);  // help
    ASSERT_EQ(screen(), kHelpScreen);
    // The flag must already be down on the help screen; if it stayed at 1, the menu would count as
    // open on the return.
    EXPECT_EQ(gs().isMainMenu, 0);
    for (int i = 0; i < 6; ++i) tap(kHelpOkX, kHelpOkY);
    ASSERT_EQ(screen(), "rm_bath00");
    frames(1);
    EXPECT_FALSE(has("obj_mainMenu"));
    EXPECT_FALSE(has("obj_shopBtn"));
    // And it opens again normally.
    toggleMainMenu();
    frames(1);
    EXPECT_TRUE(has("obj_shopBtn"));
}

TEST_F(Menus, DetailedHelpShowsDetailPagesAndEndsInBath) {
    start(PlatformId::Android, {"es", "US"});  // langCode 5: text pages
    gs().firstGame = 0;
    r->gotoScreen(kHelpScreen);
    frames(1);
    // The heading stands on the ribbon, the page's texts under its picture.
    std::string want = langText(60) + "#" + langText(61);
    // Texts use '#' for a line break while the renderer gets '\n', so the expected string is
    // converted before the exact comparison.
    std::replace(want.begin(), want.end(), '#', '\n');
    EXPECT_TRUE(drewText(langText(40)));
    EXPECT_TRUE(drewText(want));
    // The first detailed page is frame 6 of the scenes, though its badge is at frame 0: the two
    // are not counted alike.
    EXPECT_TRUE(drewSprite("spr_helpScene", 6));
    EXPECT_TRUE(drewSprite("spr_helpPageBadge", 0));
    for (int i = 0; i < 6; ++i) tap(kHelpOkX, kHelpOkY);
    EXPECT_EQ(screen(), "rm_bath00");
    EXPECT_EQ(gs().firstGame, 0);
}

TEST_F(Menus, FirstRunTextPagesForLanguageFive) {
    start(PlatformId::Android, {"es", "US"});
    ASSERT_EQ(gs().langCode, 5);
    r->gotoScreen(kHelpScreen);
    frames(1);
    // What the six pages must say. Texts 41 to 51 are spread over them in groups of 1, 1, 2, 3, 1
    // and 3.
    const std::vector<std::string> pages = {
        langText(41),
        langText(42),
        langText(43) + "\n" + langText(44),
        langText(45) + "\n" + langText(46) + "\n" + langText(47),
        langText(48),
        langText(49) + "\n" + langText(50) + "\n" + langText(51),
    };
    // Line breaks may move (a line too wide for the column is rewrapped), the
    // words may not.
    auto words = [](std::string t) {
        // Turns both kinds of break into spaces and then keeps one space of a run and none at the
        // start, so "A#B" and "A\nB" both become "A B". It has to be applied to both sides of the
        // comparison.
        for (char& c : t)
            if (c == '#' || c == '\n') c = ' ';
        std::string out;
        for (char c : t)
            if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
        return out;
    };
    // The page is read before the tap that turns it. After the last one the same tap leaves the
    // help, which the check behind the loop relies on.
    for (std::size_t p = 0; p < pages.size(); ++p) {
        bool found = false;
        for (const std::string& t : drawnTexts()) found = found || words(t) == words(pages[p]);
        EXPECT_TRUE(found) << "page " << p;
        tap(kHelpOkX, kHelpOkY);
    }
    EXPECT_EQ(screen(), "rm_bath00");
}

TEST_F(Menus, HelpPicturesByLanguage) {
    struct Case {
        int lang;
        const char* first;
        const char* detail;
    } cases[] = {
        {1, "spr_firstHelp", "spr_helpDetail"},
        {2, "spr_firstHelp_en", "spr_helpDetail_en"},
        {3, "spr_firstHelp_ja", "spr_helpDetail_ja"},
        {4, "spr_firstHelp_china", "spr_helpDetail_china"},
        {5, "", ""},
        {11, "", ""},
        {0, "spr_firstHelp_en", "spr_helpDetail_en"},
        {12, "spr_firstHelp_en", "spr_helpDetail_en"},
    };
    // The codes 0 and 12 are there for the fallback: both get the English pictures, the same as
    // code 2.
    for (const Case& c : cases) {
        EXPECT_EQ(helpPagesPicture(c.lang, true), c.first) << c.lang;
        EXPECT_EQ(helpPagesPicture(c.lang, false), c.detail) << c.lang;
    }
}

TEST_F(Menus, MenuButtonTargets) {
    // Set before the menu opens, because toRoom is a field of the buttons and may be filled as
    // they are made.
    gs().shopRoomLocation = 1;
    gs().dogamRoomLocation = 1;
    openMenuInBath();
    EXPECT_EQ(r->findFirstAs<ojb_superMenuBtn>("obj_shopBtn")->toRoom, "rm_saunaShop");
    EXPECT_EQ(r->findFirstAs<ojb_superMenuBtn>("obj_dogamBtn")->toRoom, "rm_dogamSauna");
    // Despite its kind name this is the upgrade button; opened from the bath hall it leads to the
    // first upgrade screen.
    EXPECT_EQ(r->findFirstAs<ojb_superMenuBtn>("obj_restRoomBtn")->toRoom, "rm_restUpgrade");
    struct Case {
        const char* room;
        const char* upgrade;
    } cases[] = {{"rm_bath00", "rm_restUpgrade"},     {"rm_sauna", "rm_saunaUpgrade"},
                 {"rm_restRoom", "rm_restUpgrade1"},  {"rm_restRoom2", "rm_restUpgrade2"},
                 {"rm_restRoom3", "rm_restUpgrade3"}, {"rm_shop", "rm_restUpgrade"}};
    // rm_shop is the fallback case: it has no upgrade screen of its own and gets the same one as
    // the bath hall.
    for (const Case& c : cases) EXPECT_EQ(upgradeScreenFor(c.room), c.upgrade) << c.room;
}

TEST_F(Menus, ButtonsWithoutTheirScreenAreDimmedAndInert) {
    openMenuInBath();
    auto* upgrade = r->findFirstAs<ojb_superMenuBtn>("obj_restRoomBtn");
    // The test needs a button whose screen is not registered. Once it is, the tap below would
    // rightly leave the hall, so the test steps aside.
    if (r->screenDef(upgrade->toRoom)) GTEST_SKIP() << "the upgrade screen exists";
    EXPECT_FALSE(upgrade->available());
    tap(kRightX, kRow1);
    EXPECT_EQ(screen(), "rm_bath00");
    EXPECT_TRUE(has("obj_mainMenu"));
    // The tap must not even close the menu, as a tap on a live button would.
    EXPECT_EQ(gs().isMainMenu, 1);
}

TEST_F(Menus, OptionsReplaceTheButtonsAndBackRestoresThem) {
    openMenuInBath();
    // From here isSetting is 1, and that flag is what keeps the main buttons from being made a
    // second time over the options.
    tap(kRightX, kRow3);
    EXPECT_EQ(gs().isSetting, 1);
    for (const char* k : kMainMenuButtonKinds) EXPECT_FALSE(has(k)) << k;
    for (const char* k : {"obj_bgm", "obj_sfx", "obj_optionVolumebtn", "obj_optionSFXbtn",
                          "obj_optionBack", "obj_gameTermsBtnAndroid"})
        EXPECT_TRUE(has(k)) << k;
    EXPECT_TRUE(drewText(langText(38)));
    createMainMenuButtons();  // the options hold the buttons' place
    for (const char* k : kMainMenuButtonKinds) EXPECT_FALSE(has(k)) << k;
    // The same point that opened the options now holds their back button.
    tap(kRightX, kRow3);  // back
    EXPECT_EQ(gs().isSetting, 0);
    for (const char* k : kMainMenuButtonKinds) EXPECT_TRUE(has(k)) << k;
    for (const char* k :
         {"obj_bgm", "obj_optionVolumebtn", "obj_optionBack", "obj_gameTermsBtnAndroid"})
        EXPECT_FALSE(has(k)) << k;

    // Closing the whole menu from the options takes them along.
    tap(kRightX, kRow3);
    // Closes the menu from one level down. The options are entities of their own, so they have to
    // be removed along with the panel.
    toggleMainMenu();
    frames(2);
    for (const char* k : {"obj_mainMenu", "obj_bgm", "obj_sfx", "obj_optionVolumebtn",
                          "obj_optionSFXbtn", "obj_optionBack", "obj_gameTermsBtnAndroid"})
        EXPECT_FALSE(has(k)) << k;

    // A menu opened afterwards starts with its buttons, not the options.
    toggleMainMenu();
    frames(1);
    // If isSetting stayed at 1 after such a close, the next menu would refuse to make its buttons
    // and open empty.
    EXPECT_EQ(gs().isSetting, 0);
    for (const char* k : kMainMenuButtonKinds) EXPECT_TRUE(has(k)) << k;
    EXPECT_FALSE(has("obj_optionBack"));
}

TEST_F(Menus, MusicSwitchStopsAndStartsTheTrack) {
    // Entering the title starts the track, and the menu is then opened with it still playing;
    // otherwise there would be nothing for the switch to stop.
    tap(kCautionOkX, kCautionOkY);
    ASSERT_TRUE(audio().musicPlaying());
    openMenuInBath();
    tap(kRightX, kRow3);
    tap(kSwitchX, kRow1);
    EXPECT_EQ(gs().BGM, 0);
    EXPECT_FALSE(audio().musicPlaying());
    // The switch shows its state by its picture: spr_menuOK for on and spr_menuCancle for off.
    EXPECT_EQ(r->findFirst("obj_optionVolumebtn")->sprite, "spr_menuCancle");
    tap(kSwitchX, kRow1);
    EXPECT_EQ(gs().BGM, 1);
    EXPECT_EQ(audio().currentMusic(), "snd_mainBGM00");
    EXPECT_EQ(r->findFirst("obj_optionVolumebtn")->sprite, "spr_menuOK");
}

TEST_F(Menus, TitleHonoursMusicOff) {
    gs().BGM = 0;
    // A track is started by hand so that the title has something to stop; with silence from the
    // start the check would pass without proving anything.
    audio().playMusic("snd_mainBGM00", true);
    tap(kCautionOkX, kCautionOkY);
    EXPECT_FALSE(audio().musicPlaying());
}

TEST_F(Menus, EffectsFadeOutOverAFewFramesAndComeBackAtPointThree) {
    openMenuInBath();
    // 0.3 is the full volume of the effects, so it is also the value to return to.
    EXPECT_DOUBLE_EQ(audio().effectsGain(), 0.3);
    tap(kRightX, kRow3);
    press(kSwitchX, kRow2);
    // Posted and stepped by hand because the frame of the release itself is of interest: SFX is 0
    // at once, while the gain is still above 0.
    r->post({InputType::Release, kSwitchX, kRow2});
    r->step();  // the release frame: the fade begins
    EXPECT_EQ(gs().SFX, 0);
    EXPECT_GT(audio().effectsGain(), 0);
    // 0.150 s at 60 frames a second makes 9 frames, and one more is allowed for the end of the
    // fade.
    frames(10);  // 150 ms is 9 frames
    EXPECT_DOUBLE_EQ(audio().effectsGain(), 0);
    EXPECT_EQ(r->findFirst("obj_optionSFXbtn")->sprite, "spr_menuCancle");
    tap(kSwitchX, kRow2);
    EXPECT_EQ(gs().SFX, 1);
    // Read straight after the tap: coming back has no ten frames to wait for, unlike going out.
    EXPECT_DOUBLE_EQ(audio().effectsGain(), 0.3);
}

TEST_F(Menus, TermsButtonOnlyInKoreanOnItsSystem) {
    struct Case {
        PlatformId platform;
        LocaleInfo locale;
        const char* kind;
        bool shown;
    } cases[] = {
        {PlatformId::Android, {"ko", "KR"}, "obj_gameTermsBtnAndroid", true},
        {PlatformId::Android, {"en", "US"}, "obj_gameTermsBtnAndroid", false},
        {PlatformId::Android, {"ja", "JP"}, "obj_gameTermsBtnAndroid", false},
        {PlatformId::Other, {"ko", "KR"}, "obj_gameTermsBtnAndroid", false},
        {PlatformId::Ios, {"ko", "KR"}, "obj_gameTermsBtn", true},
        {PlatformId::Ios, {"en", "US"}, "obj_gameTermsBtn", false},
    };
    for (const Case& c : cases) {
        // A new game for each case, so the list of opened addresses begins empty and a count of 1
        // belongs to this tap.
        start(c.platform, c.locale);
        openMenuInBath();
        tap(kRightX, kRow3);  // options
        Entity* terms = r->findFirst(c.kind);
        // The button exists in the hidden cases as well; its position is needed to show that a tap
        // there opens nothing.
        ASSERT_NE(terms, nullptr) << c.kind;
        EXPECT_EQ(terms->visible, c.shown) << c.kind << " " << c.locale.language;
        tap(terms->x, terms->y);
        frames(1);
        EXPECT_EQ(system().openedUrls.size(), c.shown ? 1u : 0u) << c.locale.language;
        // Opening the terms also closes the menu, while a tap on the hidden button leaves it
        // standing.
        EXPECT_EQ(has("obj_mainMenu"), !c.shown) << c.locale.language;
        if (c.shown) {
            // Stays inside the condition because the list is empty in the other cases.
            EXPECT_EQ(system().openedUrls[0], r->settings["termsUrl"]);
        }
    }
}

TEST_F(Menus, GameEndByPlatform) {
    struct Case {
        PlatformId platform;
        int minimised;
        bool quit;
    } cases[] = {{PlatformId::Android, 1, false}, {PlatformId::Other, 0, true}};
    for (const Case& c : cases) {
        start(c.platform, {"en", "US"});
        openMenuInBath();
        ASSERT_TRUE(has("obj_gameEndBtn"));
        // One tap, two outcomes: Android puts the game in the background and keeps it running, the
        // other system is asked to quit. Checking both values shows that neither does the other's
        // part as well.
        tap(kLeftX, kBottomRow);
        EXPECT_EQ(system().minimiseCount, c.minimised);
        EXPECT_EQ(system().quitRequested, c.quit);
        frames(1);
        EXPECT_FALSE(has("obj_mainMenu"));
    }
    start(PlatformId::Ios, {"en", "US"});
    openMenuInBath();
    EXPECT_FALSE(has("obj_gameEndBtn"));
    // Taps the place where the button stands on the other systems, to show that nothing invisible
    // answers there.
    tap(kLeftX, kBottomRow);
    EXPECT_FALSE(system().quitRequested);
    EXPECT_EQ(system().minimiseCount, 0);
    EXPECT_TRUE(has("obj_mainMenu"));
}

TEST_F(Menus, BannerOpensTheStorePageOfItsGame) {
    struct Case {
        PlatformId platform;
        // The name under which the settings keep the address for this system; null where the
        // banner has no store page to open.
        const char* key;
    } cases[] = {
        {PlatformId::Android, "android"}, {PlatformId::Ios, "ios"}, {PlatformId::Other, nullptr}};
    for (const Case& c : cases) {
        start(c.platform, {"en", "US"});
        openMenuInBath();
        auto* banner = r->findFirstAs<obj_bannerButton>("obj_bannerButton");
        ASSERT_NE(banner, nullptr);
        // The pick may be either of the two games, so the expected address below is looked up
        // through selected and not fixed.
        EXPECT_TRUE(banner->selected == 0 || banner->selected == 1);
        tap(kRightX, kBottomRow);
        if (!c.key) {
            EXPECT_TRUE(system().openedUrls.empty());
            continue;
        }
        // An ASSERT, because the next check reads element 0.
        ASSERT_EQ(system().openedUrls.size(), 1u);
        EXPECT_EQ(system().openedUrls[0],
                  r->settings["promotedGames"][banner->selected][c.key].get<std::string>());
    }
    // Settings without the addresses open nothing.
    r->settings.erase("promotedGames");
    // With the whole entry gone, index 0 and the out-of-range index 2 must both give an empty
    // address and no exception.
    EXPECT_EQ(promotedStoreUrl(0, PlatformId::Android), "");
    EXPECT_EQ(promotedStoreUrl(2, PlatformId::Android), "");
}

TEST_F(Menus, GoalButtonOpensTheGoalPanelInsteadOfTheButtons) {
    if (!r->registry.find("obj_goalDesc")) GTEST_SKIP() << "no goal panel yet";
    openMenuInBath();
    // The goal panel takes the place of the main buttons, as the options do, while the menu itself
    // stays.
    tap(kRightX, kRow2);
    EXPECT_TRUE(has("obj_goalDesc"));
    for (const char* k : kMainMenuButtonKinds) EXPECT_FALSE(has(k)) << k;
    EXPECT_TRUE(has("obj_mainMenu"));
    frames(1);
    // The panel covers the bottom row: its buttons hide and take no taps.
    EXPECT_FALSE(r->findFirst("obj_bannerButton")->visible);
    EXPECT_FALSE(r->findFirst("obj_gameEndBtn")->visible);
    // Where the banner is hidden a tap must open no address: being invisible and taking no input
    // belong together.
    tap(kRightX, kBottomRow);
    EXPECT_TRUE(system().openedUrls.empty());
    createMainMenuButtons();  // refused while the panel is open
    EXPECT_FALSE(has("obj_shopBtn"));
    // Both coordinates are read before the tap starts, which matters because the tap removes this
    // button.
    tap(r->findFirst("obj_goalDescOK")->x, r->findFirst("obj_goalDescOK")->y);
    EXPECT_FALSE(has("obj_goalDesc"));
    for (const char* k : kMainMenuButtonKinds) EXPECT_TRUE(has(k)) << k;
    // The bottom row is looked at after a frame, both when it hides and when it comes back.
    frames(1);
    EXPECT_TRUE(r->findFirst("obj_bannerButton")->visible);
    // Opens the panel again and closes the menu over it, so the panel and its OK have to go
    // without their own button being tapped.
    tap(kRightX, kRow2);
    toggleMainMenu();
    frames(2);
    EXPECT_FALSE(has("obj_goalDesc"));
    EXPECT_FALSE(has("obj_goalDescOK"));
}

TEST_F(Menus, GotoButtonsStandOnTheBathHallAndLeadToOpeningScreens) {
    r->gotoScreen("rm_bath00");
    frames(2);
    for (const char* k : {"obj_gotoRestRoomBtn", "obj_gotoRestRoom2Btn", "obj_gotoSaunaBtn"})
        EXPECT_EQ(r->instanceCount(k), 1) << k;
    auto* sauna = r->findFirstAs<obj_gotoBtn>("obj_gotoSaunaBtn");
    // target() goes by the unlock flag at the time of the call: the same button changes its answer
    // as soon as the flag is set, without a new visit to the hall.
    EXPECT_EQ(sauna->target(), "rm_saunaReady");
    gs().saunaUnlock = 1;
    EXPECT_EQ(sauna->target(), "rm_sauna");
    auto* rest2 = r->findFirstAs<obj_gotoBtn>("obj_gotoRestRoom2Btn");
    EXPECT_EQ(rest2->target(), "rm_restRoom2Ready");
    gs().restRoom2Unlock = 1;
    EXPECT_EQ(rest2->target(), "rm_restRoom2");
    // A tap on the open menu's panel does not reach a go-to button under it.
    if (!r->screenDef("rm_restRoom2Ready")) r->addScreen({"rm_restRoom2Ready", false, nullptr});
    // Locked again so that the button leads to the screen the test has just made sure of.
    gs().restRoom2Unlock = 0;
    toggleMainMenu();
    frames(1);
    tap(rest2->x, rest2->y);
    EXPECT_EQ(screen(), "rm_bath00");
    toggleMainMenu();
    frames(1);
    // The same tap as above with the menu closed. It shows that the menu was what held the first
    // one back.
    tap(rest2->x, rest2->y);
    EXPECT_EQ(screen(), "rm_restRoom2Ready");
    r->gotoScreen("rm_bath00");
    frames(1);
    // Coming back does not stand a second set.
    r->gotoScreen(kTitleScreen);
    frames(1);
    r->gotoScreen("rm_bath00");
    frames(1);
    // One button after several visits: entering the hall must not add to those already standing.
    EXPECT_EQ(r->instanceCount("obj_gotoSaunaBtn"), 1);
}

TEST_F(Menus, GotoButtonsStandOverTheBubblesAndKeepTheirPressesFromTheAnimals) {
    r->gotoScreen("rm_bath00");
    frames(2);
    auto* sauna = r->findFirstAs<obj_gotoBtn>("obj_gotoSaunaBtn");
    ASSERT_NE(sauna, nullptr);
    // A smaller depth is nearer to the player, so this also settles which of the two is drawn
    // last.
    EXPECT_LT(sauna->depth, kBubbleDepth);  // drawn over the wish bubbles
    auto* animal = r->findFirstAs<ObjAnimals>(kAnimalsKind);
    ASSERT_NE(animal, nullptr);
    // An animal offering acorns under the button keeps its offer when the
    // button is pressed; beside the button it is collected.
    animal->x = sauna->x;
    // Ten below the button's centre, so the animal's picture and the button share the point that
    // is pressed.
    animal->y = sauna->y + 10;
    animal->state = kOffering;
    frames(1);
    // Makes sure the offer outlasts a frame by itself; otherwise a change after the press could
    // not be put down to the press.
    ASSERT_EQ(animal->state, kOffering);
    press(sauna->x, sauna->y);  // released off the button, so the hall stays
    move(sauna->x, sauna->y + 300);
    release(sauna->x, sauna->y + 300);
    EXPECT_EQ(animal->state, kOffering);
    EXPECT_EQ(screen(), "rm_bath00");
    animal->x = 200;
    animal->y = 600;
    // The counterpart: with the animal moved clear of the button a tap does collect, so the offer
    // was live all along.
    tap(animal->x, animal->y - 10);
    EXPECT_NE(animal->state, kOffering);
}

TEST_F(Menus, GotoButtonsStandInFrontOfTheLevelToastAndKeepOutOfThePopup) {
    if (!r->screenDef("rm_restRoom")) r->addScreen({"rm_restRoom", false, nullptr});
    r->gotoScreen("rm_bath00");
    frames(2);
    // The labels of two go-to buttons. Whether a button is drawn is told by its label among the
    // drawn texts.
    const std::string lounge = langText(6), sauna = langText(92);
    ASSERT_TRUE(drewText(lounge));
    auto* rest = r->findFirstAs<obj_gotoBtn>("obj_gotoRestRoomBtn");
    ASSERT_NE(rest, nullptr);
    // Kept for the last check, since the depth changes while the toast is there.
    const double ownDepth = rest->depth;
    // The toast stands over the top button: the button is drawn in front of
    // it and its tap is the button's.
    Entity* toast = scr_createArchivementToast();
    ASSERT_NE(toast, nullptr);
    // Two thirds of a second, in which the toast slides in and the button can react to it.
    frames(40);
    EXPECT_TRUE(drewText(lounge));
    EXPECT_LT(rest->depth, toast->depth) << "drawn in front of the toast";
    // The level-up popup covers the lower buttons.
    Entity* popup = r->create("obj_levelUpPopup", 0, 290);
    // One frame for the buttons to notice the popup. The sauna's label is then missing, which is
    // how keeping out of the popup shows.
    frames(1);
    EXPECT_FALSE(drewText(sauna));
    popup->destroy();
    // The popup's button is an entity of its own and is removed separately here, so that both are
    // gone before the label is looked for.
    r->destroyAll("obj_levelUpPopupBtn");
    frames(1);
    EXPECT_TRUE(drewText(sauna));
    tap(rest->x, rest->y);
    EXPECT_EQ(screen(), "rm_restRoom");
    r->gotoScreen("rm_bath00");
    // 360 frames, six seconds, by which the toast must have left; the depth can be judged only
    // after that.
    frames(6 * 60);
    ASSERT_FALSE(has("obj_archivementToast"));
    // Uses the pointer taken at the start, so the test counts on the same button lasting through
    // the trip to the other screen.
    EXPECT_EQ(rest->depth, ownDepth) << "back at its own depth once the toast is gone";
}

TEST_F(Menus, AnOpenedMenuCoversTheLevelUpPopupAndItsButton) {
    r->gotoScreen("rm_bath00");
    frames(2);
    // Made before the menu, so the popup is already standing when the panel opens over it.
    r->create("obj_levelUpPopup", 0, 290);
    frames(1);
    toggleMainMenu();
    frames(1);
    auto& nr = dynamic_cast<NullRenderer&>(r->renderer());
    nr.record = true;
    r->draw();
    // Gives the position of a sprite's first record, or records.size() when it was not drawn.
    // Records follow the order of drawing, so a lower position means further back.
    auto at = [&](const std::string& name) {
        for (std::size_t i = 0; i < nr.records.size(); ++i)
            if (nr.records[i].type == DrawRecord::Sprite && nr.records[i].name == name) return i;
        return nr.records.size();
    };
    const std::size_t menu = at("spr_mainMenuPanel");
    ASSERT_LT(menu, nr.records.size());
    for (const char* covered : {"spr_levelUpPopup", "spr_levelUpPopupBtn"}) {
        // Presence comes first: a sprite that was not drawn cannot show that the menu covers it.
        ASSERT_LT(at(covered), nr.records.size()) << covered;
        EXPECT_LT(at(covered), menu) << covered << " drawn over the menu";
    }
}

TEST_F(Menus, HelpOverlayBlocksRestRoomGotoAndClosesTheMenuWhenGone) {
    r->gotoScreen("rm_bath00");
    frames(2);
    // Give rest room 1 a screen so that its button is live.
    if (!r->screenDef("rm_restRoom")) r->addScreen({"rm_restRoom", false, nullptr});
    Entity* rest = r->findFirst("obj_gotoRestRoomBtn");
    ASSERT_NE(rest, nullptr);
    Entity* overlay = r->create("obj_helpBathMenu", 10, 172);
    ASSERT_NE(overlay, nullptr);
    // The overlay is up, so the go-to button must ignore a tap that would otherwise leave the
    // hall.
    tap(rest->x, rest->y);
    EXPECT_EQ(screen(), "rm_bath00");
    // Set by hand, with no menu open, so that the zero after closing is the overlay's doing.
    gs().isMainMenu = 1;
    // The overlay stands at y 172 and its OK is 577 below that, at 749.
    tap(kHelpOkX, 172 + 577);  // the overlay's OK closes it
    EXPECT_FALSE(has("obj_helpBathMenu"));
    EXPECT_EQ(gs().isMainMenu, 0);
    // The same tap as before now works, so the overlay alone was in the way.
    tap(rest->x, rest->y);
    EXPECT_EQ(screen(), "rm_restRoom");
}

TEST_F(Menus, TitlePictureByLanguage) {
    struct Case {
        int lang;
        const char* picture;
    } cases[] = {
        {1, "sprite140_maintitle_0"}, {2, "spr_maintitle_eng"},     {3, "spr_maintitle_ja"},
        {4, "spr_maintitle_china"},   {5, "spr_maintitle_eng"},     {6, "spr_maintitle_ptBR"},
        {7, "spr_maintitle_ru"},      {8, "spr_maintitle_vi"},      {9, "spr_maintitle_eng"},
        {10, "spr_maintitle_eng"},    {11, "spr_maintitle_taiwan"}, {0, "spr_maintitle_eng"}};
    // The codes 5, 9 and 10 share the English title with code 2, and so does 0, which stands for
    // an unknown language. Code 4 and code 11 have different pictures.
    for (const Case& c : cases) EXPECT_EQ(titlePicture(c.lang), c.picture) << c.lang;
}

TEST_F(Menus, WalkingCatStaysOnTheFloor) {
    tap(kCautionOkX, kCautionOkY);
    auto* cat = r->findFirstAs<obj_mainTitleCleaner>("obj_mainTitleCleaner");
    ASSERT_NE(cat, nullptr);
    bool turned = false;
    double lastDir = cat->hdir;
    // A minute of walking at 60 frames a second, 3600 frames, checked one by one so that a short
    // step outside is not missed.
    for (int i = 0; i < 60 * 60; ++i) {
        frames(1);
        // Two pixels of play on either side, since a step may carry the cat just past the edge
        // before it turns.
        ASSERT_GE(cat->x, -2);
        ASSERT_LE(cat->x, kScreenW + 2);
        if (cat->hdir != lastDir) turned = true;
        lastDir = cat->hdir;
    }
    // Without a turn the bounds would prove little: a cat that stood still would keep them as
    // well.
    EXPECT_TRUE(turned);
}

TEST_F(Menus, ResetKeepsProgressAndRepeatedPressesAreHarmless) {
    tap(kCautionOkX, kCautionOkY);
    gs().money = 1234;
    gs().firstGame = 0;
    Entity* reset = r->findFirst("obj_mainReset");
    ASSERT_NE(reset, nullptr);
    // Copied first, because the first release may change the screen and the button need not be
    // there for the second press.
    const double x = reset->x, y = reset->y;
    press(x, y);
    // Two whole taps are queued before frames(2), so the second arrives while the first is already
    // leading away.
    r->post({InputType::Release, x, y});
    r->post({InputType::Press, x, y});
    r->post({InputType::Release, x, y});
    frames(2);
    EXPECT_EQ(screen(), "rm_bath00");
    EXPECT_EQ(gs().money, 1234);
}

// The title's buttons are drawn whole: none is cut by the screen's edge.
TEST_F(Menus, TitleButtonsStandWhollyOnTheScreen) {
    tap(kCautionOkX, kCautionOkY);
    for (const char* kind : {"obj_mainStartBtn", "obj_mainReset"}) {
        Entity* e = r->findFirst(kind);
        ASSERT_NE(e, nullptr) << kind;
        // Ends the test before box() is called on an entity that has none.
        ASSERT_TRUE(e->hasBox()) << kind;
        const Rect b = e->box();
        EXPECT_GE(b.left, 0) << kind;
        EXPECT_GE(b.top, 0) << kind;
        EXPECT_LE(b.right, kScreenW) << kind;
        EXPECT_LE(b.bottom, kScreenH) << kind;
    }
}

TEST_F(Menus, TapsDuringScreenChangesDoNotCrash) {
    // Several taps in the frame that leaves the caution screen, and the back
    // key on every screen that ignores it.
    r->post({InputType::Press, kCautionOkX, kCautionOkY});
    r->post({InputType::Release, kCautionOkX, kCautionOkY});
    // Aimed at the title's start button but sent while the caution screen is still up. The title
    // must remain, so input left over from one screen does not act on the next.
    r->post({InputType::Press, kStartX, kStartY});
    r->post({InputType::Release, kStartX, kStartY});
    r->post({InputType::Back});
    frames(1);
    EXPECT_EQ(screen(), kTitleScreen);
    // Three taps where one is enough; those left over must not turn the help's pages or leave it.
    for (int i = 0; i < 3; ++i) {
        r->post({InputType::Press, kStartX, kStartY});
        r->post({InputType::Release, kStartX, kStartY});
    }
    frames(1);
    EXPECT_EQ(screen(), kHelpScreen);
    // Eight taps for six pages, so two are to spare when the bath hall comes.
    for (int i = 0; i < 8; ++i) {
        r->post({InputType::Press, kHelpOkX, kHelpOkY});
        r->post({InputType::Release, kHelpOkX, kHelpOkY});
    }
    frames(2);
    EXPECT_EQ(screen(), "rm_bath00");
    EXPECT_EQ(gs().firstGame, 0);
}

TEST_F(Menus, BackgroundChangerPicksTheRowsPicture) {
    struct Case {
        // A double, so that a row such as 2.5 can be tried. Whole rows up to 13 have a picture;
        // 14, -1 and 2.5 fall back to the first.
        double row;
        const char* picture;
    } cases[] = {{0, "spr_bathBg00"},  {5, "spr_bathBg05"},  {13, "spr_bathBg13"},
                 {14, "spr_bathBg00"}, {-1, "spr_bathBg00"}, {2.5, "spr_bathBg00"}};
    for (const Case& c : cases) EXPECT_EQ(backgroundPicture(c.row), c.picture) << c.row;
    // Chosen before the screen is entered, so that the changer finds it when it is made: row 7
    // gives spr_bathBg07.
    gs().selectedBgRoom = 7;
    r->gotoScreen(kHelpScreen);
    frames(1);
    EXPECT_EQ(r->findFirst("obj_bgChanger")->sprite, "spr_bathBg07");
}

}  // namespace
}  // namespace purlo
